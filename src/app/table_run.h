// Izracunaj's run of the table methods beside the transportation window: the
// method and its pages are made on a thread of their own, so that the window
// keeps repainting, shows how far the run has come and can stop it.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "transport/table_pages.h"
#include "transport/transport_steps.h"

namespace simpleks {

class TableRun {
 public:
  struct Outcome {
    bool cancelled = false;
    std::string fault;  // what stopped the run otherwise (out of memory)
    std::vector<TablePage> pages;
    std::vector<std::string> summary;
  };

  // Starts at once; `method` is read for a transportation task only.
  TableRun(TableTask task, InitialMethod method);
  // Stops the run at its next improvement and waits for its thread.
  ~TableRun();
  TableRun(const TableRun&) = delete;
  TableRun& operator=(const TableRun&) = delete;

  // What Prekini does: the run stops before its next improvement.
  void Cancel() { cancel_ = true; }
  bool Done() const { return done_; }
  // Improvements (or adjustments) so far.
  int Reached() const { return reached_; }
  // Once Done().
  Outcome& Result() { return outcome_; }

 private:
  void Run(const TableTask& task, InitialMethod method);

  Outcome outcome_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::atomic<int> reached_{0};
  std::thread thread_;
};

}  // namespace simpleks
