/*
 * Converts task fields to lines and file bytes back to fields, and turns index lines into task
 * numbers and list entries. Both kinds of task file come from BuildLines, while Load, RefusalOf
 * and ReadWholeTaskFile go through Read, so a task is judged before saving by the same rules as
 * when it is opened. Nothing here takes the store's lock: a caller that reads, changes and writes
 * back must hold it.
 */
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
    // Tested before trimming: the other order would drop lines of blanks too.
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
  // Pushed even when empty, because Read needs a line after "edit2".
  lines.push_back(Trim(objective));
  return lines;
}

// The lines up to the marker, into `field`. False when the file ends first,
// or with `refusal` set when there are more than kMaxFieldLines.
bool ReadFieldLines(LineReader& reader, std::string_view marker, std::string_view field_name,
                    std::vector<std::string>& field, std::string& refusal) {
  while (std::optional<std::string_view> line = reader.Next()) {
    // The marker is tested before the limit, so exactly 10000 lines and then the marker pass; a
    // 10001st line is refused.
    if (*line == marker) return true;
    if (field.size() == kMaxFieldLines) {
      refusal = TooManyLinesReason(kMaxFieldLines, field_name);
      return false;
    }
    field.emplace_back(*line);
  }
  // `refusal` stays empty here, which is how Read tells a broken-off file from a refused one.
  return false;
}

}  // namespace

std::string TaskFile::NameFor(std::string_view task_name) {
  std::string name(kTaskFilePrefix);
  name += task_name;
  name += kTaskFileExtension;
  return name;
}

bool TaskFile::IsTaskNumber(std::string_view text) {
  // all_of holds for an empty range, hence the separate test.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TaskFileRead TaskFile::Read(std::string_view bytes) {
  TaskFileRead read;
  TaskFields& task = read.fields;
  LineReader reader(bytes);
  for (int header = 0; header < 3; ++header) {
    std::optional<std::string_view> line = reader.Next();
    if (!line) return read;
    if (header == 1) task.task_number = *line;
  }
  // Both calls share one reader, so the description starts right after the "memo2" line.
  if (!ReadFieldLines(reader, kMemo2Marker, "ogranicenja", task.constraints, read.refusal) ||
      !ReadFieldLines(reader, kEdit2Marker, "opisa zadatka", task.description, read.refusal)) {
    if (!read.refusal.empty()) task = {};
    return read;
  }
  std::optional<std::string_view> objective = reader.Next();
  if (!objective) return read;
  task.objective = *objective;
  // Set only here, so every earlier return reports a malformed file.
  read.well_formed = true;
  return read;
}

std::optional<TaskFileRead> TaskFile::Load(const std::string& name) {
  std::optional<std::string> bytes = LoadBytes(name);
  if (!bytes) return std::nullopt;
  TaskFileRead read = Read(*bytes);
  // Only a refusal throws; a malformed file is returned with what was read.
  if (!read.refusal.empty()) throw NotReadFault(name, read.refusal);
  return read;
}

std::string TaskFile::RefusalOf(const std::vector<std::string>& lines) {
  return Read(BytesOfLines(lines)).refusal;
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

std::optional<std::vector<std::string>> IndexFile::Load() { return LoadLines(kName, kMaxLines); }

void IndexFile::Save(const std::vector<std::string>& lines) { SaveLines(kName, lines); }

std::optional<std::string> IndexFile::TaskNumberOf(std::string_view line) {
  // The two texts cannot overlap, so both removals fit: "zad.txt" leaves an empty text, which is
  // no number, and "zad12.txt" leaves "12".
  if (!line.starts_with(kTaskFilePrefix) || !line.ends_with(kTaskFileExtension)) return {};
  line.remove_prefix(kTaskFilePrefix.size());
  line.remove_suffix(kTaskFileExtension.size());
  if (!TaskFile::IsTaskNumber(line)) return {};
  return std::string(line);
}

std::string IndexFile::PozoviEntryOf(std::string_view line) {
  std::size_t dot = line.find('.');
  std::string_view stem = dot == std::string_view::npos ? std::string_view() : line.substr(0, dot);
  // Searched only before the dot: "zad12.txt" gives "12", and "12.txt", having no "d", gives "12"
  // as well.
  std::size_t d = stem.find('d');
  if (d != std::string_view::npos) stem.remove_prefix(d + 1);
  return std::string(stem);
}

std::string IndexFile::IzmjenaEntryOf(std::string_view line) {
  std::size_t dot = line.find('.');  // from 0: the "." stands at position dot + 1
  // Leaves dot at 4 or more, so dot - 3 cannot wrap around: "zad12.txt" has its dot at 5 and gives
  // two characters.
  if (dot == std::string_view::npos || dot + 1 <= 4) return {};
  return std::string(line.substr(3, dot - 3));
}

TaskFileRead ReadWholeTaskFile(std::string_view bytes) {
  TaskFileRead read = TaskFile::Read(bytes);
  LineReader reader(bytes);
  const bool marked =
      reader.Next() == kEdit1Marker && reader.Next() && reader.Next() == kMemo1Marker;
  if (!marked) read.well_formed = false;
  return read;
}

}  // namespace simpleks
