/*
 * Turns a path into an ImportedTask or a refusal, and words the notes that go with the task. The
 * path's ending alone picks the route: a model goes through ReadModelFile and TaskFromModel, any
 * other file through ReadRegularFile and ReadWholeTaskFile. The first step that refuses ends the
 * route, and its reason is passed on as it stands.
 */
#include "lp_files/model_files.h"

#include <filesystem>
#include <utility>

#include "lp_files/number_text.h"
#include "store/line_list.h"

namespace simpleks {

std::variant<ImportedTask, ModelRefusal> ImportModelFile(const std::string& path) {
  std::optional<ModelFormat> format = ModelFormatOf(path);
  if (!format) return ModelRefusal{"nepoznata vrsta fajla (ocekuje se .lp ili .mps)"};
  std::variant<LinearModel, ModelRefusal> model = ReadModelFile(path, *format);
  if (auto* refusal = std::get_if<ModelRefusal>(&model)) return *refusal;
  // Only the last part of the path goes to the task: for "dir/a.lp" it is "a.lp".
  return TaskFromModel(std::get<LinearModel>(model),
                       std::filesystem::path(path).filename().string());
}

std::variant<ImportedTask, ModelRefusal> OpenTaskOrModel(const std::string& path) {
  if (ModelFormatOf(path)) return ImportModelFile(path);
  const FileRead read = ReadRegularFile(path, kMaxFileBytes);
  if (std::optional<ModelRefusal> refusal = FileRefusal(read.status, read.error)) return *refusal;
  TaskFileRead task_file = ReadWholeTaskFile(read.bytes);
  // Tested before well_formed, so that a specific reason wins over the general one below.
  if (!task_file.refusal.empty()) return ModelRefusal{task_file.refusal};
  if (!task_file.well_formed) return ModelRefusal{"nije fajl zadatka ni LP ili MPS model"};
  ImportedTask task;
  task.fields = std::move(task_file.fields);
  return task;
}

std::vector<std::string> ImportNotes(const ImportedTask& task) {
  std::vector<std::string> notes;
  // Comes first, ahead of the notes on the value.
  if (task.sense == Sense::Min) notes.push_back("model trazi minimum: zadatak rjesavajte sa --min");
  const std::vector<std::string> value_notes = ModelValueNotes(task);
  notes.insert(notes.end(), value_notes.begin(), value_notes.end());
  return notes;
}

std::vector<std::string> ModelValueNotes(const ImportedTask& task) {
  std::vector<std::string> notes;
  if (!task.value_offset.IsZero()) {
    notes.push_back(
        "konstanta funkcije cilja i pomaknute granice: vrijednost modela je "
        "ekstremna vrijednost zadatka" +
        SignedPart(task.value_offset));
  }
  // Added even when the offset is zero, in the reader's order.
  notes.insert(notes.end(), task.reader_notes.begin(), task.reader_notes.end());
  return notes;
}

}  // namespace simpleks
