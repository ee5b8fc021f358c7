// What a run's result means, as "Tumacenje rezultata:" says it: read from
// the last pass of the run (its final basis, values and reduced costs), in
// the run's own numbers or in the report's decimals.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solver/exact_basis.h"
#include "solver/pass_record.h"
#include "solver/solver_window.h"

namespace simpleks {

// Which numbers a verdict writes: the report's decimals or the exact run's fractions.
enum class VerdictNumbers { Decimals, Fractions };

// What the last pass of a run left.
template <typename State>
struct FinalBasis {
  IterationEnd end = IterationEnd::Optimal;
  std::vector<std::uint8_t> basis;
  std::vector<typename State::Number> rhs;
  std::vector<typename State::Cost> costs;
  std::map<int, typename State::Cost> reduced_costs;  // the non-basic columns compared
  int entering_column = -1;
  int column_count = 0;
  // Whether the task has a second optimal point, decided exactly
  // (optimal_face.h); nothing when no exact tableau was at hand, and a
  // reduced cost of 0 is then taken for one.
  std::optional<bool> second_point;
};

// From the record of the pass that ended the run.
template <typename State>
FinalBasis<State> FinalOf(const PassRecord<State>& last);

// An optimal basis solved exactly, as if a run had ended in it.
FinalBasis<ExactState> FinalOfBasis(const ExactState& start, const BasisSolution& solution);

// The remarks said after an optimum, in the steps' verdict and in the
// analysis alike: a basic variable at 0, a non-basic one with a reduced
// cost of 0, which means other optimal points only when `second_point`
// says so (otherwise only another basis of the same point).
std::string DegenerateRemark(const std::vector<std::string>& zero_basic);
std::string SeveralOptimaRemark(const std::vector<std::string>& zero_reduced, bool second_point);

// "Tumacenje rezultata:" and what the run's outcome means. `final` is the
// run's last pass, nothing when it never ended; `messages` are the texts the
// run showed, in order (a run stopped before its end is explained by the
// first); `extreme_value` is Edit4; `faulted` tells that a fault of the
// arithmetic ended the command. With Fractions, the numbers are the run's
// own (the extreme value too).
template <typename State>
std::vector<std::string> Explanation(const std::optional<FinalBasis<State>>& final, Sense sense,
                                     const std::vector<std::string>& messages,
                                     const std::string& extreme_value, bool faulted,
                                     VerdictNumbers numbers);

// The optimum in the run's numbers, laid out as the report: "Bazne
// promjenljive su:", "X1=4/3", ..., "dok su nebazne:", ..., "maxF(X)=3";
// empty unless the run ended optimal with no artificial variable above 0.
template <typename State>
std::vector<std::string> ResultValues(const std::optional<FinalBasis<State>>& final, Sense sense);

}  // namespace simpleks
