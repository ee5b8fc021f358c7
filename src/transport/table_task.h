// A transportation or assignment task as the table methods take it: a cost
// table, the supplies and demands, the sense; costs exact, a forbidden route
// as the symbol M (a cost larger than any), allocations exact with the
// infinitesimal e that resolves degeneracy.
#pragma once

#include <string>
#include <vector>

#include "solver/exact_number.h"

namespace simpleks {

enum class TableKind { Transport, Assignment };

// A cost as the methods carry it: real + M * m, where M stands above any
// number; a forbidden route is M itself.
using TableCost = BigMValue;
inline TableCost ForbiddenCost() { return TableCost(Rational(0), Rational(1)); }
inline bool IsForbidden(const TableCost& cost) { return sgn(cost.m) != 0; }

struct TableTask {
  TableKind kind = TableKind::Transport;
  bool maximize = false;
  int rows = 0, cols = 0;
  std::vector<std::vector<TableCost>> costs;  // rows x cols
  std::vector<Rational> supply;               // transport only, one per row
  std::vector<Rational> demand;               // transport only, one per column
};

// The largest table either method takes.
inline constexpr int kMaxTableSize = 20;
// A run that passes this many improvements (or adjustments) stops.
inline constexpr int kImprovementLimit = 10000;

// An allocation: value + e * eps, e above 0 and below any number.
struct Amount {
  Rational value;
  Rational eps;
  bool IsZero() const { return sgn(value) == 0 && sgn(eps) == 0; }
};
int Compare(const Amount& a, const Amount& b);
inline Amount operator+(const Amount& a, const Amount& b) {
  return {a.value + b.value, a.eps + b.eps};
}
inline Amount operator-(const Amount& a, const Amount& b) {
  return {a.value - b.value, a.eps - b.eps};
}

// A table cell, 0-based.
struct Cell {
  int row = -1, col = -1;
  bool operator==(const Cell&) const = default;
};

// The texts of the pages: a decimal as written ("2.5") where the value has
// one, a fraction otherwise ("7/3"); M symbolically ("M", "3+M", "-1/3+2M").
std::string ExactText(const Rational& value);
std::string CostText(const TableCost& cost);
// "5", "e", "5+e", "2e", "0".
std::string AmountText(const Amount& amount);
// "(2,3)": a cell as the pages name it, 1-based.
std::string CellName(const Cell& cell);

}  // namespace simpleks
