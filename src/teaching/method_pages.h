// What the pages of the two-phase and the dual simplex methods say beyond
// a big-M page: the phase and what starts it, the end of phase 1, and the
// dual simplex method's choice of row and column. The page writer
// (pass_page.h) calls these with the numbers already written as text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "solver/pass_record.h"
#include "solver/solver_window.h"
#include "teaching/step_model.h"

namespace simpleks {

// Said on the first page of a method shown in decimals.
inline constexpr const char* kExactDecimalsNote =
    "Decimalni brojevi su tacne vrijednosti (razlomci) zaokruzene na 5 decimala, kao u "
    "izvjestaju glavnog prozora.";

// "Prva faza, korak 2:", "Druga faza, korak 1:", "Korak 3:".
std::string PhaseHeading(PassPhase phase, int pass);

// Whether the basic solution of a method's tableau lies outside the
// feasible region: in phase 1 while W is above 0, in the dual simplex
// method while a right-hand side is negative.
bool OutsideRegion(const ExactPassRecord& record, const ExactState& tableau);

// The title of a run's first tableau: "Pocetna simpleks tabela:", "Kraj
// prve faze:", or after a change "Zavrsna tabela poslije izmjene b2=30:".
template <typename Record>
std::string FirstTitle(const Record& record) {
  if (record.after_phase_one) return "Kraj prve faze:";
  if (!record.change.empty()) return "Zavrsna tabela poslije izmjene " + record.change + ":";
  return "Pocetna simpleks tabela:";
}

// The page's name in a list of pages: "1. faza, korak 2", "Korak 3".
std::string PhasePageName(PassPhase phase, int pass);

// The lines before the reduced costs of a method's page: what the phase
// starts from, on its first page; nothing on a big-M page.
std::vector<std::string> PhaseOpening(const ExactPassRecord& record, const ExactState& tableau);

// The dual simplex method's choices on `page`: the leaving row, each
// column's ratio or why it was skipped, the entering column, the pivot.
// `number` writes a number as the page writes it.
void WriteDualChoices(const ExactPassRecord& record, const ExactState& tableau,
                      const std::function<std::string(const Rational&)>& number, StepPage& page);

// Why a method's run ended, for its last page; empty for a big-M end.
std::string MethodEndReason(const ExactPassRecord& record, const ExactState& tableau, Sense sense,
                            const std::function<std::string(const Rational&)>& number);

}  // namespace simpleks
