#include "cli/model_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "base/command_boundary.h"
#include "base/text_box.h"
#include "cli/cli_host.h"
#include "lp_files/lp_writer.h"
#include "lp_files/model_files.h"
#include "store/line_list.h"
#include "store/task_file.h"

namespace simpleks {
namespace {

// "x" opens exclusively: an existing file, or a link even to nowhere, is
// refused rather than followed or written over; that is a bad argument
// (kExitUsage). Any other file that cannot be written (a folder that may not
// be written, a full disk) is output that cannot be written (kExitStopped).
int WriteNewFile(const std::string& path, const std::string& bytes, std::ostream& err) {
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (file == nullptr) {
    if (errno == EEXIST) {
      err << "simpleks-cli: fajl '" << path << "' vec postoji; izaberite drugo ime\n";
      return kExitUsage;
    }
    err << "simpleks-cli: fajl '" << path << "' nije moguce zapisati (" << std::strerror(errno)
        << ")\n";
    return kExitStopped;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fclose(file) == 0 && written;
  if (!written) {
    std::remove(path.c_str());
    err << "simpleks-cli: fajl '" << path << "' nije moguce zapisati\n";
    return kExitStopped;
  }
  return kExitReport;
}

int Deliver(const std::string& bytes, std::optional<std::string_view> output, std::ostream& out,
            std::ostream& err) {
  if (!output || *output == "-") {
    out << bytes;
    return kExitReport;
  }
  return WriteNewFile(std::string(*output), bytes, err);
}

// "zad7.txt" (in any folder) gives the task number 7, by the store's own
// rule: a name such as "zadabc.txt" names no task the store would open.
std::optional<std::string> TaskNumberOf(std::string_view output) {
  return IndexFile::TaskNumberOf(output.substr(output.find_last_of('/') + 1));
}

std::string TaskFileBytes(const TaskFields& task) {
  return BytesOfLines(TaskFile::SaveCommandLines(task.task_number, JoinLines(task.constraints),
                                                 JoinLines(task.description), task.objective));
}

}  // namespace

int ImportCommand(std::string_view model_path, std::optional<std::string_view> output,
                  std::ostream& out, std::ostream& err) {
  std::variant<ImportedTask, ModelRefusal> imported = ImportModelFile(std::string(model_path));
  if (auto* refusal = std::get_if<ModelRefusal>(&imported)) {
    err << "simpleks-cli: '" << model_path << "': " << refusal->reason << "\n";
    return kExitUsage;
  }
  ImportedTask& task = std::get<ImportedTask>(imported);
  if (output) task.fields.task_number = TaskNumberOf(*output).value_or("1");
  int status = Deliver(TaskFileBytes(task.fields), output, out, err);
  if (status == kExitReport)
    for (const std::string& note : ImportNotes(task)) err << "simpleks-cli: " << note << "\n";
  return status;
}

int WriteLpCommand(SolverWindow& window, std::optional<std::string_view> output, std::ostream& out,
                   std::ostream& err) {
  std::optional<std::string> lp;
  RunCommand(window, [&] { lp = LpFileOf(window); });
  if (!lp) return kExitStopped;
  return Deliver(*lp, output, out, err);
}

}  // namespace simpleks
