#include "store/save_command.h"

#include "base/text_box.h"
#include "store/line_list.h"
#include "store/store_lock.h"
#include "store/store_messages.h"
#include "store/task_file.h"

namespace simpleks {

bool ReadableOnceSaved(const std::vector<std::string>& lines, MessageSink& sink) {
  const std::string refusal = TaskFile::RefusalOf(lines);
  if (refusal.empty()) return true;
  sink.ShowMessage(MessageKind::Information, msg::kTaskNotSaved + refusal + "!");
  return false;
}

bool SaveTask(MainWindowTask& task, MessageSink& sink) {
  // A text of blanks counts as filled; the description may be empty.
  if (task.edit1.empty() || task.edit2.empty() || task.memo1.empty()) {
    sink.ShowMessage(MessageKind::Information, msg::kEnterTaskParameters);
    return false;
  }
  // Typed and pasted text pass Edit1's digit filter; text put there in any
  // other way is checked here.
  const std::string number = Trim(task.edit1);
  if (!TaskFile::IsTaskNumber(number)) {
    sink.ShowMessage(MessageKind::Information, msg::kUnsafeTaskName);
    return false;
  }
  const std::vector<std::string> lines =
      TaskFile::SaveCommandLines(task.edit1, task.memo1, task.memo2, task.edit2);
  if (!ReadableOnceSaved(lines, sink)) return false;
  // The duplicate test and both writes under one lock: no other window can
  // take the same number or lose this index line in between.
  std::optional<StoreLock> lock = LockStore(sink);
  if (!lock) return false;
  // Before the first save there is no index: start an empty one.
  std::vector<std::string> index = IndexFile::Load().value_or(std::vector<std::string>{});
  // Named by the trimmed number, so that the dialogs find the task again.
  std::string file_name = TaskFile::NameFor(number);
  for (const std::string& line : index) {
    if (line == file_name) {
      sink.ShowMessage(MessageKind::Information, msg::kTaskExists);
      return false;
    }
  }
  // One line more would leave an index that no dialog reads.
  if (index.size() >= IndexFile::kMaxLines) {
    sink.ShowMessage(MessageKind::Information, msg::kIndexFull);
    return false;
  }
  SaveLines(file_name, lines);
  task.edit1 = number;
  task.edit2 = Trim(task.edit2);
  index.push_back(file_name);
  IndexFile::Save(index);
  return true;
}

}  // namespace simpleks
