/*
 * Collects a run's pages one pass behind the solver: Record holds the newest page back, and
 * FinishPage passes it to the writer or the keeper when the next pass, a gap or the end arrives.
 * TakeModel then moves out everything kept.
 */
#include "teaching/step_recorder.h"

#include "teaching/pass_page.h"

namespace simpleks {

template <typename State>
void StepRecorder<State>::Record(const PassRecord<State>& record) {
  if (record_steps_) {
    FinishPage();
    // The start of a method's first run; phase 2 starts from phase 1's end.
    if (record.pass == 1 && record.phase != PassPhase::PhaseTwo)
      model_.start = StartOf(record.Tableau());
    if (record.pass == 1 && record.phase == PassPhase::PhaseTwo && !record.after_phase_one)
      model_.start = StartOf(record.Tableau());
    page_ = PassPage(record, sense_, write_page_ ? PageNumbers::Whole : PageNumbers::Shortened,
                     exact_numbers_);
  }
  if (record.end) {
    final_ = FinalOf(record);
    FinishPage();
  }
}

template <typename State>
void StepRecorder<State>::FinishPage() {
  if (!page_) return;
  // Emptying page_ here keeps the same page from being handed over twice.
  StepPage page = std::move(*page_);
  page_.reset();
  if (write_page_) {
    write_page_(page);
  } else {
    kept_.Add(std::move(page));
  }
}

template <typename State>
void StepRecorder<State>::LeaveOut(int first, int last) {
  FinishPage();  // the pass before `first` is done
  kept_.LeaveOut(first, last);
}

template <typename State>
StepModel StepRecorder<State>::TakeModel() {
  StepModel model = std::move(model_);
  model.pages = kept_.Take();
  // A page still held belongs to a pass that never finished, so it goes last.
  if (page_) model.pages.push_back(std::move(*page_));
  model_ = {};
  page_.reset();
  return model;
}

template class StepRecorder<SolverState>;
template class StepRecorder<ExactState>;

}  // namespace simpleks
