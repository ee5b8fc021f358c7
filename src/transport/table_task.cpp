/*
 * Writes exact numbers as the short texts of the pages and orders allocations; costs and
 * allocations share one formatter and differ only in the symbol, M or e.
 */
#include "transport/table_task.h"

#include "lp_files/decimal.h"

namespace simpleks {
namespace {

// "3+M", "-M", "2M-1/3" read as plain + symbol_part * symbol, the plain part
// first: "5+e", "2e", "M".
std::string SymbolSum(const Rational& plain, const Rational& symbol_part, const char* symbol) {
  const int symbol_sign = sgn(symbol_part);
  if (symbol_sign == 0) return ExactText(plain);
  // The sign is written separately, so the coefficient is taken without it, and a coefficient of 1
  // is dropped: 3 and -2 give "3-2M", 0 and -1 give "-M".
  const Rational magnitude = abs(symbol_part);
  const std::string symbol_text =
      magnitude == 1 ? std::string(symbol) : ExactText(magnitude) + symbol;
  if (sgn(plain) == 0) return (symbol_sign < 0 ? "-" : "") + symbol_text;
  return ExactText(plain) + (symbol_sign < 0 ? "-" : "+") + symbol_text;
}

}  // namespace

// The e part decides only when the plain values tie: 5 < 5+e, yet 5+100e < 6.
int Compare(const Amount& a, const Amount& b) {
  if (const int c = cmp(a.value, b.value); c != 0) return c < 0 ? -1 : 1;
  const int c = cmp(a.eps, b.eps);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string ExactText(const Rational& value) {
  if (std::optional<Decimal> decimal = Decimal::FromRational(value)) return decimal->Text();
  return value.get_str();
}

std::string CostText(const TableCost& cost) { return SymbolSum(cost.real, cost.m, "M"); }

std::string AmountText(const Amount& amount) { return SymbolSum(amount.value, amount.eps, "e"); }

std::string CellName(const Cell& cell) {
  return "(" + std::to_string(cell.row + 1) + "," + std::to_string(cell.col + 1) + ")";
}

}  // namespace simpleks
