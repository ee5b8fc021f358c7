#include "lp_files/task_from_model.h"

#include <algorithm>
#include <map>
#include <variant>
#include <vector>

#include "base/text_box.h"
#include "lp_files/number_text.h"
#include "solver/relation.h"
#include "solver/solver_state.h"

namespace simpleks {
namespace {

// A model column written with the task's variables (numbered from 1):
// shift + x[first], shift - x[first] (mirrored), or x[first] - x[second]
// for a free column.
struct Substitution {
  int first = 0;
  int second = 0;
  bool mirrored = false;  // shift - x[first]
  Decimal shift;
};

struct TaskRow {
  std::map<int, Decimal> terms;  // task column, coefficient
  RelationKind relation = RelationKind::LessEqual;
  Decimal rhs;
};

// Multiplies a row with a negative right-hand side by -1.
void MakeRhsNonNegative(TaskRow& row) {
  if (row.rhs.Sign() >= 0) return;
  row.rhs = -row.rhs;
  for (auto& [column, coefficient] : row.terms) coefficient = -coefficient;
  row.relation = Mirrored(row.relation);
}

bool HasTerms(const TaskRow& row) {
  for (const auto& [column, coefficient] : row.terms)
    if (!coefficient.IsZero()) return true;
  return false;
}

// A row without terms says 0 <relation> rhs, with rhs >= 0.
bool HoldsAlways(const TaskRow& row) {
  return row.relation == RelationKind::LessEqual || row.rhs.IsZero();
}

// Terms as the task's coefficient reader takes them: "2x1-x3+0.5x4"; a
// coefficient of 1 is left out, zeros are dropped.
std::string TermsText(const std::map<int, Decimal>& terms) {
  std::string text;
  for (const auto& [column, coefficient] : terms) {
    if (coefficient.IsZero()) continue;
    if (coefficient == 1) {
      if (!text.empty()) text += '+';
    } else if (coefficient == -1) {
      text += '-';
    } else {
      if (coefficient.Sign() > 0 && !text.empty()) text += '+';
      text += coefficient.Text();
    }
    text += 'x' + std::to_string(column);
  }
  return text;
}

int LastColumn(const TaskRow& row) {
  for (auto it = row.terms.rbegin(); it != row.terms.rend(); ++it)
    if (!it->second.IsZero()) return it->first;
  return 0;
}

std::string SubstitutionText(const ModelColumn& column, const Substitution& s) {
  std::string x = "x" + std::to_string(s.first);
  std::string text = TaskText(column.name) + " = ";
  if (s.second != 0) return text + x + " - x" + std::to_string(s.second);
  if (s.mirrored) return text + s.shift.Text() + " - " + x;
  return text + x + (s.shift.IsZero() ? "" : SignedPart(s.shift));
}

// A line longer than the text box reads would be cut there, and the task
// would mean another problem.
std::optional<ModelRefusal> TooLong(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.size() > kMaxLineRead)
      return ModelRefusal{"red zadatka bi imao " + std::to_string(line.size()) +
                          " znakova, a moze ih imati najvise " + std::to_string(kMaxLineRead)};
  }
  return std::nullopt;
}

// The model's columns written with the task's variables, which are all
// non-negative: what each column becomes, the bound rows of columns with
// both bounds, and the task's costs.
struct TaskColumns {
  int count = 0;
  std::vector<Substitution> substitutions;  // by model column
  std::vector<TaskRow> bound_rows;
  std::map<int, Decimal> costs;
};

// Adds to `value_offset` what the shifts of the columns add to the objective.
TaskColumns SubstituteColumns(const LinearModel& model, Decimal& value_offset) {
  TaskColumns columns;
  for (const ModelColumn& column : model.columns) {
    Substitution s;
    s.first = ++columns.count;
    if (column.lower) {
      s.shift = *column.lower;
      if (column.upper)
        columns.bound_rows.push_back(
            {{{s.first, 1}}, RelationKind::LessEqual, *column.upper - s.shift});
    } else if (column.upper) {
      s.mirrored = true;
      s.shift = *column.upper;
    } else {
      s.second = ++columns.count;
    }
    value_offset += column.cost * s.shift;
    columns.costs[s.first] += s.mirrored ? -column.cost : column.cost;
    if (s.second != 0) columns.costs[s.second] -= column.cost;
    columns.substitutions.push_back(s);
  }
  return columns;
}

// Each model row as one task row (an equality), or one for each of its
// bounds; then the bound rows of the columns.
std::vector<TaskRow> RowsOf(const LinearModel& model, const TaskColumns& columns) {
  std::vector<TaskRow> rows;
  for (const ModelRow& model_row : model.rows) {
    TaskRow row;
    Decimal shift;
    for (const auto& [index, coefficient] : model_row.terms) {
      const Substitution& s = columns.substitutions[index];
      shift += coefficient * s.shift;
      row.terms[s.first] += s.mirrored ? -coefficient : coefficient;
      if (s.second != 0) row.terms[s.second] -= coefficient;
    }
    if (model_row.lower && model_row.upper && *model_row.lower == *model_row.upper) {
      row.relation = RelationKind::Equal;
      row.rhs = *model_row.lower - shift;
      rows.push_back(row);
      continue;
    }
    if (model_row.lower) {
      row.relation = RelationKind::GreaterEqual;
      row.rhs = *model_row.lower - shift;
      rows.push_back(row);
    }
    if (model_row.upper) {
      row.relation = RelationKind::LessEqual;
      row.rhs = *model_row.upper - shift;
      rows.push_back(row);
    }
  }
  rows.insert(rows.end(), columns.bound_rows.begin(), columns.bound_rows.end());
  return rows;
}

// The rows with non-negative right-hand sides, without those that always
// hold; refused when the extension would give the task too many columns.
std::variant<std::vector<TaskRow>, ModelRefusal> RowsToKeep(std::vector<TaskRow> rows,
                                                            int columns) {
  std::vector<TaskRow> kept;
  int extended_columns = columns;
  for (TaskRow& row : rows) {
    MakeRhsNonNegative(row);
    if (!HasTerms(row) && HoldsAlways(row)) continue;
    extended_columns += AddedColumns(row.relation);
    kept.push_back(row);
  }
  if (extended_columns > kMaxColumns)
    return ModelRefusal{"prosireni model bi imao " + std::to_string(extended_columns) +
                        " promjenljivih, a zadatak ih moze imati najvise " +
                        std::to_string(kMaxColumns)};
  return kept;
}

// The constraint lines of Memo1.
std::vector<std::string> ConstraintLines(const std::vector<TaskRow>& rows, int columns) {
  std::vector<std::string> lines;
  int last_column = 0;
  for (const TaskRow& row : rows) {
    last_column = std::max(last_column, LastColumn(row));
    std::string terms = TermsText(row.terms);
    if (terms.empty()) terms = "0x1";
    lines.push_back(terms + std::string(RelationText(row.relation)) + row.rhs.Text());
  }
  // The number of variables is that of the last term before a relation; a
  // column no row names would be missing from it.
  if (last_column < columns) {
    if (lines.empty()) {
      lines.push_back("0x" + std::to_string(columns) + "<=0");
    } else {
      lines.back().insert(lines.back().find_first_of("<>="), "+0x" + std::to_string(columns));
    }
  }
  return lines;
}

// The description: where the task came from, the model's direction, what
// each model column became, the objective's offset and the reader's notes.
std::vector<std::string> DescriptionLines(const LinearModel& model, std::string_view source_name,
                                          const TaskColumns& columns, const Decimal& value_offset) {
  std::vector<std::string> notes;
  const std::string kFrom = "Uvezeno iz ";
  notes.push_back(kFrom + TaskText(source_name, kMaxLineRead - kFrom.size() - 1) + ".");
  notes.push_back(model.sense == Sense::Max ? "Model trazi maksimum." : "Model trazi minimum.");
  for (std::size_t j = 0; j < model.columns.size(); ++j)
    notes.push_back(SubstitutionText(model.columns[j], columns.substitutions[j]));
  if (!value_offset.IsZero())
    notes.push_back("Vrijednost funkcije cilja modela = F" + SignedPart(value_offset) + ".");
  for (const std::string& note : model.notes) notes.push_back("Napomena: " + note + ".");
  return notes;
}

}  // namespace

std::string TaskText(std::string_view text, std::size_t limit) {
  std::string safe(text.substr(0, limit));
  for (char& c : safe)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return safe;
}

std::variant<ImportedTask, ModelRefusal> TaskFromModel(const LinearModel& model,
                                                       std::string_view source_name) {
  if (model.columns.empty()) return ModelRefusal{"model nema nijednu promjenljivu"};

  ImportedTask task;
  task.sense = model.sense;
  task.value_offset = model.objective_constant;
  const TaskColumns columns = SubstituteColumns(model, task.value_offset);
  auto kept = RowsToKeep(RowsOf(model, columns), columns.count);
  if (auto* refusal = std::get_if<ModelRefusal>(&kept)) return *refusal;

  task.fields.constraints = ConstraintLines(std::get<std::vector<TaskRow>>(kept), columns.count);
  std::string objective = TermsText(columns.costs);
  task.fields.objective = "F=" + (objective.empty() ? "0x1" : objective);
  task.fields.task_number = "1";
  task.fields.description = DescriptionLines(model, source_name, columns, task.value_offset);
  // The window's user reads the reader's notes in the description, the
  // command line's on standard error as well.
  task.reader_notes = model.notes;
  for (const auto* lines : {&task.fields.constraints, &task.fields.description})
    if (auto refusal = TooLong(*lines)) return *refusal;
  if (auto refusal = TooLong({task.fields.objective})) return *refusal;
  return task;
}

}  // namespace simpleks
