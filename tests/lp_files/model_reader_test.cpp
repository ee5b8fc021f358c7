// The LP and MPS readers on whole files: every model of models/ with the
// optimum glpsol gives (or the reading its first line documents) or its
// refusal, hostile texts, damaged archives, and files that cannot be read.
#include "lp_files/model_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/command_boundary.h"
#include "base/text_box.h"
#include "lp_files/model_files.h"
#include "solver/memory_window.h"
#include "solver/solve_command.h"

namespace simpleks {
namespace {

namespace fs = std::filesystem;

// The build has to define this macro as a string, or the file does not compile. Table entries are
// bare file names, joined to it with a slash.
const std::string kModels = SIMPLEKS_MODELS_DIR;

// A file that cannot be opened gives an empty line, so the caller's search for "optimum: " fails
// as a plain test failure.
std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// The stream is a temporary, flushed and closed at the end of the statement, so the file is
// complete on disk before the next step uses it. Binary mode keeps the bytes as given, and an
// existing file is emptied first.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What importing a model file gives: the refusal, or the model's optimum
// (the task solved in the model's direction, plus the offset the import
// reports) with the solver's messages and the reader's notes.
struct Outcome {
  // Empty means the import was accepted. When it is set, the other fields keep their defaults,
  // because nothing was solved.
  std::string refusal;
  // Stays 0.0 when the report holds no result, so a solve that stopped looks like an optimum of 0
  // here. The tests tell the two apart by the messages.
  double optimum = 0.0;
  std::vector<std::string> messages;
  std::vector<std::string> notes;
};

// Runs the whole path from file to number: import, a window filled with the task's texts, the
// solve command, then the value parsed back out of the printed report. Nothing is taken from the
// solver's internals, so a change to the wording of the report breaks this function.
Outcome ImportAndSolve(const std::string& path) {
  Outcome outcome;
  std::variant<ImportedTask, ModelRefusal> imported = ImportModelFile(path);
  if (auto* refusal = std::get_if<ModelRefusal>(&imported)) {
    outcome.refusal = refusal->reason;
    return outcome;
  }
  const ImportedTask& task = std::get<ImportedTask>(imported);
  outcome.notes = task.reader_notes;
  // The converted objective begins with "F=" for a minimum as well as a maximum, so the direction
  // has to be handed over beside the text. Without it a minimum model would be solved the wrong
  // way round.
  MemoryWindow window(task.fields.task_number, JoinLines(task.fields.constraints),
                      task.fields.objective, task.sense);
  // The solve goes through RunCommand, and what went wrong is then looked for among the window's
  // messages. The row for huge_coefficient.lp depends on this: its overflow has to arrive as a
  // message and not end the test.
  RunCommand(window, [&] { RunSolveCommand(window, {}); });
  // The exact method's note that it replaced a 32-bit result is no fault.
  for (const auto& [kind, text] : window.Messages())
    if (text != kExactResultNote) outcome.messages.push_back(text);
  const std::string report = window.Text(Field::Edit4);
  const std::size_t at = report.find("F(X)=");
  // No result line means the solve stopped early. The messages gathered so far go back with the
  // default optimum.
  if (at == std::string::npos) return outcome;
  // The 5 is the length of "F(X)=". Blanks after it are skipped by hand because from_chars, unlike
  // strtod, does not accept leading white space.
  const std::size_t start = report.find_first_not_of(' ', at + 5);
  // Parsing ends at the first character that cannot belong to the number, so the rest of the
  // report does not matter.
  std::from_chars(report.data() + start, report.data() + report.size(), outcome.optimum);
  // The task's own optimum lacks the objective's constant and whatever shifted bounds contribute.
  // A column with cost 3 and lower bound 2 becomes x1 + 2, so 3 * 2 = 6 has to be added back to
  // get the model's value.
  outcome.optimum += std::stod(task.value_offset.Text());
  return outcome;
}

// Each text ends with a newline, so no texts at all give "" while a single empty message gives
// "\n". A comparison with "" therefore proves that nothing was shown.
std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text + "\n";
  return joined;
}

// Every model of models/: the optimum glpsol gives on it (or, where the
// format's rules or the program's documented reading differ from glpsol's,
// what they make it, as the file's first line says), or why it is refused.
// A note the reader must give is named beside the optimum; a solve that
// must stop is named by its message.
TEST(ModelReaderTest, ModelFilesGiveTheirOptimumOrANamedRefusal) {
  // The text in `expected` picks the check: "stop" for a solve that must end with a message, a
  // number for an optimum, and everything else for a refusal.
  struct Case {
    const char* file;
    const char* expected;   // the optimum, or the refusal's reason
    const char* note = "";  // a part of a reader's note, or of the solver's message
  };
  // The order of the rows is free, but each file of the folder needs one row, because the count at
  // the end compares the two. A refusal is written out in full, line number included, so adding a
  // line near the top of such a model changes its row here too.
  const Case kCases[] = {
      {"bounds.lp", "24"},
      {"free.lp", "0.6666666667"},
      {"negative_rhs.lp", "22"},
      {"constant.lp", "28"},
      {"range.mps", "12"},
      {"equality.mps", "54"},
      {"long_name.mps", "-7"},
      {"long_name.lp", "6"},
      {"long_comment.lp", "10"},
      {"leading_point.lp", "11"},
      {"objsense_max.mps", "12"},
      {"objsense_max.mps.gz", "12"},
      {"objsense_lower.mps", "12"},
      {"free_bounds.mps", "-11.5"},
      {"point_three.mps", "0.01"},
      {"bracket.lp.gz", "9"},
      {"lp_forms.lp", "23.5"},
      {"ranges.mps", "4"},
      {"negative_upper.mps", "-10", "negativnu gornju granicu (UP)"},
      {"big_numbers.lp", "3"},
      {"big_rhs.mps", "-9"},
      {"inf_rhs.lp", "6.5",
       "linija 6: ogranicenje c1 ima beskonacnu desnu stranu i uvijek vazi, pa je izostavljeno"},
      {"infinite_bounds.mps", "-4", "linija 15: granice od 1e30 i vece u BOUNDS znace beskonacno"},
      {"bom.lp", "11"},
      {"bom.mps", "-4"},
      {"blank_names.mps", "-9"},
      {"huge_coefficient.lp", "stop", "Prekoracenje opsega"},
      {"split_columns.mps",
       "nije ispravan MPS fajl (linija 10: promjenljiva 'x' se javlja u dva odvojena bloka)"},
      {"duplicate_row.mps",
       "nije ispravan MPS fajl (linija 6: ogranicenje 'c1' se javlja drugi put)"},
      {"duplicate_entry.mps",
       "nije ispravan MPS fajl (linija 8: promjenljiva 'x' drugi put u ogranicenju 'c1')"},
      {"kinds.lp",
       "model ima cjelobrojne promjenljive (x, y), a simpleks metoda rjesava samo zadatke s "
       "realnim promjenljivim (linija 9)"},
      {"binary.lp",
       "model ima binarne promjenljive (a, b), a simpleks metoda rjesava samo "
       "zadatke s realnim promjenljivim (linija 7)"},
      {"kinds.mps",
       "model ima cjelobrojne promjenljive (n, k), a simpleks metoda rjesava samo "
       "zadatke s realnim promjenljivim (linija 8)"},
      {"semi.mps",
       "model ima poluneprekidne promjenljive (s), a simpleks metoda rjesava samo "
       "zadatke s realnim promjenljivim (linija 11)"},
      {"quadratic.lp",
       "model ima kvadratne clanove, a zadatak moze imati samo linearne (linija 3)"},
      {"sos.lp", "model ima SOS skupove (linija 6)"},
      {"not_a_model.lp",
       "nije ispravan LP fajl (linija 1: ocekuje se Maximize ili Minimize, a stoji 'edit1')"},
      {"never_holds.lp",
       "nije ispravan LP fajl (linija 6: ogranicenje 'c2' nikad ne moze vaziti (>= inf))"},
      {"infinite_bound.lp",
       "nije ispravan LP fajl (linija 8: promjenljiva 'x' ne moze biti >= inf)"},
      {"end_term.lp",
       "nije ispravan LP fajl (linija 6: kljucna rijec 'end' ne moze zapoceti odjeljak ni biti "
       "ime promjenljive, a iza nje stoji '+')"},
      {"st_term.lp",
       "nije ispravan LP fajl (linija 6: kljucna rijec 'st' ne moze zapoceti odjeljak ni biti "
       "ime promjenljive, a iza nje stoji '+')"},
      {"after_end.lp",
       "nije ispravan LP fajl (linija 7: iza End ne smije biti nista, a stoji 'c2')"},
      {"second_rhs.mps",
       "nije ispravan MPS fajl (linija 14: drugi skup desnih strana 'RHS2' (prvi je 'RHS1'); "
       "cita se samo jedan skup)"},
      {"second_bounds.mps",
       "nije ispravan MPS fajl (linija 16: drugi skup granica 'B2' (prvi je 'B1'); cita se "
       "samo jedan skup)"},
      {"infinite_fixed.mps",
       "nije ispravan MPS fajl (linija 15: promjenljiva 'x' ne moze biti = inf (FX "
       "1000000000000000000000000000000))"},
      {"mixed_form.mps",
       "nije ispravan MPS fajl (linija 9: po kolonama fiksnog oblika linija znaci drugo nego "
       "po rijecima, a fajl se cita u slobodnom obliku jer ga druge linije ne drze)"},
      {"up_no_value.mps",
       "nije ispravan MPS fajl (linija 15: granica UP promjenljive 'x' nema broj)"},
      {"fr_value.mps",
       "nije ispravan MPS fajl (linija 15: granica FR nema broj, a iza promjenljive 'x' stoji "
       "'5')"},
      {"truncated.lp.gz", "fajl je ostecen ili nepotpun"},
      {"head.lp.gz", "fajl je ostecen ili nepotpun"},
  };
  // Goes up only after the file is known to exist. Equality with the number of files at the end
  // then means that each file has its row, provided no file is listed twice.
  std::size_t listed = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    const std::string model = kModels + "/" + c.file;
    // Without this a misspelt name would come back as an ordinary refusal, and the failure would
    // point at the reader instead of the table. It ends the whole test, so later rows are not
    // tried.
    ASSERT_TRUE(fs::exists(model));
    ++listed;
    const Outcome outcome = ImportAndSolve(model);
    double optimum = 0.0;
    // A row counts as numeric only if from_chars consumes its text up to this point. "24" is used
    // up completely, while "nije ispravan LP fajl" stops at its first letter and falls through to
    // the refusal check.
    const char* end = c.expected + std::strlen(c.expected);
    // Has to be tested before the last branch, since "stop" is not a number and would otherwise be
    // compared with the refusal's text.
    if (std::string_view(c.expected) == "stop") {
      // The file itself must import without trouble; only the solve may fail.
      ASSERT_EQ(outcome.refusal, "");
      EXPECT_NE(Joined(outcome.messages).find(c.note), std::string::npos)
          << Joined(outcome.messages);
    } else if (std::from_chars(c.expected, end, optimum).ptr == end) {
      ASSERT_EQ(outcome.refusal, "");
      EXPECT_EQ(Joined(outcome.messages), "");
      // The tolerance is relative for large values and absolute below 1: 54 may be off by 0.0054,
      // while 0.01 may be off by 0.0001.
      EXPECT_NEAR(outcome.optimum, optimum, 1e-4 * std::max(1.0, std::abs(optimum)));
      // A row without a note has "" here, which is found at position 0 of any text, so it passes
      // whatever notes the reader gave.
      EXPECT_NE(Joined(outcome.notes).find(c.note), std::string::npos) << Joined(outcome.notes);
      // The first line of a compressed file is not readable text, so only plain models can
      // document their optimum there.
      if (!model.ends_with(".gz")) {
        // Compared as text and not as a number, so the table must use the digits of the file's
        // first line, such as 0.6666666667.
        EXPECT_NE(FirstLine(model).find(std::string("optimum: ") + c.expected), std::string::npos);
      }
    } else {
      EXPECT_EQ(outcome.refusal, c.expected);
    }
  }
  // No model in the folder is left out of the table.
  std::size_t files = 0;
  // Adds 1 for a regular file and 0 for anything else. Subfolders are neither entered nor counted.
  for (const auto& entry : fs::directory_iterator(kModels)) files += entry.is_regular_file();
  EXPECT_EQ(listed, files);
}

// Reads text directly, with no file, no conversion to a task and no solve. The format is passed in
// because there is no file name to tell it from. An accepted text gives "", which no row expects,
// so wrongly accepting one fails the test.
std::string TextRefusal(const std::string& text, ModelFormat format) {
  std::variant<LinearModel, ModelRefusal> read = ReadModelText(text, format);
  return std::holds_alternative<ModelRefusal>(read) ? std::get<ModelRefusal>(read).reason : "";
}

// Short texts, each refused with what is wrong and where; none is read
// another way than it is written.
TEST(ModelReaderTest, HostileTextsAreRefusedWithTheirLine) {
  const ModelFormat lp = ModelFormat::Lp;
  const ModelFormat mps = ModelFormat::Mps;
  const std::string kLpHead = "Maximize\n obj: x + y\nSubject To\n c1: x + y <= 4\n";
  const std::string kMpsHead =
      "NAME T\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1 c1 1\nRHS\n RHS c1 4\n";
  struct Case {
    std::string text;
    ModelFormat format;
    const char* reason;
  };
  const Case kCases[] = {
      {kLpHead + " c2: x <= -inf\nEnd\n", lp,
       "nije ispravan LP fajl (linija 5: ogranicenje 'c2' nikad ne moze vaziti (<= -inf))"},
      {kLpHead + " c2: x = inf\nEnd\n", lp,
       "nije ispravan LP fajl (linija 5: ogranicenje 'c2' nikad ne moze vaziti (= inf))"},
      {kLpHead + " c2: inf <= x <= 3\nEnd\n", lp,
       "nije ispravan LP fajl (linija 5: ogranicenje 'c2' nikad ne moze vaziti (>= inf))"},
      {kLpHead + "Bounds\n x <= -inf\nEnd\n", lp,
       "nije ispravan LP fajl (linija 6: promjenljiva 'x' ne moze biti <= -inf)"},
      {kLpHead + "Bounds\n x = inf\nEnd\n", lp,
       "nije ispravan LP fajl (linija 6: promjenljiva 'x' ne moze biti = inf)"},
      {kLpHead + "Bounds\n y = -inf\nEnd\n", lp,
       "nije ispravan LP fajl (linija 6: promjenljiva 'y' ne moze biti = -inf)"},
      {kLpHead + " c2: 2 x + inf <= 3\nEnd\n", lp,
       "nije ispravan LP fajl (linija 5: beskonacnost 'inf' moze biti samo desna strana ili "
       "granica)"},
      {kLpHead + "bounds <= 3\nEnd\n", lp,
       "nije ispravan LP fajl (linija 5: kljucna rijec 'bounds' ne moze zapoceti odjeljak ni "
       "biti ime promjenljive, a iza nje stoji '<=')"},
      {kLpHead + "End x\n", lp,
       "nije ispravan LP fajl (linija 5: iza End ne smije biti nista, a stoji 'x')"},
      {"End\n\\ more\n+\n", lp,
       "nije ispravan LP fajl (linija 3: iza End ne smije biti nista, a stoji '+')"},
      {"\n\\ nothing but a comment\n", lp,
       "nije ispravan LP fajl (linija 2: ocekuje se Maximize ili Minimize, a stoji kraj fajla)"},
      {"", lp, "fajl je prazan"},
      {"\xEF\xBB\xBF", mps, "fajl je prazan"},
      {kMpsHead + "RANGES\n R1 c1 2\n R2 c1 3\nENDATA\n", mps,
       "nije ispravan MPS fajl (linija 11: drugi skup raspona 'R2' (prvi je 'R1'); cita se samo "
       "jedan skup)"},
      {kMpsHead + "BOUNDS\n LO BND x 1e30\nENDATA\n", mps,
       "nije ispravan MPS fajl (linija 10: promjenljiva 'x' ne moze biti >= inf (LO "
       "1000000000000000000000000000000))"},
      {kMpsHead + "BOUNDS\n UP BND x -2e31\nENDATA\n", mps,
       "nije ispravan MPS fajl (linija 10: promjenljiva 'x' ne moze biti <= -inf (UP "
       "-20000000000000000000000000000000))"},
      {kMpsHead + "BOUNDS\n UP\nENDATA\n", mps,
       "nije ispravan MPS fajl (linija 10: ocekuje se tip granice, skup, promjenljiva i broj)"},
      {"NAME T\nROWS\n N\nENDATA\n", mps,
       "nije ispravan MPS fajl (linija 3: ocekuje se tip i ime ogranicenja)"},
      {"NAME Q\nROWS\n N OBJ\n G C\nCOLUMNS\n X OBJ 1 C 1\nRHS\n RHS C 1\nQUADOBJ\n X X 2\n"
       "ENDATA\n",
       mps, "model ima kvadratne clanove, a zadatak moze imati samo linearne (linija 9)"},
      {"Maximize\n obj: x +\nSubject To\n c: x <= 4 +\nEnd\n", lp,
       "nije ispravan LP fajl (linija 3: ocekuje se broj ili ime promjenljive, a stoji "
       "'Subject')"},
      {kLpHead + "Bounds\n x <= 2\nSubject To\n c2: y <= 1\nEnd\n", lp,
       "nije ispravan LP fajl (linija 7: odjeljak je van reda (redom idu Subject To, Bounds, "
       "pa General, Binary i Semi-Continuous, svaki od prva dva jednom))"},
      {kLpHead + "Bounds\n x <= 2\nBounds\n y <= 1\nEnd\n", lp,
       "nije ispravan LP fajl (linija 7: odjeljak je van reda (redom idu Subject To, Bounds, "
       "pa General, Binary i Semi-Continuous, svaki od prva dva jednom))"},
      {kLpHead + "General\n x\nBounds\n x <= 2\nEnd\n", lp,
       "nije ispravan LP fajl (linija 7: odjeljak je van reda (redom idu Subject To, Bounds, "
       "pa General, Binary i Semi-Continuous, svaki od prva dva jednom))"},
      {"Maximize\n obj: x\nSubject To\n r: -2 <= x - y >= 8\nEnd\n", lp,
       "nije ispravan LP fajl (linija 4: obje strane raspona moraju imati istu relaciju <= ili "
       ">=)"},
      {"NAME S\nOBJSENSE\n    MAXIMAL\nROWS\n N OBJ\nENDATA\n", mps,
       "nije ispravan MPS fajl (linija 3: ocekuje se MAX ili MIN, a stoji 'MAXIMAL')"},
      {"NAME S\nROWS\n N OBJ\nCOLUMNS\n X OBJ 1\n", mps,
       "nije ispravan MPS fajl (linija 5: nedostaje ENDATA)"},
      {"Maximize\n obj: x\nSubject To\n c: x <= 4\x01\nEnd\n", lp,
       "nije ispravan LP fajl (linija 4: nedozvoljen kontrolni znak (kod 1))"},
      {"NAME S\nROWS\n N OBJ\nCOLUMNS\n X OBJ 1.2.3\nENDATA\n", mps,
       "nije ispravan MPS fajl (linija 5: neispravan broj '1.2.3')"},
      {"Maximize\n obj: " + std::string(256, 'n') + "\nEnd\n", lp,
       "nije ispravan LP fajl (linija 2: ime duze od 255 znakova)"},
      {"Maximize\n obj: x\nSubject To\n c: x" + std::string(65536, ' ') + "<= 4\nEnd\n", lp,
       "nije ispravan LP fajl (linija 4: linija ima vise od 65536 znakova)"},
  };
  for (const Case& c : kCases) {
    // Cut short because one of the texts is more than 65,000 characters long and would flood the
    // output of a failure.
    SCOPED_TRACE(c.text.substr(0, 200));
    EXPECT_EQ(TextRefusal(c.text, c.format), c.reason);
  }
}

// The refusals of a file as a whole: its name, its size, its kind, and the
// system's reason when it cannot be opened.
TEST(ModelReaderTest, AFileThatCannotBeReadIsRefusedWithTheReason) {
  // The process number keeps test runs that go on at the same time out of each other's folder.
  // Leftovers of an earlier process with the same number are removed before anything is created.
  const fs::path folder = fs::temp_directory_path() / ("model_reader_" + std::to_string(getpid()));
  fs::remove_all(folder);
  // Makes the working folder and, inside it, a directory that bears a model's name, in one call.
  fs::create_directories(folder / "folder.lp");
  const std::string at = folder.string() + "/";
  // Each link names the other, relative to their own folder, so opening either one runs in a
  // circle until the system gives up.
  fs::create_symlink("loop_b.lp", at + "loop_a.lp");
  fs::create_symlink("loop_a.lp", at + "loop_b.lp");
  // Opening a FIFO for reading normally waits for a writer, and there is none here. A reader that
  // opened it like an ordinary file would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((at + "fifo.lp").c_str(), 0600), 0);
  // Too large before reading (a hole, never read), and once decompressed.
  WriteFile(at + "huge.lp", "");
  // 16 << 20 is 16,777,216, so this is one byte over 16 MiB and catches a limit that is off by
  // one.
  fs::resize_file(at + "huge.lp", (16u << 20) + 1);
  // 17,000,000 zero bytes exceed 16,777,216 but shrink to a small archive, so its size on disk
  // gives nothing away and the limit must be applied to the unpacked data. The step needs a shell
  // with head and gzip.
  ASSERT_EQ(std::system(("head -c 17000000 /dev/zero | gzip -c > " + at + "huge.mps.gz").c_str()),
            0);
  // An archive of no bytes must be called empty, not damaged as truncated.lp.gz is.
  WriteFile(at + "empty.lp.gz", "");
  struct Case {
    const char* file;
    const char* reason;
  };
  // The reasons after the colon are the system's own error texts in English. No model.txt is ever
  // created, so its row also shows that the extension is judged before the file is opened.
  const Case kCases[] = {
      {"missing.mps", "fajl nije moguce procitati: No such file or directory"},
      {"missing.mps.gz", "fajl nije moguce procitati: No such file or directory"},
      {"folder.lp", "fajl nije moguce procitati: Is a directory"},
      {"loop_a.lp", "fajl nije moguce procitati: Too many levels of symbolic links"},
      {"fifo.lp", "nije obican fajl"},
      {"huge.lp", "veci je od 16 MiB"},
      {"huge.mps.gz", "veci je od 16 MiB kad se raspakuje"},
      {"empty.lp.gz", "fajl je prazan"},
      {"model.txt", "nepoznata vrsta fajla (ocekuje se .lp ili .mps)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ImportAndSolve(at + c.file).refusal, c.reason);
  }
  fs::remove_all(folder);
}

// The file checked is the file read: a name flipped between a model and a
// FIFO while it is imported never leaves the import waiting for a writer.
// Should one wait, this test opens the FIFO for writing to let it go on,
// and counts it.
TEST(ModelReaderTest, ANameSwappedForAFifoNeverBlocks) {
  const fs::path folder = fs::temp_directory_path() / ("model_swap_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string at = folder.string() + "/";
  // Copies are used so that the links, the models and the FIFO share one folder and the link
  // targets can be bare names. A plain and a compressed model are both needed to cover both ways
  // of reading.
  fs::copy_file(kModels + "/bounds.lp", at + "model.lp");
  fs::copy_file(kModels + "/bracket.lp.gz", at + "model.lp.gz");
  ASSERT_EQ(::mkfifo((at + "fifo").c_str(), 0600), 0);
  // Builds the new link under another name and renames it over the old one. The rename replaces
  // the name in one step, so an import always finds something there. Removing and recreating the
  // link in place would leave moments when the import merely reports a missing file.
  auto flip = [&](const char* target, const std::string& name) {
    const std::string temporary = at + "next_" + name;
    fs::remove(temporary);
    fs::create_symlink(target, temporary);
    fs::rename(temporary, at + name);
  };
  // Both names must exist before the threads start, and both point at models, which matches the
  // flipper's initial `on_fifo` values.
  flip("model.lp", "swap.lp");
  flip("model.lp.gz", "swap.lp.gz");
  std::atomic<bool> stop{false};
  std::thread flipper([&] {
    // A name at random, held for a random while, so that the flips fall at
    // every point of an import.
    std::minstd_rand random(7);
    // Index 1 is the plain name and index 0 the compressed one. Remembering where each points
    // makes every flip a real change of target.
    bool on_fifo[2] = {false, false};
    while (!stop) {
      const int plain = static_cast<int>(random() % 2);
      on_fifo[plain] = !on_fifo[plain];
      flip(on_fifo[plain] ? "fifo"
           : plain        ? "model.lp"
                          : "model.lp.gz",
           plain ? "swap.lp" : "swap.lp.gz");
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 200));
    }
  });
  constexpr int kTries = 300;
  std::atomic<int> done{0};
  std::thread importer([&] {
    for (int i = 0; i < 2 * kTries; ++i) {
      // The result is dropped on purpose: a model and a refusal are both right answers, depending
      // on where the link pointed. Only the return of the call matters. Even turns take the plain
      // name, odd turns the compressed one.
      ImportModelFile(at + (i % 2 == 0 ? "swap.lp" : "swap.lp.gz"));
      ++done;
    }
  });
  int released = 0;
  // Watches the importer from outside. Each round notes the count, sleeps a second and looks
  // again; the loop ends once all 600 imports are done.
  for (int seen = -1; done < 2 * kTries;) {
    seen = done;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (done != seen) continue;
    // With O_NONBLOCK, opening a FIFO for writing fails unless somebody has it open, or is waiting
    // to open it, for reading. Success therefore means a stuck import, which this open also wakes;
    // an import that is merely slow is not counted.
    const int fd = ::open((at + "fifo").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      ++released;
      ::close(fd);
    }
  }
  // Both threads are joined before the check, since destroying a thread that is still joinable
  // ends the program. The importer has already counted its last import by now, so its join does
  // not wait long.
  stop = true;
  flipper.join();
  importer.join();
  EXPECT_EQ(released, 0);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace simpleks
