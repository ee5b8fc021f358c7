// A host's hold on a long solve run. The iteration of either arithmetic
// reports the start of every pass to the control set on its thread, which
// may watch the progress and stop the run there. Runs with no control set
// (the tests, the benchmarks) go on exactly as before.
#pragma once

#include <string>

#include "base/command_boundary.h"

namespace simpleks {

// Which run a pass belongs to: the 32-bit one, or the exact one
// that checks it (or runs alone).
enum class RunStage { Float32, Exact };

class RunControl {
 public:
  virtual ~RunControl() = default;
  // At the start of pass `pass` (from 1) of `stage`, and again within a
  // pass whose numbers may grow long (CheckRunGoesOn). Returns false to stop
  // the run, which then ends by throwing RunCancelled through every command
  // boundary.
  virtual bool Continue(RunStage stage, int pass) = 0;
};

// Sets the control that solve runs on this thread report to, for the
// lifetime of the object; thread-local, so that a run beside the window and
// one in the window never see each other's control.
class ScopedRunControl {
 public:
  explicit ScopedRunControl(RunControl& control);
  ~ScopedRunControl();
  ScopedRunControl(const ScopedRunControl&) = delete;
  ScopedRunControl& operator=(const ScopedRunControl&) = delete;

 private:
  RunControl* previous_;
};

// What a host shows while a run goes on: "Racunanje s 32-bitnim brojevima:
// korak 412", "Provjera tacnom aritmetikom: korak 2,381".
std::string ProgressText(RunStage stage, int pass);

// Called by the iteration: tells the control, and throws RunCancelled when
// it says stop.
void ReachPassBoundary(RunStage stage, int pass);
// Within a pass whose work grows with the length of its numbers (an exact
// pivot, converting or recording an exact tableau): asks the control again
// with the last boundary reached, so that a stop need not wait for the pass
// to end.
void CheckRunGoesOn();

}  // namespace simpleks
