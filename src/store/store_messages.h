// The task store's message texts, word for word as the user sees them. All
// are shown as Information.
#pragma once

namespace simpleks::msg {

inline constexpr const char* kEnterTaskParameters = "Unesite parametre zadatka!";
inline constexpr const char* kTaskExists = "Vec postoji zadatak sa ovim imenom!";
inline constexpr const char* kUnsafeTaskName = "Broj zadatka sadrzi nedozvoljen znak!";
inline constexpr const char* kNoSavedTasks = "Nema snimljenih zadataka!";
inline constexpr const char* kPozoviTaskMissing = "Ne postoji odabrani zadatak!";
inline constexpr const char* kIzmjenaTaskMissing = "Zadatak ne postoji!";
inline constexpr const char* kMalformedTaskFile = "Fajl zadatka nije ispravan!";
inline constexpr const char* kChooseTaskToDelete = "Izaberite zadatak koji zelite obrisati!";
inline constexpr const char* kIndexGone =
    "Ili nema snimljenih zadataka ili je fajl \"imenaZad.txt\" obrisan!";
inline constexpr const char* kNoEmptyFields = "Ne smije biti praznih polja!";
inline constexpr const char* kNoTaskChosen = "Ni jedan zadatak nije odabran!";
inline constexpr const char* kStoreBusy =
    "Zadaci se upravo mijenjaju u drugom prozoru; pokusajte ponovo.";
// A task is not saved where the store would refuse to read it back: the
// reason follows ("ima vise od 10000 linija ogranicenja"), then "!".
inline constexpr const char* kTaskNotSaved = "Zadatak nije snimljen: ";
inline constexpr const char* kIndexFull =
    "Zadatak nije snimljen: fajl \"imenaZad.txt\" vec ima 1000000 linija!";
inline constexpr const char* kStoreLockUnusable =
    "Zadaci u ovom folderu se ne mogu mijenjati: fajl \"imenaZad.lock\" nije moguce otvoriti!";

}  // namespace simpleks::msg
