/*
 * Turns the steps of an assignment run into pages, and its end into a few summary lines.
 * AssignmentPage lays a step's table out as text with a heading row and column, builds a grid of
 * marks of the same shape, and takes the title and the sentence below from AssignmentTitle and
 * AssignmentReason. The helpers at the top word the parts of those sentences that depend on the
 * numbers. Nothing is solved or stored here: the functions read the run and the step, and which
 * fields of a step are filled decides what is drawn.
 */
#include "transport/table_pages.h"

namespace simpleks {
namespace {

// Rows come first, then columns, as in "red ..., kolona ...". The comma depends on the text so far
// and not on the index, since the first line drawn may have any index.
std::string LineList(const AssignmentStep& step) {
  std::string text;
  for (std::size_t r = 0; r < step.row_line.size(); ++r)
    if (step.row_line[r]) text += (text.empty() ? "" : ", ") + ("red " + WorkerName(int(r)));
  for (std::size_t c = 0; c < step.col_line.size(); ++c)
    if (step.col_line[c]) text += (text.empty() ? "" : ", ") + ("kolona " + JobName(int(c)));
  return text;
}

// Position k of `subtracted` is row or column k of the square table, so dummy lines and lines that
// lost 0 are listed too.
std::string Subtracted(const AssignmentStep& step, bool rows) {
  std::string text;
  for (std::size_t k = 0; k < step.subtracted.size(); ++k)
    text += (k > 0 ? ", " : "") + (rows ? WorkerName(int(k)) : JobName(int(k))) + ": " +
            CostText(step.subtracted[k]);
  return text;
}

// "3 linije", "5 linija", "21 linija".
std::string Lines(int count) {
  // The form follows the last digit, except for 12 to 14: 22 ends in 2 and gives "22 linije",
  // while 12 also ends in 2 but gives "12 linija".
  const int last = count % 10, tens = count % 100;
  const bool few = last >= 2 && last <= 4 && !(tens >= 12 && tens <= 14);
  return std::to_string(count) + (few ? " linije" : " linija");
}

// One side at most is padded, because the square takes the longer side as its size. A 3 x 5 table
// has two dummy rows and reads "2 fiktivna reda"; a 5 x 4 table has one dummy column and reads "1
// fiktivna kolona".
std::string PadReason(const AssignmentRun& run) {
  if (run.dummy_rows > 0)
    return "Tabela nije kvadratna (" + std::to_string(run.task.rows) + " x " +
           std::to_string(run.task.cols) + "): dodaje se " + std::to_string(run.dummy_rows) +
           " fiktivn" + (run.dummy_rows > 1 ? "a reda" : "i red") + " s vrijednostima 0.";
  return "Tabela nije kvadratna (" + std::to_string(run.task.rows) + " x " +
         std::to_string(run.task.cols) + "): dodaje se " + std::to_string(run.dummy_cols) +
         " fiktivn" + (run.dummy_cols > 1 ? "e kolone" : "a kolona") + " s vrijednostima 0.";
}

std::string ResultReason(const AssignmentRun& run, const AssignmentStep& step) {
  // This case goes first: a total that contains M must not be presented as an optimal profit or
  // cost.
  if (step.forbidden_used)
    return "Raspored koristi zabranjenu celiju " + CellName(*step.forbidden_used) +
           " (M): zadatak nema dopustivog rasporeda bez zabranjenih celija.";
  return "Nezavisne nule daju optimalni raspored; ukupn" +
         std::string(run.task.maximize ? "a dobit" : "i trosak") + " je " + CostText(step.total) +
         ".";
}

}  // namespace

std::string AssignmentTitle(const AssignmentRun&, const AssignmentStep& step) {
  switch (step.kind) {
    case AssignmentStepKind::Table: return "Tabela zadatka";
    case AssignmentStepKind::Pad: return "Kvadratna tabela";
    case AssignmentStepKind::MaxToLoss: return "Tabela gubitaka";
    case AssignmentStepKind::RowReduction: return "Redukcija redova";
    case AssignmentStepKind::ColumnReduction: return "Redukcija kolona";
    case AssignmentStepKind::Lines: return "Pokrivanje nula";
    case AssignmentStepKind::Adjustment: return "Korekcija";
    case AssignmentStepKind::Result: return "Rezultat";
    case AssignmentStepKind::Limit: return "Prekid";
  }
  return {};
}

std::string AssignmentReason(const AssignmentRun& run, const AssignmentStep& step) {
  const int n = run.size;
  switch (step.kind) {
    case AssignmentStepKind::Table:
      return "Tabela " + std::string(run.task.maximize ? "dobiti" : "troskova") +
             " zadatka "
             "rasporedjivanja.";
    case AssignmentStepKind::Pad: return PadReason(run);
    case AssignmentStepKind::MaxToLoss:
      return "Tabela se maksimizira: svaka vrijednost zamjenjuje se najvecom vrijednoscu " +
             CostText(run.largest) + " umanjenom za tu vrijednost, i gubitak se minimizira.";
    case AssignmentStepKind::RowReduction:
      return "Od svakog reda oduzima se njegova najmanja vrijednost (" + Subtracted(step, true) +
             ").";
    case AssignmentStepKind::ColumnReduction:
      return "Od svake kolone oduzima se njena najmanja vrijednost (" + Subtracted(step, false) +
             ").";
    case AssignmentStepKind::Lines:
      // The same test by which SolveAssignment ends its loop, so this sentence is followed by the
      // result. With 3 lines on a table of 4 rows the other sentence is given and an adjustment or
      // a stop follows.
      if (step.line_count == n)
        return "Sve nule pokriva najmanje " + Lines(n) + " (" + LineList(step) +
               "), koliko je i redova: raspored se cita iz nezavisnih nula.";
      return "Sve nule pokriva najmanje " + Lines(step.line_count) + " (" + LineList(step) +
             "), manje od " + std::to_string(n) + ": potrebna je korekcija.";
    case AssignmentStepKind::Adjustment:
      return "Najmanja nepokrivena vrijednost " + CostText(step.smallest) +
             " oduzima se od svih nepokrivenih celija i dodaje celijama u presjeku dvije linije.";
    case AssignmentStepKind::Result: return ResultReason(run, step);
    case AssignmentStepKind::Limit:
      return "Racunanje je prekinuto: poslije " + std::to_string(kImprovementLimit) +
             " korekcija raspored jos nije nadjen.";
  }
  return {};
}

TablePage AssignmentPage(const AssignmentRun& run, const AssignmentStep& step) {
  // The first step already stores the padded square, so its page is cut back to the task's own
  // size: a 3 x 5 task is stored as 5 x 5 but shows 3 rows here.
  const bool original = step.kind == AssignmentStepKind::Table;
  const int rows = original ? run.task.rows : run.size;
  const int cols = original ? run.task.cols : run.size;
  // Filled for the covering step and for the adjustment, which copies the lines it worked with.
  // The other kinds leave both vectors empty, so they must not be indexed without this test.
  const bool lines = !step.row_line.empty();
  // The grid starts with an empty corner cell; from here on cell (r, c) of the table sits at (r +
  // 1, c + 1) of the grid.
  TextGrid grid(1, {""});
  for (int c = 0; c < cols; ++c) grid[0].push_back(JobName(c));
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> row{WorkerName(r)};
    for (int c = 0; c < cols; ++c) {
      std::string text = CostText(step.table[r][c]);
      if (!step.assigned.empty() && step.assigned[r] == c) text = "[" + text + "]";
      row.push_back(text);
    }
    // A covered row gets one cell more than the others, so the rows of the grid can differ in
    // length.
    if (lines && step.row_line[r]) row.push_back("<- linija");
    grid.push_back(std::move(row));
  }
  if (lines) {
    std::vector<std::string> marks{"linija"};
    for (int c = 0; c < cols; ++c) marks.push_back(step.col_line[c] ? "^" : "");
    grid.push_back(std::move(marks));
  }
  std::vector<std::vector<TableMark>> marks;
  // Sized row by row from the finished grid, extra cells and the bottom "linija" row included, to
  // give both grids the same shape. It has to happen before the grid is moved into the page.
  for (const auto& row : grid) marks.emplace_back(row.size(), TableMark::None);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (!step.assigned.empty() && step.assigned[r] == c)
        marks[r + 1][c + 1] = TableMark::Chosen;
      else if (lines && (step.row_line[r] || step.col_line[c]))
        marks[r + 1][c + 1] = TableMark::Covered;
    }
  TablePage page = PageOf(AssignmentTitle(run, step), std::move(grid), std::move(marks),
                          AssignmentReason(run, step));
  for (int k = 0; lines && k < rows; ++k)
    if (step.row_line[k]) page.line_rows.push_back(k + 1);
  for (int k = 0; lines && k < cols; ++k)
    if (step.col_line[k]) page.line_cols.push_back(k + 1);
  return page;
}

std::vector<std::string> AssignmentSummary(const AssignmentRun& run) {
  switch (run.end) {
    case AssignmentEnd::Limit:
      return {"Racunanje je prekinuto granicom od " + std::to_string(kImprovementLimit) +
              " korekcija."};
    case AssignmentEnd::Stopped: return {"Racunanje je prekinuto."};
    case AssignmentEnd::NoFeasibleSolution:
      return {"Zadatak nema dopustivog rasporeda bez zabranjenih celija."};
    // The other ends have returned by now, so what follows can rely on a complete assignment
    // without forbidden cells.
    case AssignmentEnd::Optimum: break;
  }
  std::vector<std::string> lines{"Optimalni raspored:"};
  // Runs over the square size, so dummy workers are listed as well and each job appears once.
  for (int r = 0; r < run.size; ++r) {
    const int c = run.assigned[r];
    // Tested before the cost is looked up, because the task's own table has no cells for dummy
    // rows or columns. In a 3 x 5 task workers 3 and 4, counted from 0, are marked "(fiktivno)".
    const bool dummy = r >= run.task.rows || c >= run.task.cols;
    lines.push_back("  " + WorkerName(r) + " -> " + JobName(c) +
                    (dummy ? " (fiktivno)" : ": " + CostText(run.task.costs[r][c])));
  }
  // The total is in the task's own values, so a maximized task shows its profit and not the losses
  // the method worked on.
  lines.push_back(std::string(run.task.maximize ? "Ukupna dobit: " : "Ukupni trosak: ") +
                  CostText(run.total));
  return lines;
}

}  // namespace simpleks
