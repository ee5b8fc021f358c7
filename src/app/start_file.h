// What the command line asks of the desktop program when it starts: the
// folder to keep the tasks in, and a file to open in the main window.
#pragma once

#include <optional>
#include <string>

#include <QStringList>

#include "base/message_sink.h"

namespace simpleks {

class TTablo;

struct StartRequest {
  // "--user-folder": work in ~/Simpleks (the menu entry's way of starting).
  bool user_folder = false;
  // An LP or MPS model or a task file, as an absolute path, so that a
  // change of folder does not lose it.
  std::optional<std::string> file;
  // Set when the arguments were answered (--help, --version) or refused:
  // the program ends at once with this status.
  std::optional<int> exit_status;
};

// The arguments left after Qt took its own; --help and --version print on
// standard output, a refusal on standard error.
StartRequest ReadStartArguments(const QStringList& arguments);

// Makes ~/Simpleks the working folder, creating it when missing; a message
// when it cannot, and the folder stays as it was.
void EnterUserFolder(MessageSink& messages);

// Fills the main window's task fields from the file, as "Ucitaj" does: a
// model imported as a task (min chosen for a minimum), nothing saved. A file
// that cannot be opened leaves the fields empty after a message.
void OpenStartFile(TTablo& tablo, const std::string& path, MessageSink& messages);

}  // namespace simpleks
