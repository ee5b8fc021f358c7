#include "app/pdf_tableau.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include "app/lesson_pages.h"

namespace simpleks {
namespace {

// A tableau is set at kTableauPoints when it fits the page's width, smaller
// when that makes it fit, but never below kLeastTableauPoints: a wider one
// is split into blocks of columns, each repeating the row labels.
constexpr double kTableauPoints = 9;
constexpr double kLeastTableauPoints = 7;

constexpr double kCellPaddingPoints = 2.5;

// The tableau's columns split into blocks that fit the page's width; each
// block starts with the label columns.
std::vector<std::vector<int>> ColumnBlocks(const std::vector<double>& widths, double page_width) {
  const int labels = TableauGrid::kLabelColumns;
  std::vector<int> head;
  double head_width = 0;
  for (int c = 0; c < labels && c < static_cast<int>(widths.size()); ++c) {
    head.push_back(c);
    head_width += widths[c];
  }
  std::vector<std::vector<int>> blocks;
  std::vector<int> block = head;
  double used = head_width;
  for (int c = labels; c < static_cast<int>(widths.size()); ++c) {
    if (used + widths[c] > page_width && block.size() > head.size()) {
      blocks.push_back(std::move(block));
      block = head;
      used = head_width;
    }
    block.push_back(c);
    used += widths[c];
  }
  blocks.push_back(std::move(block));
  return blocks;
}

// The lines of a cell of the z_j or c_j - z_j row of a tableau too wide
// for the page: as many of its terms on each as `width` holds, so that it
// breaks between terms ("3/5" over "-(6/5)M"), never inside one.
QStringList TermLines(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  for (const QString& term : TermsOf(text)) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + term) <= width)
      lines.back() += term;
    else
      lines << term;
  }
  return lines;
}

// The width of each column of the grid at kTableauPoints, without padding:
// `whole` holds its widest text, `terms` the same with the z_j and
// c_j - z_j rows measured term by term. Measured once: the text's width
// follows the font's size closely enough to scale it to a smaller size.
struct NaturalWidths {
  std::vector<double> whole;
  std::vector<double> terms;
};

NaturalWidths MeasureColumns(const TableauGrid& grid, QPaintDevice* device) {
  const QFont font = PdfFont(kTableauPoints);
  const QFontMetricsF metrics(font, device);
  std::vector<double> footer;
  NaturalWidths natural;
  natural.terms = grid.ColumnWidths(font, PdfFont(kTableauPoints, true), device, &footer);
  natural.whole = natural.terms;
  for (int c = 0; c < grid.ColumnCount(); ++c) {
    natural.whole[c] = std::max(natural.whole[c], footer[c]);
    for (int r = grid.FooterRow(); r < grid.RowCount(); ++r) {
      if (grid.KindOf(r, c) == TableauGrid::Kind::Label) {
        natural.terms[c] = std::max(natural.terms[c], footer[c]);
        continue;
      }
      for (const QString& term : TermsOf(grid.Text(r, c)))
        natural.terms[c] = std::max(natural.terms[c], metrics.horizontalAdvance(term));
    }
  }
  return natural;
}

double Total(const std::vector<double>& widths) {
  return std::accumulate(widths.begin(), widths.end(), 0.0);
}

// The natural widths set at `points`, padding included.
std::vector<double> CellWidths(std::vector<double> widths, double points) {
  for (double& width : widths)
    width = width * points / kTableauPoints + 2 * DevicePoints(kCellPaddingPoints);
  return widths;
}

}  // namespace

QPageLayout::Orientation TableauOrientation(const StepModel& run, QPdfWriter& writer) {
  const double portrait = writer.pageLayout().paintRectPixels(kPdfResolution).width();
  for (const StepPage& page : run.pages) {
    if (Total(CellWidths(MeasureColumns(TableauGrid(page), &writer).terms, kLeastTableauPoints)) >
        portrait)
      return QPageLayout::Landscape;
  }
  return QPageLayout::Portrait;
}

namespace {

class TableauPainter {
 public:
  TableauPainter(PdfPages& pages, const TableauGrid& grid) : pages_(pages), grid_(grid) {
    ChooseFont();
    MeasureRows();
  }

  void Paint() {
    const auto blocks = ColumnBlocks(widths_, pages_.Width());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      if (b > 0) {
        // The caption goes with its block: with all of it when the block
        // fits a page (it is not split then), else with its first row.
        const QFont caption = PdfFont(kLeastTableauPoints);
        const double caption_height =
            QFontMetricsF(caption, pages_.Device()).lineSpacing() + pages_.Pt(1);
        const double block = Height(0, grid_.RowCount());
        pages_.Need(caption_height + (caption_height + block <= pages_.PageHeight()
                                          ? block
                                          : Height(0, kHeaderRows + 1)));
        const QString& first = grid_.Text(1, blocks[b][TableauGrid::kLabelColumns]);
        const QString& last = grid_.Text(1, blocks[b].back());
        pages_.Text(first == last
                        ? QStringLiteral("Nastavak tabele: kolona %1").arg(first)
                        : QStringLiteral("Nastavak tabele: kolone %1 do %2").arg(first, last),
                    caption, QTextOption::WordWrap, 1);
      }
      PaintBlock(blocks[b]);
      pages_.Advance(pages_.Pt(4));
    }
  }

 private:
  static constexpr int kHeaderRows = 2;  // the c_j row and the header repeat on every page

  // Every text whole on one line, in smaller type down to the least size
  // where that makes the tableau fit; failing that, the z_j and c_j - z_j
  // rows go on over lines between their terms, and what is still too wide
  // goes on in blocks of columns.
  void ChooseFont() {
    const NaturalWidths natural = MeasureColumns(grid_, pages_.Device());
    const bool whole = Total(CellWidths(natural.whole, kLeastTableauPoints)) <= pages_.Width();
    const std::vector<double>& chosen = whole ? natural.whole : natural.terms;
    double points = kTableauPoints;
    while (points > kLeastTableauPoints && Total(CellWidths(chosen, points)) > pages_.Width())
      points -= 0.5;
    widths_ = CellWidths(chosen, points);
    number_font_ = PdfFont(points);
    label_font_ = PdfFont(points, true);
  }

  // The lines of a cell: its text, or, for a z_j or c_j - z_j cell too
  // wide for its column, its terms over lines. A text measured at another
  // size may reach a little into the padding.
  QStringList Lines(int row, int column, const QFontMetricsF& metrics) const {
    const QString& text = grid_.Text(row, column);
    const double room = widths_[column] - pages_.Pt(kCellPaddingPoints);
    if (row < grid_.FooterRow() || metrics.horizontalAdvance(text) <= room) return {text};
    return TermLines(text, metrics, room);
  }

  void MeasureRows() {
    const QFontMetricsF metrics(number_font_, pages_.Device());
    const double padding = pages_.Pt(kCellPaddingPoints) * 1.2;
    line_height_ = metrics.height() + padding;
    heights_.assign(grid_.RowCount(), line_height_);
    for (int r = grid_.FooterRow(); r < grid_.RowCount(); ++r)
      for (int c = 0; c < grid_.ColumnCount(); ++c) {
        if (grid_.KindOf(r, c) == TableauGrid::Kind::Label) continue;
        const double lines = static_cast<double>(Lines(r, c, metrics).size());
        heights_[r] = std::max(heights_[r], lines * metrics.height() + padding);
      }
  }

  double Height(int first, int end) const {
    return std::accumulate(heights_.begin() + first, heights_.begin() + end, 0.0);
  }

  // The block's rows, page by page, each page headed by the c_j row and
  // the header.
  void PaintBlock(const std::vector<int>& columns) {
    const int rows = grid_.RowCount();
    const double header = Height(0, kHeaderRows);
    int next = kHeaderRows;
    while (next < rows) {
      const double rest = header + Height(next, rows);
      if (rest > pages_.Room() && rest <= pages_.PageHeight()) pages_.NewPage();
      pages_.Need(header + heights_[next]);
      for (int r = 0; r < kHeaderRows; ++r) PaintRow(r, columns);
      PaintRow(next++, columns);
      while (next < rows && heights_[next] <= pages_.Room()) PaintRow(next++, columns);
      if (next < rows) pages_.NewPage();
    }
  }

  // Fills, borders, numbers and labels each in one go: every change of pen
  // or font is written into the PDF, and a tableau has thousands of cells.
  void PaintRow(int row, const std::vector<int>& columns) {
    QPainter& painter = pages_.Painter();
    const double padding = pages_.Pt(kCellPaddingPoints);
    std::vector<QRectF> cells;
    cells.reserve(columns.size());
    double x = pages_.Left();
    for (int column : columns) {
      cells.emplace_back(x, pages_.Y(), widths_[column], heights_[row]);
      x += widths_[column];
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const QString colour = MarkColour(grid_.Mark(row, columns[i]));
      if (!colour.isEmpty()) painter.fillRect(cells[i], QColor(colour));
    }
    painter.setPen(QPen(QColor(120, 120, 120), pages_.Pt(0.4)));
    painter.drawRects(cells.data(), static_cast<int>(cells.size()));
    painter.setPen(Qt::black);
    painter.setFont(number_font_);
    const QFontMetricsF metrics(number_font_, pages_.Device());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (grid_.Text(row, columns[i]).isEmpty() ||
          grid_.KindOf(row, columns[i]) == TableauGrid::Kind::Label)
        continue;
      const QStringList lines = Lines(row, columns[i], metrics);
      double baseline =
          pages_.Y() + (heights_[row] - lines.size() * metrics.height()) / 2 + metrics.ascent();
      for (const QString& line : lines) {
        painter.drawText(
            QPointF(cells[i].right() - padding - metrics.horizontalAdvance(line), baseline), line);
        baseline += metrics.height();
      }
    }
    painter.setFont(label_font_);
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (grid_.KindOf(row, columns[i]) == TableauGrid::Kind::Label)
        PaintSubscripted(painter, cells[i].adjusted(padding, 0, -padding, 0),
                         grid_.Text(row, columns[i]), Qt::AlignRight);
    pages_.Advance(heights_[row]);
  }

  PdfPages& pages_;
  const TableauGrid& grid_;
  QFont number_font_;
  QFont label_font_;
  std::vector<double> widths_;
  std::vector<double> heights_;
  double line_height_ = 0;
};

}  // namespace

void PaintTableau(PdfPages& pages, const TableauGrid& grid) { TableauPainter(pages, grid).Paint(); }

}  // namespace simpleks
