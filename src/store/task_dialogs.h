// What the load-and-delete dialog (TPozovi) and the change dialog (TIzmjena)
// do, on plain values: the dialogs pass their list entries, the selected
// entry's text and their field texts, show what comes back, and let a
// FileFault reach the command boundary. Messages go to the sink.
//
// A list entry names a task; its file is "zad" + entry + ".txt". Only an
// entry whose index line is "zad" + digits + ".txt" does: any other line can
// only come from an edited index (or an earlier build), and is treated like a
// line whose task file is missing; no path is ever built from it. So a line
// "zad1.5.txt", listed as 1, never opens or deletes task 1's file.
//
// The commands that write (save, delete, save changes) hold the store's lock
// (store_lock.h) and show its message when another window keeps it busy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_sink.h"
#include "store/save_command.h"
#include "store/task_file.h"

namespace simpleks {

// A dialog's list: the entries it shows and, one for one, the index lines
// they were taken from.
struct TaskList {
  std::vector<std::string> entries;
  std::vector<std::string> lines;
};

// The selected entry's text, or the empty text when none is selected.
std::string SelectedName(const std::vector<std::string>& entries, int selected);

// A text box's text after appending these lines to it empty: "a", "" gives
// "a\r\n\r\n", so an empty last line survives.
std::string TextOfLines(const std::vector<std::string>& lines);

// --- TPozovi ---

// The list, one entry per index line in order. An unreadable index shows
// "Nema snimljenih zadataka!" and gives an empty list.
TaskList ListTasksToLoad(MessageSink& sink);

// What the preview shows after it was cleared. No entry or an empty one
// shows nothing and no message; a task file that cannot be read (or a line
// that names none) shows "Ne postoji odabrani zadatak!"; a malformed one keeps
// what was read and shows "Fajl zadatka nije ispravan!".
TaskFields PreviewPozoviTask(const TaskList& list, int selected, MessageSink& sink);

// "Ucitaj": the main window's new input fields, after it cleared all its
// input and result fields. Taken from the preview texts, not from the file.
MainWindowTask TaskFromPreview(std::string_view name, std::string_view memo1,
                               std::string_view memo2, std::string_view edit1);

struct DeleteResult {
  // The task file is gone: remove the selected entry; no entry is selected.
  bool task_deleted = false;
  // The index was written: clear the preview.
  bool index_rewritten = false;
};

// "Obrisi": removes the selected entry's line from the index as it stands
// now (another window may have changed it since the list was filled), keeps
// every other line as it is, and then deletes the task file.
// In that order, so that a kill in between leaves an unlisted file, never a
// listed missing one. An entry whose file is already gone, or whose line
// names no task file, is removed all the same. No entry or an empty one shows
// "Izaberite zadatak koji zelite obrisati!". `task_deleted` runs once the
// task is gone, so that the list follows the files.
DeleteResult DeleteSelectedTask(const TaskList& list, int selected, MessageSink& sink,
                                const std::function<void()>& task_deleted = {});

// --- TIzmjena ---

// As ListTasksToLoad, by the change dialog's entry rule.
TaskList ListTasksToChange(MessageSink& sink);

// As PreviewPozoviTask; the missing-file message is "Zadatak ne postoji!".
TaskFields PreviewIzmjenaTask(const TaskList& list, int selected, MessageSink& sink);

// "Snimi promjene": writes the dialog's fields (Edit1 objective, Memo1
// constraints, Memo2 description; memos as whole texts) to the selected
// task's file, creating it when missing. The index is not written and the
// fields are not changed. Returns false after showing "Ne smije biti praznih
// polja!", "Ni jedan zadatak nije odabran!" (also for a line that names no
// task file), the refusal of a field with too many lines (ReadableOnceSaved),
// or "Zadatak ne postoji!" when the index no longer lists the task (deleted
// in another window: it is not brought back as a stray file).
bool SaveTaskChanges(const TaskList& list, int selected, std::string_view edit1,
                     std::string_view memo1, std::string_view memo2, MessageSink& sink);

}  // namespace simpleks
