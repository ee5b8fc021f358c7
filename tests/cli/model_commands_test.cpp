#include "cli/model_commands.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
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

// The file's decimals reach the task as written (no 0.30000000000000004),
// and so do the notes of the reader.
TEST_F(ModelCommandsTest, NumbersAndNotesReachTheTaskAsWritten) {
  CliRun run = RunWith({"--import", kModels + "/point_three.mps"}, "");
  ASSERT_EQ(run.status, kExitReport) << run.err;
  EXPECT_NE(run.out.find("\r\n0.1x1+0.2x2+0.3x3<=0.28\r\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\r\nF=0.3x1+0.1x2+0.2x3\r\n"), std::string::npos) << run.out;

  // A convention of the format applied is told on standard error and in the
  // description.
  CliRun negative = RunWith({"--import", kModels + "/negative_upper.mps"}, "");
  const std::string note =
      "linija 12: promjenljiva x ima negativnu gornju granicu (UP) uz donju 0, pa joj je donja "
      "granica minus beskonacno, kako format MPS propisuje";
  EXPECT_NE(negative.err.find("simpleks-cli: " + note + "\n"), std::string::npos) << negative.err;
  EXPECT_NE(negative.out.find("\r\nNapomena: " + note + ".\r\n"), std::string::npos)
      << negative.out;

  CliRun leading = RunWith({"--import", kModels + "/leading_point.lp"}, "");
  EXPECT_NE(leading.out.find("\r\nmemo1\r\n0.5x1<=4\r\n"), std::string::npos) << leading.out;
  EXPECT_NE(leading.out.find("\r\nF=x1+0.03x2\r\n"), std::string::npos) << leading.out;
}

// A name that holds line breaks cannot rewrite the task: every control
// character is written "?", and the task file reads back with the import's
// objective.
TEST_F(ModelCommandsTest, AFileNameStaysInItsDescriptionLine) {
  const std::string name = "x\nedit2\nF=100x1\n.lp";
  WriteBytes(name, ReadBytes(kModels + "/leading_point.lp"));
  CliRun run = RunWith({"--import", name, "-o", "zad3.txt"}, "");
  ASSERT_EQ(run.status, kExitReport) << run.err;
  const std::string task = ReadBytes("zad3.txt");
  EXPECT_NE(task.find("\r\nUvezeno iz x?edit2?F=100x1?.lp.\r\n"), std::string::npos) << task;
  EXPECT_NE(task.find("\r\nedit2\r\nF=x1+0.03x2\r\n"), std::string::npos) << task;
  EXPECT_EQ(task.find("F=100x1\r\n"), std::string::npos);
  CliRun solved = RunWith({"--max", "zad3.txt"}, "");
  EXPECT_EQ(ExtremeValue(solved.out), 11.0) << solved.out;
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

  // The task number comes from the name of the file written, by the store's
  // rule; a name the store would not open as a task gives task 1.
  ASSERT_EQ(RunWith({"--import", kModels + "/free.lp", "-o", "zad12.txt"}, "").status, kExitReport);
  EXPECT_EQ(ReadBytes("zad12.txt").substr(0, 13), "edit1\r\n12\r\nme");
  ASSERT_EQ(RunWith({"--import", kModels + "/free.lp", "-o", "zadabc.txt"}, "").status,
            kExitReport);
  EXPECT_EQ(ReadBytes("zadabc.txt").substr(0, 12), "edit1\r\n1\r\nme");
}

// A refusal of the reader (its reasons are the readers' tests) is a bad
// argument: exit status 2, the file named, nothing written.
TEST_F(ModelCommandsTest, RefusalsNameTheFileAndExitWith2) {
  WriteBytes("broken.mps", "NAME B\nROWS\n N OBJ\nCOLUMNS\n X NOROW 1\nENDATA\n");
  WriteBytes("model.txt", "Maximize\n obj: x\nEnd\n");
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case kCases[] = {
      {"broken.mps", "nije ispravan MPS fajl (linija 5: nepoznato ogranicenje 'NOROW')"},
      {"missing.lp", "fajl nije moguce procitati: No such file or directory"},
      {"model.txt", "nepoznata vrsta fajla (ocekuje se .lp ili .mps)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    CliRun run = RunWith({"--import", c.file, "-o", "zad1.txt"}, "");
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, std::string("simpleks-cli: '") + c.file + "': " + c.reason + "\n");
    EXPECT_FALSE(Exists("zad1.txt"));
  }
  for (std::vector<std::string_view> args : {std::vector<std::string_view>{"--import"},
                                             {"-o", "x.lp", "zad1.txt"},
                                             {"--import", "a.lp", "zad1.txt"},
                                             {"--write-lp", "-o"}})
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

  // The task's numbers as written, not their 32-bit values (15926.164).
  CliRun exact =
      RunWith({"--write-lp", "-"},
              testing::TaskFile("15926.1636x1+0.1x2<=1e-3\r\n.5x1-0.30x2>=2", "F=0.3x1"));
  EXPECT_EQ(exact.status, kExitReport) << exact.err;
  EXPECT_NE(exact.out.find(" F: 0.3 x1\n"), std::string::npos) << exact.out;
  EXPECT_NE(exact.out.find(" R1: 15926.1636 x1 + 0.1 x2 <= 0.001\n"), std::string::npos)
      << exact.out;
  EXPECT_NE(exact.out.find(" R2: 0.5 x1 - 0.3 x2 >= 2\n"), std::string::npos) << exact.out;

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
