#include "cli/model_commands.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "store/store_test_support.h"

namespace simpleks {
namespace {

using testing::CliRun;
using testing::RunWith;

const std::string kModels = SIMPLEKS_MODELS_DIR;
const std::string kExamples = SIMPLEKS_EXAMPLES_DIR;

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

double NumberAfter(const std::string& text, const std::string& marker) {
  std::size_t at = text.find(marker);
  if (at == std::string::npos) return 0.0;
  std::size_t start = text.find_first_not_of(' ', at + marker.size());
  double value = 0.0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

// The extreme value the report prints, as in "maxF(X)=  12.00000".
double ExtremeValue(const std::string& report) { return NumberAfter(report, "F(X)="); }

class ModelCommandsTest : public TempWorkDirTest {};

// Each model is imported, its task solved in the direction the import names,
// and the value, with the offset the import reports, compared with the
// optimum another solver gave (the model file's first line).
TEST_F(ModelCommandsTest, ImportedModelsSolveToTheirOptimum) {
  for (const char* name : {"bounds.lp", "free.lp", "negative_rhs.lp", "constant.lp", "range.mps",
                           "equality.mps"}) {
    SCOPED_TRACE(name);
    const std::string model = kModels + "/" + name;
    const double optimum = NumberAfter(FirstLine(model), "optimum:");
    std::filesystem::remove("zad1.txt");

    CliRun imported = RunWith({"--import", model, "-o", "zad1.txt"}, "");
    ASSERT_EQ(imported.status, kExitReport) << imported.err;
    EXPECT_EQ(imported.out, "");
    const bool min = imported.err.find("model trazi minimum") != std::string::npos;
    const double offset = NumberAfter(imported.err, "ekstremna vrijednost zadatka + ") -
                          NumberAfter(imported.err, "ekstremna vrijednost zadatka - ");

    CliRun solved = RunWith({min ? "--min" : "--max", "zad1.txt"}, "");
    ASSERT_EQ(solved.status, kExitReport) << solved.err << solved.out;
    EXPECT_NEAR(ExtremeValue(solved.out) + offset, optimum, 1e-4 * std::max(1.0, std::abs(optimum)))
        << solved.out;
  }
}

TEST_F(ModelCommandsTest, ImportWritesATaskFileAndItsNotes) {
  CliRun run = RunWith({"--import", kModels + "/constant.lp"}, "");
  EXPECT_EQ(run.status, kExitReport);
  EXPECT_EQ(run.out,
            "edit1\r\n1\r\nmemo1\r\nx1-x2<=5\r\nx1+x2<=5\r\nmemo2\r\n"
            "Uvezeno iz constant.lp.\r\nModel trazi maksimum.\r\np = x1\r\nq = 2 - x2\r\n"
            "Vrijednost funkcije cilja modela = F + 8.\r\nedit2\r\nF=4x1+x2\r\n");
  EXPECT_EQ(run.err,
            "simpleks-cli: konstanta funkcije cilja i pomaknute granice: vrijednost modela je "
            "ekstremna vrijednost zadatka + 8\n");

  // The task number comes from the name of the file written.
  ASSERT_EQ(RunWith({"--import", kModels + "/free.lp", "-o", "zad12.txt"}, "").status, kExitReport);
  EXPECT_EQ(ReadBytes("zad12.txt").substr(0, 13), "edit1\r\n12\r\nme");
}

TEST_F(ModelCommandsTest, RefusalsNameTheReasonAndExitWith2) {
  WriteBytes("integer.lp", "Maximize\n obj: x + y\nSubject To\n c: x + y <= 4\nGenerals\n x\nEnd\n");
  WriteBytes("quadratic.lp", "Minimize\n obj: x + [ x ^ 2 ] / 2\nSubject To\n c: x >= 1\nEnd\n");
  WriteBytes("quadratic.mps",
             "NAME Q\nROWS\n N OBJ\n G C\nCOLUMNS\n X OBJ 1 C 1\nRHS\n RHS C 1\n"
             "QUADOBJ\n X X 2\nENDATA\n");
  WriteBytes("broken.lp", "Maximize\n obj: x +\nSubject To\n c: x <= 4 +\nEnd\n");
  // The library's LP reader knows no two-sided rows; it would read "<=" as a name.
  WriteBytes("two_sided.lp", "Maximize\n obj: x\nSubject To\n r: -2 <= x - y <= 8\nEnd\n");
  WriteBytes("broken.mps", "NAME B\nROWS\n N OBJ\nCOLUMNS\n X NOROW 1\nENDATA\n");
  WriteBytes("model.txt", "Maximize\n obj: x\nEnd\n");
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case kCases[] = {
      {"integer.lp", "model ima cjelobrojne promjenljive (x)"},
      {"quadratic.lp", "model ima kvadratne clanove"},
      {"quadratic.mps", "model ima kvadratne clanove"},
      {"broken.lp", "nije ispravan LP fajl"},
      {"two_sided.lp", "nije ispravan LP fajl (Coin3007W"},
      {"broken.mps", "nije ispravan MPS fajl"},
      {"missing.mps", "fajl nije moguce procitati"},
      {"model.txt", "nepoznata vrsta fajla"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    CliRun run = RunWith({"--import", c.file, "-o", "zad1.txt"}, "");
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find(std::string("simpleks-cli: '") + c.file + "': " + c.reason),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(Exists("zad1.txt"));
  }
  for (std::vector<std::string_view> args :
       {std::vector<std::string_view>{"--import"}, {"-o", "x.lp", "zad1.txt"},
        {"--import", "a.lp", "zad1.txt"}, {"--write-lp", "-o"}})
    EXPECT_EQ(RunWith(args, "").status, kExitUsage);
}

// -o never writes over a file, nor through a link.
TEST_F(ModelCommandsTest, OutputIsANewFileOnly) {
  WriteBytes("zad1.txt", "kept");
  std::filesystem::create_symlink("target.txt", "link.txt");
  for (const char* output : {"zad1.txt", "link.txt"}) {
    CliRun run = RunWith({"--import", kModels + "/bounds.lp", "-o", output}, "");
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, std::string("simpleks-cli: fajl '") + output +
                           "' vec postoji; izaberite drugo ime\n");
  }
  EXPECT_EQ(ReadBytes("zad1.txt"), "kept");
  EXPECT_FALSE(Exists("target.txt"));

  // A file that cannot be written is output that cannot be written.
  CliRun unwritable = RunWith({"--import", kModels + "/bounds.lp", "-o", "no-folder/zad2.txt"}, "");
  EXPECT_EQ(unwritable.status, kExitStopped);
  EXPECT_EQ(unwritable.err,
            "simpleks-cli: fajl 'no-folder/zad2.txt' nije moguce zapisati (No such file or "
            "directory)\n");
}

TEST_F(ModelCommandsTest, WriteLpGivesTheTaskAsTheSolverReadsIt) {
  CliRun run = RunWith({"--min", "--write-lp", "-"},
                       testing::TaskFile("x1+2.5x2>=4\r\n-x1+x3<=0.1\r\n3x2+x3=6", "F=2x1-x3"));
  EXPECT_EQ(run.status, kExitReport);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "\\ Simpleks, zadatak 7\n"
            "Minimize\n"
            " F: 2 x1 - x3\n"
            "Subject To\n"
            " R1: x1 + 2.5 x2 >= 4\n"
            " R2: -x1 + x3 <= 0.1\n"
            " R3: 3 x2 + x3 = 6\n"
            "Bounds\n"
            " x1 >= 0\n"
            " x2 >= 0\n"
            " x3 >= 0\n"
            "End\n");

  CliRun refused = RunWith({"--write-lp"}, testing::TaskFile("x1 <=1", "F=x1"));
  EXPECT_EQ(refused.status, kExitStopped);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "Nemoguce formiranje modela LP.\nGreska u nejednacini!\n");
}

// A task written as an LP file and imported back solves to the same value.
TEST_F(ModelCommandsTest, WrittenLpFilesImportBackToTheSameOptimum) {
  struct Case {
    const char* task;
    const char* sense;
  };
  const Case kCases[] = {{"zad1.txt", "--max"}, {"zad2.txt", "--min"}, {"zad3.txt", "--max"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.task);
    const std::string task = kExamples + "/" + c.task;
    std::filesystem::remove("model.lp");
    std::filesystem::remove("zad9.txt");
    ASSERT_EQ(RunWith({c.sense, "--write-lp", "-o", "model.lp", task}, "").status, kExitReport);
    ASSERT_EQ(RunWith({"--import", "model.lp", "-o", "zad9.txt"}, "").status, kExitReport);
    CliRun direct = RunWith({c.sense, task}, "");
    CliRun round_trip = RunWith({c.sense, "zad9.txt"}, "");
    ASSERT_EQ(direct.status, kExitReport);
    ASSERT_EQ(round_trip.status, kExitReport) << round_trip.err;
    EXPECT_NEAR(ExtremeValue(round_trip.out), ExtremeValue(direct.out), 1e-4) << round_trip.out;
  }
}

}  // namespace
}  // namespace simpleks
