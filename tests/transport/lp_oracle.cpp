/*
 * Checks the table methods against an independent solver. TableLp writes a task as LP text,
 * SolveByGlpsol stores it in a folder, runs glpsol on it and reads the status and objective back
 * from the solution file, and RandomTable draws the tasks to compare on. Both the LP and the
 * solution use fixed file names, so calls that share a folder must run one after another.
 */
#include "lp_oracle.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "solver/number_conversion.h"

namespace simpleks {
namespace {

std::string Var(int r, int c) { return "x_" + std::to_string(r + 1) + "_" + std::to_string(c + 1); }

// "lhs <= value" over the allowed cells of a row or column; "0 x_1_1" when
// none is allowed, so that the row stays in the LP.
std::string Row(const TableTask& t, bool in_row, int line, const char* sense,
                const Rational& value) {
  std::string lhs;
  const int count = in_row ? t.cols : t.rows;
  for (int k = 0; k < count; ++k) {
    const int r = in_row ? line : k, c = in_row ? k : line;
    if (!IsForbidden(t.costs[r][c])) lhs += (lhs.empty() ? " " : " + ") + Var(r, c);
  }
  // The dummy x_0 has coefficient 0, so a line with no allowed cell and an amount of 5 under "="
  // reads 0 = 5 and makes the LP infeasible, as the task is.
  if (lhs.empty()) lhs = " 0 x_0";
  return lhs + " " + sense + " " + value.get_str() + "\n";
}

}  // namespace

std::string TableLp(const TableTask& t) {
  std::ostringstream lp;
  // Starting with a zero term lets every real term be written with a leading " + ".
  lp << (t.maximize ? "Maximize\n obj: 0 x_0" : "Minimize\n obj: 0 x_0");
  for (int r = 0; r < t.rows; ++r)
    for (int c = 0; c < t.cols; ++c)
      if (!IsForbidden(t.costs[r][c]))
        lp << " + " << t.costs[r][c].real.get_str() << " " << Var(r, c);
  lp << "\nSubject To\n";
  const bool assignment = t.kind == TableKind::Assignment;
  Rational supply = 0, demand = 0;
  for (const Rational& s : t.supply) supply += s;
  for (const Rational& d : t.demand) demand += d;
  // Each row and each column of an assignment counts as one unit, so the totals are simply the
  // side lengths.
  if (assignment) supply = t.rows, demand = t.cols;
  // Only the side with the larger total may keep something back. A 3 x 4 assignment gives "=" for
  // its rows and "<=" for its columns; equal totals give "=" on both sides.
  for (int r = 0; r < t.rows; ++r)
    lp << " s" << r + 1 << ":"
       << Row(t, true, r, supply > demand ? "<=" : "=", assignment ? Rational(1) : t.supply[r]);
  for (int c = 0; c < t.cols; ++c)
    lp << " d" << c + 1 << ":"
       << Row(t, false, c, demand > supply ? "<=" : "=", assignment ? Rational(1) : t.demand[c]);
  // No integrality section is needed, since the vertices of an assignment LP are already 0 or 1.
  if (assignment) {
    lp << "Bounds\n";
    for (int r = 0; r < t.rows; ++r)
      for (int c = 0; c < t.cols; ++c) lp << " " << Var(r, c) << " <= 1\n";
  }
  lp << "End\n";
  return lp.str();
}

bool GlpsolAvailable() { return std::system("glpsol --version >/dev/null 2>&1") == 0; }

std::optional<OracleAnswer> SolveByGlpsol(const TableTask& task, const std::string& folder) {
  const std::string lp = folder + "/table.lp", sol = folder + "/table.sol";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // glpsol opens it.
  std::ofstream(lp) << TableLp(task);
  // Removes the solution of the previous task, which could otherwise be read as the answer to this
  // one.
  std::remove(sol.c_str());
  if (std::system(("glpsol --lp '" + lp + "' -w '" + sol + "' >/dev/null 2>&1").c_str()) != 0)
    return std::nullopt;
  std::ifstream in(sol);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string tag, kind, rows, cols, primal, dual, objective;
    // Only the "s" line with all seven fields carries the result; other lines are passed over.
    if (!(fields >> tag >> kind >> rows >> cols >> primal >> dual >> objective) || tag != "s")
      continue;
    std::optional<Rational> value = ParseExactCoefficient(objective);
    if (!value) return std::nullopt;
    // An infeasible task is still an answer, with feasible false, and so differs from nullopt,
    // which means that no result was obtained.
    return OracleAnswer{primal == "f", *value};
  }
  return std::nullopt;
}

TableTask RandomTable(std::mt19937& random, TableKind kind, int min_side, int max_side) {
  // The order of the draws is part of the result: adding or moving one changes every later table
  // from the same seed.
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  TableTask t;
  t.kind = kind;
  t.maximize = uniform(0, 2) == 0;
  t.rows = uniform(min_side, max_side);
  t.cols = uniform(min_side, max_side);
  t.costs.assign(t.rows, std::vector<TableCost>(t.cols));
  for (auto& row : t.costs)
    for (TableCost& cost : row)
      cost = uniform(0, 19) == 0 ? ForbiddenCost() : TableCost(Rational(uniform(0, 99)));
  // An assignment leaves supply and demand empty; TableLp uses 1 in their place.
  if (kind == TableKind::Assignment) return t;
  for (int r = 0; r < t.rows; ++r) t.supply.push_back(uniform(0, 40));
  for (int c = 0; c < t.cols; ++c) t.demand.push_back(uniform(0, 40));
  if (uniform(0, 1) == 0) {  // balanced: the demands scaled to the supply
    Rational supply = 0, demand = 0;
    for (const Rational& s : t.supply) supply += s;
    for (const Rational& d : t.demand) demand += d;
    // The last demand takes the whole difference and may go above 40. If it turns negative, the
    // last supply takes that part: with supply 50, demand 70 and a last demand of 10, it becomes
    // -10, so the supply grows to 60 and the demand is set to 0, leaving 60 on both sides.
    t.demand.back() += supply - demand;
    if (t.demand.back() < 0) t.supply.back() -= t.demand.back(), t.demand.back() = 0;
  }
  return t;
}

}  // namespace simpleks
