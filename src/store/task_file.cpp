#include "store/task_file.h"

namespace simpleks {

std::optional<TaskFields> ParseTaskFile(const std::vector<std::string>& lines) {
  TaskFields task;
  if (lines.size() >= 2) task.task_number = lines[1];
  std::size_t i = 3;
  while (i < lines.size() && lines[i] != kMemo2Marker) task.constraints.push_back(lines[i++]);
  if (i >= lines.size()) return std::nullopt;
  ++i;
  while (i < lines.size() && lines[i] != kEdit2Marker) task.description.push_back(lines[i++]);
  if (i + 1 >= lines.size()) return std::nullopt;
  task.objective = lines[i + 1];
  return task;
}

}  // namespace simpleks
