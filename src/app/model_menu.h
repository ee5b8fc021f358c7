// The task menu's model files: an LP or MPS model imported into the main
// window's fields, and the task shown written out as an LP file for another
// solver to check.
#pragma once

#include <optional>
#include <string>

#include "base/message_sink.h"
#include "lp_files/task_from_model.h"

class QWidget;

namespace simpleks {

class TTablo;

inline constexpr const char* kImportTitle = "Uvezi model (LP/MPS)";
inline constexpr const char* kExportTitle = "Izvezi LP";
inline constexpr const char* kModelFilters =
    "LP i MPS modeli (*.lp *.mps *.lp.gz *.mps.gz);;LP (*.lp *.lp.gz);;MPS (*.mps *.mps.gz);;"
    "Svi fajlovi (*)";
inline constexpr const char* kLpNotWritten = "LP fajl nije moguce zapisati!";

// "Uvezi model (LP/MPS)...": asks for a model file in the open dialog and
// imports it (ImportModelInto).
void AskAndImportModel(TTablo& tablo, MessageSink& messages);
// "Izvezi LP...": reads the task first, so that a task that cannot be
// written out is said before a file is asked for; then asks for the file and
// writes it.
void AskAndExportLp(TTablo& tablo, MessageSink& messages);

// Clears the window and fills the four task fields from `task`, with "min"
// chosen for a model that asks for a minimum: nothing is saved.
void ShowImportedTask(TTablo& tablo, const ImportedTask& task);

// What the user must know to read the window's result as the model's, as
// one message; empty when there is nothing to say. The description holds
// the same notes in full.
std::string ImportNotesMessage(const ImportedTask& task);

// The model at `path` into the window, then its
// notes; a model that cannot be read leaves the window as it was after a
// message.
void ImportModelInto(TTablo& tablo, const std::string& path, MessageSink& messages);

// The task on the window's fields as an LP file, read as a
// solve run reads it, with the same message for a task it refuses (nothing
// is returned then). The window's fields stay as they are.
std::optional<std::string> LpFileOfWindow(const TTablo& tablo, MessageSink& messages);
// Writes the file whole or not at all; a message when it cannot.
void WriteLpFile(const std::string& path, const std::string& lp, MessageSink& messages);

}  // namespace simpleks
