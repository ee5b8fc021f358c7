/*
 * Solves a transportation or assignment task on a thread of its own and turns its steps into pages
 * and a summary. The atomics carry progress and cancelling between the threads.
 */
#include "app/table_run.h"

#include <exception>

#include "transport/hungarian.h"
#include "transport/transport_method.h"

namespace simpleks {

// thread_ is the last member declared, so the outcome and the atomics exist before Run touches
// them.
TableRun::TableRun(TableTask task, InitialMethod method)
    : thread_([this, task = std::move(task), method] { Run(task, method); }) {}

TableRun::~TableRun() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

void TableRun::Run(const TableTask& task, InitialMethod method) {
  auto keep_going = [this](int count) {
    reached_ = count;
    return !cancel_.load();
  };
  try {
    if (task.kind == TableKind::Transport) {
      const TransportRun run = SolveTransport(task, method, keep_going);
      // A stopped run still gets pages for the steps it made.
      for (const TransportStep& step : run.steps)
        outcome_.pages.push_back(TransportPage(run, step));
      outcome_.summary = TransportSummary(run);
      outcome_.cancelled = run.end == TransportEnd::Stopped;
    } else {
      const AssignmentRun run = SolveAssignment(task, keep_going);
      for (const AssignmentStep& step : run.steps)
        outcome_.pages.push_back(AssignmentPage(run, step));
      outcome_.summary = AssignmentSummary(run);
      outcome_.cancelled = run.end == AssignmentEnd::Stopped;
    }
  } catch (const std::exception& fault) {  // out of memory: a message, never an abort
    outcome_.fault = fault.what();
  }
  // Set last: a reader that sees Done() finds outcome_ complete.
  done_ = true;
}

}  // namespace simpleks
