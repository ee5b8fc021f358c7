// Records a solve run from the pass records the solver hands over, in
// either arithmetic: the page of every pass (pass_page.h), kept within the
// window's bounds or handed to a writer as each pass ends, and the last
// pass, which the verdict explains (verdict.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/pass_record.h"
#include "solver/solver_window.h"
#include "teaching/kept_pages.h"
#include "teaching/pass_page.h"
#include "teaching/step_model.h"
#include "teaching/verdict.h"

namespace simpleks {

template <typename State>
class StepRecorder {
 public:
  // Hands each page over once its pass is done, keeping none.
  using PageWriter = std::function<void(const StepPage&)>;

  // With `write_page`, every page goes there as its pass ends and the model
  // keeps none; without, the model keeps the pages KeptPages keeps.
  StepRecorder(Sense sense, bool record_steps, PageWriter write_page = {})
      : sense_(sense), record_steps_(record_steps), write_page_(std::move(write_page)) {}

  // Takes one pass of the run, in order.
  void Record(const PassRecord<State>& record);

  // The pages kept, with the page of those left out between them, and the
  // page of a pass that did not end (a fault, a stop); empty unless steps
  // are recorded. Moved out, once the run is over: the pages are not copied.
  StepModel TakeModel();
  // Whether the iteration ran to an end.
  bool Finished() const { return final_.has_value(); }
  // What its last pass left, once it ended.
  const std::optional<FinalBasis<State>>& Final() const { return final_; }
  bool RecordsSteps() const { return record_steps_; }
  // An exact run's pages in decimals rounded as the report rounds.
  void WriteExactDecimals() { exact_numbers_ = ExactNumbers::Decimals; }
  // Whether pages are recorded, and kept rather than handed to a writer.
  bool KeepsPages() const { return record_steps_ && !write_page_; }
  // Whether the pages kept have filled the head, so that any further page
  // is one of the tail.
  bool HeadFull() const { return kept_.HeadFull(); }
  // Whether the task has a second optimal point, decided exactly elsewhere
  // (a 32-bit run's last tableau cannot decide it); for the verdict.
  void NoteSecondOptimalPoint(bool second_point) {
    if (final_) final_->second_point = second_point;
  }
  // Passes `first` to `last` are left out, with any page of the tail so far.
  void LeaveOut(int first, int last);

  std::vector<std::string> Explanation(const std::vector<std::string>& messages,
                                       const std::string& extreme_value, bool faulted,
                                       VerdictNumbers numbers = VerdictNumbers::Decimals) const {
    return simpleks::Explanation(final_, sense_, messages, extreme_value, faulted, numbers);
  }
  std::vector<std::string> ResultValues() const { return simpleks::ResultValues(final_, sense_); }

 private:
  // The page of the pass that ended goes to the writer or the keeper.
  void FinishPage();

  Sense sense_;
  bool record_steps_;
  PageWriter write_page_;
  ExactNumbers exact_numbers_ = ExactNumbers::Fractions;
  StepModel model_;  // the start; the pages are kept_'s
  KeptPages kept_;
  std::optional<StepPage> page_;  // the last pass's, until the next one comes
  std::optional<FinalBasis<State>> final_;
};

using DecimalStepRecorder = StepRecorder<SolverState>;
using FractionStepRecorder = StepRecorder<ExactState>;

}  // namespace simpleks
