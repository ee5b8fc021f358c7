// The two file formats of the task store. The index "imenaZad.txt" lists one
// task file name per line; a task file holds "edit1", the task number,
// "memo1", the constraint lines, "memo2", the description lines, "edit2" and
// the objective line. Both live in the current working directory. This unit
// also holds the rules by which the two dialogs turn index lines into list
// entries, and the two ways task files are written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simpleks {

inline constexpr const char* kEdit1Marker = "edit1";
inline constexpr const char* kMemo1Marker = "memo1";
inline constexpr const char* kMemo2Marker = "memo2";
inline constexpr const char* kEdit2Marker = "edit2";

// The most lines a task file's constraints, or its description, may have:
// far beyond any task, and few enough that no text box is ever filled with
// the millions of lines a file within kMaxFileBytes can hold.
inline constexpr std::size_t kMaxFieldLines = 10'000;

struct TaskFields {
  std::string task_number;  // line 2; the dialogs never use it
  std::vector<std::string> constraints;
  std::vector<std::string> description;
  std::string objective;
};

// What a reader got from a task file. A malformed file (no "memo2" after the
// third line, no "edit2" after that, or no line after "edit2") keeps what was
// read up to the point where it broke off. A file whose constraints or
// description run past kMaxFieldLines is refused: nothing is kept, and
// `refusal` says which field ("ima vise od 10000 linija ogranicenja").
struct TaskFileRead {
  TaskFields fields;
  bool well_formed = false;
  std::string refusal;
};

struct TaskFile {
  // "zad" + name + ".txt", the name taken as it is (untrimmed).
  static std::string NameFor(std::string_view task_name);
  // One or more decimal digits and nothing else. Only such a number names a
  // task file: any other text could lead out of the working directory, or
  // give an index line whose list entry names another task ("zad1.5.txt"
  // lists as 1).
  static bool IsTaskNumber(std::string_view text);

  // Reads the fields as the dialogs do: the first three lines are skipped
  // unread, constraints run to the first "memo2", the description to the
  // first "edit2", and the next line is the objective. Never reads past the
  // last line, and never looks at a line after the objective.
  static TaskFileRead Read(std::string_view bytes);
  // Reads the file of that name. Nothing when it cannot be read; a FileFault
  // naming it when it is no regular file, is too large, or is refused.
  static std::optional<TaskFileRead> Load(const std::string& name);

  // Why Read would refuse a file of these lines; empty when it would not.
  // The store never writes a task file that it would refuse to read.
  static std::string RefusalOf(const std::vector<std::string>& lines);

  // The save command's lines: task number and objective trimmed; every memo
  // line trimmed, empty lines kept. Memo texts are whole texts (CR LF joined).
  static std::vector<std::string> SaveCommandLines(std::string_view edit1, std::string_view memo1,
                                                   std::string_view memo2, std::string_view edit2);
  // The change dialog's lines: the name as listed; empty memo lines dropped,
  // the others trimmed (so a line of blanks becomes an empty line); the
  // objective (the dialog's Edit1) trimmed.
  static std::vector<std::string> ChangeCommandLines(std::string_view name, std::string_view memo1,
                                                     std::string_view memo2,
                                                     std::string_view edit1);
};

struct IndexFile {
  static constexpr const char* kName = "imenaZad.txt";
  // A million tasks stay allowed.
  static constexpr std::size_t kMaxLines = 1'000'000;

  // Nothing when the index cannot be read. Throws FileFault for an index
  // that is no regular file, is too large or has more than kMaxLines lines.
  static std::optional<std::vector<std::string>> Load();
  // Replaces the index whole. Throws FileFault.
  static void Save(const std::vector<std::string>& lines);

  // The task number of a line "zad" + digits + ".txt"; nothing for any other
  // line, which names no task file the dialogs may open, write or delete.
  static std::optional<std::string> TaskNumberOf(std::string_view line);

  // The load-and-delete dialog's entry: the part before the first "."
  // (empty without one); if it holds a "d", only what follows its first "d".
  static std::string PozoviEntryOf(std::string_view line);
  // The change dialog's entry: from the 4th character up to the one before
  // the first "."; empty without a "." or with the "." at position 4 or
  // earlier. The two rules agree on lines of the form "zad" + name + ".txt".
  static std::string IzmjenaEntryOf(std::string_view line);
};

// A whole task file, for the hosts that open one by name: as TaskFile::Read,
// but well-formed only when it also starts with the edit1 and memo1 marker
// lines.
TaskFileRead ReadWholeTaskFile(std::string_view bytes);

}  // namespace simpleks
