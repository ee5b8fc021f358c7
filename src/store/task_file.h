// The task file: "edit1", the task number, "memo1", the constraint lines,
// "memo2", the description lines, "edit2", the objective line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace simpleks {

inline constexpr const char* kEdit1Marker = "edit1";
inline constexpr const char* kMemo1Marker = "memo1";
inline constexpr const char* kMemo2Marker = "memo2";
inline constexpr const char* kEdit2Marker = "edit2";

struct TaskFields {
  std::string task_number;
  std::vector<std::string> constraints;
  std::vector<std::string> description;
  std::string objective;
};

// Reads the fields as the dialogs do: the first three lines are skipped
// unread, constraints run to the first "memo2", the description to the
// first "edit2", and the next line is the objective. Nothing when a marker
// or the objective line is missing.
std::optional<TaskFields> ParseTaskFile(const std::vector<std::string>& lines);

}  // namespace simpleks
