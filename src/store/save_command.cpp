#include "store/save_command.h"

#include "solver/text_box.h"
#include "store/line_list.h"
#include "store/store_messages.h"
#include "store/task_file.h"

namespace simpleks {

bool ZadSnimiClick(MainWindowTask& task, MessageSink& sink) {
  // A text of blanks counts as filled; the description may be empty.
  if (task.edit1.empty() || task.edit2.empty() || task.memo1.empty()) {
    sink.ShowMessage(MessageKind::Information, msg::kEnterTaskParameters);
    return false;
  }
  // Edit1 takes digits only when typed; pasted text reaches here unfiltered.
  if (!TaskFile::IsSafeName(task.edit1)) {
    sink.ShowMessage(MessageKind::Information, msg::kUnsafeTaskName);
    return false;
  }
  // Before the first save there is no index: start an empty one.
  std::vector<std::string> index = IndexFile::Load().value_or(std::vector<std::string>{});
  // The file name keeps Edit1 untrimmed, while line 2 of the file is trimmed.
  std::string file_name = TaskFile::NameFor(task.edit1);
  for (const std::string& line : index) {
    if (line == file_name) {
      sink.ShowMessage(MessageKind::Information, msg::kTaskExists);
      return false;
    }
  }
  SaveLines(file_name, TaskFile::SaveCommandLines(task.edit1, task.memo1, task.memo2, task.edit2));
  task.edit1 = Trim(task.edit1);
  task.edit2 = Trim(task.edit2);
  index.push_back(file_name);
  IndexFile::Save(index);
  return true;
}

}  // namespace simpleks
