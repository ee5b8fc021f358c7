#include <algorithm>
#include <deque>

#include "transport/transport_method.h"

namespace simpleks {
namespace {

// Calls visit(r, c, other) for every occupied cell of the row or column
// `node` (rows 0..rows-1, columns rows..), `other` the node across the cell.
template <typename Visit>
void ForEachOccupied(const AllocationTable& allocation, int node, Visit visit) {
  const int rows = static_cast<int>(allocation.size());
  const int cols = static_cast<int>(allocation[0].size());
  for (int k = 0; k < (node < rows ? cols : rows); ++k) {
    const int r = node < rows ? node : k;
    const int c = node < rows ? k : node - rows;
    if (allocation[r][c]) visit(r, c, node < rows ? rows + c : r);
  }
}

}  // namespace

// The occupied cells join rows (nodes 0..rows-1) and columns (rows..) into a
// tree; u_r + v_c = cost along every edge, from u of the first row = 0.
std::optional<Potentials> PotentialsOf(const CostTable& costs, const AllocationTable& allocation) {
  const int rows = static_cast<int>(costs.size());
  const int cols = rows > 0 ? static_cast<int>(costs[0].size()) : 0;
  std::vector<std::optional<TableCost>> u(rows), v(cols);
  u[0] = TableCost();
  std::deque<int> queue{0};
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    ForEachOccupied(allocation, node, [&](int r, int c, int other) {
      const TableCost& cost = costs[r][c];
      if (node < rows && !v[c]) {
        v[c] = TableCost(cost.real - u[r]->real, cost.m - u[r]->m);
        queue.push_back(other);
      } else if (node >= rows && !u[r]) {
        u[r] = TableCost(cost.real - v[c]->real, cost.m - v[c]->m);
        queue.push_back(other);
      }
    });
  }
  Potentials found;
  for (auto& value : u) {
    if (!value) return std::nullopt;
    found.u.push_back(*value);
  }
  for (auto& value : v) {
    if (!value) return std::nullopt;
    found.v.push_back(*value);
  }
  return found;
}

// The tree path from the entering cell's column back to its row, found by a
// search from the row; the loop is the entering cell and that path's cells.
std::vector<LoopCell> LoopOf(const AllocationTable& allocation, const Cell& entering) {
  const int rows = static_cast<int>(allocation.size());
  const int cols = static_cast<int>(allocation[0].size());
  std::vector<int> parent(rows + cols, -2);
  parent[entering.row] = -1;
  std::deque<int> queue{entering.row};
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    ForEachOccupied(allocation, node, [&](int, int, int next) {
      if (parent[next] != -2) return;
      parent[next] = node;
      queue.push_back(next);
    });
  }
  std::vector<LoopCell> loop{{entering, true}};
  bool plus = false;
  for (int node = rows + entering.col; parent[node] >= 0; node = parent[node]) {
    const int other = parent[node];
    const Cell cell = node < rows ? Cell{node, other - rows} : Cell{other, node - rows};
    loop.push_back({cell, plus});
    plus = !plus;
  }
  return loop;
}

}  // namespace simpleks
