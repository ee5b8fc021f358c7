/*
 * Runs the lesson on its own thread and hands over the outcome through done_. Until done_ is set,
 * the run's thread owns outcome_, and other threads use the atomics.
 */
#include "app/solve_run.h"

#include <utility>

namespace simpleks {

SolveRun::SolveRun(MemoryWindow fields) {
  outcome_.window = std::move(fields);
  thread_ = std::thread([this] { Run(); });
}

SolveRun::~SolveRun() {
  Cancel();
  if (thread_.joinable()) thread_.join();
}

void SolveRun::Run() {
  {
    ScopedRunControl control(*this);
    try {
      LessonOptions options;
      options.analysis = true;
      outcome_.lesson = RunLesson(outcome_.window, options);
    } catch (const RunCancelled&) {
      outcome_.cancelled = true;
    } catch (...) {
      outcome_.fault = std::current_exception();
    }
  }
  // Set after the run control's scope has closed. Holding the mutex keeps the change from slipping
  // between a waiter's check and its sleep, which would lose the wake-up.
  std::lock_guard<std::mutex> lock(mutex_);
  done_ = true;
  ended_.notify_all();
}

bool SolveRun::WaitFor(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  return ended_.wait_for(lock, wait, [this] { return done_.load(); });
}

bool SolveRun::Continue(RunStage stage, int pass) {
  // Pass 3 of the Exact stage is stored as 7; Progress gets the stage back from 7 % 2 and the pass
  // from 7 / 2.
  reached_ = static_cast<long long>(pass) * 2 + (stage == RunStage::Exact ? 1 : 0);
  return !cancel_;
}

std::string SolveRun::Progress() const {
  const long long reached = reached_;
  if (reached == 0) return {};
  return ProgressText(reached % 2 == 1 ? RunStage::Exact : RunStage::Float32,
                      static_cast<int>(reached / 2));
}

}  // namespace simpleks
