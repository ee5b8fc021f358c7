#include "app/lesson_pdf.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include "app/pdf_pages.h"
#include "app/plane_window.h"
#include "app/tableau_model.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr double kMarginMillimetres = 15;
// A tableau is set at kTableauPoints when it fits the page's width, smaller
// when that makes it fit, but never below kLeastTableauPoints: a wider one
// is split into blocks of columns, each repeating the row labels.
constexpr double kTableauPoints = 9;
constexpr double kLeastTableauPoints = 7;
constexpr double kTextPoints = 10;
constexpr double kCellPaddingPoints = 2.5;
// The picture is drawn as the window draws it, at this size in pixels of a
// 96 dpi screen, and scaled to the page's width: its labels keep about the
// size they have on the screen.
constexpr QSize kPictureSize(680, 560);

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

// A number of the z_j or c_j - z_j row (an M term is long) wraps rather
// than widen its column by more than this many times.
constexpr double kFooterLines = 2;

QTextOption FooterOption() {
  QTextOption option(Qt::AlignRight | Qt::AlignVCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

double FooterHeight(const QString& text, const QFont& font, double width, QPaintDevice* device) {
  QTextLayout layout(text, font, device);
  layout.setTextOption(FooterOption());
  layout.beginLayout();
  double height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// The width of each column of the grid at kTableauPoints, without padding.
// Measured once: the text's width follows the font's size closely enough
// to scale it to a smaller size.
std::vector<double> NaturalWidths(const TableauGrid& grid, QPaintDevice* device) {
  std::vector<double> footer;
  std::vector<double> widths =
      grid.ColumnWidths(PdfFont(kTableauPoints), PdfFont(kTableauPoints, true), device, &footer);
  for (std::size_t c = 0; c < widths.size(); ++c)
    widths[c] = std::max(widths[c], footer[c] / kFooterLines);
  return widths;
}

// The natural widths set at `points`, padding included.
std::vector<double> CellWidths(std::vector<double> widths, double points) {
  for (double& width : widths)
    width = width * points / kTableauPoints + 2 * DevicePoints(kCellPaddingPoints);
  return widths;
}

// Landscape when some tableau of the run is wider than a portrait page even
// at the least size: its blocks of columns then take fewer pages.
QPageLayout::Orientation OrientationFor(const StepModel& run, QPdfWriter& writer) {
  const double portrait = writer.pageLayout().paintRectPixels(kPdfResolution).width();
  for (const StepPage& page : run.pages) {
    const std::vector<double> widths =
        CellWidths(NaturalWidths(TableauGrid(page), &writer), kLeastTableauPoints);
    if (std::accumulate(widths.begin(), widths.end(), 0.0) > portrait)
      return QPageLayout::Landscape;
  }
  return QPageLayout::Portrait;
}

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
        const QFont caption = PdfFont(kLeastTableauPoints);
        pages_.Need(QFontMetricsF(caption, pages_.Device()).height() + 4 * line_height_);
        const QString& first = grid_.Text(1, blocks[b][TableauGrid::kLabelColumns]);
        const QString& last = grid_.Text(1, blocks[b].back());
        pages_.Text(first == last
                        ? QStringLiteral("Nastavak tabele: kolona %1").arg(first)
                        : QStringLiteral("Nastavak tabele: kolone %1 do %2").arg(first, last),
                    caption, Qt::TextWordWrap, 1);
      }
      PaintBlock(blocks[b]);
      pages_.Advance(pages_.Pt(4));
    }
  }

 private:
  static constexpr int kHeaderRows = 2;  // the c_j row and the header repeat on every page

  void ChooseFont() {
    const std::vector<double> natural = NaturalWidths(grid_, pages_.Device());
    double points = kTableauPoints;
    widths_ = CellWidths(natural, points);
    const double total = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    if (total > pages_.Width()) {
      points = std::max(kLeastTableauPoints, std::floor(points * pages_.Width() / total * 2) / 2);
      widths_ = CellWidths(natural, points);
    }
    number_font_ = PdfFont(points);
    label_font_ = PdfFont(points, true);
  }

  void MeasureRows() {
    line_height_ =
        QFontMetricsF(number_font_, pages_.Device()).height() + pages_.Pt(kCellPaddingPoints) * 1.2;
    heights_.assign(grid_.RowCount(), line_height_);
    const double padding = 2 * pages_.Pt(kCellPaddingPoints);
    for (int r = grid_.FooterRow(); r < grid_.RowCount(); ++r)
      for (int c = 0; c < grid_.ColumnCount(); ++c) {
        const QString& text = grid_.Text(r, c);
        if (grid_.KindOf(r, c) == TableauGrid::Kind::Label || text.isEmpty()) continue;
        const double height = FooterHeight(BreakableBeforeSigns(text), number_font_,
                                           widths_[c] - padding, pages_.Device());
        heights_[r] = std::max(heights_[r], height + pages_.Pt(kCellPaddingPoints) * 1.2);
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
    const bool footer = row >= grid_.FooterRow();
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
    const double baseline = pages_.Y() + (heights_[row] + metrics.ascent() - metrics.descent()) / 2;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const QString& text = grid_.Text(row, columns[i]);
      if (text.isEmpty() || grid_.KindOf(row, columns[i]) == TableauGrid::Kind::Label) continue;
      const QRectF inside = cells[i].adjusted(padding, 0, -padding, 0);
      const double width = metrics.horizontalAdvance(text);
      if (footer && width > inside.width())
        painter.drawText(inside, BreakableBeforeSigns(text), FooterOption());
      else
        painter.drawText(QPointF(inside.right() - width, baseline), text);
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

// Rich text laid out in pages of the PDF's printable area, from a new page.
void PaintDocument(PdfPages& pages, const QString& html) {
  if (!pages.AtTop()) pages.NewPage();
  QTextDocument document;
  document.documentLayout()->setPaintDevice(pages.Device());
  document.setDefaultFont(PdfFont(kTextPoints));
  document.setHtml(html);
  const double height = pages.PageHeight();
  document.setPageSize(QSizeF(pages.Width(), height));
  QPainter& painter = pages.Painter();
  const int count = document.pageCount();
  for (int p = 0; p < count; ++p) {
    if (p > 0) pages.NewPage();
    painter.save();
    painter.translate(pages.Left(), pages.Top() - p * height);
    document.drawContents(&painter, QRectF(0, p * height, pages.Width(), height));
    painter.restore();
  }
  pages.Advance(document.size().height() - (count - 1) * height);
}

// The header the window shows, then the constraints as typed: on paper
// there is no main window beside it.
void PaintTaskHeader(PdfPages& pages, const Lesson& lesson) {
  const TaskHeader header = TaskHeaderOf(lesson);
  pages.Text(header.title, PdfFont(13, true));
  const QFont text = PdfFont(kTextPoints);
  for (const QString& line : header.description) pages.Text(line, text);
  const int anywhere = Qt::TextWrapAnywhere;
  pages.Text(header.objective, text, anywhere);
  pages.Text(QStringLiteral("Ogranicenja:"), text, anywhere, 1);
  for (const std::string& line : lesson.constraints) pages.Text(ToQString(line), text, anywhere, 1);
  pages.Advance(pages.Pt(6));
}

void PaintPass(PdfPages& pages, const StepPage& page, const QString& note) {
  const QFont heading = PdfFont(11, true);
  const TableauGrid grid(page);
  // The heading does not stay alone at the foot of a page.
  pages.Need(QFontMetricsF(heading, pages.Device()).height() * 6);
  pages.Text(ToQString(PassHeading(page)), heading);
  if (!note.isEmpty()) pages.Text(note, PdfFont(kTextPoints));
  if (grid.RowCount() > 0) TableauPainter(pages, grid).Paint();
  const QFont text = PdfFont(kTextPoints);
  for (const std::string& reason : page.reasons) pages.Text(ToQString(reason), text);
  pages.Advance(pages.Pt(10));
}

void PaintPicture(PdfPages& pages, const PlanePicture& picture) {
  if (!pages.AtTop()) pages.NewPage();
  pages.Text(QStringLiteral("Graficka metoda"), PdfFont(13, true));
  const double width = pages.Width();
  const double height = width * kPictureSize.height() / kPictureSize.width();
  pages.Painter().drawImage(QRectF(pages.Left(), pages.Y(), width, height),
                            PlaneImage(picture, kPictureSize));
  pages.Advance(height);
}

// QPdfWriter pays no heed to a write that fails: this device passes each one
// on to the file and remembers the first that did not go through whole, so
// that a full disk is found before the file takes its name.
class CheckedWrites : public QIODevice {
 public:
  explicit CheckedWrites(QIODevice& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  bool Failed() const { return failed_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (!failed_ && file_.write(data, size) != size) failed_ = true;
    return failed_ ? -1 : size;
  }

 private:
  QIODevice& file_;
  bool failed_ = false;
};

// Every page of the lesson into `out`; Written once the painter has ended.
PdfOutcome PaintLesson(const Lesson& lesson, NumberMode mode, QIODevice& out,
                       PdfProgress* progress) {
  const StepModel& run = PagesOf(lesson, mode);
  const int passes = static_cast<int>(run.pages.size());
  if (progress) progress->total = passes + 2;
  auto cancelled = [progress] { return progress && progress->cancel.load(); };
  QPdfWriter writer(&out);
  writer.setResolution(kPdfResolution);
  writer.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), QPageLayout::Portrait,
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter));
  writer.setPageOrientation(OrientationFor(run, writer));
  writer.setTitle(QStringLiteral("Zadatak %1").arg(ToQString(lesson.task_number)));
  writer.setCreator(QStringLiteral("Simpleks"));
  QPainter painter;
  if (!painter.begin(&writer)) return PdfOutcome::Failed;
  PdfPages pages(writer, painter, PdfRunningHead(lesson, mode));
  PaintTaskHeader(pages, lesson);
  for (int i = 0; i < passes; ++i) {
    if (cancelled()) return PdfOutcome::Cancelled;
    // The first page says when the two runs went different ways, as in the window.
    const bool note = i == 0 && lesson.PathsDiffer();
    PaintPass(pages, run.pages[i], note ? QString::fromLatin1(kPathsDifferNote) : QString());
    if (progress) progress->done = i + 1;
  }
  PaintDocument(pages, VerdictPageHtml(lesson, mode));
  if (!lesson.analysis.notes.empty() || lesson.analysis.given)
    PaintDocument(pages, AnalysisHtml(lesson.analysis));
  if (progress) progress->done = passes + 1;
  const PlanePicture picture = DrawPlane(lesson, run);
  if (picture.Drawable()) PaintPicture(pages, picture);
  if (cancelled()) return PdfOutcome::Cancelled;
  return painter.end() ? PdfOutcome::Written : PdfOutcome::Failed;
}

}  // namespace

QString PdfRunningHead(const Lesson& lesson, NumberMode mode) {
  const bool fractions = &PagesOf(lesson, mode) == &lesson.fractions && lesson.HasExactRun();
  // The big-M method's pages are the program's own; another method is named.
  const QString method =
      lesson.method == Method::BigM
          ? QString()
          : QStringLiteral(" - %1").arg(QLatin1String(MethodTitle(lesson.method)));
  return QStringLiteral("Zadatak broj %1%2 - koraci %3")
      .arg(ToQString(lesson.task_number), method,
           fractions ? QStringLiteral("u razlomcima") : QStringLiteral("u decimalnim brojevima"));
}

PdfOutcome WriteLessonPdf(const Lesson& lesson, NumberMode mode, const QString& path,
                          PdfProgress* progress) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return PdfOutcome::Failed;
  CheckedWrites device(file);
  const PdfOutcome painted = PaintLesson(lesson, mode, device, progress);
  // An early return leaves the file unnamed: QSaveFile drops what it wrote.
  if (painted != PdfOutcome::Written) return painted;
  // The last writes wait in the file's buffer: a full disk may only show
  // when they are flushed.
  if (device.Failed() || !file.flush()) return PdfOutcome::Failed;
  if (progress && progress->cancel) return PdfOutcome::Cancelled;
  if (!file.commit()) return PdfOutcome::Failed;
  if (progress) progress->done = progress->total.load();
  return PdfOutcome::Written;
}

}  // namespace simpleks
