// The progress of a long run on a terminal: after a second without a result,
// the stage and pass on one line of standard error, rewritten in place and
// cleared before anything else is written there or to the same terminal.
#pragma once

#include <chrono>
#include <cstdio>

#include "solver/run_control.h"

namespace simpleks {

class TerminalProgress : public RunControl {
 public:
  // Writes to `terminal` (standard error when it is a terminal).
  explicit TerminalProgress(std::FILE* terminal);
  ~TerminalProgress() override { Clear(); }

  // The run always goes on: Ctrl+C stops the program as usual.
  bool Continue(RunStage stage, int pass) override;
  // Removes the progress line, if one is shown.
  void Clear();

 private:
  static constexpr std::chrono::seconds kDelay{1};
  static constexpr std::chrono::milliseconds kInterval{100};

  std::FILE* terminal_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point shown_;
  bool showing_ = false;
};

}  // namespace simpleks
