// The pages of a transportation or assignment run: a title, the table as
// text, and the reason in one sentence. The command line prints them; the
// window draws its own grid from the same step and shows the same title and
// sentence.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "transport/hungarian.h"
#include "transport/transport_steps.h"

namespace simpleks {

// How a cell of a page's table is set off: the cell chosen (allocated,
// entering, assigned), a loop's + and - cells, a line crossed out or drawn
// over the zeros.
enum class TableMark { None, Chosen, Plus, Minus, Crossed, Covered };

using TextGrid = std::vector<std::vector<std::string>>;

struct TablePage {
  std::string title;
  TextGrid grid;                              // the first row and column are the heads
  std::vector<std::vector<TableMark>> marks;  // as grid
  std::string reason;
  std::vector<std::string> table;  // the grid as text (GridLines)
  // Drawn over the grid: a closed loop through these cells in order, lines
  // through these rows and columns (grid coordinates, heads included).
  std::vector<std::pair<int, int>> loop;
  std::vector<int> line_rows, line_cols;
};

// "A2", "B3": a source and a destination; "I2", "P3": a row and a column of
// an assignment table.
std::string SourceName(int row);
std::string DestinationName(int col);
std::string WorkerName(int row);
std::string JobName(int col);

std::string TransportTitle(const TransportRun& run, const TransportStep& step);
std::string TransportReason(const TransportRun& run, const TransportStep& step);
// The text of one cell: the cost, the allocation in brackets, the loop's
// sign, or an empty cell's reduced cost in parentheses: "4[5]+", "6(2)".
std::string TransportCellText(const TransportRun& run, const TransportStep& step, const Cell& cell);
TablePage TransportPage(const TransportRun& run, const TransportStep& step);

std::string AssignmentTitle(const AssignmentRun& run, const AssignmentStep& step);
std::string AssignmentReason(const AssignmentRun& run, const AssignmentStep& step);
TablePage AssignmentPage(const AssignmentRun& run, const AssignmentStep& step);

// The run's closing lines: how it ended, the allocations or the assignment,
// the total.
std::vector<std::string> TransportSummary(const TransportRun& run);
std::vector<std::string> AssignmentSummary(const AssignmentRun& run);

// The page as printed: the title, the table, the reason, an empty line.
std::vector<std::string> PageLines(const TablePage& page);

// Rows of cells as lines, each column right-aligned to its widest cell and
// two blanks apart; GridWidths gives each column's width in characters.
std::vector<std::string> GridLines(const TextGrid& grid);
std::vector<std::size_t> GridWidths(const TextGrid& grid);
// The page of a grid and its marks, the text lines made from the grid.
TablePage PageOf(std::string title, TextGrid grid, std::vector<std::vector<TableMark>> marks,
                 std::string reason);

}  // namespace simpleks
