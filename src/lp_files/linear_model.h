// A linear program as LP and MPS files state it: columns with bounds and
// costs, rows with a lower and an upper limit, the direction and the
// objective's constant, every number the exact decimal the file wrote. An
// absent limit is infinite.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lp_files/decimal.h"
#include "solver/solver_window.h"

namespace simpleks {

using Limit = std::optional<Decimal>;  // nothing: infinite
inline const Limit kNoLimit = std::nullopt;

struct ModelColumn {
  std::string name;
  Limit lower = Decimal(0);
  Limit upper = kNoLimit;
  Decimal cost;
};

struct ModelRow {
  std::string name;
  Limit lower = kNoLimit;
  Limit upper = kNoLimit;
  std::vector<std::pair<int, Decimal>> terms;  // column index, coefficient
};

struct LinearModel {
  Sense sense = Sense::Min;
  Decimal objective_constant;  // objective = sum of cost * column + this
  std::vector<ModelColumn> columns;
  std::vector<ModelRow> rows;
  // What the reader decided that the file leaves to convention, for the
  // user to check (a negative upper bound that moved the lower one, say).
  std::vector<std::string> notes;
};

}  // namespace simpleks
