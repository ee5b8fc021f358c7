#include "store/task_dialogs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text_box.h"
#include "store/line_list.h"
#include "store/store_lock.h"
#include "store/store_messages.h"

namespace simpleks {
namespace {

TaskList FillList(std::string (*entry_of)(std::string_view), MessageSink& sink) {
  std::optional<std::vector<std::string>> index = IndexFile::Load();
  if (!index) {
    sink.ShowMessage(MessageKind::Information, msg::kNoSavedTasks);
    return {};
  }
  TaskList list;
  list.entries.reserve(index->size());
  for (const std::string& line : *index) list.entries.push_back(entry_of(line));
  list.lines = std::move(*index);
  return list;
}

// The selected task's number; nothing for no entry, an empty one, or a line
// that names no task file.
std::optional<std::string> SelectedNumber(const TaskList& list, int selected) {
  if (SelectedName(list.entries, selected).empty()) return std::nullopt;
  return IndexFile::TaskNumberOf(SelectedName(list.lines, selected));
}

TaskFields PreviewTask(const TaskList& list, int selected, const char* not_found,
                       MessageSink& sink) {
  if (SelectedName(list.entries, selected).empty()) return {};
  std::optional<TaskFileRead> read;
  if (std::optional<std::string> number = SelectedNumber(list, selected))
    read = TaskFile::Load(TaskFile::NameFor(*number));
  if (!read) {
    sink.ShowMessage(MessageKind::Information, not_found);
    return {};
  }
  if (!read->well_formed) sink.ShowMessage(MessageKind::Information, msg::kMalformedTaskFile);
  return std::move(read->fields);
}

// The index without the first line equal to `removed`, in one pass. The
// other lines are kept as they are: rebuilt from their entries, a line that
// names no task ("zad1.5.txt", listed as 1) would become one that does.
std::vector<std::string> IndexWithout(const std::vector<std::string>& index,
                                      std::string_view removed) {
  std::vector<std::string> lines;
  lines.reserve(index.size());
  bool found = false;
  for (const std::string& line : index) {
    if (!found && line == removed) {
      found = true;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::string SelectedName(const std::vector<std::string>& entries, int selected) {
  if (selected < 0 || selected >= static_cast<int>(entries.size())) return {};
  return entries[selected];
}

std::string TextOfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) AppendLineTo(text, line);
  return text;
}

TaskList ListTasksToLoad(MessageSink& sink) { return FillList(&IndexFile::PozoviEntryOf, sink); }

TaskFields PreviewPozoviTask(const TaskList& list, int selected, MessageSink& sink) {
  return PreviewTask(list, selected, msg::kPozoviTaskMissing, sink);
}

MainWindowTask TaskFromPreview(std::string_view name, std::string_view memo1,
                               std::string_view memo2, std::string_view edit1) {
  return MainWindowTask{std::string(name), TextOfLines(LinesOf(memo1)), TextOfLines(LinesOf(memo2)),
                        std::string(edit1)};
}

DeleteResult DeleteSelectedTask(const TaskList& list, int selected, MessageSink& sink,
                                const std::function<void()>& task_deleted) {
  DeleteResult result;
  if (SelectedName(list.entries, selected).empty()) {
    sink.ShowMessage(MessageKind::Information, msg::kChooseTaskToDelete);
    return result;
  }
  const std::optional<std::string> number = SelectedNumber(list, selected);
  std::optional<StoreLock> lock = LockStore(sink);
  if (!lock) return result;
  auto remove_entry = [&] {
    result.task_deleted = true;
    if (task_deleted) task_deleted();
  };
  std::optional<std::vector<std::string>> index = IndexFile::Load();
  if (!index) {
    // No index lists the task: its file goes, and the index stays missing.
    if (!number || !RemoveFile(TaskFile::NameFor(*number))) {
      sink.ShowMessage(MessageKind::Information, msg::kChooseTaskToDelete);
      return result;
    }
    remove_entry();
    sink.ShowMessage(MessageKind::Information, msg::kIndexGone);
    return result;
  }
  IndexFile::Save(IndexWithout(*index, SelectedName(list.lines, selected)));
  result.index_rewritten = true;
  // A file already gone (or never there) is no fault: the entry goes.
  if (number) RemoveFile(TaskFile::NameFor(*number));
  remove_entry();
  return result;
}

TaskList ListTasksToChange(MessageSink& sink) { return FillList(&IndexFile::IzmjenaEntryOf, sink); }

TaskFields PreviewIzmjenaTask(const TaskList& list, int selected, MessageSink& sink) {
  return PreviewTask(list, selected, msg::kIzmjenaTaskMissing, sink);
}

bool SaveTaskChanges(const TaskList& list, int selected, std::string_view edit1,
                     std::string_view memo1, std::string_view memo2, MessageSink& sink) {
  // Unlike the save command, the description is required here.
  if (edit1.empty() || memo1.empty() || memo2.empty()) {
    sink.ShowMessage(MessageKind::Information, msg::kNoEmptyFields);
    return false;
  }
  const std::optional<std::string> number = SelectedNumber(list, selected);
  if (!number) {
    sink.ShowMessage(MessageKind::Information, msg::kNoTaskChosen);
    return false;
  }
  const std::vector<std::string> lines = TaskFile::ChangeCommandLines(*number, memo1, memo2, edit1);
  if (!ReadableOnceSaved(lines, sink)) return false;
  std::optional<StoreLock> lock = LockStore(sink);
  if (!lock) return false;
  // A task deleted in another window is not brought back as a stray file.
  const std::string line = SelectedName(list.lines, selected);
  std::optional<std::vector<std::string>> index = IndexFile::Load();
  if (!index || std::find(index->begin(), index->end(), line) == index->end()) {
    sink.ShowMessage(MessageKind::Information, msg::kIzmjenaTaskMissing);
    return false;
  }
  SaveLines(TaskFile::NameFor(*number), lines);
  return true;
}

}  // namespace simpleks
