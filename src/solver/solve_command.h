// The solve command: from the texts of the window's fields to the extended
// model, the solution and the extreme value.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "solver/exact_check.h"
#include "solver/pass_record.h"
#include "solver/scaled_task.h"
#include "solver/solver_window.h"

namespace simpleks {

inline constexpr const char* kExactResultNote =
    "Racunanje s 32-bitnim brojevima dalo je pogresan rezultat zbog zaokruzivanja; "
    "prikazan je tacan rezultat.";

struct SolveOptions {
  // Is handed every pass of the 32-bit run.
  FloatPassFunction on_float_pass = nullptr;
  // Is handed every pass of the exact run, whenever the exact method runs.
  ExactPassFunction on_exact_pass = nullptr;
  // The exact method runs from the start on every task that reaches the
  // iteration, whatever the check needs: for a view that shows its pages.
  bool exact_pages = false;
  // The exact method alone, in place of the 32-bit run and its check.
  bool exact_only = false;
  // The 32-bit run alone, with no check: for measuring what the check costs.
  bool unchecked = false;
};

// The task on the window's fields as the exact method starts from it, read
// once in a run: its rows scaled to integers, as the basis solve reads
// them, and the rational starting tableau made from them the first time
// something needs it (the exact method's run, the analysis), since most
// runs end with the certificate alone.
struct ExactTask {
  ExactTask(ScaledTask scaled_task, int decisions, std::optional<ExactState> start = std::nullopt);
  // The starting tableau, the task's numbers as written.
  const ExactState& Start() const;

  ScaledTask scaled;
  int decision_variables = 0;

 private:
  struct Made {
    std::once_flag once;
    std::optional<ExactState> start;
  };
  std::unique_ptr<Made> made_;
};

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::Stopped;
  // The result shown is not the 32-bit run's: its texts are those of exact
  // values.
  bool exact_replaced = false;
  // The final basis of the report shown, one column per row; empty when a
  // message was shown instead. Solved exactly it gives every printed value.
  std::vector<std::uint8_t> basis;
  // The task's decision variables, as the extension counted them; 0 when
  // the task was not read.
  int decision_variables = 0;
  // The task as the exact method read it, once in the run; null when the
  // run did not read it (unchecked, or a number too long to work with).
  std::shared_ptr<const ExactTask> exact_task = nullptr;
  // The exact solution of `basis` (its values, prices and reduced costs),
  // when a report was shown and the task was read exactly.
  std::shared_ptr<const BasisSolution> exact_basis = nullptr;
};

// Reads the task on the window's fields into `state`, as every run reads
// it: Memo1 trimmed, its constraints extended into Memo3, the coefficients
// read. Returns false after showing its message.
bool ReadTask(SolverWindow& window, SolverState& state);

// The exact starting tableau of the model the extension phase built into
// `state`: its sizes, relations and added costs, and `starting_basis`, its
// basis before any pass. Nothing when a number is too long to work with
// exactly; its text then goes to `uncomputable`, when given.
std::optional<ExactState> ExactStart(const SolverState& state,
                                     const std::vector<std::uint8_t>& starting_basis,
                                     SolverWindow& window, std::string* uncomputable = nullptr);

// The task on the window's fields as the exact method starts from it, read
// as a solve run reads the task, on a copy of the fields, so that nothing is
// shown or written; nothing when the task does not read. For tools that
// check a run from outside; a run carries its own in SolveResult.
std::optional<ExactTask> ReadExactTask(const SolverWindow& window);

// One solve run on the window's fields: the 32-bit method, then
// the exact check of its result. Bad input ends it after a message. A fault
// of the 32-bit arithmetic while reading the numbers escapes to the caller's
// command boundary, with the fields as far as they were written; one during
// the iteration or the report is settled by the exact method.
SolveResult RunSolveCommand(SolverWindow& window, const SolveOptions& options);

}  // namespace simpleks
