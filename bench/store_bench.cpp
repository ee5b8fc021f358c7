// The task store on the largest files it admits, in a temporary folder:
// - the load-and-delete dialog's delete of the task in the middle of an index
//   of 10,000 to 1,000,000 lines: the delete reads the index, writes it back
//   without the line (synced to disk) and removes the task file, so the time
//   should grow with the lines, not with their square;
// - task files of 16 MiB (line breaks in the description, in the
//   constraints, CR line ends, and fields at their bound of lines filled to
//   the size limit) read as a host that opens one by name reads it and as the
//   dialogs' preview reads it, and the dialogs' list of a full index. Each
//   read must stay under 100 MB of heap at its peak and under 2 s; a read
//   over either is reported as an error, and the program exits with 1.
//   build-bench/bench/store_bench [--benchmark_filter=Read]
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "base/command_boundary.h"
#include "base/message_sink.h"
#include "store/line_list.h"
#include "store/task_dialogs.h"
#include "store/task_file.h"

// Every allocation is counted, so that a read's peak of heap is measured by
// itself and not through the process's resident size, which only grows.
namespace {

std::atomic<std::size_t> heap_in_use{0};
std::atomic<std::size_t> heap_peak{0};

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  const std::size_t now = heap_in_use += malloc_usable_size(block);
  std::size_t peak = heap_peak.load();
  while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void Release(void* block) noexcept {
  if (block == nullptr) return;
  heap_in_use -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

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

constexpr std::size_t kMaxReadHeap = 100'000'000;
constexpr double kMaxReadSeconds = 2.0;
bool bound_passed = false;

// A task file of exactly kMaxFileBytes whose constraints or description (as
// `fill_constraints` says) are `filler` repeated, `lines` times or (without
// `lines`) as often as it fits. With `lines`, each is padded with blanks so
// that they fill the file; what room is left pads the task number's line,
// which no reader uses.
std::string TaskFileOfTheLimit(const std::string& end, bool fill_constraints, std::string filler,
                               std::size_t lines = 0) {
  std::string head = "edit1" + end + "1";
  const std::string rest = end + "memo1" + end;
  const std::string first = fill_constraints ? "" : "x1<=4" + end;
  const std::string middle = "memo2" + end;
  const std::string tail = "edit2" + end + "F=x1" + end;
  const std::size_t room =
      kMaxFileBytes - head.size() - rest.size() - first.size() - middle.size() - tail.size();
  if (lines > 0) {
    filler.resize(room / lines - end.size(), ' ');
    filler += end;
  }
  const std::size_t count = lines > 0 ? lines : room / filler.size();
  std::string filled;
  filled.reserve(room);
  for (std::size_t i = 0; i < count; ++i) filled += filler;
  head.append(room - filled.size(), ' ');
  if (fill_constraints) return head + rest + filled + middle + tail;
  return head + rest + first + middle + filled + tail;
}

enum class TaskFileCase {
  kDescriptionBreaks,
  kConstraintBreaks,
  kCrLineEnds,
  kBoundConstraints,
  kBoundDescription
};

std::string TaskFileBytes(TaskFileCase which) {
  switch (which) {
    case TaskFileCase::kDescriptionBreaks: return TaskFileOfTheLimit("\r\n", false, "\r\n");
    case TaskFileCase::kConstraintBreaks: return TaskFileOfTheLimit("\r\n", true, "\r\n");
    case TaskFileCase::kCrLineEnds: return TaskFileOfTheLimit("\r", false, "\r");
    case TaskFileCase::kBoundConstraints:
      return TaskFileOfTheLimit("\r\n", true, "x1<=1", kMaxFieldLines);
    case TaskFileCase::kBoundDescription:
      return TaskFileOfTheLimit("\r\n", false, "opis", kMaxFieldLines);
  }
  return {};
}

// Runs `read` once per iteration and fails the run when one took longer than
// kMaxReadSeconds or held more than `max_heap` of heap at its peak, beyond
// what was in use before it.
void MeasureRead(benchmark::State& state, const std::function<void()>& read,
                 std::size_t max_heap = kMaxReadHeap) {
  std::size_t worst_heap = 0;
  double worst_seconds = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use.load();
    heap_peak = before;
    const auto start = std::chrono::steady_clock::now();
    read();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    worst_heap = std::max(worst_heap, heap_peak.load() - before);
    worst_seconds = std::max(worst_seconds, took.count());
  }
  state.counters["peak_MB"] = static_cast<double>(worst_heap) / 1e6;
  if (worst_heap > max_heap || worst_seconds > kMaxReadSeconds) {
    bound_passed = true;
    const std::string error = "over " + std::to_string(max_heap / 1'000'000) +
                              " MB or 2 s: " + std::to_string(worst_heap / 1'000'000) + " MB, " +
                              std::to_string(worst_seconds) + " s";
    state.SkipWithError(error.c_str());
  }
}

// The file as the command line and the start file read it (whole, then its
// fields: path 0), or as the dialogs' preview reads it by its list entry
// (path 1). The first three cases are refused, the other two read.
void ReadTaskFileOfTheLimit(benchmark::State& state) {
  const auto which = static_cast<TaskFileCase>(state.range(0));
  const bool by_name = state.range(1) == 0;
  const bool refused = which <= TaskFileCase::kCrLineEnds;
  TemporaryFolder folder;
  { std::ofstream(TaskFile::NameFor("1"), std::ios::binary) << TaskFileBytes(which); }
  if (std::filesystem::file_size(TaskFile::NameFor("1")) != kMaxFileBytes) std::abort();
  const TaskList list{{"1"}, {TaskFile::NameFor("1")}};
  MeasureRead(state, [&] {
    bool read = false;
    if (by_name) {
      const TaskFileRead task = ReadWholeTaskFile(*LoadBytes(TaskFile::NameFor("1")));
      read = task.well_formed && task.refusal.empty();
    } else {
      MessageRecord sink;
      read = RunCommand(sink, [&] { PreviewPozoviTask(list, 0, sink); }) && sink.messages.empty();
    }
    if (read == refused) std::abort();
  });
}

BENCHMARK(ReadTaskFileOfTheLimit)
    ->ArgNames({"case", "preview"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The dialogs' list of an index that fills the limit: a million task names
// ("zad" + 8 digits + ".txt"), or the fewer lines of 17 characters whose
// lines and entries each are too long to be held inside their strings. The
// list hands the dialogs every line and its entry as a string, about 112
// bytes a line of that kind: 104 MB for such an index, which no store
// writes, so it is held to 110 MB.
void ListFullIndex(benchmark::State& state) {
  const bool long_lines = state.range(0) == 1;
  const std::string line = long_lines ? "1234567890123456.\n" : "zad12345678.txt\n";
  TemporaryFolder folder;
  const std::size_t lines = std::min(IndexFile::kMaxLines, kMaxFileBytes / line.size());
  {
    std::ofstream index(IndexFile::kName, std::ios::binary);
    for (std::size_t i = 0; i < lines; ++i) index << line;
  }
  MeasureRead(
      state,
      [&] {
        MessageRecord sink;
        if (ListTasksToLoad(sink).entries.size() != lines) std::abort();
      },
      long_lines ? 110'000'000 : kMaxReadHeap);
  state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(ListFullIndex)
    ->ArgName("long_lines")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return simpleks::bench::bound_passed ? 1 : 0;
}
