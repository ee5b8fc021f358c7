// The main window's save command ("&Snimi") on plain texts, so that the
// window only copies its fields in and back out.
#pragma once

#include <string>
#include <vector>

#include "base/message_sink.h"

namespace simpleks {

// The main window's task fields as whole texts (memos CR LF joined).
struct MainWindowTask {
  std::string edit1;  // task number
  std::string memo1;  // constraint lines
  std::string memo2;  // description
  std::string edit2;  // objective
};

// Saves the task into "zad" + the trimmed Edit1 + ".txt" and appends that
// name to the index, holding the store's lock throughout. A task number that
// is not digits only, a field of more lines than a task file may hold, a
// number the index already lists, a full index and a store that another
// window keeps busy are refused: refusals are shown on `sink` and return
// false with nothing written.
// On success Edit1 and Edit2 of `task` are replaced by their trimmed texts
// before the index is written; the window writes them back from `task` after
// the call, also when a FileFault escaped (the fields then are as the command
// left them). A missing or unreadable index is created with the one line.
bool SaveTask(MainWindowTask& task, MessageSink& sink);

// Whether the store would read a task file of these lines back; if not,
// says why on `sink` ("Zadatak nije snimljen: ima vise od 10000 linija
// ogranicenja!"). The save and the change command write only such a file.
bool ReadableOnceSaved(const std::vector<std::string>& lines, MessageSink& sink);

}  // namespace simpleks
