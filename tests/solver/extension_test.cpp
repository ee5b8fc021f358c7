/*
 * Runs ScanConstraints on small models held in memory and checks what it leaves behind: its return
 * value, the solver state, the messages shown and the extended rows written to Memo3. RunScan does
 * the setup that the scan needs, so each test supplies only the constraint text and the sense.
 * Tables of cases cover rows that are extended, rows left alone and rows that stop the scan with a
 * message. The remaining tests fix the bits of the big M cost, the limit of 99 columns, the
 * longest row and a line with two signs.
 */
#include "solver/extension.h"

#include <gtest/gtest.h>

#include "base/text_box.h"
#include "solver/messages.h"
#include "test_support.h"

namespace simpleks {
namespace {

using testing::Bits;
using testing::MessageTexts;

// A magnitude only: the tables write -kM under Max and kM under Min, so an artificial variable's
// cost counts against the objective in both senses.
constexpr float kM = kBigM;

// Holds the window beside the state because the results are split between them: costs, basis and
// column count in the state, messages and Memo3 in the window.
struct Scan {
  SolverState state;
  MemoryWindow window;
  bool went_on = false;
};

Scan RunScan(const std::string& memo1, Sense sense) {
  Scan scan;
  scan.window = MemoryWindow("1", memo1, "F=x1", sense);
  // The row count and the basis must be set before the scan, from the same text. The basis starts
  // with one 0 per row, and a row that is not extended still shows 0 afterwards.
  scan.state.RowCount = scan.window.LineCount(Field::Memo1);
  scan.state.Basis.assign(scan.state.RowCount, 0);
  scan.went_on = ScanConstraints(scan.state, scan.window);
  return scan;
}

// Comparing bits is stricter than comparing floats: 0.0 and -0.0 are equal as floats but differ
// here, so a slack cost of -0.0 would fail.
std::vector<std::uint32_t> BitsOf(const std::vector<float>& values) {
  std::vector<std::uint32_t> bits;
  for (float v : values) bits.push_back(Bits(v));
  return bits;
}

TEST(ExtensionTest, ExtendsEveryWellFormedLine) {
  struct Case {
    const char* name;
    const char* memo1;
    Sense sense;
    std::vector<std::string> memo3;
    // One cost per added column, in column order: 0 for a slack or surplus variable, plus or minus
    // kM for an artificial one.
    std::vector<float> extra_costs;
    // Zero-based column of the last variable added to each row, so X3 appears as 2.
    std::vector<int> basis;
    int column_count;
  };
  // In worked_example the two typed variables are followed by X3 for "<=", -X4+X5 for ">=" and X6
  // for "=". That gives costs 0, 0, -kM, -kM, basis columns 2, 4, 5 and six columns in all.
  const Case kCases[] = {
      {"less_equal", "2x1+3x2<=12", Sense::Max, {"2x1+3x2+X3=12"}, {0}, {2}, 3},
      {"mirrored_less", "x1=<4", Sense::Max, {"x1+X2=4"}, {0}, {1}, 2},
      {"mirrored_greater", "x1=>4", Sense::Max, {"x1-X2+X3=4"}, {0, -kM}, {2}, 3},
      {"greater_min", "x1+x2>=4", Sense::Min, {"x1+x2-X3+X4=4"}, {0, kM}, {3}, 4},
      {"negative_rhs_kept",
       "x1+x2<=-4\r\nx1+x2>=-4",
       Sense::Max,
       {"x1+x2+X3=-4", "x1+x2-X4+X5=-4"},
       {0, 0, -kM},
       {2, 4},
       5},
      {"two_digit_index", "x1+x10<=5", Sense::Max, {"x1+x10+X11=5"}, {0}, {10}, 11},
      {"capital_letters_kept", "X1+x2<=4", Sense::Max, {"X1+x2+X3=4"}, {0}, {2}, 3},
      {"worked_example",
       "x1+x2<=4\r\nx1+3x2>=6\r\n2x1+x2=5",
       Sense::Max,
       {"x1+x2+X3=4", "x1+3x2-X4+X5=6", "2x1+x2+X6=5"},
       {0, 0, -kM, -kM},
       {2, 4, 5},
       6},
      {"count_from_any_line",
       "x1+x2<=4\r\nx1+x3=2",
       Sense::Max,
       {"x1+x2+X4=4", "x1+x3+X5=2"},
       {0, -kM},
       {3, 4},
       5},
      {"last_before_sign_counts",
       "x1+x3<=4\r\nx2<=1",
       Sense::Max,
       {"x1+x3+X4=4", "x2+X5=1"},
       {0, 0},
       {3, 4},
       5},
      // An "=" followed by anything but a digit is no relation: the line is
      // not extended. Only a negative number after "=-" is refused here.
      {"equal_equal_not_extended", "x1+x2==4", Sense::Max, {}, {}, {0}, 2},
      {"equal_minus_zero_not_extended", "x1+x2=-0", Sense::Max, {}, {}, {0}, 2},
      {"equal_minus_variable_not_extended", "x1+x2=-x1", Sense::Max, {}, {}, {0}, 2},
      {"short_line_not_scanned", "x1=", Sense::Max, {}, {}, {0}, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Scan scan = RunScan(c.memo1, c.sense);
    EXPECT_TRUE(scan.went_on);
    EXPECT_EQ(MessageTexts(scan.window), std::vector<std::string>{});
    EXPECT_EQ(scan.window.Lines(Field::Memo3), c.memo3);
    EXPECT_EQ(BitsOf(scan.state.ExtraCosts), BitsOf(c.extra_costs));
    EXPECT_EQ(std::vector<int>(scan.state.Basis.begin(), scan.state.Basis.end()), c.basis);
    EXPECT_EQ(scan.state.ColumnCount, c.column_count);
  }
}

TEST(ExtensionTest, ArtificialCostHasTheBigMBitsForTheSense) {
  Scan max = RunScan("x1=5", Sense::Max);
  Scan min = RunScan("x1=5", Sense::Min);
  // The "=" row adds just one column, so index 0 is the artificial cost. The two patterns differ
  // only in the top bit, the sign.
  EXPECT_EQ(Bits(max.state.ExtraCosts.at(0)), 0xDC16FD86u);
  EXPECT_EQ(Bits(min.state.ExtraCosts.at(0)), 0x5C16FD86u);
}

TEST(ExtensionTest, RefusesMalformedConstraints) {
  struct Case {
    const char* name;
    const char* memo1;
    const char* message;
    std::vector<std::string> memo3;
  };
  // The expected Memo3 shows when a row was refused. Faults found while counting variables leave
  // it empty even if row 1 is good; faults met later, while a row itself is scanned, keep the rows
  // already extended.
  const Case kCases[] = {
      {"index_zero", "x0+x1<=4", msg::kBadInequality, {}},
      {"three_digit_index", "x100<=4", msg::kBadInequality, {}},
      {"blank_after_index", "x1 <=4", msg::kBadInequality, {}},
      {"point_after_index", "x1.5<=4", msg::kBadInequality, {}},
      {"letter_after_letter", "x1x2<=4", msg::kBadInequality, {}},
      {"bad_second_line_after_first_extended",
       "x1<=4\r\nx1 +x2<=3",
       msg::kBadInequality,
       {"x1+X3=4"}},
      // The count reads every line when row 0's first variable is met.
      {"second_line_without_sign", "x1+x2<=4\r\nx1+x2", msg::kMissingRelation, {}},
      {"lone_less_than", "x1+x2<=4\r\nx1+x2<5", msg::kMissingRelation, {}},
      {"letter_without_index", "x1+x2<=4\r\nx1+x<=3", msg::kBadMaxColumn, {}},
      {"constant_after_last_variable", "x1+x2<=4\r\n2x1+3<=12", msg::kBadMaxColumn, {}},
      {"no_variable_before_sign", "x1<=4\r\n5<=3", msg::kBadMaxColumn, {}},
      {"line_begins_with_sign", "x1<=4\r\n<=3", msg::kBadMaxColumn, {}},
      {"highest_index_not_last", "x3+x1<=4", msg::kVariableOrder, {}},
      {"higher_index_in_later_row", "x1+x2<=4\r\nx3+x2<=1", msg::kVariableOrder, {"x1+x2+X3=4"}},
      {"equation_with_negative_rhs",
       "x1+x2<=4\r\nx1-x2=-1",
       msg::kNegativeEquationRhs,
       {"x1+x2+X3=4"}},
      {"equation_with_negative_fraction", "x1=-.5", msg::kNegativeEquationRhs, {}},
      // Below zero, however small a float would make it.
      {"equation_with_tiny_negative_rhs", "x1=-1e-2000", msg::kNegativeEquationRhs, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Scan scan = RunScan(c.memo1, Sense::Max);
    EXPECT_FALSE(scan.went_on);
    EXPECT_EQ(MessageTexts(scan.window), std::vector<std::string>{c.message});
    EXPECT_EQ(scan.window.Lines(Field::Memo3), c.memo3);
  }
}

TEST(ExtensionTest, RefusesAModelOfMoreThan99Columns) {
  // 49 rows of ">=" add 98 columns to x1: 99 in all, the most there can be.
  std::string memo1;
  for (int i = 0; i < 49; ++i) memo1 += "x1>=1\r\n";
  // Dropping the final "\r\n" leaves exactly 49 lines, with no empty one at the end.
  Scan fits = RunScan(memo1.substr(0, memo1.size() - 2), Sense::Max);
  EXPECT_TRUE(fits.went_on);
  EXPECT_EQ(fits.state.ColumnCount, 99);
  EXPECT_EQ(fits.window.Line(Field::Memo3, 48), "x1-X98+X99=1");

  // Here the final "\r\n" stays, so "x1<=1" becomes row 50 and would need column 100.
  Scan too_many = RunScan(memo1 + "x1<=1", Sense::Max);
  EXPECT_FALSE(too_many.went_on);
  EXPECT_EQ(MessageTexts(too_many.window), std::vector<std::string>{msg::kTooManyColumns});
  EXPECT_EQ(too_many.window.LineCount(Field::Memo3), 49);  // the refused row adds no line
}

// A row "x1+0...01x2" with the sign and the right-hand side "1", `length`
// characters in all.
std::string RowOfLength(std::size_t length, const std::string& sign) {
  // The padding zeros lead the coefficient 1 of x2, so the row's meaning is the same at any
  // length. The length must be at least that of head and tail together, 9 for "<=", or the
  // unsigned subtraction wraps.
  const std::string head = "x1+";
  const std::string tail = "1x2" + sign + "1";
  return head + std::string(length - head.size() - tail.size(), '0') + tail;
}

// Every line is read as at most 4096 characters, so no row may be longer,
// before or after its extension: "<=" grows a row by 2 characters, ">=" by 5
// and "=" by 3 (with column numbers of one digit).
TEST(ExtensionTest, ARowIsExtendedUpToTheLineLimitAndRefusedPastIt) {
  struct Case {
    const char* name;
    std::string memo1;
    // Counted from 1, as in the message text.
    int refused_row;  // 0 when the scan goes on
    int memo3_lines;
  };
  const std::string kSecond = "\r\nx1<=5";
  const Case kCases[] = {
      {"less_equal_at_limit", RowOfLength(4094, "<=") + kSecond, 0, 2},
      {"greater_equal_at_limit", RowOfLength(4091, ">=") + kSecond, 0, 2},
      {"equal_at_limit", RowOfLength(4093, "=") + kSecond, 0, 2},
      {"less_equal_extension_passes", RowOfLength(4095, "<=") + kSecond, 1, 0},
      {"greater_equal_extension_passes", RowOfLength(4092, ">=") + kSecond, 1, 0},
      {"equal_extension_passes", "x1<=5\r\n" + RowOfLength(4094, "="), 2, 1},
      {"typed_row_at_limit_extension_passes", RowOfLength(4096, "<="), 1, 0},
      // Refused before any row is extended: its sign lies past the part of
      // the line that would be read, where the count would miss it.
      {"typed_row_over", "x1<=5\r\n" + RowOfLength(4200, "<="), 2, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Scan scan = RunScan(c.memo1, Sense::Max);
    if (c.refused_row == 0) {
      EXPECT_TRUE(scan.went_on);
      EXPECT_EQ(MessageTexts(scan.window), std::vector<std::string>{});
      // The position of the first line break is the length of the first extended row, which is why
      // the cases that go on need a second row. For "<=", 4094 characters gain "+X3" and lose "<",
      // giving 4096.
      EXPECT_EQ(scan.window.Text(Field::Memo3).find("\r\n"), kMaxLineRead);
      EXPECT_TRUE(scan.window.Line(Field::Memo3, 0).ends_with("=1"));
    } else {
      EXPECT_FALSE(scan.went_on);
      EXPECT_EQ(MessageTexts(scan.window), std::vector<std::string>{msg::RowTooLong(c.refused_row)});
    }
    EXPECT_EQ(scan.window.LineCount(Field::Memo3), c.memo3_lines);
  }
  EXPECT_EQ(msg::RowTooLong(2),
            "Ogranicenje u redu 2 je predugo!\rU prosirenom modelu red moze imati najvise 4096 "
            "znakova.");
}

// One typed row gives two Memo3 lines here. The added column is X2 because the x2 after the first
// sign is not counted.
TEST(ExtensionTest, ALineWithTwoSignsAfterVariablesIsExtendedTwice) {
  Scan scan = RunScan("x1<=x2<=3", Sense::Max);
  EXPECT_TRUE(scan.went_on);
  EXPECT_EQ(scan.window.Lines(Field::Memo3),
            (std::vector<std::string>{"x1+X2=x2<=3", "x1+X2=x2<=3"}));
}

}  // namespace
}  // namespace simpleks
