#include "lp_files/task_from_model.h"

#include <cmath>
#include <map>
#include <vector>

#include "lp_files/number_text.h"
#include "solver/extension.h"
#include "solver/solver_state.h"

namespace simpleks {
namespace {

// A model column written with the task's variables (numbered from 1):
// shift + sign * x[first], or x[first] - x[second] for a free column.
struct Substitution {
  int first = 0;
  int second = 0;
  double sign = 1.0;
  double shift = 0.0;
};

struct TaskRow {
  std::map<int, double> terms;  // task column, coefficient
  RelationKind relation = RelationKind::LessEqual;
  double rhs = 0.0;
};

const char* SignText(RelationKind relation) {
  switch (relation) {
    case RelationKind::LessEqual: return "<=";
    case RelationKind::GreaterEqual: return ">=";
    case RelationKind::Equal: return "=";
  }
  return "=";
}

// Multiplies a row with a negative right-hand side by -1.
void MakeRhsNonNegative(TaskRow& row) {
  if (row.rhs >= 0.0) return;
  row.rhs = -row.rhs;
  for (auto& [column, coefficient] : row.terms) coefficient = -coefficient;
  if (row.relation == RelationKind::LessEqual) {
    row.relation = RelationKind::GreaterEqual;
  } else if (row.relation == RelationKind::GreaterEqual) {
    row.relation = RelationKind::LessEqual;
  }
}

bool HasTerms(const TaskRow& row) {
  for (const auto& [column, coefficient] : row.terms)
    if (coefficient != 0.0) return true;
  return false;
}

// A row without terms says 0 <relation> rhs, with rhs >= 0.
bool HoldsAlways(const TaskRow& row) {
  return row.relation == RelationKind::LessEqual || row.rhs == 0.0;
}

// Terms as the task's coefficient reader takes them: "2x1-x3+0.5x4"; a
// coefficient of 1 is left out, zeros are dropped.
std::string TermsText(const std::map<int, double>& terms) {
  std::string text;
  for (const auto& [column, coefficient] : terms) {
    if (coefficient == 0.0) continue;
    if (coefficient == 1.0) {
      if (!text.empty()) text += '+';
    } else if (coefficient == -1.0) {
      text += '-';
    } else {
      if (coefficient > 0.0 && !text.empty()) text += '+';
      text += PlainNumber(coefficient);
    }
    text += 'x' + std::to_string(column);
  }
  return text;
}

int LastColumn(const TaskRow& row) {
  for (auto it = row.terms.rbegin(); it != row.terms.rend(); ++it)
    if (it->second != 0.0) return it->first;
  return 0;
}

std::string SubstitutionText(const ModelColumn& column, const Substitution& s) {
  std::string x = "x" + std::to_string(s.first);
  std::string text = column.name + " = ";
  if (s.second != 0) return text + x + " - x" + std::to_string(s.second);
  if (s.sign < 0.0) return text + PlainNumber(s.shift) + " - " + x;
  return text + x + (s.shift == 0.0 ? "" : SignedPart(s.shift));
}

std::string ColumnList(const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 5;
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) text += (i ? ", " : "") + names[i];
  if (names.size() > kShown) text += ", ...";
  return text;
}

}  // namespace

std::variant<ImportedTask, ModelRefusal> TaskFromModel(const LinearModel& model,
                                                       std::string_view source_name) {
  std::vector<std::string> integers;
  for (const ModelColumn& column : model.columns)
    if (column.integer) integers.push_back(column.name);
  if (!integers.empty())
    return ModelRefusal{"model ima cjelobrojne promjenljive (" + ColumnList(integers) +
                        "), a simpleks metoda rjesava samo zadatke s realnim promjenljivim"};
  if (model.columns.empty()) return ModelRefusal{"model nema nijednu promjenljivu"};

  ImportedTask task;
  task.sense = model.sense;
  task.value_offset = model.objective_constant;
  std::vector<Substitution> substitutions;
  std::vector<TaskRow> bound_rows;
  std::map<int, double> costs;
  int columns = 0;
  for (const ModelColumn& column : model.columns) {
    Substitution s;
    s.first = ++columns;
    if (column.lower > -kInfinity) {
      s.shift = column.lower;
      if (column.upper < kInfinity)
        bound_rows.push_back({{{s.first, 1.0}}, RelationKind::LessEqual, column.upper - column.lower});
    } else if (column.upper < kInfinity) {
      s.sign = -1.0;
      s.shift = column.upper;
    } else {
      s.second = ++columns;
    }
    task.value_offset += column.cost * s.shift;
    costs[s.first] += column.cost * s.sign;
    if (s.second != 0) costs[s.second] -= column.cost;
    substitutions.push_back(s);
  }

  std::vector<TaskRow> rows;
  for (const ModelRow& model_row : model.rows) {
    TaskRow row;
    double shift = 0.0;
    for (const auto& [index, coefficient] : model_row.terms) {
      const Substitution& s = substitutions[index];
      shift += coefficient * s.shift;
      row.terms[s.first] += coefficient * s.sign;
      if (s.second != 0) row.terms[s.second] -= coefficient;
    }
    const double lower = model_row.lower - shift;
    const double upper = model_row.upper - shift;
    if (lower == upper) {
      row.relation = RelationKind::Equal;
      row.rhs = lower;
      rows.push_back(row);
      continue;
    }
    if (lower > -kInfinity) {
      row.relation = RelationKind::GreaterEqual;
      row.rhs = lower;
      rows.push_back(row);
    }
    if (upper < kInfinity) {
      row.relation = RelationKind::LessEqual;
      row.rhs = upper;
      rows.push_back(row);
    }
  }
  rows.insert(rows.end(), bound_rows.begin(), bound_rows.end());

  std::vector<TaskRow> kept;
  int extended_columns = columns;
  int last_column = 0;
  for (TaskRow& row : rows) {
    MakeRhsNonNegative(row);
    if (!HasTerms(row) && HoldsAlways(row)) continue;
    extended_columns += AddedColumns(row.relation);
    last_column = std::max(last_column, LastColumn(row));
    kept.push_back(row);
  }
  if (extended_columns > kMaxColumns)
    return ModelRefusal{"prosireni model bi imao " + std::to_string(extended_columns) +
                        " promjenljivih, a zadatak ih moze imati najvise " +
                        std::to_string(kMaxColumns)};

  for (const TaskRow& row : kept) {
    std::string terms = TermsText(row.terms);
    if (terms.empty()) terms = "0x1";
    task.fields.constraints.push_back(terms + SignText(row.relation) + PlainNumber(row.rhs));
  }
  // The number of variables is that of the last term before a relation; a
  // column no row names would be missing from it.
  if (last_column < columns) {
    if (task.fields.constraints.empty()) {
      task.fields.constraints.push_back("0x" + std::to_string(columns) + "<=0");
    } else {
      task.fields.constraints.back().insert(
          task.fields.constraints.back().find_first_of("<>="), "+0x" + std::to_string(columns));
    }
  }
  std::string objective = TermsText(costs);
  task.fields.objective = "F=" + (objective.empty() ? "0x1" : objective);
  task.fields.task_number = "1";

  std::vector<std::string>& notes = task.fields.description;
  notes.push_back("Uvezeno iz " + std::string(source_name) + ".");
  notes.push_back(model.sense == Sense::Max ? "Model trazi maksimum." : "Model trazi minimum.");
  for (std::size_t j = 0; j < model.columns.size(); ++j)
    notes.push_back(SubstitutionText(model.columns[j], substitutions[j]));
  if (task.value_offset != 0.0)
    notes.push_back("Vrijednost funkcije cilja modela = F" + SignedPart(task.value_offset) + ".");
  return task;
}

}  // namespace simpleks
