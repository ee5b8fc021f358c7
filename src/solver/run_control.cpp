/*
 * Keeps, per thread, the control in force and the last pass boundary reached, so a check deep
 * inside a pass needs no arguments.
 */
#include "solver/run_control.h"

namespace simpleks {
namespace {

thread_local RunControl* current_control = nullptr;
thread_local RunStage last_stage = RunStage::Float32;
thread_local int last_pass = 0;

}  // namespace

ScopedRunControl::ScopedRunControl(RunControl& control) : previous_(current_control) {
  current_control = &control;
}

// Puts back the control that was set before, so nested scopes work if they end in reverse order on
// the same thread.
ScopedRunControl::~ScopedRunControl() { current_control = previous_; }

std::string ProgressText(RunStage stage, int pass) {
  // Thousands grouped with commas: "2,381".
  const std::string plain = std::to_string(pass);
  std::string digits;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: "2381" at i = 1 has 3 left.
    if (i > 0 && (plain.size() - i) % 3 == 0) digits += ',';
    digits += plain[i];
  }
  return std::string(stage == RunStage::Float32 ? "Racunanje s 32-bitnim brojevima"
                                                : "Provjera tacnom aritmetikom") +
         ": korak " + digits;
}

void ReachPassBoundary(RunStage stage, int pass) {
  last_stage = stage;
  last_pass = pass;
  CheckRunGoesOn();
}

void CheckRunGoesOn() {
  if (current_control != nullptr && !current_control->Continue(last_stage, last_pass))
    throw RunCancelled();
}

}  // namespace simpleks
