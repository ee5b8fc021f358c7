// The import of LP and MPS files on arbitrary texts. The input's first byte
// picks the format (odd: MPS); the rest is the file's text, and its first
// line is also taken as the file's name.
//
// Every run ends in a model or a refusal; a refusal names its reason. A
// model becomes a task or a refusal; a task holds no control character and
// no line longer than the text box reads, and the solver reads it without a
// message (a number beyond the 32-bit range may end the reading with its
// fault, which the exact method does not share).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/text_box.h"
#include "fuzz_check.h"
#include "lp_files/model_reader.h"
#include "lp_files/task_from_model.h"
#include "solver/memory_window.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"

namespace {

using namespace simpleks;

void CheckLine(std::string_view line) {
  FUZZ_CHECK(line.size() <= kMaxLineRead);
  for (char c : line) FUZZ_CHECK(static_cast<unsigned char>(c) >= 32 && c != 127);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ModelFormat format = (data[0] & 1) ? ModelFormat::Mps : ModelFormat::Lp;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::variant<LinearModel, ModelRefusal> model = ReadModelText(text, format);
  if (auto* refusal = std::get_if<ModelRefusal>(&model)) {
    FUZZ_CHECK(!refusal->reason.empty());
    return 0;
  }
  const std::string_view name = text.substr(0, text.find('\n'));
  std::variant<ImportedTask, ModelRefusal> task = TaskFromModel(std::get<LinearModel>(model), name);
  if (auto* refusal = std::get_if<ModelRefusal>(&task)) {
    FUZZ_CHECK(!refusal->reason.empty());
    return 0;
  }
  const TaskFields& fields = std::get<ImportedTask>(task).fields;
  for (const auto* lines : {&fields.constraints, &fields.description})
    for (const std::string& line : *lines) CheckLine(line);
  CheckLine(fields.objective);
  FUZZ_CHECK(!fields.constraints.empty());

  MemoryWindow window;
  window.SetText(Field::Memo1, JoinLines(fields.constraints));
  window.SetText(Field::Edit2, fields.objective);
  SolverState state;
  try {
    FUZZ_CHECK(ReadTask(window, state));
  } catch (const SolverFault&) {
  }
  FUZZ_CHECK(window.Messages().empty());
  return 0;
}
