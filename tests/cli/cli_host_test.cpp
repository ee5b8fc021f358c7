/*
 * Runs the command-line host in memory and compares what it leaves: the exit status, the report on
 * standard output and the messages on standard error. Most tests wrap constraints and an objective
 * into a task file's text with TaskFile and hand it to RunWith as standard input, so a path is
 * needed only where the file itself is tested. The texts are mostly compared whole, so a change of
 * wording or number format in the host shows here. The last tests call the bounded readers behind
 * the input directly, with streams that are too long or that fail.
 */
#include "cli/cli_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "base/version.h"
#include "cli/cli_input.h"

#include "cli_test_support.h"

namespace simpleks {
namespace {

using namespace std::string_literals;

using testing::CliRun;
using testing::RunWith;
using testing::TaskFile;

TEST(CliHostTest, PrintsTheThreeResultFields) {
  // With no option the task is a maximum. x1=4, x2=0 gives F = 3*4 = 12 and leaves 6 - 4 = 2 in
  // the second row, the value of its added variable X4.
  CliRun run = RunWith({}, TaskFile("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2"));
  EXPECT_EQ(run.status, kExitReport);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Prosireni model zadatka LP:\n"
            "x1+x2+X3=4\n"
            "x1+3x2+X4=6\n"
            "Optimalno rjesenje zadatka:\n"
            "Bazne promjenljive su:\n"
            "X1=4.00000\n"
            "X4=2.00000\n"
            "dok su nebazne:\n"
            "X2=0\n"
            "X3=0\n"
            "Ekstremna vrijednost funkcije cilja:\n"
            "maxF(X)=  12.00000\n");
}

TEST(CliHostTest, MinAndStdinDash) {
  // A ">=" row gets two added variables, X3 subtracted and X4 added, so the model has four in all.
  // The cheapest way to reach 2 is x1=2, at a cost of 2.
  CliRun run = RunWith({"--min", "-"}, TaskFile("x1+x2>=2", "F=x1+2x2"));
  EXPECT_EQ(run.status, kExitReport);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Prosireni model zadatka LP:\nx1+x2-X3+X4=2\nOptimalno rjesenje zadatka:\n"
            "Bazne promjenljive su:\nX1=2.00000\ndok su nebazne:\nX2=0\nX3=0\nX4=0\n"
            "Ekstremna vrijednost funkcije cilja:\nminF(X)=   2.00000\n");
}

TEST(CliHostTest, AStoppedRunPrintsTheMessageOnStderrAndTheFieldsAsLeft) {
  // The first row is already extended when the second is refused, so the model field holds it
  // alone. Its added variable is X3, not X2, because x2 of the second row is counted too.
  CliRun run = RunWith({}, TaskFile("x1<=1\r\nx1+x2=-4", "F=x1"));
  EXPECT_EQ(run.status, kExitStopped);
  EXPECT_EQ(run.err, "Desna strana ogranicenja ne smije biti negativna!\nPomnozite jednacinu sa -1.\n");
  EXPECT_EQ(run.out,
            "Prosireni model zadatka LP:\nx1+X3=1\nOptimalno rjesenje zadatka:\n"
            "Ekstremna vrijednost funkcije cilja:\n\n");

  CliRun broken = RunWith({}, TaskFile("x1 <=1", "F=x1"));
  EXPECT_EQ(broken.err, "Nemoguce formiranje modela LP.\nGreska u nejednacini!\n");

  // 1e39 is above the largest 32-bit float, about 3.4e38. The model still prints, since it shows
  // the number as it was written.
  CliRun fault = RunWith({}, TaskFile("x1<=1e39", "F=x1"));
  EXPECT_EQ(fault.status, kExitStopped);
  EXPECT_EQ(fault.err,
            "Prekoracenje opsega: rezultat je veci od najveceg 32-bitnog realnog broja!\n");
  EXPECT_EQ(fault.out,
            "Prosireni model zadatka LP:\nx1+X2=1e39\nOptimalno rjesenje zadatka:\n"
            "Ekstremna vrijednost funkcije cilja:\n\n");
}

TEST(CliHostTest, AnExactResultInPlaceOfAWrongOneKeepsTheExitStatusOfWhatIsShown) {
  // 32-bit rounding reports 0 here; the exact maximum is 16.8.
  CliRun report = RunWith({}, TaskFile("-3x1+2x2+3x3=0\r\n3x3=0\r\nx1+x2<=7", "F=3x1+2x2-3x3"));
  EXPECT_EQ(report.status, kExitReport);
  EXPECT_EQ(report.err,
            "Racunanje s 32-bitnim brojevima dalo je pogresan rezultat zbog zaokruzivanja; "
            "prikazan je tacan rezultat.\n");
  EXPECT_EQ(report.out,
            "Prosireni model zadatka LP:\n-3x1+2x2+3x3+X4=0\n3x3+X5=0\nx1+x2+X6=7\n"
            "Optimalno rjesenje zadatka:\nBazne promjenljive su:\nX3=0.00000\nX1=2.80000\n"
            "X2=4.20000\ndok su nebazne:\nX4=0\nX5=0\nX6=0\n"
            "Ekstremna vrijednost funkcije cilja:\nmaxF(X)=  16.80000\n");

  // A false overflow: the task is unbounded.
  CliRun message =
      RunWith({}, TaskFile("x1=3.3\r\n-77x1+6x2+x3+69x4>=7\r\n3.7x1-9.9x2+6.5x3+3x4<=9.2",
                           "F=-9x1+2.3x2+3.2x3+2.1x4"));
  // Raising x2 alone adds 6 per unit to the ">=" row and takes 9.9 from the "<=" row, so nothing
  // stops it while F gains 2.3 each time. The status is that of the exact answer, not of the
  // overflow.
  EXPECT_EQ(message.status, kExitUnbounded);
  EXPECT_EQ(message.err,
            "Funkcija cilja je neogranicena: optimalno rjesenje ne postoji!\n"
            "Racunanje s 32-bitnim brojevima dalo je pogresan rezultat zbog zaokruzivanja; "
            "prikazan je tacan rezultat.\n");
  EXPECT_EQ(message.out,
            "Prosireni model zadatka LP:\nx1+X5=3.3\n-77x1+6x2+x3+69x4-X6+X7=7\n"
            "3.7x1-9.9x2+6.5x3+3x4+X8=9.2\nOptimalno rjesenje zadatka:\n"
            "Ekstremna vrijednost funkcije cilja:\n\n");
}

// 1e-2000 is 0 as a float, but has more decimal places than the exact
// arithmetic works out: every run says so, the 32-bit run too, whose result
// the exact check cannot confirm. A number thousands of characters long is
// named once, by its ends.
TEST(CliHostTest, ANumberBeyondExactArithmeticIsNamedAndNoResultShown) {
  const std::string task = TaskFile("x1<=1e-2000", "F=x1");
  const std::string kRefusal = "Broj 1e-2000 je prevelik ili premalen za tacno racunanje.\n";
  const std::string kModel = "Prosireni model zadatka LP:\nx1+X2=1e-2000\n";
  const std::string kNoResult = "Optimalno rjesenje zadatka:\nEkstremna vrijednost funkcije cilja:\n\n";

  CliRun exact = RunWith({"--exact"}, task);
  EXPECT_EQ(exact.status, kExitStopped);
  EXPECT_EQ(exact.err, kRefusal);
  EXPECT_EQ(exact.out, kModel + kNoResult);

  CliRun lp = RunWith({"--write-lp"}, task);
  EXPECT_EQ(lp.status, kExitStopped);
  EXPECT_EQ(lp.err, kRefusal);
  // Standard output stays empty, with no part of an LP file, while the --exact run above still
  // prints the model.
  EXPECT_EQ(lp.out, "");

  // The default run gives the same refusal and then a second message, because its own 32-bit
  // result is withheld.
  CliRun float_run = RunWith({}, task);
  EXPECT_EQ(float_run.status, kExitStopped);
  EXPECT_EQ(float_run.err,
            kRefusal + "Rezultat racunanja s 32-bitnim brojevima ne moze se provjeriti, pa nije "
                       "prikazan.\n");
  EXPECT_EQ(float_run.out, kModel + kNoResult);

  for (std::string_view option : {"--exact", "--write-lp"}) {
    SCOPED_TRACE(option);
    CliRun run = RunWith({option}, TaskFile("x1<=0." + std::string(3000, '0') + "1", "F=x1"));
    EXPECT_EQ(run.status, kExitStopped);
    EXPECT_EQ(run.err, "Broj 0.000000000000000000...0000000001 je prevelik ili premalen za "
                       "tacno racunanje.\n");
  }
}

// A line is read as at most 4096 characters: a row that would be longer in
// the extended model is refused with its number, by every run, before
// anything reads it cut (here "<=123456789" would have lost its "89").
TEST(CliHostTest, ARowPastTheLineLimitIsRefusedByEveryRun) {
  const std::string tail = "1x2<=123456789";
  // The zeros bring the row to exactly 4096 characters: 3 for "x1+", 4079 zeros and 14 of tail. As
  // typed it fits; in the extended model "+X4=" takes the place of "<=", which makes it 4098.
  const std::string row = "x1+" + std::string(4096 - 3 - tail.size(), '0') + tail;
  const std::string kRefusal =
      "Ogranicenje u redu 2 je predugo!\nU prosirenom modelu red moze imati najvise 4096 "
      "znakova.\n";
  for (std::vector<std::string_view> args :
       {std::vector<std::string_view>{}, {"--exact"}, {"--write-lp"}, {"--steps", "--explain"}}) {
    // The default run has no arguments, so args[0] may not be read for it.
    SCOPED_TRACE(args.empty() ? "" : args[0]);
    CliRun run = RunWith(args, TaskFile("x1<=5\r\n" + row, "F=x1+x2"));
    EXPECT_EQ(run.status, kExitStopped);
    // Only the beginning is compared, which leaves a run free to print more after the refusal.
    EXPECT_TRUE(run.err.starts_with(kRefusal)) << run.err;
    EXPECT_EQ(run.out.find("12345678"), std::string::npos);
  }
}

TEST(CliHostTest, TheExitStatusTellsHowTheRunEnded) {
  struct Case {
    const char* name;
    const char* constraints;
    const char* objective;
    int status;
  };
  // In the unbounded case x1 and x2 can grow together without breaking x1-x2<=1. In the last case
  // the first two rows contradict each other while x2 has no upper limit, so the status names both
  // outcomes.
  const Case kCases[] = {
      {"optimum", "x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2", kExitReport},
      {"bad_input", "x1 <=1", "F=x1", kExitStopped},
      {"no_feasible_solution", "x1<=1\r\nx1>=2", "F=x1", kExitNoFeasibleSolution},
      {"unbounded", "x1-x2<=1", "F=x1+x2", kExitUnbounded},
      {"infeasible_or_unbounded", "x1>=2\r\nx1<=1\r\nx1-x2<=5", "F=x2", kExitInfeasibleOrUnbounded},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunWith({}, TaskFile(c.constraints, c.objective)).status, c.status);
  }
}

// The report on standard output as for an optimum, and on standard error the
// message that says it is none.
TEST(CliHostTest, AnInfeasibleTaskSaysSoOnStandardError) {
  CliRun run = RunWith({}, TaskFile("x1<=1\r\nx1>=2", "F=x1"));
  EXPECT_EQ(run.status, kExitNoFeasibleSolution);
  // x1 can reach only 1, so the artificial X4 makes up the missing 2 - 1 = 1 in the second row. It
  // counts in F with the penalty M, hence 1.00000-M*1.00000.
  EXPECT_EQ(run.out,
            "Prosireni model zadatka LP:\nx1+X2=1\nx1-X3+X4=2\nOptimalno rjesenje zadatka:\n"
            "Bazne promjenljive su:\nX1=1.00000\nX4=1.00000\ndok su nebazne:\nX2=0\nX3=0\n"
            "Ekstremna vrijednost funkcije cilja:\nmaxF(X)=   1.00000-M*1.00000\n");
  EXPECT_EQ(run.err,
            "Zadatak nema dopustivo rjesenje: vjestacka promjenljiva je ostala u bazi s vrijednoscu "
            "vecom od 0.\n");
}

TEST(CliHostTest, LineBreaksOfAnyKindAndANulByteEndTheFile) {
  // The s suffix builds a std::string that keeps the NUL and the "junk" after it; a plain literal
  // would be cut at the NUL and the test would prove nothing. The breaks mix LF, CR and CR LF.
  CliRun run = RunWith({}, "edit1\n7\rmemo1\nx1<=4\r\nmemo2\nedit2\nF=x1\n\0junk"s);
  EXPECT_EQ(run.status, kExitReport);
  EXPECT_EQ(run.out,
            "Prosireni model zadatka LP:\nx1+X2=4\nOptimalno rjesenje zadatka:\n"
            "Bazne promjenljive su:\nX1=4.00000\ndok su nebazne:\nX2=0\n"
            "Ekstremna vrijednost funkcije cilja:\nmaxF(X)=   4.00000\n");
}

TEST(CliHostTest, UsageAndFileErrorsExitWith2) {
  EXPECT_EQ(RunWith({"--bogus"}, "").status, kExitUsage);
  // Two file names are one too many.
  EXPECT_EQ(RunWith({"a", "b"}, "").status, kExitUsage);
  EXPECT_EQ(RunWith({"/nonexistent/zad1.txt"}, "").status, kExitUsage);
  CliRun not_a_task = RunWith({}, "x1<=4\r\nF=x1\r\n");
  EXPECT_EQ(not_a_task.status, kExitUsage);
  EXPECT_EQ(not_a_task.err,
            "simpleks-cli: 'standardni ulaz' nije fajl zadatka (fale redovi edit1, memo1, memo2, "
            "edit2 ili funkcija cilja)\n");
  // All four headings are there, but no objective follows edit2, and that alone makes it no task
  // file.
  EXPECT_EQ(RunWith({}, "edit1\r\n1\r\nmemo1\r\nx1<=4\r\nmemo2\r\nedit2\r\n").status, kExitUsage);

  CliRun help = RunWith({"--help"}, "");
  EXPECT_EQ(help.status, kExitReport);
  EXPECT_NE(help.out.find("--min"), std::string::npos);
  EXPECT_EQ(RunWith({"--version"}, "").out, std::string("simpleks-cli ") + kVersion + "\n");
}

// The command line reads a task file by the store's bounds, and says which
// field passed one.
TEST(CliHostTest, AFieldOfMoreLinesThanAnyTaskIsRefusedByName) {
  // Puts count empty lines, each a lone LF, between memo2 and edit2, where the description stands.
  // The bound is inclusive: 10000 lines pass and 10001 are refused.
  auto with_description_lines = [](std::size_t count) {
    return "edit1\r\n7\r\nmemo1\r\nx1<=4\r\nmemo2\r\n" + std::string(count, '\n') +
           "edit2\r\nF=x1\r\n";
  };
  EXPECT_EQ(RunWith({}, with_description_lines(10'000)).status, kExitReport);
  CliRun past = RunWith({"-"}, with_description_lines(10'001));
  EXPECT_EQ(past.status, kExitUsage);
  EXPECT_EQ(past.err,
            "simpleks-cli: standardni ulaz nije procitan: ima vise od 10000 linija opisa "
            "zadatka\n");
  EXPECT_EQ(past.out, "");
}

TEST(CliInputTest, ReadsUpToTheLimitAndRefusesMore) {
  using Status = InputRead::Status;
  struct Case {
    std::string bytes;
    Status status;
  };
  // The limit is 4 bytes and inclusive: "abcd" is read and "abcde" is too large.
  const Case kCases[] = {
      {"", Status::kRead},
      {"abcd", Status::kRead},
      {"abcde", Status::kTooLarge},
      {std::string(100'000, 'x'), Status::kTooLarge},  // more than one chunk
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.bytes.size());
    std::istringstream in(c.bytes);
    InputRead read = ReadAtMost(in, 4);
    EXPECT_EQ(read.status, c.status);
    // The bytes are compared only after a full read; what a refused read leaves in them is not
    // laid down here.
    if (c.status == Status::kRead) {
      EXPECT_EQ(read.bytes, c.bytes);
    }
  }
  std::istringstream big(std::string(100'000, 'x'));
  // Input exactly as long as a large limit must come back complete, with its chunks joined.
  EXPECT_EQ(ReadAtMost(big, 100'000).bytes.size(), 100'000u);
}

// A stream whose reads fail, as a file does on a device error.
class FailingBuffer : public std::streambuf {
 protected:
  // The buffer never holds characters, so the first read from it lands here and throws.
  int_type underflow() override { throw std::ios_base::failure("ulaz je pukao"); }
};

TEST(CliInputTest, ReadErrorsAndFoldersAreReportedNotThrown) {
  FailingBuffer buffer;
  std::istream in(&buffer);
  // With badbit in the mask the stream rethrows the buffer's exception, and ReadAtMost has to turn
  // it into a status.
  in.exceptions(std::ios::badbit);
  InputRead read = ReadAtMost(in, kMaxFileBytes);
  EXPECT_EQ(read.status, InputRead::Status::kUnreadable);

  // This stream keeps the default mask, so the same failure only sets badbit and nothing is
  // thrown. The host must notice that too, and not take the input for an empty file.
  std::istream failing(&buffer);
  std::ostringstream out, err;
  const std::string_view args[] = {"-"};
  EXPECT_EQ(RunCli(args, failing, out, err), kExitUsage);
  EXPECT_NE(err.str().find("standardni ulaz nije moguce procitati"), std::string::npos)
      << err.str();

  // A folder is a path that exists but cannot be read as a file. It is tried on the reader and
  // then through the host, which exits as for a bad argument and prints no report.
  const std::string folder = std::filesystem::temp_directory_path().string();
  EXPECT_EQ(ReadFileAtMost(folder, kMaxFileBytes).status, InputRead::Status::kUnreadable);
  CliRun run = RunWith({folder}, "");
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_NE(run.err.find("nije moguce procitati"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace simpleks
