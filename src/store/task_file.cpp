#include "store/task_file.h"

#include <algorithm>
#include <utility>

#include "base/text_box.h"
#include "store/line_list.h"

namespace simpleks {
namespace {

constexpr std::string_view kTaskFilePrefix = "zad";
constexpr std::string_view kTaskFileExtension = ".txt";

// The save command keeps empty lines; the change command drops them.
void AppendTrimmedLines(std::vector<std::string>& out, std::string_view text, bool keep_empty) {
  for (const std::string& line : LinesOf(text)) {
    if (line.empty() && !keep_empty) continue;
    out.push_back(Trim(line));
  }
}

std::vector<std::string> BuildLines(std::string number, std::string_view memo1,
                                    std::string_view memo2, std::string_view objective,
                                    bool keep_empty) {
  std::vector<std::string> lines = {kEdit1Marker, std::move(number), kMemo1Marker};
  AppendTrimmedLines(lines, memo1, keep_empty);
  lines.push_back(kMemo2Marker);
  AppendTrimmedLines(lines, memo2, keep_empty);
  lines.push_back(kEdit2Marker);
  lines.push_back(Trim(objective));
  return lines;
}

}  // namespace

std::string TaskFile::NameFor(std::string_view task_name) {
  std::string name(kTaskFilePrefix);
  name += task_name;
  name += kTaskFileExtension;
  return name;
}

bool TaskFile::IsTaskNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TaskFileRead TaskFile::Read(const std::vector<std::string>& lines) {
  TaskFileRead read;
  TaskFields& task = read.fields;
  if (lines.size() >= 2) task.task_number = lines[1];
  std::size_t i = 3;
  while (i < lines.size() && lines[i] != kMemo2Marker) task.constraints.push_back(lines[i++]);
  if (i >= lines.size()) return read;
  ++i;
  while (i < lines.size() && lines[i] != kEdit2Marker) task.description.push_back(lines[i++]);
  if (i + 1 >= lines.size()) return read;
  task.objective = lines[i + 1];
  read.well_formed = true;
  return read;
}

std::vector<std::string> TaskFile::SaveCommandLines(std::string_view edit1, std::string_view memo1,
                                                    std::string_view memo2,
                                                    std::string_view edit2) {
  return BuildLines(Trim(edit1), memo1, memo2, edit2, /*keep_empty=*/true);
}

std::vector<std::string> TaskFile::ChangeCommandLines(std::string_view name, std::string_view memo1,
                                                      std::string_view memo2,
                                                      std::string_view edit1) {
  return BuildLines(std::string(name), memo1, memo2, edit1, /*keep_empty=*/false);
}

std::optional<std::vector<std::string>> IndexFile::Load() { return LoadLines(kName); }

void IndexFile::Save(const std::vector<std::string>& lines) { SaveLines(kName, lines); }

std::optional<std::string> IndexFile::TaskNumberOf(std::string_view line) {
  if (!line.starts_with(kTaskFilePrefix) || !line.ends_with(kTaskFileExtension)) return {};
  line.remove_prefix(kTaskFilePrefix.size());
  line.remove_suffix(kTaskFileExtension.size());
  if (!TaskFile::IsTaskNumber(line)) return {};
  return std::string(line);
}

std::string IndexFile::PozoviEntryOf(std::string_view line) {
  std::size_t dot = line.find('.');
  std::string_view stem = dot == std::string_view::npos ? std::string_view() : line.substr(0, dot);
  std::size_t d = stem.find('d');
  if (d != std::string_view::npos) stem.remove_prefix(d + 1);
  return std::string(stem);
}

std::string IndexFile::IzmjenaEntryOf(std::string_view line) {
  std::size_t dot = line.find('.');  // from 0: the "." stands at position dot + 1
  if (dot == std::string_view::npos || dot + 1 <= 4) return {};
  return std::string(line.substr(3, dot - 3));
}

std::optional<TaskFields> ReadWellFormedTaskFile(const std::vector<std::string>& lines) {
  if (lines.size() < 3 || lines[0] != kEdit1Marker || lines[2] != kMemo1Marker) return std::nullopt;
  TaskFileRead read = TaskFile::Read(lines);
  if (!read.well_formed) return std::nullopt;
  return read.fields;
}

}  // namespace simpleks
