// A linear program of LP and MPS files turned into a task that means the same
// problem: every column non-negative (a lower bound shifted out, an upper
// bound with no lower one mirrored, a free column split in two), finite upper
// bounds and both ends of a range as rows of their own, every right-hand
// side non-negative (a row with a negative one multiplied by -1 and its
// relation turned), terms in increasing column order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lp_files/linear_model.h"
#include "lp_files/model_reader.h"
#include "store/task_file.h"

namespace simpleks {

struct ImportedTask {
  // The description says where the task comes from, its direction, which
  // column each variable stands for, the objective's offset and the
  // reader's notes.
  TaskFields fields;
  Sense sense = Sense::Max;
  // The model's objective value is the task's extreme value plus this: the
  // objective's constant and the shifted bounds' share of the costs.
  Decimal value_offset;
  // The reader's notes on conventions it applied (the description holds
  // them too).
  std::vector<std::string> reader_notes;
};

// A name from a file as a task's text may hold it: at most `limit`
// characters, every control character (a line break above all, which would
// start another field of the task file) made "?".
std::string TaskText(std::string_view text, std::size_t limit = 255);

// Refuses a model without columns, one whose extended model would have more
// than 99 columns, and one with a line longer than the text box reads,
// naming the reason.
std::variant<ImportedTask, ModelRefusal> TaskFromModel(const LinearModel& model,
                                                       std::string_view source_name);

}  // namespace simpleks
