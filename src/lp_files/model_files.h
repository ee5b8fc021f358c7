// The one way in for a file the user names: an LP or MPS model becomes a
// task; any other file is read as a task file.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "lp_files/model_reader.h"
#include "lp_files/task_from_model.h"

namespace simpleks {

// An LP or MPS file (by its name's ending), read and turned into a task.
// The refusal's reason does not name the file.
std::variant<ImportedTask, ModelRefusal> ImportModelFile(const std::string& path);

// A model by its ending, else a task file (taken as a maximum, with no
// offset).
std::variant<ImportedTask, ModelRefusal> OpenTaskOrModel(const std::string& path);

// What the user must know to read the task's result as the model's: the
// direction when it is a minimum (for the command line, which solves a
// maximum unless told), then the ModelValueNotes.
std::vector<std::string> ImportNotes(const ImportedTask& task);
// The offset of the objective's value, and the reader's notes.
std::vector<std::string> ModelValueNotes(const ImportedTask& task);

}  // namespace simpleks
