// Izracunaj's run beside the window: the solve command and its record of the
// steps run on a thread of their own, against an in-memory copy of the
// window's fields, so that the window keeps repainting and can stop the run.
// Only the window's own thread writes its fields: from the copy, once the
// run has ended.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "solver/memory_window.h"
#include "solver/run_control.h"
#include "teaching/lesson.h"

namespace simpleks {

class SolveRun : private RunControl {
 public:
  struct Outcome {
    bool cancelled = false;
    std::exception_ptr fault;  // what escaped the run's own command boundary
    Lesson lesson;
    MemoryWindow window;  // the fields and messages as the run left them
  };

  // Starts the run at once on a copy of the fields.
  explicit SolveRun(MemoryWindow fields);
  // Stops the run at its next pass boundary and waits for its thread.
  ~SolveRun() override;
  SolveRun(const SolveRun&) = delete;
  SolveRun& operator=(const SolveRun&) = delete;

  // What Prekini does: the run stops at its next pass boundary (or between
  // the rows of an exact pivot), and its outcome says it was cancelled.
  void Cancel() { cancel_ = true; }
  // Waits up to `wait` for the end; true once the run has ended.
  bool WaitFor(std::chrono::milliseconds wait);
  bool Done() const { return done_; }
  // The stage and pass reached, as the progress shows it; empty before the
  // first pass.
  std::string Progress() const;
  // Once Done(): what the run left.
  Outcome& Result() { return outcome_; }

 private:
  bool Continue(RunStage stage, int pass) override;
  void Run();

  Outcome outcome_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  // Stage and pass in one word, so the two are always read together.
  std::atomic<long long> reached_{0};
  std::mutex mutex_;
  std::condition_variable ended_;
  std::thread thread_;
};

}  // namespace simpleks
