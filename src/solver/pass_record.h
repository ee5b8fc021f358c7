// One simplex pass as a value. The pass loop hands each pass over as one
// record to a function its caller passes: the rule in force, every reduced
// cost compared, each row's ratio or why it was skipped, the entering column,
// the leaving row, the pivot, whether the pass was degenerate, and how the
// run ended. With no function the loop runs exactly as it does with one. Both
// arithmetics fill the same record type: the 32-bit method
// (SolverState: floats) and the exact method (ExactState: rationals, with
// costs as big-M pairs).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solver/exact_state.h"
#include "solver/signs.h"
#include "solver/solver_state.h"

namespace simpleks {

// How one pass chooses its column and row: the largest improvement and the
// smallest ratio, or Bland's rule after a long run of degenerate passes.
enum class PassRule { Normal, Bland };

// Why a row took no part in the ratio test.
enum class RowSkip { EntryNotPositive, RhsNegative };

// How the iteration ended. The last two end only the methods beside big-M:
// Infeasible when phase 1 ends with W above 0 or a row of the dual simplex
// method cannot be satisfied, NotDualFeasible when the dual simplex method
// cannot start.
enum class IterationEnd {
  Optimal,
  Unbounded,
  InfeasibleOrUnbounded,
  PassLimit,
  Infeasible,
  NotDualFeasible
};

// Which method, and which part of it, made a pass.
enum class PassPhase { BigM, PhaseOne, PhaseTwo, DualSimplex };

// An artificial variable basic at 0 when phase 1 ends: driven out of its row
// by a pivot in `entering`, or, with `entering` -1, the row dropped as
// redundant. Rows and columns are those of phase 1's last tableau.
struct DriveOut {
  int row = 0;
  int artificial = 0;
  int entering = -1;
};

// A copy of a pass's starting tableau kept in the arithmetic's own form:
// the exact method's tableau is written out as rationals (a gcd for every
// cell) only when `read` is called.
template <typename State>
struct KeptTableau {
  std::function<State()> read;
  std::size_t bytes = 0;  // about what the copy holds
};

template <typename State>
struct PassRecord {
  using Number = typename State::Number;
  using Ratio = typename State::Ratio;
  using Cost = typename State::Cost;

  struct ReducedCost {
    int column = 0;
    Cost value{};  // as the rule compared it
  };
  // A row of the ratio test: its ratio, or why it took no part.
  struct RowRatio {
    int row = 0;
    std::optional<Ratio> ratio;
    RowSkip skip = RowSkip::EntryNotPositive;
  };

  // A column of the dual simplex method's ratio test: its ratio
  // |(c_j - z_j) / a_rj|, or none when its entry in the leaving row is not
  // negative.
  struct ColumnRatio {
    int column = 0;
    std::optional<Ratio> ratio;
  };

  PassPhase phase = PassPhase::BigM;
  int pass = 0;  // from 1, in each phase
  PassRule rule = PassRule::Normal;
  std::vector<ReducedCost> reduced_costs;  // the non-basic columns, in the order compared
  int entering = -1;                       // -1 when no column improves
  Cost best_delta{};                       // the entering column's reduced cost
  std::vector<RowRatio> rows;              // in the order tested
  int leaving = -1;                        // -1 when no row qualifies
  Number pivot{};                          // when a row leaves
  bool degenerate = false;                 // the leaving row's right-hand side is 0
  std::optional<IterationEnd> end;         // the run ended with this pass
  // A fault or a stop ended the run inside this pass's choices: the record
  // holds what the pass had computed by then.
  bool cut_short = false;

  // The dual simplex method chooses the leaving row first, then the column
  // by these ratios, in the order tested; `degenerate` there means the
  // smallest ratio is 0.
  std::vector<ColumnRatio> columns;
  // The column whose reduced cost has the wrong sign, when the dual simplex
  // method cannot start (end NotDualFeasible).
  int dual_infeasible_column = -1;
  // On the first pass of phase 2: whether a phase 1 ran, and what its end
  // did with the artificial variables left basic at 0.
  bool after_phase_one = false;
  std::vector<DriveOut> driven_out;
  // On the first pass of a run that goes on from a final tableau after a
  // change of the task: the change as typed ("b2=30").
  std::string change;

  // The pass's choices, noted from the tableau they were made on (the
  // 32-bit one, or the exact method's fraction-free one) once for both
  // arithmetics: a new fact of a pass is a field above and a line here.
  template <typename Tableau>
  void NoteEntering(const Tableau& t) {
    entering = t.EnteringColumn;
    best_delta = t.BestDelta;
  }
  template <typename Tableau, typename View>
  void NoteLeaving(const Tableau& t, const View& view) {
    leaving = t.LeavingRow;
    pivot = view.ShownPivot(t, t.Matrix(t.LeavingRow, t.EnteringColumn));
    degenerate = IsZero(t.Rhs[t.LeavingRow]);
  }

  // The tableau the pass starts from, in the state's numbers (its Matrix,
  // Rhs, Basis, Costs and Relations); readable while the record is handed
  // over, and as often as wanted.
  const State& Tableau() const { return tableau_(); }
  // A copy of that tableau, to read once the run is over.
  KeptTableau<State> Keep() const { return keep_(); }

  std::function<const State&()> tableau_;
  std::function<KeptTableau<State>()> keep_;
};

using FloatPassRecord = PassRecord<SolverState>;
using ExactPassRecord = PassRecord<ExactState>;

// What a caller passes to watch a run.
template <typename State>
using PassFunction = std::function<void(const PassRecord<State>&)>;
using FloatPassFunction = PassFunction<SolverState>;
using ExactPassFunction = PassFunction<ExactState>;

}  // namespace simpleks
