#include "teaching/kept_passes.h"

#include <utility>

#include "teaching/step_model.h"

namespace simpleks {

template <typename State>
void KeptPasses<State>::Take(const PassRecord<State>& record) {
  // While the head has room, and when the pages go to a writer, every pass
  // is recorded at once.
  if (!recorder_.KeepsPages() || !recorder_.HeadFull()) {
    recorder_.Record(record);
    return;
  }
  Kept kept{record, record.Keep()};
  kept.record.tableau_ = nullptr;
  kept.record.keep_ = nullptr;
  bytes_ += kept.tableau.bytes;
  passes_.push_back(std::move(kept));
  // As many passes as the recorder keeps pages; the newest stays.
  while (TailOverfull(passes_.size(), bytes_)) {
    if (dropped_first_ == 0) dropped_first_ = passes_.front().record.pass;
    dropped_last_ = passes_.front().record.pass;
    bytes_ -= passes_.front().tableau.bytes;
    passes_.pop_front();
  }
  if (record.end) Flush();
}

template <typename State>
void KeptPasses<State>::Flush() {
  if (passes_.empty()) return;
  if (dropped_first_ > 0) recorder_.LeaveOut(dropped_first_, dropped_last_);
  for (Kept& kept : passes_) {
    const State state = kept.tableau.read();
    kept.record.tableau_ = [&state]() -> const State& { return state; };
    recorder_.Record(kept.record);
  }
  passes_.clear();
  bytes_ = 0;
  dropped_first_ = dropped_last_ = 0;
}

template class KeptPasses<SolverState>;
template class KeptPasses<ExactState>;

}  // namespace simpleks
