/*
 * Checks how the solver turns text into numbers, from one coefficient up to a whole extended task.
 * The first tests feed single texts to the parsers; the next fill a window and a state by hand,
 * run the reader and look at the numbers or the message it leaves. The later ones generate random
 * tasks from a fixed start and require two independent readers to agree on values, messages and
 * faults. A state needs its row count, column count and extra costs set before reading, and its
 * numbers are compared only where the reading succeeded.
 */
#include "solver/coefficients.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "solver/memory_window.h"
#include "solver/messages.h"
#include "test_support.h"

namespace simpleks {
namespace {

using testing::Bits;
using testing::MessageTexts;

// Goes through ParseCoefficient, which takes no window: a refused text is an empty optional and a
// number out of range an exception.
TEST(ConvertCoefficientTest, AcceptsExactlyTheStrictForm) {
  struct Case {
    const char* text;
    float value;
  };
  // Blanks may stand only in front. A point needs no digits around it, so "." is 0, and an
  // exponent needs none before it, so "e5" is 0 as well. The sign of a zero is kept. 3.4028235e38
  // is the largest float, and a number too small for a float becomes 0 without complaint.
  const Case kCases[] = {
      {"12", 12.0f},
      {" 12", 12.0f},
      {"   -2.5", -2.5f},
      {"+3", 3.0f},
      {"5.", 5.0f},
      {".5", 0.5f},
      {".", 0.0f},
      {"+.", 0.0f},
      {"-.", -0.0f},
      {"1e3", 1000.0f},
      {"2.5E-1", 0.25f},
      {"1e+2", 100.0f},
      {"e5", 0.0f},
      {"0.1", 0.1f},
      {"007", 7.0f},
      {"-0", -0.0f},
      {"3.4028235e38", 3.4028235e38f},
      {"1e-50", 0.0f},
      {"1e-9999999999999", 0.0f},
      {"0.000000000000000000000000000000000000000000001", 1e-45f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    std::optional<float> value = ParseCoefficient(c.text);
    ASSERT_TRUE(value.has_value());
    // Compared by bits because -0.0f == 0.0f holds, and the rows "-." and "-0" would then pass
    // with the wrong sign.
    EXPECT_EQ(Bits(*value), Bits(c.value));
  }
}

TEST(ConvertCoefficientTest, RefusesEverythingElseWithItsMessage) {
  // Several of these are one character away from an accepted text: "-" against "-.", "e" against
  // "e5", "12 " against " 12". A tab does not count as a leading blank, and the names for infinity
  // and not-a-number, which strtod would take, are refused.
  const char* kTexts[] = {"",    " ",   "+",   "-",   "12 ", "1.2.3", "1,5", "x1",  "e",    "5e",
                          "5e+", "--5", "+-5", "5 5", "\t5", "0x10",  "inf", "nan", "1e5.", " +"};
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    // A new window for each text, so the comparison below proves exactly one message per refusal
    // and not a sum over the loop.
    MemoryWindow window;
    EXPECT_FALSE(ConvertCoefficient(text, window).has_value());
    EXPECT_EQ(MessageTexts(window), std::vector<std::string>{msg::kBadCoefficient});
  }
}

TEST(ConvertCoefficientTest, RoundsOnceFromA64BitSignificand) {
  // The float nearest to 0.1, not the double nearest to it rounded again.
  EXPECT_EQ(static_cast<double>(*ParseCoefficient("0.1")), 0.100000001490116119384765625);
  // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218. The tie goes to the
  // even one, 16777216.
  EXPECT_EQ(Bits(*ParseCoefficient("16777217")), Bits(16777216.0f));
  // Thirty digits are more than a 64-bit significand holds, so the digits beyond it must still
  // leave the nearest float.
  EXPECT_EQ(*ParseCoefficient("123456789012345678901234567890"),
            1.23456789012345678901234567890e29f);
}

TEST(ConvertCoefficientTest, ANumberBeyondTheFloatRangeIsAFault) {
  // The largest float is about 3.4028e38, so 3.5e38 is just over it. The last text has an exponent
  // too large for a 32-bit integer, which must end in the same fault and not wrap round to a small
  // number.
  for (const char* text :
       {"1000000000000000000000000000000000000000", "3.5e38", "-1e39", "1e999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseCoefficient(text), SolverFault);
  }
}

// Keeps the window beside the state, so a test can look at the messages as well as the numbers
// after the reading is over.
struct Read {
  SolverState state;
  MemoryWindow window;
  bool went_on = false;
};

// Reads coefficients from extended lines as if the extension phase had
// written them: `decision_count` decision columns and `extra` added ones.
Read RunRead(const std::vector<std::string>& memo3, const std::string& edit2, int decision_count,
             std::vector<float> extra) {
  Read read;
  // The constraints field is filled with "unused" because the reader takes the rows from Memo3 and
  // the objective from its own field.
  read.window = MemoryWindow("1", "unused", edit2);
  for (const std::string& line : memo3) read.window.AppendLine(Field::Memo3, line);
  read.state.RowCount = static_cast<int>(memo3.size());
  // Added columns come after the decision columns: two decision columns and two extra costs make
  // four. The size of `extra` must be taken here, before the next line moves it away.
  read.state.ColumnCount = decision_count + static_cast<int>(extra.size());
  read.state.ExtraCosts = std::move(extra);
  read.went_on = ReadCoefficients(read.state, read.window);
  return read;
}

// Copies the row into a vector so that it can be compared with, and printed beside, the expected
// one.
std::vector<float> MatrixRow(const SolverState& state, int row) {
  auto cells = state.Matrix.Row(row);
  return std::vector<float>(cells.begin(), cells.end());
}

TEST(ReadCoefficientsTest, ReadsRhsMatrixAndCosts) {
  struct Case {
    const char* name;
    std::vector<std::string> memo3;
    const char* edit2;
    int decision_count;
    std::vector<float> extra;
    std::vector<float> rhs;
    std::vector<std::vector<float>> matrix;
    std::vector<float> costs;
  };
  // The cost of the added column that a ">=" row brings besides its -1 column, as X4 in the row
  // "greater_equal".
  const float m = -kBigM;
  // A variable that is left out gets 0. One written twice counts once, by its left-most term:
  // x1+2x1 reads as 1, not 3. Whatever stands before the "=" of the objective is ignored, so
  // "maxF=" and a bare "=" both work. x10 must not be taken for x1, hence the row with nine zeros
  // in front. Expected costs end with the extra costs.
  const Case kCases[] = {
      {"two_rows",
       {"2x1+3x2+X3=12", "x1+x2+X4=5"},
       "F=5x1+4x2",
       2,
       {0, 0},
       {12, 5},
       {{2, 3, 1, 0}, {1, 1, 0, 1}},
       {5, 4, 0, 0}},
      {"greater_equal", {"x1+x2-X3+X4=2"}, "F=x1", 2, {0, m}, {2}, {{1, 1, -1, 1}}, {1, 0, 0, m}},
      {"left_out_variable",
       {"x1+3x3+X4=1"},
       "F=5x1+3x3",
       3,
       {0},
       {1},
       {{1, 0, 3, 1}},
       {5, 0, 3, 0}},
      {"left_most_of_two_wins", {"x1+2x1+X2=1"}, "maxF=-x1", 1, {0}, {1}, {{1, 1}}, {-1, 0}},
      {"any_order", {"x2+x1+x3+X4=1"}, "=x3+x1+x2", 3, {0}, {1}, {{1, 1, 1, 1}}, {1, 1, 1, 0}},
      {"points",
       {".x1+.5x2+2.x3+X4=1"},
       "F= .5x1+2x2+x3",
       3,
       {0},
       {1},
       {{0, 0.5f, 2, 1}},
       {0.5f, 2, 1, 0}},
      {"rhs_leading_blank_and_negative",
       {"x1+X2= 12", "x1+X3=-4"},
       "F=-5x1",
       1,
       {0, 0},
       {12, -4},
       {{1, 1, 0}, {1, 0, 1}},
       {-5, 0, 0}},
      {"signed_first_term",
       {"-2.5x1+x2+X3=1"},
       "F=-5x1+4x2",
       2,
       {0},
       {1},
       {{-2.5f, 1, 1}},
       {-5, 4, 0}},
      {"two_digit_columns",
       {"12x10+X11=1"},
       "F=x10",
       10,
       {0},
       {1},
       {{0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 1}},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      // A coefficient run that reaches a letter at the start is not converted.
      {"letter_at_start", {"x12x1+X2=1"}, "F=x1", 1, {0}, {1}, {{1, 1}}, {1, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Read read = RunRead(c.memo3, c.edit2, c.decision_count, c.extra);
    // The vectors may be incomplete after a refusal, so nothing below may be looked at unless the
    // reading went through.
    ASSERT_TRUE(read.went_on);
    EXPECT_EQ(MessageTexts(read.window), std::vector<std::string>{});
    EXPECT_EQ(read.state.Rhs, c.rhs);
    for (std::size_t r = 0; r < c.matrix.size(); ++r)
      EXPECT_EQ(MatrixRow(read.state, r), c.matrix[r]);
    EXPECT_EQ(read.state.Costs, c.costs);
  }
}

TEST(ReadCoefficientsTest, StopsAtTheFirstBadTextInReadingOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> memo3;
    int rows;  // rows of the task; more than lines when a row was not extended
    const char* edit2;
    const char* message;
  };
  // All right-hand sides are read first, then the matrix, then the objective. In the first row x3
  // lies past the two columns, yet the trailing blank in the second line's right-hand side is
  // reported, because it is reached earlier. In the same way a bad coefficient in a row comes
  // before a missing "=" in the objective.
  const Case kCases[] = {
      {"bad_rhs_in_last_row_before_bad_column",
       {"x3+X2=1", "x1+X3=1 "},
       2,
       "F=x1",
       msg::kBadCoefficient},
      {"missing_line_read_as_empty", {"x1+X2=1"}, 2, "F=x1", msg::kBadCoefficient},
      {"empty_rhs", {"x1+X2="}, 1, "F=x1", msg::kBadCoefficient},
      {"variable_on_the_right", {"x1+X2=x3"}, 1, "F=x1", msg::kBadCoefficient},
      {"bad_coefficient_before_missing_objective_equals",
       {"1.2.3x1+X2=1"},
       1,
       "5x1",
       msg::kBadCoefficient},
      {"missing_objective_equals", {"x1+X2=1"}, 1, "5x1+4x2", msg::kMissingObjectiveEquals},
      {"constant_term_in_objective", {"x1+X2=1"}, 1, "F=x1+3", msg::kBadCoefficient},
      {"trailing_blank_in_objective", {"x1+X2=1"}, 1, "F=x1 ", msg::kBadCoefficient},
      {"empty_objective", {"x1+X2=1"}, 1, "F=", msg::kBadCoefficient},
      {"blank_between_terms", {"x1+X2=1"}, 1, "F=5x1 +x1", msg::kBadCoefficient},
      {"two_signs_between_terms", {"x1+X2=1"}, 1, "F=2x1++x1", msg::kBadCoefficient},
      {"three_digit_column", {"x1+X2=1"}, 1, "F=x100", msg::kBadCoefficient},
      {"column_past_the_row", {"x3+X2=1"}, 1, "F=x1", msg::kBadColumnNumber},
      {"objective_variable_not_in_model",
       {"x1+X2=1"},
       1,
       "F=x1+x2",
       msg::kUnknownObjectiveVariable},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Set up by hand and not through RunRead, which takes the number of rows from the number of
    // lines and so could not describe a row that has no line.
    Read read;
    read.window = MemoryWindow("1", "unused", c.edit2);
    for (const std::string& line : c.memo3) read.window.AppendLine(Field::Memo3, line);
    read.state.RowCount = c.rows;
    // One decision column and one added column. x2 in an objective therefore names the added
    // column, which is refused as unknown although the matrix has it.
    read.state.ColumnCount = 2;
    read.state.ExtraCosts = {0};
    EXPECT_FALSE(ReadCoefficients(read.state, read.window));
    // Exactly one message, although some rows hold two errors: the reading ends at the first.
    EXPECT_EQ(MessageTexts(read.window), std::vector<std::string>{c.message});
  }
}

// The column count is 0 here, yet the two terms give two costs. With rows present, a variable
// outside the decision columns would be refused instead.
TEST(ReadCoefficientsTest, WithoutRowsTheObjectiveSizesTheCosts) {
  Read read = RunRead({}, "F=5x1+4x2", 0, {});
  EXPECT_TRUE(read.went_on);
  EXPECT_EQ(read.state.Costs, (std::vector<float>{5, 4}));
}

TEST(ReadCoefficientsTest, AHugeCoefficientIsAFaultNotAMessage) {
  // A 1 and 39 zeros is 1e39, beyond the largest float of about 3.4e38.
  MemoryWindow window("1", "unused", "F=1" + std::string(39, '0') + "x1");
  window.AppendLine(Field::Memo3, "x1+X2=1");
  SolverState state;
  state.RowCount = 1;
  state.ColumnCount = 2;
  state.ExtraCosts = {0};
  EXPECT_THROW(ReadCoefficients(state, window), SolverFault);
  // The reader throws without showing anything; telling the user is left to whoever catches the
  // fault.
  EXPECT_TRUE(window.Messages().empty());
}

// ---- The one-pass reader against the line-by-line one ----

// Random texts in and around the extended model's form: terms with every
// way of writing a coefficient, right-hand sides with exponents, and now
// and then something the reader must refuse (a blank, a stray letter, a
// column past the model, a number beyond the float range, no "=", fewer
// lines than rows, a line longer than the text box hands out, a lone CR).
class ModelTexts {
 public:
  // The same start gives the same texts on each run of a build, so a failure can be repeated.
  explicit ModelTexts(unsigned start) : random_(start) {}

  // Gives the number without a sign, since Line and Rhs put the sign in front. It may be empty,
  // which before a variable means 1. The default branch stands for two of the twelve picks, so
  // ordinary short decimals are the most frequent.
  std::string Coefficient() {
    switch (Pick(12)) {
      case 0: return "";
      case 1: return std::to_string(Pick(10));
      case 2: return std::to_string(Pick(100000000));  // up to 8 digits: both sides of 2^24
      case 3: return Digits(1 + Pick(25));
      case 4: return Digits(Pick(4)) + "." + Digits(Pick(13));
      case 5: return ".";
      case 6: return Digits(1 + Pick(3)) + ".";
      case 7: return "0" + Digits(Pick(3)) + "." + Digits(1 + Pick(4));
      case 8: return std::string(Pick(8) == 0 ? 39 : 1 + Pick(20), '9');  // now and then too large
      case 9: return "16777217";
      default: return std::to_string(1 + Pick(9)) + "." + std::to_string(Pick(100));
    }
  }
  // One text in five gets an exponent, and one in five of those is between 30 and 44, enough to
  // leave the float range upwards or downwards. A lone "-" is left as it is, as one more text to
  // refuse; only a completely empty one becomes "0".
  std::string Rhs() {
    std::string text = Pick(6) == 0 ? "-" : "";
    text += Coefficient();
    if (Pick(5) == 0)
      text += "e" + std::string(Pick(3) == 0 ? "-" : "") +
              std::to_string(Pick(5) == 0 ? 30 + Pick(15) : Pick(10));
    if (text.empty()) text = "0";
    return text;
  }
  // Builds a valid row first and damages it afterwards, so the damaged texts differ from good ones
  // in a single spot.
  std::string Line(int columns, int row) {
    std::string line;
    const int terms = 1 + Pick(std::min(columns, 12));
    for (int t = 0; t < terms; ++t) {
      // About one term in a hundred names a column one to three past the last.
      const int column = Pick(100) == 0 ? columns + 1 + Pick(3) : 1 + Pick(columns);
      // Later terms must have a sign to separate them, while the first has one only now and then.
      if (t > 0 || Pick(3) == 0) line += Pick(3) == 0 ? "-" : "+";
      line += Coefficient() + (Pick(2) ? "x" : "X") + std::to_string(column);
    }
    // The closing term counts down from the last column: row 0 gets the last one, row 1 the one
    // before. `row` must stay below `columns`, or the number would not be a column.
    line += "+X" + std::to_string(columns - row) + "=" + Rhs();
    // Six of forty picks damage the line, each in its own way, and the other 34 leave it alone.
    // Were damage more frequent, hardly any task of twenty rows would be read to its end.
    switch (Pick(40)) {
      case 0: line.insert(Pick(static_cast<int>(line.size())), " "); break;
      case 1: line.insert(Pick(static_cast<int>(line.size())), "a"); break;
      // The "=" is certain to be there, since the closing term has just been added and nothing has
      // touched the line since.
      case 2: line.erase(line.find('='), 1); break;
      case 3: line = "=" + line; break;
      case 4: line.insert(Pick(static_cast<int>(line.size())), "\r"); break;
      case 5: line.insert(0, std::string(4100, '1') + "x1+"); break;
      default: break;
    }
    return line;
  }
  // Gives 0 to n - 1, so n must be at least 1. Each call moves the shared generator on: one more
  // call anywhere changes all later texts, and with them the counts the tests ask for.
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

 private:
  std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Pick(10));
    return digits;
  }
  std::mt19937 random_;
};

// Holds what a reader did in a form that can be compared field by field. An empty `fault` means
// nothing was thrown.
struct Outcome {
  bool went_on = false;
  std::string fault;
  std::vector<std::string> messages;
  std::vector<std::uint32_t> bits;  // Rhs, Matrix, Costs
};

Outcome ReadWith(bool one_pass, const std::string& memo3, int rows, int columns, int extra) {
  // The objective is the same for both readers and uses x1 to x3, so callers must ask for at least
  // three decision columns.
  MemoryWindow window("1", "unused", "F=2x1-.5x2+x3");
  // Set as one text and not line by line, so that a closing line break, a missing line or a lone
  // CR reaches the reader as generated.
  window.SetText(Field::Memo3, memo3);
  SolverState state;
  state.RowCount = rows;
  state.ColumnCount = columns;
  state.ExtraCosts.assign(extra, 0.0f);
  Outcome outcome;
  try {
    // The three steps are chained with &&, so the line-by-line reading stops at its first refusal
    // just as the one-pass reader must, and in the same order.
    outcome.went_on = one_pass ? ReadCoefficients(state, window)
                               : ReadRhs(state, window) && ReadMatrix(state, window) &&
                                     ReadObjective(state, window);
    // ReadCoefficients already leaves the extra costs behind the objective's, but the separate
    // steps do not. Without this call the cost vectors would differ in length.
    if (outcome.went_on && !one_pass) AppendExtraCosts(state);
  } catch (const SolverFault& fault) {
    outcome.fault = fault.what();
  }
  outcome.messages = MessageTexts(window);
  // After a refusal or a fault the two readers may have got to different places, so the numbers
  // count only when the reading was completed.
  if (outcome.went_on) {
    for (float value : state.Rhs) outcome.bits.push_back(Bits(value));
    for (int r = 0; r < rows; ++r)
      for (float value : state.Matrix.Row(r)) outcome.bits.push_back(Bits(value));
    for (float value : state.Costs) outcome.bits.push_back(Bits(value));
  }
  return outcome;
}

TEST(ReadCoefficientsTest, TheOnePassReaderReadsWhatTheLineByLineReaderReads) {
  ModelTexts texts(1105);
  int went_on = 0, refused = 0, faults = 0;
  for (int n = 0; n < 20000; ++n) {
    // 3 to 32 decision columns and 1 to 20 rows, with one added column for each row.
    const int decisions = 3 + texts.Pick(30);
    const int rows = 1 + texts.Pick(20);
    const int columns = decisions + rows;
    std::string memo3;
    // One task in fifteen lacks its last line, which must be read as an empty row and refused
    // alike by both.
    const int lines = texts.Pick(15) == 0 ? rows - 1 : rows;
    for (int r = 0; r < lines; ++r) {
      if (r > 0) memo3 += "\r\n";
      memo3 += texts.Line(columns, r);
    }
    if (texts.Pick(4) == 0) memo3 += "\r\n";
    SCOPED_TRACE(memo3);
    const Outcome one_pass = ReadWith(true, memo3, rows, columns, rows);
    const Outcome line_by_line = ReadWith(false, memo3, rows, columns, rows);
    // Any difference ends the test at once, with the task's text in the trace. The outcome is
    // compared before the numbers, so a failure names the plainest difference first.
    ASSERT_EQ(one_pass.went_on, line_by_line.went_on);
    ASSERT_EQ(one_pass.fault, line_by_line.fault);
    ASSERT_EQ(one_pass.messages, line_by_line.messages);
    ASSERT_EQ(one_pass.bits, line_by_line.bits);
    went_on += one_pass.went_on;
    faults += !one_pass.fault.empty();
    refused += !one_pass.messages.empty();
  }
  // Every kind of outcome was met, many times.
  EXPECT_GT(went_on, 2000);
  // These floors guard the test itself: if a change to the generator made refusals or faults rare,
  // the comparisons above would still pass while proving little.
  EXPECT_GT(refused, 3000);
  EXPECT_GT(faults, 300);
  std::printf("%d read, %d refused, %d faults: the same from both readers\n", went_on, refused,
              faults);
}

// The exact reading's fast path (rows of short decimals scaled to
// integers, the objective without a rational per text) against the
// rational reading of the same texts: the same rationals wherever it
// reads, and a refusal, with nothing shown, wherever a number is too long
// for it, which sends the run to the rational reading.
TEST(ReadCoefficientsTest, TheDecimalReadingGivesTheRationalsOfTheExactReading) {
  ModelTexts texts(2808);
  int decimal = 0, too_long = 0, objectives = 0;
  for (int n = 0; n < 5000; ++n) {
    const int decisions = 3 + texts.Pick(30);
    const int rows = 1 + texts.Pick(20);
    const int columns = decisions + rows;
    std::string memo3;
    for (int r = 0; r < rows; ++r) memo3 += (r > 0 ? "\r\n" : "") + texts.Line(columns, r);
    const std::string first = texts.Line(decisions, 0);
    // Cuts the generated row at its "=" to get the objective's terms. If the damage removed the
    // "=", the whole line is used; if it put one in front, nothing is left and the objective is
    // empty. The readers must cope with both.
    const std::string objective = "F=" + first.substr(0, first.find('='));
    SCOPED_TRACE(memo3 + " / " + objective);
    MemoryWindow window("1", "unused", objective);
    window.SetText(Field::Memo3, memo3);
    std::vector<float> extra_costs(rows, 0.0f);
    // Rows 0, 4, 8 and so on get the positive big cost, rows 2, 6, 10 the negative one, and odd
    // rows keep 0, so both signs and plain zeros are met.
    for (int r = 0; r < rows; r += 2) extra_costs[r] = r % 4 == 0 ? kBigM : -kBigM;

    DecimalModel model;
    model.RowCount = rows;
    model.ColumnCount = columns;
    std::optional<ScaledTask> scaled;
    // Stays empty if either step declines: the texts may be unreadable in this form, or the rows
    // may not fit once scaled.
    if (ReadDecimalModel(model, memo3)) scaled = ScaledTask::ScaleDecimalRows(model);
    // As in a run, the objective's texts are read exactly only once the
    // 32-bit reading has taken them.
    SolverState float_read;
    float_read.ColumnCount = columns;
    float_read.ExtraCosts = extra_costs;
    // A window of its own, because the 32-bit reading may show messages while `window` has to stay
    // silent for the check after the short reading.
    MemoryWindow float_window("1", "unused", objective);
    bool short_objective = false;
    ExactState short_read;
    short_read.ColumnCount = columns;
    // A coefficient beyond the float range throws here. That leaves `short_objective` false, and
    // the rows are still compared below.
    try {
      if (ReadObjective(float_read, float_window)) {
        short_objective = ReadShortObjective(short_read, extra_costs, window);
        ASSERT_TRUE(MessageTexts(window).empty());
      }
    } catch (const SolverFault&) {
    }

    // Whatever the short reading takes, the rational reading must take too, with equal costs, the
    // big ones included.
    if (short_objective) {
      ++objectives;
      ExactState exact;
      exact.ColumnCount = columns;
      ASSERT_TRUE(ReadExactObjective(exact, extra_costs, window));
      ASSERT_EQ(short_read.Costs, exact.Costs);
    }
    if (!scaled) {
      ++too_long;
      continue;
    }
    ++decimal;
    ExactState exact;
    exact.RowCount = rows;
    exact.ColumnCount = columns;
    // This call reads the rows and the objective together, so it may fail over the objective
    // alone; that is allowed only when the short reading did not take it either. The rows are
    // compared even then, so they must have been filled before the objective was reached.
    ASSERT_TRUE(ReadExactCoefficients(exact, extra_costs, window) || !short_objective);
    // Turns the scaled integers back into rationals, so the scale has to cancel out exactly for
    // the comparisons to hold.
    const ExactState tableau = scaled->Tableau();
    ASSERT_EQ(tableau.Rhs, exact.Rhs);
    for (int r = 0; r < rows; ++r)
      for (int j = 0; j < columns; ++j) ASSERT_EQ(tableau.Matrix(r, j), exact.Matrix(r, j));
  }
  // Each path must have been used often enough, or the loop would pass without having compared
  // much.
  EXPECT_GT(decimal, 100);
  EXPECT_GT(too_long, 1000);
  EXPECT_GT(objectives, 1000);
}

TEST(ConvertCoefficientTest, ExactDecimalsHoldTheExactValue) {
  // Up to 18 significant digits and 18 decimal places, exponents folded in;
  // any zero is 0. Nothing past that, and nothing outside the form.
  const char* const kRead[] = {"0",
                               "-0",
                               "0e999999",
                               "+.5",
                               "5.",
                               "-12.50",
                               "1e18",
                               "1.5e-3",
                               "  7",
                               "12e17",
                               "999999999999999999",
                               ".000000000000000001",
                               "-0.000000000000000000e5",
                               "00000000000000000000012.5"};
  for (const char* text : kRead) {
    SCOPED_TRACE(text);
    const std::optional<ExactDecimal> value = ParseExactDecimal(text);
    ASSERT_TRUE(value.has_value());
    // The rational parser serves as the reference. "-12.50" has to give exactly -25/2, and a zero
    // with a huge exponent plain 0.
    EXPECT_EQ(ExactValue(*value), *ParseExactCoefficient(text));
  }
  // The exponent is worked in before the limits apply: 10e18 is refused just as 1e19 is, and
  // 120e-20, which is 1.2e-18, would need 19 decimal places. 9999999999999999999 has one digit too
  // many.
  const char* const kRefused[] = {"1e19",
                                  "9999999999999999999",
                                  ".0000000000000000001",
                                  "1e-19",
                                  "10e18",
                                  "120e-20",
                                  "x",
                                  "1..2",
                                  ""};
  for (const char* text : kRefused) EXPECT_FALSE(ParseExactDecimal(text).has_value()) << text;
}

TEST(ConvertCoefficientTest, ShortDecimalsAreRoundedAsTheFullConversionRoundsThem) {
  // The quotient of an integer below 2^24 by a power of ten up to 10^10 in
  // float, against strtold's 64-bit significand rounded to float; with the
  // edges of that range and the texts just past them.
  std::mt19937 random(24);
  // 16777215 is 2^24 - 1, the last integer below the edge, and the next two lie on and past it.
  // 1677721.5 has the same digits with a point among them. The small ones have ten and eleven
  // decimal places, on either side of the limit of 10^10.
  std::vector<std::string> texts = {
      "16777215",      "16777216",    "16777217", "1677721.5", ".0000000001",
      "0.00000000001", "9999999.999", "-0.0000",  "+.5",       "5."};
  for (int n = 0; n < 200000; ++n) {
    std::string digits = std::to_string(random() % 16777216u);
    // The number of decimal places, from none up to ten more than there are digits, so places
    // beyond the tenth occur as well.
    const std::size_t point = random() % (digits.size() + 11);
    // Fills up with zeros when there are more places than digits. "5" with 4 places becomes
    // "0005", and the point then goes in front: ".0005".
    if (point > digits.size()) digits.insert(0, point - digits.size(), '0');
    digits.insert(digits.size() - std::min(point, digits.size()), ".");
    texts.push_back((random() % 2 ? "-" : "") + digits);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // The long double is rounded to float once, as the parser must do. This relies on a long
    // double with a 64-bit significand, as on x86 Linux; where it is only a double, the expected
    // value could itself be rounded twice.
    const float expected = static_cast<float>(std::strtold(text.c_str(), nullptr));
    ASSERT_EQ(Bits(*ParseCoefficient(text)), Bits(expected));
  }
}

}  // namespace
}  // namespace simpleks
