#include "store/task_dialogs.h"

#include <algorithm>

#include "solver/text_box.h"
#include "store/line_list.h"
#include "store/store_messages.h"

namespace simpleks {
namespace {

std::vector<std::string> FillList(std::string (*entry_of)(std::string_view), MessageSink& sink) {
  std::optional<std::vector<std::string>> index = IndexFile::Load();
  if (!index) {
    sink.ShowMessage(MessageKind::Information, msg::kNoSavedTasks);
    return {};
  }
  std::vector<std::string> entries;
  for (const std::string& line : *index) entries.push_back(entry_of(line));
  return entries;
}

TaskFields PreviewTask(std::string_view name, const char* not_found, MessageSink& sink) {
  if (name.empty()) return {};
  std::optional<std::vector<std::string>> lines;
  if (TaskFile::IsSafeName(name)) lines = LoadLines(TaskFile::NameFor(name));
  if (!lines) {
    sink.ShowMessage(MessageKind::Information, not_found);
    return {};
  }
  TaskFileRead read = TaskFile::Read(*lines);
  if (!read.well_formed) sink.ShowMessage(MessageKind::Information, msg::kMalformedTaskFile);
  return read.fields;
}

// The index rebuilt from the remaining entries. When the index as read now
// does not match the list (another program changed it while the dialog was
// open), its lines that no remaining entry stands for are kept after them,
// except the deleted task's, so nothing of the other program's is lost.
std::vector<std::string> RebuildIndex(const std::vector<std::string>& remaining,
                                      std::string_view deleted_name,
                                      std::vector<std::string> index) {
  auto deleted = std::find_if(index.begin(), index.end(), [&](const std::string& line) {
    return IndexFile::PozoviEntryOf(line) == deleted_name;
  });
  if (deleted != index.end()) index.erase(deleted);

  std::vector<std::string> lines;
  std::vector<bool> matched(remaining.size(), false);
  for (const std::string& entry : remaining) lines.push_back(TaskFile::NameFor(entry));
  for (const std::string& line : index) {
    std::string entry = IndexFile::PozoviEntryOf(line);
    bool found = false;
    for (std::size_t i = 0; i < remaining.size() && !found; ++i) {
      if (!matched[i] && remaining[i] == entry) matched[i] = found = true;
    }
    if (!found) lines.push_back(line);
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

std::vector<std::string> FillPozoviList(MessageSink& sink) {
  return FillList(&IndexFile::PozoviEntryOf, sink);
}

TaskFields PreviewPozoviTask(std::string_view name, MessageSink& sink) {
  return PreviewTask(name, msg::kPozoviTaskMissing, sink);
}

MainWindowTask TaskFromPreview(std::string_view name, std::string_view memo1,
                               std::string_view memo2, std::string_view edit1) {
  return MainWindowTask{std::string(name), TextOfLines(LinesOf(memo1)),
                        TextOfLines(LinesOf(memo2)), std::string(edit1)};
}

DeleteResult DeleteSelectedTask(const std::vector<std::string>& entries, int selected,
                                MessageSink& sink, const std::function<void()>& task_deleted) {
  DeleteResult result;
  std::string name = SelectedName(entries, selected);
  // A missing file, an empty entry and an unsafe one all mean: nothing to delete.
  if (name.empty() || !TaskFile::IsSafeName(name) || !RemoveFile(TaskFile::NameFor(name))) {
    sink.ShowMessage(MessageKind::Information, msg::kChooseTaskToDelete);
    return result;
  }
  result.task_deleted = true;
  if (task_deleted) task_deleted();
  std::vector<std::string> remaining = entries;
  remaining.erase(remaining.begin() + selected);

  std::optional<std::vector<std::string>> index = IndexFile::Load();
  if (!index) {
    sink.ShowMessage(MessageKind::Information, msg::kIndexGone);
    return result;
  }
  IndexFile::Save(RebuildIndex(remaining, name, std::move(*index)));
  result.index_rewritten = true;
  return result;
}

std::vector<std::string> FillIzmjenaList(MessageSink& sink) {
  return FillList(&IndexFile::IzmjenaEntryOf, sink);
}

TaskFields PreviewIzmjenaTask(std::string_view name, MessageSink& sink) {
  return PreviewTask(name, msg::kIzmjenaTaskMissing, sink);
}

bool SaveTaskChanges(std::string_view name, std::string_view edit1, std::string_view memo1,
                     std::string_view memo2, MessageSink& sink) {
  // Unlike the save command, the description is required here.
  if (edit1.empty() || memo1.empty() || memo2.empty()) {
    sink.ShowMessage(MessageKind::Information, msg::kNoEmptyFields);
    return false;
  }
  if (name.empty() || !TaskFile::IsSafeName(name)) {
    sink.ShowMessage(MessageKind::Information, msg::kNoTaskChosen);
    return false;
  }
  SaveLines(TaskFile::NameFor(name), TaskFile::ChangeCommandLines(name, memo1, memo2, edit1));
  return true;
}

}  // namespace simpleks
