// How the teaching views write the numbers of a run, in either arithmetic:
// the 32-bit run as the report does ("2.00000"), the exact run as fractions
// ("7/3"), both with the big-M share as a textbook writes it ("2/3+(5/3)M").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/exact_state.h"
#include "solver/iteration.h"
#include "solver/report.h"
#include "solver/solver_state.h"

namespace simpleks {

// A value with a share of M as a textbook writes it: the real part, then
// the share as a coefficient before M, a coefficient of 1 left out and a
// fraction in parentheses: "2-2M", "-1+(4/3)M", "M", "-M", "(7/3)M", "3".
std::string MNotation(const BigMValue& value);
// The same in the 32-bit run's decimals: "2.00000-2.00000M", "-2.50000M".
std::string MNotation(long double ordinary, long double m_share);

// The numbers of the steps: as the report writes a float, or as a fraction.
inline std::string StepNumberText(float value) { return TrimmedNumberText(value); }
inline std::string StepNumberText(const Rational& value) { return FractionText(value); }

// A fraction divided by another is written in parentheses: (7/3) / (1/3).
std::string Operand(const std::string& text);

inline double ToDouble(float value) { return value; }
inline double ToDouble(const Rational& value) { return value.get_d(); }
// The real part of a cost; an artificial column's M counts as 0 there.
inline double ToDouble(const BigMValue& value) { return value.real.get_d(); }

template <typename Cost>
bool IsArtificial(const Cost& cost) {
  return MSign(cost) != 0;
}

// A cost as a student writes it: the number, or "M" / "-M".
std::string CostText(float cost);
inline std::string CostText(const BigMValue& cost) { return MNotation(cost); }

// A sum of c_B times a column of the tableau (z_j) or times B (F), with the
// share of M kept apart. The 32-bit run splits every term into its ordinary
// part and its share of M, which the stored float cannot show once M swamps
// the rest; the exact run holds the two parts already.
class DecimalSum {
 public:
  void Add(float cost, long double factor) {
    if (int m = MSign(cost)) {
      m_share_ += m * factor;
    } else {
      ordinary_ += cost * factor;
    }
  }
  bool HasMShare() const { return m_share_ != 0; }
  std::string Text() const { return MNotation(ordinary_, m_share_); }

 private:
  long double ordinary_ = 0;
  long double m_share_ = 0;
};

class ExactSum {
 public:
  void Add(const BigMValue& cost, const Rational& factor) {
    if (sgn(factor) == 0) return;
    if (sgn(cost.real) != 0) value_.real += cost.real * factor;
    if (sgn(cost.m) != 0) value_.m += cost.m * factor;
  }
  std::string Text() const { return MNotation(value_); }
  const BigMValue& Value() const { return value_; }

 private:
  BigMValue value_;
};

inline DecimalSum SumFor(float) { return {}; }
inline ExactSum SumFor(const BigMValue&) { return {}; }

// c_B times the values `value_of(row)` of the rows.
template <typename Cost, typename ValueOf>
std::string BasisSumText(const std::vector<Cost>& costs, const std::vector<std::uint8_t>& basis,
                         const ValueOf& value_of) {
  auto sum = SumFor(Cost{});
  for (std::size_t i = 0; i < basis.size(); ++i) sum.Add(CostOf(costs, basis[i]), value_of(i));
  return sum.Text();
}

// z_j of `column`, or F for column -1.
template <typename State>
std::string ZText(const State& state, int column) {
  return BasisSumText(
      state.Costs, state.Basis, [&](std::size_t i) -> const typename State::Number& {
        return column < 0 ? state.Rhs[i] : state.Matrix(static_cast<int>(i), column);
      });
}

// A reduced cost with its big-M share written symbolically; a 32-bit one
// with no share of M as the number compared.
std::string ReducedCostText(const SolverState& state, int column, float reduced_cost);
inline std::string ReducedCostText(const ExactState&, int, const BigMValue& reduced_cost) {
  return MNotation(reduced_cost);
}

// The 32-bit run also shows the number it compared, when M swamped it.
std::string StoredNote(const std::string& text, float reduced_cost);
inline std::string StoredNote(const std::string&, const BigMValue&) { return {}; }

// Said of a pass whose smallest ratio is 0, in either simplex method.
inline constexpr const char* kDegeneratePassSentence =
    "Korak je degenerisan: najmanji kolicnik je 0, pa se vrijednost funkcije cilja ne mijenja.";
// "Pivot element: 2 (red 1, kolona X3)."; `row` from 0.
inline std::string PivotSentence(const std::string& pivot, int row, const std::string& column) {
  return "Pivot element: " + pivot + " (red " + std::to_string(row + 1) + ", kolona " + column +
         ").";
}

// "1", "1 i 3", "1, 2 i 3".
std::string JoinAnd(const std::vector<std::string>& items);
// "X4, X5".
std::string Join(const std::vector<std::string>& names);

// "pozitivan" for max, "negativan" for min: the reduced cost that improves F.
inline const char* ImprovingCost(Sense sense) {
  return sense == Sense::Max ? "pozitivan" : "negativan";
}

}  // namespace simpleks
