// A linear program as LP and MPS files state it: columns with bounds and
// costs, rows with a lower and an upper limit, the direction and the
// objective's constant. Infinite limits are the double infinities.
#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "solver/solver_window.h"

namespace simpleks {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ModelColumn {
  std::string name;
  double lower = 0.0;
  double upper = kInfinity;
  double cost = 0.0;
  bool integer = false;
};

struct ModelRow {
  std::string name;
  double lower = -kInfinity;
  double upper = kInfinity;
  std::vector<std::pair<int, double>> terms;  // column index, coefficient
};

struct LinearModel {
  Sense sense = Sense::Min;
  double objective_constant = 0.0;  // objective = sum of cost * column + this
  std::vector<ModelColumn> columns;
  std::vector<ModelRow> rows;
};

}  // namespace simpleks
