/*
 * Turns the pages of a solve run into lines of text and offers helpers for building, measuring and
 * comparing pages. StepLines goes through a model's pages in order and PageLines writes one of
 * them: an empty line, heading and title, the tableau if the page belongs to a pass, then the
 * page's own lines. For the tableau, TableauLines collects labels and cells into rows and
 * AlignedTable pads them to common widths. All functions work only on their arguments and share no
 * state.
 */
#include "teaching/step_model.h"

#include <algorithm>
#include <iterator>

#include "solver/text_chars.h"

namespace simpleks {
namespace {

// Lays out rows of cells as right-aligned columns separated by " | ".
std::vector<std::string> AlignedTable(const std::vector<std::vector<std::string>>& rows) {
  // The widest cell of every column must be known before the first line is padded, hence two
  // loops. Rows may differ in length, so the widths grow to the longest row; as each width is a
  // maximum, the subtraction in the padding cannot go below 0.
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += " | ";
      line += std::string(widths[c] - row[c].size(), ' ') + row[c];
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

CellMark MarkOf(const StepPage& page, int row, int column) {
  // The tests against 0 are needed because -1 means both a cell outside the matrix and a page with
  // no entering column or leaving row. Without them the two would compare equal and such cells
  // would be marked.
  const bool in_column = column >= 0 && column == page.entering_column;
  const bool in_row = row >= 0 && row == page.leaving_row;
  if (in_column && in_row) return CellMark::Pivot;
  if (in_column) return CellMark::EnteringColumn;
  if (in_row) return CellMark::LeavingRow;
  return CellMark::None;
}

namespace {

// The tableau as right-aligned columns: the c_j row, the header, one line a
// row, the z row with F under B, and the reduced costs, as the window's grid
// sets them.
std::vector<std::string> TableauLines(const StepPage& page) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> costs = {kCostRowLabel, "", ""};
  std::vector<std::string> header = {kBasisLabel, kBasisCostLabel, kRhsLabel};
  costs.insert(costs.end(), page.costs.begin(), page.costs.end());
  header.insert(header.end(), page.columns.begin(), page.columns.end());
  rows.push_back(costs);
  rows.push_back(header);
  for (const TableauRow& row : page.rows) {
    std::vector<std::string> cells = {row.basis, row.cost, row.rhs};
    cells.insert(cells.end(), row.cells.begin(), row.cells.end());
    rows.push_back(cells);
  }
  if (!page.z_row.empty()) {
    std::vector<std::string> z = {kZRowLabel, "", page.objective_value};
    z.insert(z.end(), page.z_row.begin(), page.z_row.end());
    rows.push_back(z);
  }
  std::vector<std::string> reduced = {kReducedCostLabel, "", ""};
  reduced.insert(reduced.end(), page.reduced_costs.begin(), page.reduced_costs.end());
  rows.push_back(reduced);
  std::vector<std::string> lines;
  // For a line of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the whole
  // line is erased.
  for (std::string& line : AlignedTable(rows)) {
    // The reduced-cost row ends in the basic columns' empty cells.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back("  " + line);
  }
  return lines;
}

}  // namespace

std::string KeptNumberText(std::string text) {
  // Each long run of digits is cut on its own, so that what stands between
  // them, a fraction's slash, a sign, the M, still shows what the number is.
  constexpr std::size_t kEnd = 20;
  // A cut run takes 20 + 3 + 20 = 43 characters, so cutting pays only from 44 digits on.
  constexpr std::size_t kLongestRun = 2 * kEnd + 3;
  if (text.size() <= kLongestKeptNumber) return text;
  std::string kept;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;
    while (run < text.size() && IsDigit(text[run])) ++run;
    if (run - i > kLongestRun)
      kept.append(text, i, kEnd).append("...").append(text, run - kEnd, kEnd);
    else
      kept.append(text, i, run - i);
    // Copying the character that ended the run also steps past it, so the loop advances even where
    // the run is empty, as at the minus of "-7/3".
    if (run < text.size()) kept += text[run++];
    i = run;
  }
  // Every cut removes at least one character, so equal sizes mean that no run was cut and no
  // length is noted.
  if (kept.size() == text.size()) return text;
  return kept + " (" + std::to_string(text.size()) + " znakova)";
}

std::size_t PageBytes(const StepPage& page) {
  std::size_t bytes = sizeof(StepPage);
  auto add = [&](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) bytes += sizeof(std::string) + text.capacity();
  };
  add(page.columns);
  add(page.costs);
  add(page.reduced_costs);
  add(page.z_row);
  bytes += page.objective_value.capacity();
  add(page.ratios);
  add(page.column_ratios);
  add(page.reasons);
  add(page.lines);
  for (const TableauRow& row : page.rows) {
    bytes += sizeof(TableauRow) + row.basis.size() + row.cost.size() + row.rhs.size();
    add(row.cells);
  }
  return bytes + (page.solution.size() + page.ray.size()) * sizeof(double);
}

StepPage OmittedPassesPage(int first, int last, int head, int tail) {
  StepPage page;
  page.heading = std::string(kOmittedPassesName) + ":";
  // Both ends are counted: passes 201 to 980 are 980 - 201 + 1 = 780.
  const std::string count = std::to_string(last - first + 1);
  page.title = "Koraci " + std::to_string(first) + " do " + std::to_string(last) + " (" + count +
               ") nisu prikazani.";
  page.reasons = {"Prikazano je prvih " + std::to_string(head) + " i posljednjih " +
                      std::to_string(tail) + " koraka racunanja.",
                  "Sve korake ispisuje komanda: simpleks-cli --steps FAJL "
                  "(uz --exact korake tacnog racunanja s razlomcima)."};
  // PageLines prints the lines but not the reasons, so the same sentences must stand in both.
  page.lines = page.reasons;
  return page;
}

std::vector<std::string> PageLines(const StepPage& page) {
  std::vector<std::string> lines = {"", page.heading, page.title};
  // A page for omitted passes keeps pass 0 and has no tableau; without this test its bare labels
  // would be printed.
  if (page.pass > 0)
    for (std::string& line : TableauLines(page)) lines.push_back(std::move(line));
  lines.insert(lines.end(), page.lines.begin(), page.lines.end());
  return lines;
}

std::vector<std::string> StepLines(const StepModel& model) {
  std::vector<std::string> lines;
  for (const StepPage& page : model.pages) {
    std::vector<std::string> page_lines = PageLines(page);
    lines.insert(lines.end(), std::make_move_iterator(page_lines.begin()),
                 std::make_move_iterator(page_lines.end()));
  }
  return lines;
}

bool PathsDiffer(const StepModel& a, const StepModel& b) {
  // Once the counts are equal, the loop can index both models with the same p.
  if (a.pages.size() != b.pages.size()) return true;
  for (std::size_t p = 0; p < a.pages.size(); ++p) {
    const StepPage& x = a.pages[p];
    const StepPage& y = b.pages[p];
    // Only the choices count: two runs with different numbers but the same columns and rows follow
    // the same path.
    if (x.entering_column != y.entering_column || x.leaving_row != y.leaving_row) return true;
  }
  return false;
}

}  // namespace simpleks
