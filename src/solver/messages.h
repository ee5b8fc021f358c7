// The solve command's message texts, word for word as the user sees them.
#pragma once

#include <string>
#include <string_view>

#include "base/text_box.h"
#include "solver/solver_state.h"

namespace simpleks::msg {

inline constexpr const char* kEnterTask = "Unesite ili pozovite snimljeni zadatak!";
inline constexpr const char* kBadInequality =
    "Nemoguce formiranje modela LP.\rGreska u nejednacini!";
inline constexpr const char* kMissingRelation = "Fali relacijski znak u nejednacinama ogranicenja!";
inline constexpr const char* kBadMaxColumn = "Greska u konverziji maksimalnog broja kolone!";
inline constexpr const char* kVariableOrder =
    "Promjenljiva s najvecim indeksom mora stajati posljednja prije relacijskog znaka!";
inline constexpr const char* kTooManyColumns = "Model ima vise od 99 promjenljivih!";
inline constexpr const char* kBadCoefficient = "Greska u konverziji koeficijenta!";
inline constexpr const char* kBadColumnNumber =
    "Greska u konverziji broja kolone kod punjenja matrice koeficijenata!";
inline constexpr const char* kMissingObjectiveEquals = "Fali znak \"=\" u funkciji cilja!";
inline constexpr const char* kUnknownObjectiveVariable =
    "Funkcija cilja sadrzi promjenljivu koje nema u ogranicenjima!";
inline constexpr const char* kNegativeRhs =
    "Desna strana ogranicenja ne smije biti negativna!\r"
    "Pomnozite nejednacinu sa -1 i okrenite relacijski znak.";
inline constexpr const char* kNegativeEquationRhs =
    "Desna strana ogranicenja ne smije biti negativna!\rPomnozite jednacinu sa -1.";
// A row is read back as at most kMaxLineRead characters: a longer one would be
// solved cut short, as another task. `row` counts from 1.
inline std::string RowTooLong(int row) {
  return "Ogranicenje u redu " + std::to_string(row) +
         " je predugo!\rU prosirenom modelu red moze imati najvise " +
         std::to_string(kMaxLineRead) + " znakova.";
}
inline constexpr const char* kInfeasibleOrUnbounded =
    "Problem nema dopustivo rjesenje ili je funkcija cilja neogranicena!";
// Said after the report of a task whose artificial variable stays above 0:
// the report alone reads like an optimum with an M term.
inline constexpr const char* kNoFeasibleSolution =
    "Zadatak nema dopustivo rjesenje: vjestacka promjenljiva je ostala u bazi s vrijednoscu "
    "vecom od 0.";
inline constexpr const char* kUnbounded =
    "Funkcija cilja je neogranicena: optimalno rjesenje ne postoji!";
inline const std::string kPassLimit = "Racunanje prekinuto nakon " +
                                      std::to_string(simpleks::kPassLimit) +
                                      " iteracija: moguce kruzenje!";
// A number named in a message by its ends: its text may run to thousands of
// characters.
inline std::string ShortNumberText(std::string_view number) {
  constexpr std::size_t kHead = 20;
  constexpr std::size_t kTail = 10;
  if (number.size() <= kHead + 3 + kTail) return std::string(number);
  return std::string(number.substr(0, kHead)) + "..." +
         std::string(number.substr(number.size() - kTail));
}
// The exact method works out every number as a fraction; one with more than
// a thousand decimal places or digits it refuses, whatever a float makes of it.
inline std::string ExactlyUncomputable(std::string_view number) {
  return "Broj " + ShortNumberText(number) + " je prevelik ili premalen za tacno racunanje.";
}
// The 32-bit result of a task the exact check cannot read is not shown: a
// wrong one could not be told from a right one.
inline std::string UncheckedResult(std::string_view number) {
  return ExactlyUncomputable(number) +
         "\rRezultat racunanja s 32-bitnim brojevima ne moze se provjeriti, pa nije prikazan.";
}

}  // namespace simpleks::msg
