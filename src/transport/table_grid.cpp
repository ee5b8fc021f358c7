/*
 * Turns the steps of a transportation run into pages of text and its end into closing lines. A
 * page starts as a grid of strings with heads around the table; a grid of marks of the same shape
 * is laid beside it, and both go to PageOf, which also renders the grid as aligned lines. Optional
 * parts of a step, such as potentials, penalties, crossed lines or a loop, are recognised by their
 * vectors being non-empty, so each is tested before it is indexed. Table cells are 0-based in a
 * step and shift by one in the grid because of the heads.
 */
#include <algorithm>

#include "transport/table_pages.h"

namespace simpleks {

std::string SourceName(int row) { return "A" + std::to_string(row + 1); }
std::string DestinationName(int col) { return "B" + std::to_string(col + 1); }
std::string WorkerName(int row) { return "I" + std::to_string(row + 1); }
std::string JobName(int col) { return "P" + std::to_string(col + 1); }

std::vector<std::size_t> GridWidths(const TextGrid& grid) {
  std::vector<std::size_t> width;
  for (const auto& row : grid)
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Rows may differ in length, so a column is added when the first row reaching it is met.
      if (width.size() <= c) width.push_back(0);
      width[c] = std::max(width[c], row[c].size());
    }
  return width;
}

// A cell is padded on the left: "7" in a column of width 4 gets three blanks. Blanks at the end of
// a line, as empty last cells leave, are cut off.
std::vector<std::string> GridLines(const TextGrid& grid) {
  const std::vector<std::size_t> width = GridWidths(grid);
  std::vector<std::string> lines;
  for (const auto& row : grid) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c)
      line += (c > 0 ? "  " : "") + std::string(width[c] - row[c].size(), ' ') + row[c];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

TablePage PageOf(std::string title, TextGrid grid, std::vector<std::vector<TableMark>> marks,
                 std::string reason) {
  TablePage page;
  // The text must be made before the grid is moved into the page, or it would be made from a
  // moved-from grid.
  page.table = GridLines(grid);
  page.title = std::move(title);
  page.grid = std::move(grid);
  page.marks = std::move(marks);
  page.reason = std::move(reason);
  return page;
}

std::vector<std::string> PageLines(const TablePage& page) {
  std::vector<std::string> lines{page.title};
  for (const std::string& line : page.table) lines.push_back("  " + line);
  lines.push_back(page.reason);
  lines.emplace_back();
  return lines;
}

std::string TransportCellText(const TransportRun& run, const TransportStep& step,
                              const Cell& cell) {
  std::string text = CostText(run.table.costs[cell.row][cell.col]);
  const auto in_loop = std::ranges::find(step.loop, cell, &LoopCell::cell);
  // The loop's first cell is the entering one, as LoopOf builds it.
  const bool entering = in_loop != step.loop.end() && in_loop == step.loop.begin();
  // Without allocations the cell is its cost alone; returning here also keeps the empty table from
  // being indexed.
  if (step.allocation.empty()) return text;
  // An allocation goes before a reduced cost, and a reduced cost before the empty brackets. Cost 6
  // in an entering cell gives "6(-2)+" when its reduced cost -2 is present and "6[ ]+" when it is
  // not.
  if (const auto& a = step.allocation[cell.row][cell.col]) {
    text += "[" + AmountText(*a) + "]";
  } else if (!step.reduced.empty() && step.reduced[cell.row][cell.col]) {
    text += "(" + CostText(*step.reduced[cell.row][cell.col]) + ")";
  } else if (entering) {
    text += "[ ]";
  }
  if (in_loop != step.loop.end()) text += in_loop->plus ? "+" : "-";
  return text;
}

namespace {

// The cell chosen, the loop's signs, the lines crossed out.
TableMark TransportMark(const TransportStep& step, const Cell& cell) {
  const auto in_loop = std::ranges::find(step.loop, cell, &LoopCell::cell);
  // A loop's sign wins over the chosen mark, so an entering cell that is in a loop shows as Plus;
  // the chosen mark in turn wins over a crossed line.
  if (in_loop != step.loop.end()) return in_loop->plus ? TableMark::Plus : TableMark::Minus;
  if (step.cell && *step.cell == cell) return TableMark::Chosen;
  const bool row_out = !step.row_out.empty() && step.row_out[cell.row];
  const bool col_out = !step.col_out.empty() && step.col_out[cell.col];
  return row_out || col_out ? TableMark::Crossed : TableMark::None;
}

bool ShowsPotentials(const TransportStep& step) {
  return step.kind == TransportStepKind::Potentials || step.kind == TransportStepKind::Loop;
}

}  // namespace

TablePage TransportPage(const TransportRun& run, const TransportStep& step) {
  const bool original = step.kind == TransportStepKind::Table;
  // The first page shows the task as given, the balancing page the balanced table, and the other
  // steps the table the method works on. The sides may differ between them, so the loops below
  // take theirs from `t`.
  const TableTask& t = original                                  ? run.task
                       : step.kind == TransportStepKind::Balance ? run.balanced
                                                                 : run.table;
  const bool potentials = ShowsPotentials(step) && !step.u.empty();
  const bool penalties = !step.row_penalty.empty();
  TextGrid grid(1, {""});
  for (int c = 0; c < t.cols; ++c) grid[0].push_back(DestinationName(c));
  grid[0].push_back("Ponuda");
  if (potentials) grid[0].push_back("u");
  if (penalties) grid[0].push_back("Razlika");
  for (int r = 0; r < t.rows; ++r) {
    const bool out = !step.row_out.empty() && step.row_out[r];
    std::vector<std::string> row{SourceName(r) + (out ? " x" : "")};
    // TransportCellText takes its costs from run.table, not from `t`, so a step with allocations
    // fits its heads only where the two agree.
    for (int c = 0; c < t.cols; ++c)
      row.push_back(step.allocation.empty() ? CostText(t.costs[r][c])
                                            : TransportCellText(run, step, {r, c}));
    row.push_back(ExactText(t.supply[r]));
    if (potentials) row.push_back(CostText(step.u[r]));
    if (penalties) row.push_back(step.row_penalty[r] ? CostText(*step.row_penalty[r]) : "-");
    grid.push_back(std::move(row));
  }
  // This row has no cell under the supply head, so it is shorter than the rows above; the marks
  // are sized row by row to match.
  std::vector<std::string> demand{"Potraznja"};
  for (int c = 0; c < t.cols; ++c)
    demand.push_back(ExactText(t.demand[c]) +
                     (!step.col_out.empty() && step.col_out[c] ? " x" : ""));
  grid.push_back(std::move(demand));
  if (potentials) {
    std::vector<std::string> v{"v"};
    for (const TableCost& value : step.v) v.push_back(CostText(value));
    grid.push_back(std::move(v));
  }
  if (penalties) {
    std::vector<std::string> row{"Razlika"};
    for (const auto& p : step.col_penalty) row.push_back(p ? CostText(*p) : "-");
    grid.push_back(std::move(row));
  }
  std::vector<std::vector<TableMark>> marks;
  for (const auto& row : grid) marks.emplace_back(row.size(), TableMark::None);
  // Marks, crossed lines included, are set only on steps that carry allocations; the added 1 skips
  // the head row and column.
  if (!step.allocation.empty())
    for (int r = 0; r < t.rows; ++r)
      for (int c = 0; c < t.cols; ++c) marks[r + 1][c + 1] = TransportMark(step, {r, c});
  TablePage page = PageOf(TransportTitle(run, step), std::move(grid), std::move(marks),
                          TransportReason(run, step));
  for (const LoopCell& c : step.loop) page.loop.emplace_back(c.cell.row + 1, c.cell.col + 1);
  return page;
}

// Only an optimum lists its allocations; the other ends return a single sentence.
std::vector<std::string> TransportSummary(const TransportRun& run) {
  switch (run.end) {
    case TransportEnd::Limit:
      return {"Racunanje je prekinuto granicom od " + std::to_string(kImprovementLimit) +
              " poboljsanja."};
    case TransportEnd::Stopped: return {"Racunanje je prekinuto."};
    case TransportEnd::NoFeasibleSolution:
      return {"Zadatak nema dopustivog rjesenja bez zabranjenih ruta."};
    case TransportEnd::Optimum: break;
  }
  std::vector<std::string> lines{"Optimalni raspored:"};
  for (int r = 0; r < run.table.rows; ++r)
    for (int c = 0; c < run.table.cols; ++c) {
      const auto& a = run.final_allocation[r][c];
      // A cell holding only e is left out, since its plain value is 0; one holding 5+e is listed
      // as 5.
      if (!a || sgn(a->value) == 0) continue;
      const bool dummy = r == run.dummy_row || c == run.dummy_col;
      lines.push_back("  " + SourceName(r) + " -> " + DestinationName(c) + ": " +
                      ExactText(a->value) + (dummy ? " (fiktivno)" : ""));
    }
  lines.push_back(std::string(run.task.maximize ? "Ukupna dobit: " : "Ukupni trosak: ") +
                  CostText(run.total));
  return lines;
}

}  // namespace simpleks
