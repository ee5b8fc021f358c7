#include "solver/coefficients.h"

#include <gtest/gtest.h>

#include "solver/messages.h"
#include "test_support.h"

namespace simpleks {
namespace {

using testing::Bits;
using testing::MessageTexts;

TEST(ConvertCoefficientTest, AcceptsExactlyTheStrictForm) {
  struct Case {
    const char* text;
    float value;
  };
  const Case kCases[] = {
      {"12", 12.0f},     {" 12", 12.0f},      {"   -2.5", -2.5f}, {"+3", 3.0f},
      {"5.", 5.0f},      {".5", 0.5f},        {".", 0.0f},       {"+.", 0.0f},
      {"-.", -0.0f},     {"1e3", 1000.0f},    {"2.5E-1", 0.25f}, {"1e+2", 100.0f},
      {"e5", 0.0f},      {"0.1", 0.1f},       {"007", 7.0f},     {"-0", -0.0f},
      {"3.4028235e38", 3.4028235e38f},        {"1e-50", 0.0f},   {"1e-9999999999999", 0.0f},
      {"0.000000000000000000000000000000000000000000001", 1e-45f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    std::optional<float> value = ParseCoefficient(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Bits(*value), Bits(c.value));
  }
}

TEST(ConvertCoefficientTest, RefusesEverythingElseWithItsMessage) {
  const char* kTexts[] = {"",   " ",    "+",   "-",    "12 ", "1.2.3", "1,5", "x1",
                          "e",  "5e",   "5e+", "--5",  "+-5", "5 5",   "\t5", "0x10",
                          "inf", "nan", "1e5.", " +"};
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    MemoryWindow window;
    EXPECT_FALSE(ConvertCoefficient(text, window).has_value());
    EXPECT_EQ(MessageTexts(window), std::vector<std::string>{msg::kBadCoefficient});
  }
}

TEST(ConvertCoefficientTest, RoundsOnceFromA64BitSignificand) {
  // The float nearest to 0.1, not the double nearest to it rounded again.
  EXPECT_EQ(static_cast<double>(*ParseCoefficient("0.1")), 0.100000001490116119384765625);
  EXPECT_EQ(Bits(*ParseCoefficient("16777217")), Bits(16777216.0f));
  EXPECT_EQ(*ParseCoefficient("123456789012345678901234567890"),
            1.23456789012345678901234567890e29f);
}

TEST(ConvertCoefficientTest, ANumberBeyondTheFloatRangeIsAFault) {
  for (const char* text : {"1000000000000000000000000000000000000000", "3.5e38", "-1e39",
                           "1e999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseCoefficient(text), SolverFault);
  }
}

struct Read {
  SolverState state;
  MemoryWindow window;
  bool went_on = false;
};

// Reads coefficients from extended lines as if the extension phase had
// written them: `decision_count` decision columns and `extra` added ones.
Read RunRead(const std::vector<std::string>& memo3, const std::string& edit2,
             int decision_count, std::vector<float> extra) {
  Read read;
  read.window = MemoryWindow("1", "unused", edit2);
  for (const std::string& line : memo3) read.window.AppendLine(Field::Memo3, line);
  read.state.RowCount = static_cast<int>(memo3.size());
  read.state.ColumnCount = decision_count + static_cast<int>(extra.size());
  read.state.ExtraCosts = std::move(extra);
  read.went_on = ReadCoefficients(read.state, read.window);
  return read;
}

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
  const float m = -kBigM;
  const Case kCases[] = {
      {"two_rows", {"2x1+3x2+X3=12", "x1+x2+X4=5"}, "F=5x1+4x2", 2, {0, 0}, {12, 5},
       {{2, 3, 1, 0}, {1, 1, 0, 1}}, {5, 4, 0, 0}},
      {"greater_equal", {"x1+x2-X3+X4=2"}, "F=x1", 2, {0, m}, {2}, {{1, 1, -1, 1}},
       {1, 0, 0, m}},
      {"left_out_variable", {"x1+3x3+X4=1"}, "F=5x1+3x3", 3, {0}, {1}, {{1, 0, 3, 1}},
       {5, 0, 3, 0}},
      {"left_most_of_two_wins", {"x1+2x1+X2=1"}, "maxF=-x1", 1, {0}, {1}, {{1, 1}}, {-1, 0}},
      {"any_order", {"x2+x1+x3+X4=1"}, "=x3+x1+x2", 3, {0}, {1}, {{1, 1, 1, 1}}, {1, 1, 1, 0}},
      {"points", {".x1+.5x2+2.x3+X4=1"}, "F= .5x1+2x2+x3", 3, {0}, {1}, {{0, 0.5f, 2, 1}},
       {0.5f, 2, 1, 0}},
      {"rhs_leading_blank_and_negative", {"x1+X2= 12", "x1+X3=-4"}, "F=-5x1", 1, {0, 0},
       {12, -4}, {{1, 1, 0}, {1, 0, 1}}, {-5, 0, 0}},
      {"signed_first_term", {"-2.5x1+x2+X3=1"}, "F=-5x1+4x2", 2, {0}, {1}, {{-2.5f, 1, 1}},
       {-5, 4, 0}},
      {"two_digit_columns", {"12x10+X11=1"}, "F=x10", 10, {0}, {1},
       {{0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 1}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      // A coefficient run that reaches a letter at the start is not converted.
      {"letter_at_start", {"x12x1+X2=1"}, "F=x1", 1, {0}, {1}, {{1, 1}}, {1, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Read read = RunRead(c.memo3, c.edit2, c.decision_count, c.extra);
    ASSERT_TRUE(read.went_on);
    EXPECT_EQ(MessageTexts(read.window), std::vector<std::string>{});
    EXPECT_EQ(read.state.Rhs, c.rhs);
    for (std::size_t r = 0; r < c.matrix.size(); ++r) EXPECT_EQ(MatrixRow(read.state, r), c.matrix[r]);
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
  const Case kCases[] = {
      {"bad_rhs_in_last_row_before_bad_column", {"x3+X2=1", "x1+X3=1 "}, 2,
       "F=x1", msg::kBadCoefficient},
      {"missing_line_read_as_empty", {"x1+X2=1"}, 2, "F=x1", msg::kBadCoefficient},
      {"empty_rhs", {"x1+X2="}, 1, "F=x1", msg::kBadCoefficient},
      {"variable_on_the_right", {"x1+X2=x3"}, 1, "F=x1", msg::kBadCoefficient},
      {"bad_coefficient_before_missing_objective_equals", {"1.2.3x1+X2=1"}, 1, "5x1",
       msg::kBadCoefficient},
      {"missing_objective_equals", {"x1+X2=1"}, 1, "5x1+4x2", msg::kMissingObjectiveEquals},
      {"constant_term_in_objective", {"x1+X2=1"}, 1, "F=x1+3", msg::kBadCoefficient},
      {"trailing_blank_in_objective", {"x1+X2=1"}, 1, "F=x1 ", msg::kBadCoefficient},
      {"empty_objective", {"x1+X2=1"}, 1, "F=", msg::kBadCoefficient},
      {"blank_between_terms", {"x1+X2=1"}, 1, "F=5x1 +x1", msg::kBadCoefficient},
      {"two_signs_between_terms", {"x1+X2=1"}, 1, "F=2x1++x1", msg::kBadCoefficient},
      {"three_digit_column", {"x1+X2=1"}, 1, "F=x100", msg::kBadCoefficient},
      {"column_past_the_row", {"x3+X2=1"}, 1, "F=x1", msg::kBadColumnNumber},
      {"objective_variable_not_in_model", {"x1+X2=1"}, 1, "F=x1+x2",
       msg::kUnknownObjectiveVariable},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Read read;
    read.window = MemoryWindow("1", "unused", c.edit2);
    for (const std::string& line : c.memo3) read.window.AppendLine(Field::Memo3, line);
    read.state.RowCount = c.rows;
    read.state.ColumnCount = 2;
    read.state.ExtraCosts = {0};
    EXPECT_FALSE(ReadCoefficients(read.state, read.window));
    EXPECT_EQ(MessageTexts(read.window), std::vector<std::string>{c.message});
  }
}

TEST(ReadCoefficientsTest, WithoutRowsTheObjectiveSizesTheCosts) {
  Read read = RunRead({}, "F=5x1+4x2", 0, {});
  EXPECT_TRUE(read.went_on);
  EXPECT_EQ(read.state.Costs, (std::vector<float>{5, 4}));
}

TEST(ReadCoefficientsTest, AHugeCoefficientIsAFaultNotAMessage) {
  MemoryWindow window("1", "unused", "F=1" + std::string(39, '0') + "x1");
  window.AppendLine(Field::Memo3, "x1+X2=1");
  SolverState state;
  state.RowCount = 1;
  state.ColumnCount = 2;
  state.ExtraCosts = {0};
  EXPECT_THROW(ReadCoefficients(state, window), SolverFault);
  EXPECT_TRUE(window.Messages().empty());
}

}  // namespace
}  // namespace simpleks
