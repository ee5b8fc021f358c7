// The result report: the basic and non-basic variables in Memo4 and the
// extreme value, with its big-M terms, in Edit4.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/exact_state.h"
#include "solver/report_texts.h"
#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

void WriteResultReport(const SolverState& state, SolverWindow& window);
// The same report of an exact final tableau, each value rounded from its
// exact rational as a float's value is rounded.
void WriteResultReport(const ExactState& state, SolverWindow& window);

ReportTexts ResultReportTexts(const SolverState& state, Sense sense);
// Those of an exact solution: `values` by row, `costs` by column.
ReportTexts ResultReportTexts(const std::vector<std::uint8_t>& basis,
                              const std::vector<Rational>& values,
                              const std::vector<BigMValue>& costs, Sense sense);
// The report of `basis` with these texts, in Memo4 and Edit4.
void WriteReportTexts(const ReportTexts& texts, const std::vector<std::uint8_t>& basis,
                      int column_count, SolverWindow& window);

// A value in fixed notation with 5 decimals, halves rounded away from zero,
// right-aligned in 10 characters.
std::string NumberText(float value);
std::string NumberText(const Rational& value);
// The same without the leading blanks.
std::string TrimmedNumberText(float value);
std::string TrimmedNumberText(const Rational& value);

// The extreme value that the report prints before its M-terms.
float ExtremeValue(const SolverState& state);

// The report's lines for a basis, given the text of each basic value:
// "Bazne promjenljive su:", "X1=4.00000", ..., "dok su nebazne:", "X2=0", ...
std::vector<std::string> ReportLines(const std::vector<std::uint8_t>& basis,
                                     const std::vector<std::string>& basic_values,
                                     int column_count);
// What the extreme value is written after: "maxF(X)=" or "minF(X)=".
const char* ExtremeValueLabel(Sense sense);

// The name of column `column` (from 0): "X1", "X2", ...
std::string VariableName(int column);
// The name of a tableau's column, which is VariableName but in a tableau
// that left columns out (ExactState::ColumnNumbers).
inline std::string ColumnName(const SolverState&, int column) { return VariableName(column); }
inline std::string ColumnName(const ExactState& state, int column) {
  return state.ColumnNumbers.empty() ? VariableName(column)
                                     : "X" + std::to_string(state.ColumnNumbers[column]);
}

}  // namespace simpleks
