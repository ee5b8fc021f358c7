// Linear programs of a given size for the benchmark, feasible and bounded by
// construction, as the texts a user would type and as plain numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/relation.h"
#include "solver/solver_window.h"

namespace simpleks::bench {

// "<=" rows only, or "<=", ">=" and "=" rows in turn.
enum class RowMix { LessEqualOnly, Mixed };

struct GeneratedTask {
  int rows = 0;
  int variables = 0;
  Sense sense = Sense::Max;
  std::vector<std::vector<int>> coefficients;  // rows x variables, all 1 to 9
  std::vector<RelationKind> relations;
  std::vector<int> rhs;  // all positive
  std::vector<int> costs;

  // Decision variables plus slack, surplus and artificial columns.
  int Columns() const;
  std::string Memo1() const;  // constraint lines joined by CR LF
  std::string Edit2() const;  // the objective line
};

// A small deterministic generator for random tasks: the same start gives the
// same tasks on every machine and with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t start) : state_(start * 2654435761ull + 1) {}
  // A whole number from low to high, both included.
  int Next(int low, int high) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
  }

 private:
  std::uint64_t state_;
};

// Dense positive coefficients. Every right-hand side is worked out from a
// point with small non-negative integer coordinates, so that point satisfies
// every row: a "<=" row lies above it, a ">=" row below it, an "=" row on it.
// For max the costs are positive, and the "<=" rows bound every variable.
// For min with "<=" rows only the costs are negative, so that the minimum
// is not the origin; with ">=" rows they are positive, bounded below by 0.
GeneratedTask GenerateTask(int rows, int variables, RowMix mix, Sense sense);

}  // namespace simpleks::bench
