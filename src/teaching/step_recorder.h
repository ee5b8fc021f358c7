// Records a solve run through the solver's observer calls, in either
// arithmetic: the 32-bit run writes its numbers as the report does
// ("2.00000"), the exact run as fractions ("7/3"), both with the big-M share
// as a textbook writes it ("2/3+(5/3)M"). It decides nothing of its own:
// every page holds what the solving code computed or chose, and says where
// a choice was a tie or a pass moved no vertex.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/iteration_observer.h"
#include "solver/solver_window.h"
#include "teaching/step_model.h"

namespace simpleks {

// A value with a share of M as a textbook writes it: the real part, then
// the share as a coefficient before M, a coefficient of 1 left out and a
// fraction in parentheses: "2-2M", "-1+(4/3)M", "M", "-M", "(7/3)M", "3".
std::string MNotation(const BigMValue& value);
// The same in the 32-bit run's decimals: "2.00000-2.00000M", "-2.50000M".
std::string MNotation(long double ordinary, long double m_share);

// Which numbers a verdict writes: the report's decimals or the exact run's fractions.
enum class VerdictNumbers { Decimals, Fractions };

template <typename State>
class StepRecorder : public BasicIterationObserver<State> {
 public:
  using Number = typename State::Number;
  using Ratio = typename State::Ratio;
  using Cost = typename State::Cost;

  // Hands each page over once its pass is done, keeping none.
  using PageWriter = std::function<void(const StepPage&)>;

  // With `write_page`, every page goes there as its pass ends and the model
  // keeps none; without, the model keeps the first kHeadPages and the last
  // kTailPages (step_model.h).
  StepRecorder(Sense sense, bool record_steps, PageWriter write_page = {})
      : sense_(sense), record_steps_(record_steps), write_page_(std::move(write_page)) {}

  void PassStarted(const State& state, int pass, PassRule rule) override;
  void ReducedCost(const State& state, int column, const Cost& reduced_cost) override;
  void EnteringChosen(const State& state) override;
  void RowSkipped(const State& state, int row, RowSkip why) override;
  void RatioComputed(const State& state, int row, const Ratio& ratio) override;
  void LeavingChosen(const State& state) override;
  void PivotStarting(const State& state, const Number& pivot_element) override;
  void Ended(const State& state, IterationEnd end) override;

  // The pages kept, with the page of those left out between them, and the
  // page of a pass that did not end (a fault, a stop); empty unless steps
  // are recorded. Moved out, once the run is over: the pages are not copied.
  StepModel TakeModel();
  // Whether the iteration ran to an end.
  bool Finished() const { return final_.has_value(); }
  bool RecordsSteps() const { return record_steps_; }
  // Whether pages are recorded, and kept rather than handed to a writer.
  bool KeepsPages() const { return record_steps_ && !write_page_; }
  // Whether the pages kept have reached kHeadPages or kHeadBytes, so that
  // any further page is one of the tail.
  bool HeadFull() const {
    return head_full_ || static_cast<int>(model_.pages.size()) >= kHeadPages;
  }
  // Passes `first` to `last` are left out, with any page of the tail so far:
  // the pages that follow are the tail.
  void LeaveOut(int first, int last);
  // "Tumacenje rezultata:" and what the run's outcome means. `messages` are
  // the texts the run showed, in order (a run stopped before its end is
  // explained by the first); `extreme_value` is Edit4; `faulted` tells that a
  // fault of the arithmetic ended the command.
  // With Fractions, the numbers are the run's own (the extreme value too).
  std::vector<std::string> Explanation(const std::vector<std::string>& messages,
                                       const std::string& extreme_value, bool faulted,
                                       VerdictNumbers numbers = VerdictNumbers::Decimals) const;
  // The optimum in the run's numbers, laid out as the report: "Bazne
  // promjenljive su:", "X1=4/3", ..., "dok su nebazne:", ..., "maxF(X)=3";
  // empty unless the run ended optimal with no artificial variable above 0.
  std::vector<std::string> ResultValues() const;

 private:
  // What the last pass left, for the explanation.
  struct Final {
    IterationEnd end = IterationEnd::Optimal;
    std::vector<std::uint8_t> basis;
    std::vector<Number> rhs;
    std::vector<Cost> costs;
    std::map<int, Cost> reduced_costs;
    int entering_column = 0;
  };

  void Add(std::string line, bool reason = false);
  // The sentences of the choices, with the ties and the degenerate pass they name.
  std::string EnteringReason(const State& state) const;
  std::string LeavingReason(const State& state) const;
  std::string OptimalEndReason(const State& state) const;
  // The explanation's steps: a run with no end, an end with no optimum, an optimum.
  std::vector<std::string> ArtificialAboveZero(VerdictNumbers numbers) const;
  std::optional<std::string> EndWithoutOptimum(const std::vector<std::string>& artificial) const;
  std::vector<std::string> OptimumRemarks() const;
  std::string ObjectiveText() const;
  StepPage* Page() { return page_ ? &*page_ : nullptr; }
  // The page of the pass that ended goes to the writer, the head or the tail.
  void FinishPage();
  // A number's text as the page keeps it (KeptNumberText unless written).
  std::string Kept(std::string text) const {
    return write_page_ ? text : KeptNumberText(std::move(text));
  }

  Sense sense_;
  bool record_steps_;
  PageWriter write_page_;
  StepModel model_;               // the start and the first kHeadPages pages
  std::optional<StepPage> page_;  // the pass under way
  std::size_t head_bytes_ = 0;
  bool head_full_ = false;
  std::deque<StepPage> tail_;  // the last kTailPages after the head
  std::size_t tail_bytes_ = 0;
  int omitted_first_ = 0;  // the passes left out between head and tail
  int omitted_last_ = 0;
  PassRule rule_ = PassRule::Normal;
  int column_count_ = 0;
  std::map<int, Cost> pass_reduced_costs_;
  std::vector<std::pair<int, Ratio>> pass_ratios_;  // row and ratio, in the order tested
  std::optional<Final> final_;
};

using DecimalStepRecorder = StepRecorder<SolverState>;
using FractionStepRecorder = StepRecorder<ExactState>;

}  // namespace simpleks
