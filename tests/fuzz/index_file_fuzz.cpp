// An index file of arbitrary bytes, read by both dialogs' lists, and a
// delete through the load-and-delete dialog. The first input byte picks the
// entry to delete; the rest is the index. The properties:
// - each list has one entry per index line: the load-and-delete entry is the
//   text before the line's first "." after the first "d" in it, the change
//   entry the text from the 4th character to that "."; both are the task
//   name for every line "zad" + name + ".txt";
// - deleting a non-empty entry removes its line and keeps every other line
//   as it is, in order; it deletes the task file of a line
//   "zad" + digits + ".txt" and no other file (a line "zad1.5.txt", listed
//   as 1, leaves task 1 alone); no entry or an empty one shows the
//   choose-a-task message and changes nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_workdir.h"
#include "solver/memory_window.h"
#include "store/line_list.h"
#include "store/store_messages.h"
#include "store/task_dialogs.h"
#include "store/task_file.h"

namespace {

using namespace simpleks;

void CheckEntries(const std::vector<std::string>& lines, const std::vector<std::string>& pozovi,
                  const std::vector<std::string>& izmjena) {
  FUZZ_CHECK(pozovi.size() == lines.size() && izmjena.size() == lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t dot = line.find('.');
    if (dot == std::string::npos) {
      FUZZ_CHECK(pozovi[i].empty() && izmjena[i].empty());
      continue;
    }
    // Both entries end just before the first ".".
    FUZZ_CHECK(line.compare(dot - pozovi[i].size(), pozovi[i].size(), pozovi[i]) == 0);
    FUZZ_CHECK(pozovi[i].find('.') == std::string::npos);
    const std::string_view stem = std::string_view(line).substr(0, dot);
    const std::size_t d = stem.find('d');
    FUZZ_CHECK(pozovi[i].size() == (d == std::string_view::npos ? dot : dot - d - 1));
    FUZZ_CHECK(izmjena[i] == (dot >= 4 ? line.substr(3, dot - 3) : std::string()));
    if (line.starts_with("zad") && line.ends_with(".txt") && dot == line.size() - 4 && dot > 3) {
      const std::string name = line.substr(3, dot - 3);
      FUZZ_CHECK(pozovi[i] == name && izmjena[i] == name);
    }
  }
}

void CheckDelete(const TaskList& list, int selected) {
  const std::string name = SelectedName(list.entries, selected);
  const std::string line = SelectedName(list.lines, selected);
  const std::optional<std::string> number = IndexFile::TaskNumberOf(line);
  if (number) FUZZ_CHECK(fuzz::WriteFile(TaskFile::NameFor(*number), "edit1\r\n"));
  // A task the entry reads as, behind a line that names no task file.
  const bool decoy = !number && TaskFile::IsTaskNumber(name) &&
                     fuzz::WriteFile(TaskFile::NameFor(name), "edit1\r\n");
  const std::optional<std::vector<std::string>> before = IndexFile::Load();

  MemoryWindow sink;
  const DeleteResult result = DeleteSelectedTask(list, selected, sink);
  const std::optional<std::vector<std::string>> after = IndexFile::Load();
  if (name.empty()) {
    FUZZ_CHECK(!result.task_deleted && !result.index_rewritten);
    FUZZ_CHECK(sink.Messages().size() == 1 &&
               sink.Messages()[0].second == msg::kChooseTaskToDelete);
    FUZZ_CHECK(after == before);
    return;
  }
  FUZZ_CHECK(result.task_deleted && result.index_rewritten && sink.Messages().empty());
  if (number) FUZZ_CHECK(!std::filesystem::exists(TaskFile::NameFor(*number)));
  if (decoy) FUZZ_CHECK(std::filesystem::exists(TaskFile::NameFor(name)));
  std::vector<std::string> expected;
  bool removed = false;
  for (const std::string& other : list.lines) {
    if (!removed && other == line) {
      removed = true;
      continue;
    }
    expected.push_back(other);
  }
  FUZZ_CHECK(after == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterPrivateWorkdir();
  fuzz::ClearWorkdir();
  if (size == 0) {
    MemoryWindow sink;
    FUZZ_CHECK(ListTasksToLoad(sink).entries.empty());
    FUZZ_CHECK(sink.Messages().size() == 1 && sink.Messages()[0].second == msg::kNoSavedTasks);
    return 0;
  }
  const int selected = static_cast<int>(data[0]) - 1;  // -1: none selected
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  FUZZ_CHECK(fuzz::WriteFile(IndexFile::kName, bytes));

  MemoryWindow sink;
  const TaskList pozovi = ListTasksToLoad(sink);
  const TaskList izmjena = ListTasksToChange(sink);
  FUZZ_CHECK(sink.Messages().empty());
  FUZZ_CHECK(pozovi.lines == SplitLines(bytes) && izmjena.lines == pozovi.lines);
  CheckEntries(pozovi.lines, pozovi.entries, izmjena.entries);
  CheckDelete(pozovi, selected);
  return 0;
}
