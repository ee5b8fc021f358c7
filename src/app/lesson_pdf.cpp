#include "app/lesson_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>

#include "app/pdf_pages.h"
#include "app/pdf_tableau.h"
#include "app/plane_window.h"
#include "app/tableau_model.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr double kMarginMillimetres = 15;
constexpr double kTextPoints = 10;
// The picture is drawn as the window draws it, at this size in pixels of a
// 96 dpi screen, and scaled to the page's width: its labels keep about the
// size they have on the screen.
constexpr QSize kPictureSize(680, 560);

// A table's header is the run of rows at its top whose cells are all
// header cells (bold): the layout repeats it on every page the table
// reaches.
void RepeatTableHeaders(QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    auto is_header = [table](int row) {
      for (int c = 0; c < table->columns(); ++c)
        if (table->cellAt(row, c).format().fontWeight() < QFont::Bold) return false;
      return true;
    };
    int header = 0;
    while (header < table->rows() - 1 && is_header(header)) ++header;
    QTextTableFormat format = table->format();
    format.setHeaderRowCount(header);
    table->setFormat(format);
  }
}

// Rich text laid out in pages of the PDF's printable area, from a new page.
// Lines break between words and terms only: a cell of a table never cuts a
// number, a fraction or an M term over two lines.
void PaintDocument(PdfPages& pages, const QString& html) {
  if (!pages.AtTop()) pages.NewPage();
  QTextDocument document;
  document.documentLayout()->setPaintDevice(pages.Device());
  document.setDefaultFont(PdfFont(kTextPoints));
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setHtml(html);
  BreakTableCellsBetweenTerms(document);
  RepeatTableHeaders(document);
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
  // A long formula goes on over lines between its terms.
  const QTextOption::WrapMode terms = QTextOption::WrapAtWordBoundaryOrAnywhere;
  pages.Text(BreakableBeforeSigns(header.objective), text, terms);
  pages.Text(QStringLiteral("Ogranicenja:"), text, terms, 1);
  for (const std::string& line : lesson.constraints)
    pages.Text(BreakableBeforeSigns(ToQString(line)), text, terms, 1);
  pages.Advance(pages.Pt(6));
}

void PaintPass(PdfPages& pages, const StepPage& page, const QString& note) {
  const QFont heading = PdfFont(11, true);
  const TableauGrid grid(page);
  // The heading does not stay alone at the foot of a page.
  pages.Need(QFontMetricsF(heading, pages.Device()).height() * 6);
  pages.Text(ToQString(PassHeading(page)), heading);
  if (!note.isEmpty()) pages.Text(note, PdfFont(kTextPoints));
  if (grid.RowCount() > 0) PaintTableau(pages, grid);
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
  writer.setPageOrientation(TableauOrientation(run, writer));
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
