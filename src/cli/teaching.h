// The teaching view of a solve run: every simplex pass as a student would
// work it with pencil and paper (--steps), and a plain statement of what the
// result means (--explain). Both only watch the solving code through its
// observer; neither decides anything of its own.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solver/iteration_observer.h"
#include "solver/solver_window.h"

namespace simpleks {

class TeachingObserver : public IterationObserver {
 public:
  TeachingObserver(Sense sense, bool record_steps) : sense_(sense), record_steps_(record_steps) {}

  void PassStarted(const SolverState& state, int pass, PassRule rule) override;
  void ReducedCost(const SolverState& state, int column, const float& reduced_cost) override;
  void EnteringChosen(const SolverState& state) override;
  void RowSkipped(const SolverState& state, int row, RowSkip why) override;
  void RatioComputed(const SolverState& state, int row, const float& ratio) override;
  void LeavingChosen(const SolverState& state) override;
  void PivotStarting(const SolverState& state, const float& pivot_element) override;
  void Ended(const SolverState& state, IterationEnd end) override;

  // The steps, line by line; empty unless steps are recorded.
  const std::vector<std::string>& Steps() const { return steps_; }
  // The explanation of the run's outcome. `messages` are the texts the run
  // showed, in order.
  std::vector<std::string> Explanation(const std::vector<std::string>& messages,
                                       const std::string& extreme_value) const;

 private:
  // What the last pass left, for the explanation.
  struct Final {
    IterationEnd end = IterationEnd::Optimal;
    std::vector<std::uint8_t> basis;
    std::vector<float> rhs;
    std::vector<float> costs;
    std::map<int, float> reduced_costs;
    int entering_column = 0;
  };

  void Add(std::string line);
  void AddTableau(const SolverState& state);
  std::string ReducedCostText(const SolverState& state, int column, float reduced_cost) const;

  Sense sense_;
  bool record_steps_;
  std::vector<std::string> steps_;
  PassRule rule_ = PassRule::Normal;
  std::map<int, float> pass_reduced_costs_;
  std::optional<Final> final_;
};

}  // namespace simpleks
