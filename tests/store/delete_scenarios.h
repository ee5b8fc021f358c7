// The delete command's scenarios, in one table: the store's test runs each
// on the command itself, the load-and-delete dialog's test through its
// list and its "Obrisi" button, so the two can never tell different stories.
// Plain C++: the files are written into the current folder, which each test
// makes a fresh one.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "store/store_messages.h"

namespace simpleks::testing {

struct DeleteScenario {
  const char* name;
  std::vector<std::string> index;  // the lines of imenaZad.txt when the list is filled
  std::vector<std::string> files;  // task files there, each a small task
  int selected;                    // in the list; -1 for none
  bool index_removed;              // imenaZad.txt is deleted after the list was filled
  const char* message;             // the one message the delete shows, or nullptr
  bool task_deleted;               // what the command reports
  bool index_rewritten;
  std::optional<std::vector<std::string>> index_after;  // nothing: there is no index
  std::vector<std::string> kept;                        // files that must still be there
  std::vector<std::string> deleted;                     // files that must be gone
};

inline const std::vector<DeleteScenario>& DeleteScenarios() {
  using Lines = std::vector<std::string>;
  static const std::vector<DeleteScenario> kScenarios = {
      {"the_task_and_its_line",
       {"zad1.txt", "zad2.txt", "zad3.txt"},
       {"zad1.txt", "zad2.txt", "zad3.txt"},
       1,
       false,
       nullptr,
       true,
       true,
       Lines{"zad1.txt", "zad3.txt"},
       {"zad1.txt", "zad3.txt"},
       {"zad2.txt"}},
      // The index stays, with no lines.
      {"the_last_task",
       {"zad7.txt"},
       {"zad7.txt"},
       0,
       false,
       nullptr,
       true,
       true,
       Lines{},
       {},
       {"zad7.txt"}},
      // Lines of other forms stay as they are: rebuilt from their entries,
      // some would name a task they never named (12.txt would be zad12.txt).
      {"other_lines_as_they_are",
       {"zad1.txt", "abc.txt", "bez tacke", "", "zadd3.txt", "12.txt"},
       {"zad1.txt"},
       0,
       false,
       nullptr,
       true,
       true,
       Lines{"abc.txt", "bez tacke", "", "zadd3.txt", "12.txt"},
       {},
       {"zad1.txt"}},
      {"nothing_chosen",
       {"zad1.txt", "bez tacke"},
       {"zad1.txt", "zada/zad1.txt"},
       -1,
       false,
       msg::kChooseTaskToDelete,
       false,
       false,
       Lines{"zad1.txt", "bez tacke"},
       {"zad1.txt", "zada/zad1.txt"},
       {}},
      {"an_empty_entry",
       {"zad1.txt", "bez tacke"},
       {"zad1.txt", "zada/zad1.txt"},
       1,
       false,
       msg::kChooseTaskToDelete,
       false,
       false,
       Lines{"zad1.txt", "bez tacke"},
       {"zad1.txt", "zada/zad1.txt"},
       {}},
      // Only the command can be asked for this; the dialog's list cannot.
      {"past_the_end",
       {"zad1.txt", "bez tacke"},
       {"zad1.txt"},
       2,
       false,
       msg::kChooseTaskToDelete,
       false,
       false,
       Lines{"zad1.txt", "bez tacke"},
       {"zad1.txt"},
       {}},
      // An entry whose file is gone, or whose line names no task file, goes
      // from the index, and no file but the task's own is ever deleted.
      {"missing_task_file",
       {"zad1.txt", "zad9.txt"},
       {"zad1.txt"},
       1,
       false,
       nullptr,
       true,
       true,
       Lines{"zad1.txt"},
       {"zad1.txt"},
       {}},
      {"a_line_with_a_slash",
       {"zad1.txt", "zadq/1.txt"},
       {"zad1.txt", "zadq/1.txt"},
       1,
       false,
       nullptr,
       true,
       true,
       Lines{"zad1.txt"},
       {"zad1.txt", "zadq/1.txt"},
       {}},
      {"a_slash_to_a_task_name",
       {"zad1.txt", "zada/zad1.txt"},
       {"zad1.txt", "zada/zad1.txt"},
       1,
       false,
       nullptr,
       true,
       true,
       Lines{"zad1.txt"},
       {"zad1.txt", "zada/zad1.txt"},
       {}},
      // Listed as 1 beside task 1, yet deleting it leaves task 1 alone.
      {"a_number_with_a_point",
       {"zad1.txt", "zad1.5.txt"},
       {"zad1.txt", "zad1.5.txt"},
       1,
       false,
       nullptr,
       true,
       true,
       Lines{"zad1.txt"},
       {"zad1.txt", "zad1.5.txt"},
       {}},
      // The task goes; the index is not brought back.
      {"the_index_gone",
       {"zad1.txt", "zad2.txt"},
       {"zad1.txt", "zad2.txt"},
       1,
       true,
       msg::kIndexGone,
       true,
       false,
       std::nullopt,
       {"zad1.txt"},
       {"zad2.txt"}},
  };
  return kScenarios;
}

// The bytes of a file of lines, as the store writes them.
inline std::string LinesBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Writes the scenario's index and task files into the current folder.
inline void WriteDeleteScenario(const DeleteScenario& scenario) {
  auto write = [](const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  };
  write("imenaZad.txt", LinesBytes(scenario.index));
  for (const std::string& file : scenario.files)
    write(file, LinesBytes({"edit1", "1", "memo1", "x1<=1", "memo2", "edit2", "F=x1"}));
}

}  // namespace simpleks::testing
