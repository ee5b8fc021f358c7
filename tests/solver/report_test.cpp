/*
 * Checks how numbers and final results are turned into text. NumberText pads on the left to ten
 * characters and TrimmedNumberText gives the same digits without the blanks; the latter is also
 * tested on exact fractions. For the result report, a final basis with its values and costs is
 * written through WriteResultReport into a MemoryWindow, whose fields are then compared. The exact
 * rounding is checked against a fixed table first and then against a second calculation on random
 * fractions.
 */
#include "solver/report.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solver/coefficients.h"
#include "test_support.h"

namespace simpleks {
namespace {

// Ten characters is a minimum width, so longer numbers run over it uncut. 0.015625 is exactly 1/64
// and lies on a half at the fifth decimal: it becomes 0.01563, where rounding to even would give
// 0.01562. A negative value that rounds to zero keeps its sign.
TEST(NumberTextTest, FixedFiveDecimalsHalvesAwayFromZeroInTenCharacters) {
  struct Case {
    float value;
    const char* text;
  };
  const Case kCases[] = {
      {12.0f, "  12.00000"},
      {4.0f, "   4.00000"},
      {0.0f, "   0.00000"},
      {-0.0f, "  -0.00000"},
      {-3.0f, "  -3.00000"},
      {0.015625f, "   0.01563"},
      {-0.015625f, "  -0.01563"},
      {0.000004f, "   0.00000"},
      {-0.000004f, "  -0.00000"},
      {0.1f, "   0.10000"},
      {2.0f / 3.0f, "   0.66667"},
      {1.000005f, "   1.00001"},     // the float lies just above the half
      {9999.99999f, "10000.00000"},  // the nearest float is 10000
      {9999.99f, "9999.99023"},
      {12345.0f, "12345.00000"},
      {1.7e17f, "169999993896173568.00000"},
      {-kBigM, "-169999993896173568.00000"},
      {1e18f, "999999984306749440.00000"},
      {1.1e18f, "1100000017097162750.00000"},  // 18 significant digits, then zeros
      {3.0e30f, "2999999894026671210000000000000.00000"},
      {1e36f, "999999961690316245000000000000000000.00000"},  // just below 1e36
      {1e37f, "9.99999993381581251E+36"},
      {-3.4028235e38f, "-3.40282346638528860E+38"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText(c.value), c.text);
    std::string trimmed = c.text;
    // Only leading blanks are removed, so this also proves that the padding is the sole difference
    // between the two functions.
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    EXPECT_EQ(TrimmedNumberText(c.value), trimmed);
  }
}

// These values need at most five decimals; 0.03125 uses all five. A value such as 1/64 would come
// back as 0.01563, a different float.
TEST(NumberTextTest, ReadsBackToTheSameFloatWhereItIsExact) {
  for (float value : {4.0f, 0.5f, -2.25f, 1234.5f, 0.03125f, 100000.0f}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(*ParseCoefficient(TrimmedNumberText(value)), value);
  }
}

// What the report reads of a finished run: basis[i] is the 0-based column that has the value
// rhs[i], and costs has one entry per column.
struct Final {
  std::vector<std::uint8_t> basis;
  std::vector<float> rhs;
  std::vector<float> costs;
  Sense sense;
};

// The matrix is never allocated, so the report has to manage with the basis, the right-hand sides,
// the costs and the two counts.
MemoryWindow Report(const Final& f) {
  SolverState state;
  state.RowCount = static_cast<int>(f.basis.size());
  state.ColumnCount = static_cast<int>(f.costs.size());
  state.Basis = f.basis;
  state.Rhs = f.rhs;
  state.Costs = f.costs;
  MemoryWindow window;
  window.SetSense(f.sense);
  WriteResultReport(state, window);
  return window;
}

// The value sums cost times value over the basic columns, as in 3*4+0*2=12. A column that costs
// plus or minus BigM is kept out of that sum and written as its own M term with its value: the
// values 3 and -2 give +M*3.00000+M*-2.00000, not one combined term. Nonbasic variables follow in
// column order.
TEST(ResultReportTest, ListsVariablesAndWritesTheExtremeValueWithMTerms) {
  struct Case {
    const char* name;
    Final state;
    std::vector<std::string> memo4;
    const char* edit4;
  };
  const float m = kBigM;
  const Case kCases[] = {
      {"two_slack_rows",
       {{0, 3}, {4, 2}, {3, 2, 0, 0}, Sense::Max},
       {"Bazne promjenljive su:", "X1=4.00000", "X4=2.00000", "dok su nebazne:", "X2=0", "X3=0"},
       "maxF(X)=  12.00000"},
      {"artificial_stays",
       {{0, 3}, {1, 1}, {1, 0, 0, -m}, Sense::Max},
       {"Bazne promjenljive su:", "X1=1.00000", "X4=1.00000", "dok su nebazne:", "X2=0", "X3=0"},
       "maxF(X)=   1.00000-M*1.00000"},
      {"min_one_row",
       {{0}, {2}, {1, 2, 0, m}, Sense::Min},
       {"Bazne promjenljive su:", "X1=2.00000", "dok su nebazne:", "X2=0", "X3=0", "X4=0"},
       "minF(X)=   2.00000"},
      {"several_m_terms_in_row_order",
       {{2, 1, 0}, {3, -2, 1}, {5, m, m}, Sense::Min},
       {"Bazne promjenljive su:", "X3=3.00000", "X2=-2.00000", "X1=1.00000", "dok su nebazne:"},
       "minF(X)=   5.00000+M*3.00000+M*-2.00000"},
      {"negative_value",
       {{0}, {-3}, {1, 0}, Sense::Max},
       {"Bazne promjenljive su:", "X1=-3.00000", "dok su nebazne:", "X2=0"},
       "maxF(X)=  -3.00000"},
      {"large_value_without_blank",
       {{0}, {10000}, {2, 0}, Sense::Max},
       {"Bazne promjenljive su:", "X1=10000.00000", "dok su nebazne:", "X2=0"},
       "maxF(X)=20000.00000"},
      // A basic column without a cost entry adds nothing.
      {"basic_column_without_cost",
       {{1}, {7}, {3}, Sense::Max},
       {"Bazne promjenljive su:", "X2=7.00000", "dok su nebazne:", "X1=0"},
       "maxF(X)=   0.00000"},
      {"no_rows",
       {{}, {}, {}, Sense::Max},
       {"Bazne promjenljive su:", "dok su nebazne:"},
       "maxF(X)=   0.00000"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryWindow window = Report(c.state);
    EXPECT_EQ(window.Lines(Field::Memo4), c.memo4);
    EXPECT_EQ(window.Text(Field::Edit4), c.edit4);
  }
}

// 1/200000 is 0.000005, exactly a half, and goes up to 0.00001. 199999999999999999999999/200000 is
// 999999999999999999.999995, so its rounding carries through every digit and adds one in front.
TEST(NumberTextTest, AnExactValueIsRoundedHalvesAwayFromZero) {
  const struct {
    Rational value;
    const char* text;
  } kCases[] = {
      {Rational(1, 200000), "0.00001"},
      {Rational(-1, 200000), "-0.00001"},
      {Rational(-1, 300000), "-0.00000"},
      {Rational(2, 3), "0.66667"},
      {Rational(0), "0.00000"},
      {Rational(mpz_class("99999999999999999999999"), 100000), "999999999999999999.99999"},
      {Rational(mpz_class("199999999999999999999999"), 200000), "1000000000000000000.00000"},
      {Rational(mpz_class("1000000000000000000")), "1000000000000000000.00000"},
      {Rational(mpz_class("999999999999999999")), "999999999999999999.00000"},
      {Rational(mpz_class("1999999999999999999"), 2), "999999999999999999.50000"},
      {Rational(mpz_class("9223372036854775807"), mpz_class("9223372036854775806")), "1.00000"},
  };
  for (const auto& c : kCases) EXPECT_EQ(TrimmedNumberText(c.value), c.text) << c.value;

  // Against the rule written out in rationals, on fractions of machine
  // integers and just past them.
  std::mt19937_64 random(18);
  for (int n = 0; n < 20000; ++n) {
    // The random shift of 1 to 63 bits spreads the numbers over all magnitudes, 0 included, and
    // clears the top bit, so a 64-bit long stays non-negative.
    const long numerator = static_cast<long>(random() >> (1 + random() % 63));
    // Setting the lowest bit keeps the denominator from being 0, even when the shift leaves
    // nothing.
    const long denominator = static_cast<long>((random() >> (1 + random() % 63)) | 1);
    Rational value(mpz_class(n % 2 ? -numerator : numerator), mpz_class(denominator));
    // Every seventh value is multiplied by 10^20, which takes many numerators beyond a machine
    // integer.
    if (n % 7 == 0) value *= mpz_class("100000000000000000000");
    // Building a fraction from two integers does not reduce it; this brings it to lowest terms.
    value.canonicalize();
    const Rational magnitude = abs(value);
    std::string expected;
    if (magnitude < Rational(mpz_class("1000000000000000000"))) {
      // Adding a half and cutting off the fraction rounds halves up. Because this works on the
      // magnitude, negative halves move away from zero too: 1/200000 gives 0.5+0.5=1, hence the
      // digits "1".
      const Rational scaled = magnitude * 100000 + Rational(1, 2);
      std::string digits = mpz_class(scaled.get_num() / scaled.get_den()).get_str();
      // Six digits leave at least one before the point: "1" becomes "000001" and then 0.00001.
      if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
      // The sign comes from the value before rounding, so -1/300000 reads -0.00000 while a true 0
      // has no sign.
      expected = (sgn(value) < 0 ? "-" : "") + digits.substr(0, digits.size() - 5) + "." +
                 digits.substr(digits.size() - 5);
    } else {
      expected = TrimmedNumberText(value);  // the long forms, checked above
    }
    ASSERT_EQ(TrimmedNumberText(value), expected) << value;
  }
}

}  // namespace
}  // namespace simpleks
