// What the load-and-delete dialog (TPozovi) and the change dialog (TIzmjena)
// do, on plain values: the dialogs pass their list entries, the selected
// entry's text and their field texts, show what comes back, and let a
// FileFault reach the command boundary. Messages go to the sink.
//
// A list entry names a task; its file is "zad" + entry + ".txt". An entry
// that could lead out of the working directory (see TaskFile::IsSafeName)
// can only come from an edited index; it is treated like a missing task
// file, and no path is ever built from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/message_sink.h"
#include "store/save_command.h"
#include "store/task_file.h"

namespace simpleks {

// The selected entry's text, or the empty text when none is selected.
std::string SelectedName(const std::vector<std::string>& entries, int selected);

// A text box's text after appending these lines to it empty: "a", "" gives
// "a\r\n\r\n", so an empty last line survives.
std::string TextOfLines(const std::vector<std::string>& lines);

// --- TPozovi ---

// The list, one entry per index line in order. An unreadable index shows
// "Nema snimljenih zadataka!" and gives an empty list.
std::vector<std::string> FillPozoviList(MessageSink& sink);

// What the preview shows after it was cleared. An empty name shows nothing
// and no message; a task file that cannot be read shows "Ne postoji odabrani
// zadatak!"; a malformed one keeps what was read and shows "Fajl zadatka nije
// ispravan!".
TaskFields PreviewPozoviTask(std::string_view name, MessageSink& sink);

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

// "Obrisi": deletes the selected entry's task file and rewrites the index
// from the entries that remain, in list order. If the index was changed by
// another program meanwhile, its lines that no remaining entry stands for
// (other than the deleted task's) are kept after them. `task_deleted` runs
// as soon as the file is gone, before the index is touched, so the list
// follows the files even when the index then cannot be written.
DeleteResult DeleteSelectedTask(const std::vector<std::string>& entries, int selected,
                                MessageSink& sink,
                                const std::function<void()>& task_deleted = {});

// --- TIzmjena ---

// As FillPozoviList, by the change dialog's entry rule.
std::vector<std::string> FillIzmjenaList(MessageSink& sink);

// As PreviewPozoviTask; the missing-file message is "Zadatak ne postoji!".
TaskFields PreviewIzmjenaTask(std::string_view name, MessageSink& sink);

// "Snimi promjene": writes the dialog's fields (Edit1 objective, Memo1
// constraints, Memo2 description; memos as whole texts) to the named task's
// file. The index is not touched and the fields are not changed. Returns
// false after showing "Ne smije biti praznih polja!" or "Ni jedan zadatak
// nije odabran!".
bool SaveTaskChanges(std::string_view name, std::string_view edit1, std::string_view memo1,
                     std::string_view memo2, MessageSink& sink);

}  // namespace simpleks
