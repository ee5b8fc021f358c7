/*
 * Turns the command line into CliOptions, or into an exit status when the program has nothing more
 * to do. ParseArguments goes through the arguments once, left to right; an option that takes a
 * value leaves a pointer to its slot, which the next argument fills. What depends on several
 * options is left to CheckCombination after the loop, so there their order does not matter. A
 * refusal writes its reason to `err` and ends as kExitUsage, while help and version go to `out`
 * and end as kExitReport.
 */
#include "cli/cli_options.h"

#include <ostream>
#include <string>
#include <utility>

#include "base/version.h"
#include "cli/cli_host.h"
#include "cli/table_commands.h"

namespace simpleks {
namespace {

// Goes to `out` for --help and to `err` after most refusals. The exit codes in its last paragraph
// repeat the kExit constants of cli_host.h, and the method names are repeated in the refusals
// below, so a change to either has to be made in both places.
constexpr std::string_view kUsage =
    "Upotreba: simpleks-cli [--max|--min] [--steps] [--explain] [--sensitivity] [--exact]\n"
    "                       [FAJL|-]\n"
    "          simpleks-cli [--max|--min] --method METODA [--steps] [--explain] [--exact]\n"
    "                       [FAJL|-]\n"
    "          simpleks-cli [--max|--min] (--change bI=BROJ|cJ=BROJ | --add OGRANICENJE)...\n"
    "                       [--steps] [--explain] [--exact] [FAJL|-]\n"
    "          simpleks-cli [--max|--min] --write-lp [-o LP-FAJL] [FAJL|-]\n"
    "          simpleks-cli --import MODEL.lp|MODEL.mps [-o zadN.txt]\n"
    "          simpleks-cli [--max|--min] [--steps] [--method METODA] --transport FAJL\n"
    "          simpleks-cli [--max|--min] [--steps] --assignment FAJL\n"
    "          simpleks-cli --help|--version\n"
    "\n"
    "Rjesava zadatak linearnog programiranja snimljen u fajlu zadatka (zadN.txt)\n"
    "simpleks metodom i ispisuje prosireni model, optimalno rjesenje i ekstremnu\n"
    "vrijednost funkcije cilja. Bez FAJL-a, ili sa -, zadatak se cita sa\n"
    "standardnog ulaza.\n"
    "\n"
    "  --max       trazi maksimum funkcije cilja (podrazumijevano)\n"
    "  --min       trazi minimum funkcije cilja\n"
    "  --steps     poslije prosirenog modela ispisuje svaki korak simpleks metode:\n"
    "              tabelu, redukovane troskove, kolicnike, ulaznu i izlaznu\n"
    "              promjenljivu i pivot element; svaki korak cim je gotov\n"
    "  --explain   na kraju ispisuje tumacenje rezultata (optimum, nedopustiv ili\n"
    "              neogranicen zadatak, degenerisan optimum, druga optimalna rjesenja)\n"
    "  --sensitivity\n"
    "              poslije rezultata ispisuje dualni problem i analizu osjetljivosti:\n"
    "              cijene u sjeni, redukovane troskove i opsege koeficijenata funkcije\n"
    "              cilja i desnih strana, tacno (razlomci) i s decimalama\n"
    "  --exact     rjesava samo tacnim racunanjem s razlomcima; --steps tada\n"
    "              ispisuje razlomke (7/3) i M simbolicki (2/3+(5/3)M)\n"
    "  --method METODA\n"
    "              rjesava zadatak metodom za ucenje, tacno: big-m (M-metoda, kao\n"
    "              bez ove opcije), two-phase (dvofazna metoda) ili dual-simplex\n"
    "              (dualna simpleks metoda, i s negativnim desnim stranama);\n"
    "              ispisuje prosireni model te metode i izvjestaj njene zavrsne baze;\n"
    "              --steps ispisuje njene korake (decimale zaokruzene na 5 mjesta,\n"
    "              s --exact razlomke), --explain njeno tumacenje i poredjenje s\n"
    "              M-metodom glavnog prozora\n"
    "  --change bI=BROJ | cJ=BROJ\n"
    "              sta ako: mijenja desnu stranu ogranicenja I ili koeficijent\n"
    "              funkcije cilja uz xJ i nastavlja od zavrsne tabele optimuma\n"
    "              (dualnom simpleks metodom ili simpleks metodom); --steps ispisuje\n"
    "              te korake, --explain poredi novi optimum s izmijenjenim\n"
    "              zadatkom rijesenim od pocetka\n"
    "  --add OGRANICENJE\n"
    "              sta ako: dodaje ogranicenje (na primjer 'x1+x2<=5'), izrazeno u\n"
    "              zavrsnoj bazi, i nastavlja dualnom simpleks metodom; --change i\n"
    "              --add se primjenjuju redom kojim su navedeni\n"
    "  --write-lp  umjesto rjesenja ispisuje zadatak kao LP fajl (CPLEX LP), da\n"
    "              ga provjeri drugi program; smjer daju --max i --min\n"
    "  --import MODEL\n"
    "              cita model iz LP ili MPS fajla i ispisuje fajl zadatka koji\n"
    "              znaci isti problem; napomene idu na standardni izlaz za greske\n"
    "  --transport FAJL\n"
    "              rjesava transportni problem iz FAJL-a: pocetno rjesenje, zatim\n"
    "              potencijali i zatvorene petlje do optimuma, tacno; ispisuje\n"
    "              optimalni raspored i ukupni trosak (ili dobit); --max i --min\n"
    "              vaze umjesto prvog reda fajla, --steps ispisuje svaki korak\n"
    "  --method METODA\n"
    "              pocetno rjesenje transportnog problema: sjeverozapadni\n"
    "              (podrazumijevano), najmanji (najmanji troskovi) ili vogel\n"
    "  --assignment FAJL\n"
    "              rjesava problem rasporedjivanja iz FAJL-a madjarskom metodom\n"
    "              (redukcija, pokrivanje nula linijama, korekcija)\n"
    "    Fajl tabele: [min|max], za rasporedjivanje red 'rasporedjivanje', red\n"
    "    'm n', pa m redova troskova (transportni: i ponuda na kraju reda) i,\n"
    "    za transportni, red potraznji; M je zabranjena ruta, # komentar\n"
    "  -o FAJL     pise fajl zadatka ili LP fajl u novi FAJL umjesto na\n"
    "              standardni izlaz; postojeci fajl se ne prepisuje\n"
    "  --help      ispisuje ovu pomoc\n"
    "  --version   ispisuje verziju programa\n"
    "\n"
    "Izlazni kod: 0 optimalno rjesenje; 1 racunanje prekinuto porukom o zadatku,\n"
    "granicom broja iteracija ili greskom, ili izlaz nije moguce zapisati; 2 argumenti\n"
    "ili fajl nisu ispravni; 3 zadatak nema dopustivo rjesenje (vjestacka promjenljiva\n"
    "iznad 0, ili tabela se rjesava samo preko zabranjene rute M); 4 funkcija cilja\n"
    "je neogranicena; 5 nema dopustivog rjesenja ili je funkcija cilja neogranicena.\n"
    "Dvofazna metoda razlikuje 3 i 4 gdje M-metoda kaze 5; dualna simpleks metoda\n"
    "koja ne moze poceti (pocetna baza nije dualno dopustiva) zavrsava s 1.\n";

// Where the value of an option that takes one goes; null for any other.
std::optional<std::string_view>* ValueSlot(CliOptions& o, std::string_view option) {
  // The pointer leads into `o`, which must stay in place until the value arrives. --change and
  // --add share this path, but their slots hold a value only until TakeChange moves it into the
  // list.
  if (option == "-o") return &o.output;
  if (option == "--import") return &o.import_file;
  if (option == "--method") return &o.method_name;
  if (option == "--change") return &o.change;
  if (option == "--add") return &o.added;
  if (option == "--transport") return &o.transport_file;
  if (option == "--assignment") return &o.assignment_file;
  return nullptr;
}

// The value of --change or --add just read, into the list of changes;
// false after saying why it is no change.
bool TakeChange(CliOptions& o, std::string_view arg, std::ostream& err) {
  // Just one of the two slots is set here: the caller comes after every value of these options,
  // and both are emptied below.
  std::optional<TaskChange> change =
      o.added ? ConstraintChange(std::string(*o.added)) : ReadNumberChange(*o.change);
  // A slot left set would make the value of a later option count as a change too: in `--change
  // b1=5 --write-lp -o x.lp`, the value x.lp would bring the parser back here.
  o.change.reset();
  o.added.reset();
  if (!change) {
    err << "simpleks-cli: izmjena '" << arg << "' nije oblika bI=BROJ ili cJ=BROJ\n" << kUsage;
    return false;
  }
  o.changes.push_back(std::move(*change));
  return true;
}

// The method named, and what does not go with another method or with a
// change; false after saying why.
bool MethodOptionsFit(CliOptions& o, std::ostream& err) {
  // The test is on the option being given, not on the method it names, so even `--method big-m` is
  // refused beside a change.
  if (!o.changes.empty() && (o.method_name || o.sensitivity)) {
    err << "simpleks-cli: --change i --add ne idu uz --method ni --sensitivity\n" << kUsage;
    return false;
  }
  // Without a name, o.method keeps the value it started with.
  if (!o.method_name) return true;
  const std::optional<Method> method = MethodOfOption(*o.method_name);
  if (!method) {
    err << "simpleks-cli: nepoznata metoda '" << *o.method_name
        << "' (big-m, two-phase ili dual-simplex)\n"
        << kUsage;
    return false;
  }
  o.method = *method;
  // `--method big-m --sensitivity` passes, while `--method two-phase --sensitivity` is refused.
  if (o.method != Method::BigM && o.sensitivity) {
    err << "simpleks-cli: --sensitivity analizira rezultat M-metode i ne ide uz --method "
        << *o.method_name << "\n"
        << kUsage;
    return false;
  }
  return true;
}

// A table task's options: one of --transport and --assignment, with no
// option of the simplex method; --method there names the initial solution,
// and goes with --transport only. False after saying why.
bool TableOptionsFit(const CliOptions& o, std::ostream& err) {
  // A positional argument counts as well, even a lone "-": the table's file is the value of
  // --transport or --assignment, never o.file.
  const bool simplex_only = o.explain || o.sensitivity || o.exact || o.write_lp || o.import_file ||
                            o.output || o.file || !o.changes.empty();
  if ((o.transport_file && o.assignment_file) || simplex_only ||
      (o.method_name && !o.transport_file)) {
    err << "simpleks-cli: --transport i --assignment idu samo uz --max, --min i --steps, a "
           "--method samo uz --transport\n"
        << kUsage;
    return false;
  }
  // RunCli dereferences the result of the same lookup without testing it, so an unknown name must
  // be stopped here. The test above has already made sure that a name comes with --transport.
  if (o.method_name && !InitialMethodOf(*o.method_name)) {
    err << "simpleks-cli: nepoznata metoda '" << *o.method_name
        << "' (sjeverozapadni, najmanji ili vogel)\n";
    return false;
  }
  return true;
}

// The options taken together: each value given, -o with what it writes, one
// file, and the options of the task's kind.
std::variant<CliOptions, int> CheckCombination(CliOptions& o, bool value_missing,
                                               std::ostream& err) {
  // An option at the very end of the line leaves its slot empty, as if it had not been given; only
  // `value_missing` tells the two apart.
  if (value_missing || (o.output && !o.write_lp && !o.import_file)) {
    err << "simpleks-cli: --import, --transport, --assignment i -o traze ime fajla, --method "
           "ime metode; -o ide uz --import ili --write-lp\n"
        << kUsage;
    return kExitUsage;
  }
  if (o.import_file && o.file) {
    err << "simpleks-cli: zadaje se najvise jedan fajl\n" << kUsage;
    return kExitUsage;
  }
  // The same --method text is looked up among the initial solutions for a table task and among the
  // simplex methods otherwise. Only MethodOptionsFit writes to `o`: it sets o.method, so it must
  // run before `o` is copied into the result.
  const bool fits =
      o.transport_file || o.assignment_file ? TableOptionsFit(o, err) : MethodOptionsFit(o, err);
  if (!fits) return kExitUsage;
  return o;
}

}  // namespace

// The option values are kept as views of the arguments, so the characters behind `args` must
// outlive the CliOptions returned.
std::variant<CliOptions, int> ParseArguments(std::span<const std::string_view> args,
                                             std::ostream& out, std::ostream& err) {
  CliOptions o;
  bool options_done = false;
  std::optional<std::string_view>* option_value = nullptr;
  for (std::string_view arg : args) {
    // A waiting option takes the next argument whatever it looks like: `-o --steps` names a file
    // "--steps" and does not turn the steps on. This test must therefore stay ahead of the others.
    if (option_value) {
      *std::exchange(option_value, nullptr) = arg;
      // Converted as soon as it is read, so that o.changes keeps the order of the command line:
      // `--add 'x1+x2<=5' --change b1=7` puts the constraint first. The slot pointer is already
      // cleared, so the next argument is read as an option or a file again.
      if ((o.change || o.added) && !TakeChange(o, arg, err)) return kExitUsage;
      continue;
    }
    // Answered at its place in the line: `--help --foo` prints the help and ends with 0, but
    // `--foo --help` stops at the unknown option with 2.
    if (!options_done && arg == "--help") {
      out << kUsage;
      return kExitReport;
    }
    if (!options_done && arg == "--version") {
      out << "simpleks-cli " << kVersion << '\n';
      return kExitReport;
    }
    if (!options_done && (arg == "--max" || arg == "--min")) {
      // The last one given wins, so `--max --min` looks for the minimum. `sense_given` lets RunCli
      // tell a chosen direction from the default, and pass one to a table task only when it was
      // chosen.
      o.sense = arg == "--max" ? Sense::Max : Sense::Min;
      o.sense_given = true;
    } else if (!options_done && arg == "--steps") {
      o.steps = true;
    } else if (!options_done && arg == "--explain") {
      o.explain = true;
    } else if (!options_done && arg == "--sensitivity") {
      o.sensitivity = true;
    } else if (!options_done && arg == "--exact") {
      o.exact = true;
    } else if (!options_done && arg == "--write-lp") {
      o.write_lp = true;
    } else if (!options_done && ValueSlot(o, arg)) {
      // A repeated option overwrites its slot, so of `-o a -o b` only b is kept; --change and
      // --add collect instead, their slots being emptied each time.
      option_value = ValueSlot(o, arg);
    } else if (!options_done && arg == "--") {
      // From here on each argument is a file name: `-- --max` reads a file named "--max", and a
      // second "--" would be a name too.
      options_done = true;
    } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
      // The length test lets a lone "-" through to become o.file, where it means standard input.
      err << "simpleks-cli: nepoznata opcija '" << arg << "'\n" << kUsage;
      return kExitUsage;
    } else if (o.file) {
      err << "simpleks-cli: zadaje se najvise jedan fajl\n" << kUsage;
      return kExitUsage;
    } else {
      o.file = arg;
    }
  }

  // A slot still waiting after the last argument means that its option got no value.
  return CheckCombination(o, option_value != nullptr, err);
}

}  // namespace simpleks
