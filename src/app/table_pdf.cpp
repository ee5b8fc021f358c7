/*
 * Writes the steps of a transportation or assignment run into an A4 PDF: for each page a title,
 * its grid and the reason, then the summary lines. WriteTablePdf owns the file, writer and
 * painter, while PdfPages keeps the position on the page and PaintGrid draws one table through it.
 * The loop and lines come from DrawLoopAndLines, which the window uses too, so both show the same
 * picture.
 */
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "app/pdf_pages.h"
#include "app/table_steps_view.h"

namespace simpleks {
namespace {

// The grid in a fixed-width font, each column as wide as its widest cell,
// a marked cell on its colour as in the window.
void PaintGrid(PdfPages& pdf, const TablePage& page, const QFont& font) {
  QPainter& painter = pdf.Painter();
  // Measured for the PDF device, so that the widths are in the same units as the cells.
  const QFontMetricsF metrics(font, pdf.Device());
  const double digit = metrics.horizontalAdvance(QLatin1Char('0'));
  // A loop or a line is drawn through the cells' middles, below their text.
  const bool drawn = !page.loop.empty() || !page.line_rows.empty() || !page.line_cols.empty();
  const double line = metrics.lineSpacing() * (drawn ? 2.0 : 1.15);
  const int align = Qt::AlignRight | (drawn ? Qt::AlignTop : Qt::AlignVCenter);
  const std::vector<std::size_t> widths = GridWidths(page.grid);
  // Room for the whole grid is asked for before the first row, because the loop and lines are
  // drawn at the end from the remembered cells, which must lie on one page.
  pdf.Need(line * static_cast<double>(page.grid.size()));
  painter.setFont(font);  // after a new page's running head
  std::vector<std::vector<QRectF>> cells(page.grid.size());
  for (std::size_t r = 0; r < page.grid.size(); ++r) {
    double x = pdf.Left();
    for (std::size_t c = 0; c < page.grid[r].size(); ++c) {
      // A column whose widest text has 5 characters gets a cell 6 digits wide; the text ends half
      // a digit before its right edge, and the next column starts one digit after it.
      const QRectF cell(x, pdf.Y(), digit * (static_cast<double>(widths[c]) + 1), line);
      cells[r].push_back(cell);
      if (const QColor colour = MarkColour(page.marks[r][c]); colour.isValid())
        painter.fillRect(cell, colour);
      painter.drawText(cell.adjusted(0, 0, -digit / 2, 0), align,
                       QString::fromStdString(page.grid[r][c]));
      x += cell.width() + digit;
    }
    pdf.Advance(line);
  }
  DrawLoopAndLines(
      painter, page,
      [&cells](int r, int c) {
        return r < static_cast<int>(cells.size()) && c < static_cast<int>(cells[r].size())
                   ? cells[r][c]
                   : QRectF();
      },
      pdf.Pt(1.2));
  pdf.Advance(pdf.Pt(3));
}

}  // namespace

bool WriteTablePdf(const std::vector<TablePage>& pages, const std::vector<std::string>& summary,
                   const QString& path) {
  // QSaveFile puts the content in place only at commit, so each early return leaves an existing
  // file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    // The block ends the painter and the writer before the commit, so that the PDF is complete by
    // then.
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Transportni problem"));
    writer.setCreator(QStringLiteral("Simpleks"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    PdfPages pdf(writer, painter, QStringLiteral("Transportni problem - koraci rjesavanja"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The first page sets the size for all: up to 12 columns, the heading column included, in 9
    // points, more in 6.
    fixed.setPointSizeF(pages.empty() || pages[0].grid[0].size() <= 12 ? 9 : 6);
    // Enough for the double-height rows of a drawn grid: at 9 points 20.7 a row, so 10 rows with
    // the title ask for 40 + 207 = 247 points.
    const double drawn_rows_points = fixed.pointSizeF() * 2.3;
    for (std::size_t k = 0; k < pages.size(); ++k) {
      // The title stays with its table.
      pdf.Need(pdf.Pt(40) + pdf.Pt(drawn_rows_points) * static_cast<double>(pages[k].grid.size()));
      pdf.Text(
          QStringLiteral("Korak %1: %2").arg(k + 1).arg(QString::fromStdString(pages[k].title)),
          PdfFont(11, true));
      PaintGrid(pdf, pages[k], fixed);
      pdf.Text(QString::fromStdString(pages[k].reason), PdfFont(10), QTextOption::WordWrap, 12);
    }
    for (const std::string& line : summary)
      pdf.Text(QString::fromStdString(line), PdfFont(10), QTextOption::NoWrap, 1);
    if (!painter.end()) return false;
  }
  return file.commit();
}

}  // namespace simpleks
