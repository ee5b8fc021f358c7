// The oracle of the table methods: a table task written as a linear program
// (CPLEX LP), solved by glpsol, and random tables to compare on.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "transport/table_task.h"

namespace simpleks {

// The LP of the task: a variable per allowed cell (a forbidden one has
// none), supply rows and demand columns, "<=" on the side with more; an
// assignment's variables are bounded by 1.
std::string TableLp(const TableTask& task);

struct OracleAnswer {
  bool feasible = false;
  Rational objective;  // exactly as glpsol printed it
};

// glpsol's answer on the task's LP, written into `folder`; nothing when
// glpsol cannot be run or prints no solution.
std::optional<OracleAnswer> SolveByGlpsol(const TableTask& task, const std::string& folder);
bool GlpsolAvailable();

// Integer costs 0..99 (one in twenty forbidden), supplies and demands
// 0..40, balanced half of the time; a max task one time in three.
TableTask RandomTable(std::mt19937& random, TableKind kind, int min_side, int max_side);

}  // namespace simpleks
