// Times the load-and-delete dialog's delete on a large index: the task in the
// middle of an index of 10,000 to 1,000,000 lines, in a temporary folder. The
// delete reads the index, writes it back without the line (synced to disk)
// and removes the task file, so the time should grow with the lines, not with
// their square.
//   build-bench/bench/store_bench [--benchmark_filter=100000]
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/message_sink.h"
#include "store/line_list.h"
#include "store/task_dialogs.h"
#include "store/task_file.h"

namespace simpleks::bench {
namespace {

class TemporaryFolder {
 public:
  TemporaryFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "simpleks-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~TemporaryFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

void DeleteFromIndex(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const int middle = lines / 2;
  TemporaryFolder folder;
  TaskList list;
  for (int i = 0; i < lines; ++i) {
    list.entries.push_back(std::to_string(i));
    list.lines.push_back(TaskFile::NameFor(list.entries.back()));
  }
  for (auto _ : state) {
    state.PauseTiming();
    IndexFile::Save(list.lines);
    SaveLines(list.lines[middle],
              {"edit1", list.entries[middle], "memo1", "x1<=1", "memo2", "edit2", "F=x1"});
    MessageRecord sink;
    state.ResumeTiming();
    DeleteResult result = DeleteSelectedTask(list, middle, sink);
    if (!result.index_rewritten || !sink.messages.empty()) state.SkipWithError("not deleted");
  }
  state.counters["lines"] = lines;
}

BENCHMARK(DeleteFromIndex)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace simpleks::bench

BENCHMARK_MAIN();
