// One solve run as the teaching views show it: a page per simplex pass with
// the tableau the pass found, its reduced costs, ratios and choices, every
// number already written as text. The command-line host prints it line by
// line; the window shows it as a grid.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/relation.h"

namespace simpleks {

// The labels of the tableau's first columns: the c_j row's, then the header's.
inline constexpr const char* kCostRowLabel = "c_j";
inline constexpr const char* kBasisLabel = "Baza";
inline constexpr const char* kBasisCostLabel = "c_B";
inline constexpr const char* kRhsLabel = "B";
// The label of the z row, whose B cell holds F.
inline constexpr const char* kZRowLabel = "z_j";
// The label of the last row, the reduced costs.
inline constexpr const char* kReducedCostLabel = "c_j - z_j";
// The label of the dual simplex method's row of ratios, below it.
inline constexpr const char* kColumnRatioLabel = "|(c_j - z_j) / a_rj|";

// "Korak 1", the name of a pass.
inline std::string PassName(int pass) { return "Korak " + std::to_string(pass); }
// The name of the page that stands for the passes left out.
inline constexpr const char* kOmittedPassesName = "Izostavljeni koraci";

struct TableauRow {
  std::string basis;  // "X3"
  std::string cost;   // c_B
  std::string rhs;    // B
  std::vector<std::string> cells;
};

struct StepPage {
  int pass = 0;                      // 0 on the page that stands for passes left out
  std::string name;                  // in a list of pages: "Korak 1", "1. faza, korak 2"
  std::string heading;               // "Korak 1:"
  std::string title;                 // "Pocetna simpleks tabela:"
  std::vector<std::string> columns;  // "X1", "X2", ...
  std::vector<std::string> costs;    // c_j
  std::vector<TableauRow> rows;
  // The z row: per column z_j, the sum of c_B times the column, and the
  // current value of the objective F under the B column. Empty on a page
  // that has no tableau.
  std::vector<std::string> z_row;
  std::string objective_value;
  // Per column: the reduced cost c_j - z_j, empty for a basic column.
  std::vector<std::string> reduced_costs;
  // Per row: the ratio ("4 / 1 = 4") or why the row was skipped; empty for
  // a row the pass did not test.
  std::vector<std::string> ratios;
  // Per column, on a page of the dual simplex method: the ratio
  // "|(c_j - z_j) / a_rj|" or why the column was skipped; empty elsewhere.
  std::vector<std::string> column_ratios;
  int entering_column = -1;
  int leaving_row = -1;
  bool degenerate = false;  // the pivot's ratio is 0: the pass moves no vertex
  // Why the column entered, the row left, the pivot, or why the run ended.
  std::vector<std::string> reasons;
  // Every line the pass wrote after its tableau, in order.
  std::vector<std::string> lines;

  // The basic solution of the tableau: one value per column.
  std::vector<double> solution;
  // On a page whose entering column no row limits: how each column changes
  // per unit of the entering one (x_B = B - t * column), the ray along which
  // the objective improves without bound. Empty on every other page.
  std::vector<double> ray;
  // An artificial variable with a value other than 0 is basic.
  bool artificial_positive = false;
};

// The starting tableau in numbers, for the picture.
struct StartingModel {
  std::vector<std::vector<double>> matrix;
  std::vector<double> rhs;
  std::vector<double> costs;  // the real part of c_j
  std::vector<bool> artificial;
  std::vector<RelationKind> relations;  // each row's, as the extension read it
};

// A run's record keeps what a person reads: the first kHeadPages passes and
// the last kTailPages, with a page between them that says how many were left
// out and where to read them all. So a run to the pass limit costs the same
// few pages whatever its numbers.
inline constexpr int kHeadPages = 200;
inline constexpr int kTailPages = 20;

// And no page grows without end: the window keeps a number of more than
// kLongestKeptNumber characters (an exact run's numbers may grow to
// thousands of digits) by the ends of its long runs of digits and its
// length, and keeps the head and the tail within kHeadBytes and kTailBytes.
// The command line writes every page whole as it is made and keeps none.
inline constexpr std::size_t kLongestKeptNumber = 60;
inline constexpr std::size_t kHeadBytes = std::size_t{48} << 20;
inline constexpr std::size_t kTailBytes = std::size_t{24} << 20;

// Whether a tail of `pages` pages holding `bytes` must let its oldest go;
// the last page always stays, whatever its size.
inline bool TailOverfull(std::size_t pages, std::size_t bytes) {
  return pages > 1 && (pages > static_cast<std::size_t>(kTailPages) || bytes > kTailBytes);
}

// A number text longer than kLongestKeptNumber with each run of more than
// 43 digits cut to its first and last 20, followed by the whole length:
// "12345678901234567890...98765432109876543210/3 (1236 znakova)". A
// shorter text as it is.
std::string KeptNumberText(std::string text);
// What a page holds in its texts, roughly.
std::size_t PageBytes(const StepPage& page);

// The page in place of the passes left out, `first` to `last`, between the
// first `head` pages and the last `tail`.
StepPage OmittedPassesPage(int first, int last, int head, int tail);

struct StepModel {
  std::vector<StepPage> pages;
  StartingModel start;
};

enum class CellMark { None, EnteringColumn, LeavingRow, Pivot };

// How a tableau cell (row, column) of `page` is marked; -1 stands for a
// cell outside the matrix (the basis, c_B and B cells of a row).
CellMark MarkOf(const StepPage& page, int row, int column);

// One page as the command line prints it, after an empty line.
std::vector<std::string> PageLines(const StepPage& page);
// Every page as the command line prints it.
std::vector<std::string> StepLines(const StepModel& model);

// Whether the two runs chose different columns or rows somewhere.
bool PathsDiffer(const StepModel& a, const StepModel& b);

}  // namespace simpleks
