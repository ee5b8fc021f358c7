/*
 * Words the notes that explain why the analysis stands on a different basis from the report's. It
 * reads the finished OptimumFacts and changes nothing: the first note joins the artificial
 * variables that stayed basic at 0, the pivots that replaced them, the later passes and the
 * difference between the two bases. One more note follows for each redundant row.
 */
#include <algorithm>

#include "solver/report.h"
#include "teaching/optimum_facts.h"
#include "teaching/step_texts.h"

namespace simpleks {

// The basis analysed, when it is not the report's: which artificial
// variable left for which column, the passes after, and how the two bases
// differ.
std::vector<std::string> ReachedBasisNotes(const OptimumFacts& f) {
  std::vector<std::string> notes;
  // With no swap, no redundant row and no later pass there is nothing to explain, so the list
  // stays empty.
  if (f.swaps.empty() && f.redundant_rows.empty() && f.later_passes == 0) return notes;
  std::vector<std::string> left, moves;
  for (const ArtificialSwap& swap : f.swaps) {
    left.push_back(VariableName(swap.artificial));
    moves.push_back(VariableName(swap.artificial) + " za " + VariableName(swap.column));
  }
  // A redundant row has no task column to swap in, so its artificial variable is still in f.basis
  // and is named from there. It joins the list of those left but not the list of moves.
  for (int r : f.redundant_rows) left.push_back(VariableName(f.basis[r]));
  std::string note =
      std::string(left.size() == 1 ? "Vjestacka promjenljiva " : "Vjestacke promjenljive ") +
      Join(left) + (left.size() == 1 ? " ostala je" : " ostale su") +
      " u bazi izvjestaja s vrijednoscu 0, pa ta baza nije baza samog zadatka.";
  if (!moves.empty())
    note += " Ista tacka ima bazu samog zadatka: degenerisanim pivotiranjem zamijenjeno je " +
            Join(moves) + " (najniza kolona zadatka s elementom razlicitim od 0 u tom redu)";
  if (f.later_passes > 0)
    note += std::string(moves.empty() ? " Zatim su" : ", a zatim su") +
            " u istoj tacki uradjene degenerisane iteracije simpleks metode (" +
            std::to_string(f.later_passes) + ") do optimalne baze";
  // The two pieces above leave their sentence open so that they can be joined by a comma; the full
  // stop is added once, if either was written.
  if (!moves.empty() || f.later_passes > 0) note += ".";
  std::vector<std::string> entered, gone;
  // The bases are compared as sets of columns. The same columns in another row order give an empty
  // list, and the note then says the basis is the report's own.
  for (std::uint8_t column : f.basis)
    if (std::find(f.report_basis.begin(), f.report_basis.end(), column) == f.report_basis.end())
      entered.push_back(VariableName(column));
  for (std::uint8_t column : f.report_basis)
    if (std::find(f.basis.begin(), f.basis.end(), column) == f.basis.end())
      gone.push_back(VariableName(column));
  std::vector<std::string> names;
  for (std::uint8_t column : f.basis) names.push_back(VariableName(column));
  note += " Analiza je data za bazu " + Join(names);
  note += entered.empty() ? ", istu kao u izvjestaju."
                          : ": u njoj su bazne " + Join(entered) + " umjesto " + Join(gone) +
                                ", a vrijednosti svih promjenljivih iste su kao u izvjestaju.";
  notes.push_back(note);
  for (int r : f.redundant_rows)
    notes.push_back("Ogranicenje " + std::to_string(r + 1) +
                    " je suvisno: slijedi iz ostalih ogranicenja, pa nijedna kolona zadatka u "
                    "njegovom redu nema element razlicit od 0. Njegova dualna promjenljiva y" +
                    std::to_string(r + 1) + " je 0, a desna strana b" + std::to_string(r + 1) +
                    " ne moze se mijenjati sama: opseg joj je samo sadasnja vrijednost.");
  return notes;
}
}  // namespace simpleks
