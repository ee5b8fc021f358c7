/*
 * Writes the steps of a table task to an A4 PDF: for each page a numbered title, the table's lines
 * and the reason, and after the last one the summary. The drawing goes into a QSaveFile, so a file
 * already at the path is replaced only by a successful commit, and each earlier return leaves it
 * as it was.
 */
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "app/pdf_pages.h"
#include "app/transport_window.h"

namespace simpleks {

// Each page's table in a fixed-width font, so that its columns stay lined up
// as in the window, the title above and the reason below.
bool WriteTablePdf(const std::vector<TablePage>& pages, const std::vector<std::string>& summary,
                   const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    // Writer and painter live in an inner block so that both are gone before the file is
    // committed.
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Transportni problem"));
    writer.setCreator(QStringLiteral("Simpleks"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    PdfPages pdf(writer, painter, QStringLiteral("Transportni problem - koraci"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8);
    for (std::size_t k = 0; k < pages.size(); ++k) {
      const TablePage& page = pages[k];
      // Asks for room for the whole step at 14 points a line, with 4 lines beyond the table for
      // title and reason: a table of 6 lines asks for 140 points.
      pdf.Need(pdf.Pt(14) * (static_cast<double>(page.table.size()) + 4));
      pdf.Text(QStringLiteral("Korak %1: %2").arg(k + 1).arg(QString::fromStdString(page.title)),
               PdfFont(11, true));
      for (const std::string& line : page.table)
        pdf.Text(QString::fromStdString(line), fixed, 0, 0);
      pdf.Text(QString::fromStdString(page.reason), PdfFont(10), Qt::TextWordWrap, 10);
    }
    for (const std::string& line : summary) pdf.Text(QString::fromStdString(line), fixed, 0, 0);
    if (!painter.end()) return false;
  }
  return file.commit();
}

}  // namespace simpleks
