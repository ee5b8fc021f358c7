/*
 * Lays the finished analysis out as plain text lines. SensitivityLines puts the notes first, then
 * the dual problem if there is one, and then the tables if the analysis was given; each table
 * passes through AddTable, which aligns its cells and appends its sentences.
 */
#include <algorithm>

#include "teaching/sensitivity.h"

namespace simpleks {
namespace {

// Pads each column to its widest cell.
std::vector<std::string> AlignedRows(const AnalysisTable& table) {
  // There is one width per header, so a row should have no more cells than the table has headers.
  std::vector<std::size_t> widths(table.headers.size(), 0);
  auto measure = [&](const std::vector<std::string>& cells) {
    for (std::size_t k = 0; k < cells.size() && k < widths.size(); ++k)
      widths[k] = std::max(widths[k], cells[k].size());
  };
  measure(table.headers);
  for (const auto& row : table.rows) measure(row);
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      std::string cell = cells[k];
      // Each width is at least the cell's size, so resize adds spaces and cuts nothing. The last
      // cell is left as it is, to avoid trailing spaces.
      if (k + 1 < cells.size()) cell.resize(widths[k], ' ');
      text += (k == 0 ? "" : "  ") + cell;
    }
    return text;
  };
  std::vector<std::string> lines = {line(table.headers)};
  for (const auto& row : table.rows) lines.push_back(line(row));
  return lines;
}

void AddTable(std::vector<std::string>& lines, const AnalysisTable& table) {
  lines.push_back(table.title + ":");
  for (const std::string& row : AlignedRows(table)) lines.push_back(row);
  lines.insert(lines.end(), table.sentences.begin(), table.sentences.end());
}

}  // namespace

std::vector<std::string> SensitivityLines(const Sensitivity& analysis) {
  std::vector<std::string> lines = {std::string(kAnalysisTitle) + ":"};
  lines.insert(lines.end(), analysis.notes.begin(), analysis.notes.end());
  if (!analysis.dual_problem.empty()) {
    lines.push_back("Dualni problem:");
    lines.insert(lines.end(), analysis.dual_problem.begin(), analysis.dual_problem.end());
    AddTable(lines, analysis.dual_construction);
    lines.insert(lines.end(), analysis.dual_notes.begin(), analysis.dual_notes.end());
  }
  // A refused analysis ends here, after its reason and any dual problem.
  if (!analysis.given) return lines;
  for (std::size_t t = 0; t < analysis.tables.size(); ++t) {
    AddTable(lines, analysis.tables[t]);
    // The checks are printed under the dual solution, so this relies on that table standing at its
    // index in `tables`.
    if (t == kDualSolutionTable)
      lines.insert(lines.end(), analysis.checks.begin(), analysis.checks.end());
  }
  return lines;
}

}  // namespace simpleks
