/*
 * Rewrites a solved task for one edit and goes on solving it from an earlier basis.
 * ReadNumberChange parses a typed number change, and ChangedTask writes the edited task out as
 * text. For the run itself ApplyChange edits the starting tableau first; CarriedBasis then extends
 * the old basis to the rows that edit added, and ContinueAfterChange rebuilds the tableau there
 * with TableauAtBasis before handing it to dual or primal passes. No state is kept between calls,
 * so the start and the basis passed on must belong together.
 */
#include "solver/what_if.h"

#include <cctype>
#include <cstdint>

#include "solver/dual_simplex.h"
#include "solver/iteration.h"
#include "solver/number_conversion.h"
#include "solver/relation.h"

namespace simpleks {
namespace {

// The M part of the cost is the only mark of an artificial column, so the costs of a start must
// keep it for TableauAtBasis to leave those columns out.
bool IsArtificialColumn(const ExactState& state, int column) {
  return MSign(CostOf(state.Costs, column)) != 0;
}

std::vector<Rational> DecisionRow(const ExactState& start, int row, int decisions) {
  std::vector<Rational> a;
  for (int j = 0; j < decisions; ++j) a.push_back(start.Matrix(row, j));
  return a;
}

// The constraint line with its right-hand side `rhs`: the row as typed, or,
// for a negative one, multiplied by -1 with its relation turned.
std::string RowWithRhs(const ExactState& start, int row, int decisions, const Rational& rhs) {
  // For x1+2x2<=4 with a new right-hand side of -3, the coefficients become -1 and -2, the side
  // becomes 3 and the relation >=, giving -x1-2x2>=3.
  std::vector<Rational> a = DecisionRow(start, row, decisions);
  RelationKind relation = start.Relations[row];
  Rational b = rhs;
  if (sgn(b) < 0) {
    for (Rational& value : a) value = -value;
    b = -b;
    relation = Mirrored(relation);
  }
  return WrittenTerms(a) + std::string(RelationText(relation)) + WrittenNumber(b);
}

}  // namespace

std::optional<TaskChange> ReadNumberChange(std::string_view text) {
  // The shortest change is four characters, as in b1=5; an equals sign before position 2 would
  // leave no digit for the index.
  if (text.size() < 4 || (text[0] != 'b' && text[0] != 'c')) return std::nullopt;
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals < 2) return std::nullopt;
  int index = 0;
  for (std::size_t k = 1; k < equals; ++k) {
    // The test comes before the multiplication, so the index stays at 999 or below and cannot
    // overflow: b1000=5 is refused at its fourth digit, when the index is already 100.
    if (!std::isdigit(static_cast<unsigned char>(text[k])) || index > 99) return std::nullopt;
    index = index * 10 + (text[k] - '0');
  }
  const std::optional<ExactDecimal> value = ParseExactDecimal(text.substr(equals + 1));
  // Typed indices count from 1, so b0 is refused here and b2 is stored as index 1.
  if (index < 1 || !value) return std::nullopt;
  TaskChange change;
  change.kind = text[0] == 'b' ? TaskChange::Kind::Rhs : TaskChange::Kind::Cost;
  change.index = index - 1;
  change.value = ExactValue(*value);
  change.text = std::string(text);
  return change;
}

std::optional<TaskTexts> ChangedTask(const TaskTexts& task, const ExactState& start, int decisions,
                                     const TaskChange& change, std::string& why) {
  TaskTexts changed = task;
  switch (change.kind) {
    case TaskChange::Kind::Rhs:
      // The bound is the number of typed constraints, while the coefficients come from the start,
      // so both must hold the same rows in the same order.
      if (change.index >= static_cast<int>(task.constraints.size())) {
        why = "zadatak nema ogranicenje " + std::to_string(change.index + 1);
        return std::nullopt;
      }
      changed.constraints[change.index] = RowWithRhs(start, change.index, decisions, change.value);
      return changed;
    case TaskChange::Kind::Cost: {
      if (change.index >= decisions) {
        why = "zadatak nema promjenljivu x" + std::to_string(change.index + 1);
        return std::nullopt;
      }
      std::vector<Rational> costs;
      // The whole objective is written anew from the real parts of the start's costs, with only
      // the changed one replaced.
      for (int j = 0; j < decisions; ++j) costs.push_back(CostOf(start.Costs, j).real);
      costs[change.index] = change.value;
      changed.objective = "F=" + WrittenTerms(costs);
      return changed;
    }
    case TaskChange::Kind::Constraint: {
      const std::string& line = change.constraint;
      const std::size_t at = FindRelationSign(line);
      if (at == std::string::npos) {
        why = "ogranicenje '" + line + "' nema relacijski znak";
        return std::nullopt;
      }
      // Two characters are compared because =< and => also begin with an equals sign, which alone
      // would mean an equation.
      const std::string sign = line.substr(at, 2);
      const bool equation = sign != "<=" && sign != "=<" && sign != ">=" && sign != "=>";
      if (!equation) {
        changed.constraints.push_back(line);
        return changed;
      }
      // An equation is two inequalities, each with a column that can be basic.
      const std::string left = line.substr(0, at);
      // Only the one equals sign is skipped: x1+x2=5 becomes x1+x2<=5 and x1+x2>=5.
      const std::string right = line.substr(at + 1);
      changed.constraints.push_back(left + "<=" + right);
      changed.constraints.push_back(left + ">=" + right);
      return changed;
    }
  }
  return std::nullopt;
}

std::optional<ExactState> TableauAtBasis(const ExactState& start,
                                         const std::vector<std::uint8_t>& basis) {
  const int m = start.RowCount;
  RationalMatrix b_matrix(m, std::vector<Rational>(m));
  RationalMatrix right(m, std::vector<Rational>(start.ColumnCount + 1));
  for (int i = 0; i < m; ++i) {
    // Column k of B is the start's column basis[k], so row k of the solution belongs to that basic
    // variable. A column listed twice makes B singular, and no tableau is returned.
    for (int k = 0; k < m; ++k) b_matrix[i][k] = start.Matrix(i, basis[k]);
    for (int j = 0; j < start.ColumnCount; ++j) right[i][j] = start.Matrix(i, j);
    right[i][start.ColumnCount] = start.Rhs[i];
  }
  const std::optional<RationalMatrix> solved = SolveSquare(std::move(b_matrix), std::move(right));
  if (!solved) return std::nullopt;
  std::vector<bool> basic(start.ColumnCount, false);
  for (std::uint8_t column : basis) basic[column] = true;
  std::vector<int> columns;
  std::vector<int> new_index(start.ColumnCount, -1);
  for (int j = 0; j < start.ColumnCount; ++j) {
    // Leaving columns out shifts the later ones: with five columns and a non-basic artificial one
    // at index 3, column 4 gets new index 3 and keeps the number 5 in ColumnNumbers.
    if (IsArtificialColumn(start, j) && !basic[j]) continue;
    new_index[j] = static_cast<int>(columns.size());
    columns.push_back(j);
  }
  ExactState state;
  state.RowCount = m;
  state.ColumnCount = static_cast<int>(columns.size());
  state.Matrix.Allocate(m, state.ColumnCount);
  state.Relations = start.Relations;
  for (int k = 0; k < state.ColumnCount; ++k) {
    state.ColumnNumbers.push_back(columns[k] + 1);
    state.Costs.push_back(CostOf(start.Costs, columns[k]));
  }
  for (int i = 0; i < m; ++i) {
    for (int k = 0; k < state.ColumnCount; ++k) state.Matrix(i, k) = (*solved)[i][columns[k]];
    state.Rhs.push_back((*solved)[i][start.ColumnCount]);
    // A basic column is never skipped above, even an artificial one, so its new index is never -1
    // here.
    state.Basis.push_back(static_cast<std::uint8_t>(new_index[basis[i]]));
  }
  return state;
}

namespace {

// Adds the row a x (relation) b with its own column at the end.
void AppendRow(ExactState& start, const std::vector<Rational>& a, RelationKind relation,
               const Rational& b) {
  ExactState grown;
  grown.RowCount = start.RowCount + 1;
  grown.ColumnCount = start.ColumnCount + 1;
  grown.Matrix.Allocate(grown.RowCount, grown.ColumnCount);
  for (int i = 0; i < start.RowCount; ++i)
    for (int j = 0; j < start.ColumnCount; ++j) grown.Matrix(i, j) = start.Matrix(i, j);
  for (std::size_t j = 0; j < a.size(); ++j)
    grown.Matrix(start.RowCount, static_cast<int>(j)) = a[j];
  // A surplus column holds -1, so it is no unit column though the new row names it as basic; the
  // tableau has to be solved at the basis before passes can run on it.
  grown.Matrix(start.RowCount, start.ColumnCount) = relation == RelationKind::GreaterEqual ? -1 : 1;
  grown.Rhs = start.Rhs;
  grown.Rhs.push_back(b);
  grown.Costs = start.Costs;
  // Costs may be shorter than the columns; without this padding the new column's cost would land
  // on an earlier column.
  grown.Costs.resize(start.ColumnCount);
  grown.Costs.emplace_back();
  grown.ExtraCosts = start.ExtraCosts;
  grown.ExtraCosts.emplace_back();
  grown.Relations = start.Relations;
  grown.Relations.push_back(relation);
  grown.Basis = start.Basis;
  grown.Basis.push_back(static_cast<std::uint8_t>(start.ColumnCount));
  start = std::move(grown);
}

}  // namespace

bool ApplyChange(ExactState& start, const TaskChange& change, const ExactState* constraint,
                 int constraint_decisions) {
  switch (change.kind) {
    case TaskChange::Kind::Rhs: start.Rhs[change.index] = change.value; return true;
    case TaskChange::Kind::Cost: {
      if (static_cast<int>(start.Costs.size()) <= change.index)
        start.Costs.resize(change.index + 1);
      start.Costs[change.index] = BigMValue(change.value);
      return true;
    }
    case TaskChange::Kind::Constraint: break;
  }
  if (!constraint) return false;
  int rows = 0;
  for (RelationKind relation : constraint->Relations)
    rows += relation == RelationKind::Equal ? 2 : 1;
  // The columns are counted before a row is appended, so a refusal leaves the start untouched.
  // With a limit of 99, an equation fits a start of 97 columns but not one of 98.
  if (start.ColumnCount + rows > kMaxColumns) return false;
  for (int r = 0; r < constraint->RowCount; ++r) {
    std::vector<Rational> a;
    for (int j = 0; j < constraint_decisions; ++j) a.push_back(constraint->Matrix(r, j));
    const RelationKind relation = constraint->Relations[r];
    if (relation == RelationKind::Equal) {
      AppendRow(start, a, RelationKind::LessEqual, constraint->Rhs[r]);
      // The <= row goes first, the same order in which ChangedTask writes the two lines.
      AppendRow(start, a, RelationKind::GreaterEqual, constraint->Rhs[r]);
    } else {
      AppendRow(start, a, relation, constraint->Rhs[r]);
    }
  }
  return true;
}

std::vector<std::uint8_t> CarriedBasis(const std::vector<std::uint8_t>& basis,
                                       const ExactState& changed_start) {
  std::vector<std::uint8_t> carried = basis;
  const int added = changed_start.RowCount - static_cast<int>(basis.size());
  for (int k = 0; k < added; ++k)
    carried.push_back(static_cast<std::uint8_t>(changed_start.ColumnCount - added + k));
  return carried;
}

std::optional<WhatIfRun> ContinueAfterChange(const ExactState& changed_start,
                                             const std::vector<std::uint8_t>& basis, Sense sense,
                                             const std::string& change,
                                             const ExactPassFunction& on_pass) {
  if (static_cast<int>(basis.size()) != changed_start.RowCount) return std::nullopt;
  std::optional<ExactState> tableau = TableauAtBasis(changed_start, basis);
  if (!tableau) return std::nullopt;
  WhatIfRun run;
  run.state = std::move(*tableau);
  ExactPassFunction first_named;
  // The wrapper is made only for a real callback, so an empty one stays empty. It holds references
  // to the arguments and must not outlive this call.
  if (on_pass) {
    first_named = [&](const ExactPassRecord& handed) {
      if (handed.pass != 1) return on_pass(handed);
      ExactPassRecord record = handed;
      record.change = change;
      on_pass(record);
    };
  }
  bool infeasible = false;
  // One negative value is enough to choose the dual passes; zero counts as feasible. A changed
  // right-hand side leaves the reduced costs at this basis as they were.
  for (const Rational& rhs : run.state.Rhs) infeasible = infeasible || sgn(rhs) < 0;
  run.end = infeasible ? RunDualSimplex(run.state, sense, first_named)
                       : Iterate(run.state, sense, first_named);
  for (std::uint8_t column : run.state.Basis)
    run.basis.push_back(static_cast<std::uint8_t>(run.state.ColumnNumbers[column] - 1));
  return run;
}

}  // namespace simpleks
