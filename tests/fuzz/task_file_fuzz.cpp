// A task file of arbitrary bytes, read the three ways the program reads one:
// split into lines and parsed into fields, previewed by both dialogs from
// the working directory, and solved by the command-line host from its
// standard input. The properties:
// - lines hold no CR, LF or NUL, and lines plus breaks are exactly the bytes
//   before the first NUL;
// - the dialogs show exactly the fields the parser reads, with the malformed
//   file message exactly when the file is malformed;
// - the lines written back (CR LF after each) load as the same lines and
//   parse to the same fields;
// - the command-line host ends with status 0, 1 or 2, and prints its report
//   headings whenever it got as far as solving.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_host.h"
#include "fuzz_check.h"
#include "fuzz_workdir.h"
#include "solver/memory_window.h"
#include "store/line_list.h"
#include "store/store_messages.h"
#include "store/task_dialogs.h"
#include "store/task_file.h"

namespace {

using namespace simpleks;

void CheckLines(std::string_view bytes, const std::vector<std::string>& lines) {
  const std::string_view read = bytes.substr(0, bytes.find('\0'));
  std::size_t breaks = 0;  // CR LF counts once
  std::size_t break_bytes = 0;
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (read[i] == '\n' || read[i] == '\r') {
      ++break_bytes;
      if (read[i] == '\r' && i + 1 < read.size() && read[i + 1] == '\n') {
        ++break_bytes;
        ++i;
      }
      ++breaks;
    }
  }
  const bool ends_in_break = !read.empty() && (read.back() == '\n' || read.back() == '\r');
  FUZZ_CHECK(lines.size() == breaks + (read.empty() || ends_in_break ? 0 : 1));
  std::size_t characters = 0;
  for (const std::string& line : lines) {
    FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    characters += line.size();
  }
  FUZZ_CHECK(characters + break_bytes == read.size());
}

bool SameFields(const TaskFields& a, const TaskFields& b) {
  return a.constraints == b.constraints && a.description == b.description &&
         a.objective == b.objective;
}

std::vector<std::string> LinesOfFields(const TaskFields& fields) {
  std::vector<std::string> lines = {kEdit1Marker, fields.task_number, kMemo1Marker};
  lines.insert(lines.end(), fields.constraints.begin(), fields.constraints.end());
  lines.push_back(kMemo2Marker);
  lines.insert(lines.end(), fields.description.begin(), fields.description.end());
  lines.push_back(kEdit2Marker);
  lines.push_back(fields.objective);
  return lines;
}

void CheckPreview(TaskFields (*preview)(const TaskList&, int, MessageSink&),
                  const TaskFileRead& parsed) {
  MemoryWindow sink;
  const TaskFields shown = preview(TaskList{{"1"}, {TaskFile::NameFor("1")}}, 0, sink);
  FUZZ_CHECK(SameFields(shown, parsed.fields));
  if (parsed.well_formed) {
    FUZZ_CHECK(sink.Messages().empty());
  } else {
    FUZZ_CHECK(sink.Messages().size() == 1);
    FUZZ_CHECK(sink.Messages()[0].second == msg::kMalformedTaskFile);
  }
}

void CheckCli(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  std::ostringstream out, err;
  const std::string_view args[] = {"simpleks-cli", "-"};
  const int status = RunCli(args, in, out, err);
  FUZZ_CHECK(status == kExitReport || status == kExitStopped || status == kExitUsage);
  if (status != kExitUsage) {
    const std::string printed = out.str();
    FUZZ_CHECK(printed.starts_with("Prosireni model zadatka LP:"));
    FUZZ_CHECK(printed.find("Optimalno rjesenje zadatka:") != std::string::npos);
    FUZZ_CHECK(printed.find("Ekstremna vrijednost funkcije cilja:") != std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterPrivateWorkdir();
  fuzz::ClearWorkdir();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> lines = SplitLines(bytes);
  CheckLines(bytes, lines);
  const TaskFileRead parsed = TaskFile::Read(bytes);
  // Inputs of this size stay far below the bound on a field's lines.
  FUZZ_CHECK(parsed.refusal.empty());
  const bool marked = lines.size() >= 3 && lines[0] == kEdit1Marker && lines[2] == kMemo1Marker;
  FUZZ_CHECK(ReadWholeTaskFile(bytes).well_formed == (marked && parsed.well_formed));
  for (const std::string& line : parsed.fields.constraints) FUZZ_CHECK(line != kMemo2Marker);
  for (const std::string& line : parsed.fields.description) FUZZ_CHECK(line != kEdit2Marker);

  FUZZ_CHECK(fuzz::WriteFile(TaskFile::NameFor("1"), bytes));
  CheckPreview(&PreviewPozoviTask, parsed);
  CheckPreview(&PreviewIzmjenaTask, parsed);

  if (parsed.well_formed) {
    const std::vector<std::string> written = LinesOfFields(parsed.fields);
    SaveLines(TaskFile::NameFor("2"), written);
    const std::optional<std::string> loaded = LoadBytes(TaskFile::NameFor("2"));
    FUZZ_CHECK(loaded.has_value() && SplitLines(*loaded) == written);
    const TaskFileRead reread = TaskFile::Read(*loaded);
    FUZZ_CHECK(reread.well_formed && SameFields(reread.fields, parsed.fields));
  }

  CheckCli(bytes);
  return 0;
}
