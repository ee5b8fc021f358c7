#include "app/steps_window.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/plane_window.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr const char* kPictureName = "plane-picture";
constexpr const char* kNoRunYet =
    "<p>Jos nijedan zadatak nije rijesen. Unesite zadatak i izaberite <b>Izracunaj</b>: "
    "ovdje ce se pojaviti svaki korak simpleks metode i tumacenje rezultata.</p>";

QString ConstraintsHtml(const Lesson& lesson) {
  QString html = QStringLiteral("<p>Ogranicenja:<br>");
  for (const std::string& line : lesson.constraints)
    html += ToQString(line).toHtmlEscaped() + QStringLiteral("<br>");
  return html + QStringLiteral("</p>");
}

QString LessonDocumentHtml(const Lesson& lesson, NumberMode mode, bool with_picture) {
  const QString page_break = QStringLiteral("<div style=\"page-break-before: always\"></div>");
  QString html = TaskHeaderHtml(lesson) + ConstraintsHtml(lesson);
  const int passes = static_cast<int>(PagesOf(lesson, mode).pages.size());
  for (int i = 0; i < passes; ++i) html += (i > 0 ? page_break : QString()) + PassPageHtml(lesson, mode, i);
  html += (passes > 0 ? page_break : QString()) + VerdictPageHtml(lesson);
  if (!lesson.analysis.notes.empty() || lesson.analysis.given)
    html += page_break + AnalysisHtml(lesson.analysis);
  if (with_picture)
    html += page_break + QStringLiteral("<h3>Graficka metoda</h3><p><img src=\"%1\" width=\"600\"></p>")
                             .arg(QLatin1String(kPictureName));
  return html;
}

}  // namespace

StepsWindow::StepsWindow(MessageSink& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages) {
  setObjectName(QStringLiteral("KoraciRjesavanja"));
  setWindowTitle(QStringLiteral("Koraci rjesavanja"));
  resize(820, 560);

  Header = new QLabel(this);
  Header->setObjectName(QStringLiteral("Header"));
  Header->setWordWrap(true);
  Header->setTextFormat(Qt::RichText);
  // A long objective has nowhere to wrap; it must not widen the window past the screen.
  Header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  PassList = new QListWidget(this);
  PassList->setObjectName(QStringLiteral("PassList"));
  PassList->setFixedWidth(110);
  Page = new QTextBrowser(this);
  Page->setObjectName(QStringLiteral("Page"));
  Previous = new QPushButton(QStringLiteral("< &Prethodni"), this);
  Previous->setObjectName(QStringLiteral("Previous"));
  Next = new QPushButton(QStringLiteral("&Sljedeci >"), this);
  Next->setObjectName(QStringLiteral("Next"));
  Fractions = new QRadioButton(QStringLiteral("Razlomci"), this);
  Fractions->setObjectName(QStringLiteral("Fractions"));
  Decimals = new QRadioButton(QStringLiteral("Decimalni brojevi"), this);
  Decimals->setObjectName(QStringLiteral("Decimals"));
  Fractions->setChecked(true);
  SavePdf = new QPushButton(QStringLiteral("Sacuvaj kao PDF..."), this);
  SavePdf->setObjectName(QStringLiteral("SavePdf"));

  auto* pages = new QHBoxLayout;
  pages->addWidget(PassList);
  pages->addWidget(Page, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Previous);
  buttons->addWidget(Next);
  buttons->addStretch();
  buttons->addWidget(Fractions);
  buttons->addWidget(Decimals);
  buttons->addStretch();
  buttons->addWidget(SavePdf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Header);
  layout->addLayout(pages, 1);
  layout->addLayout(buttons);

  connect(PassList, &QListWidget::currentRowChanged, this, &StepsWindow::ShowPage);
  connect(Previous, &QPushButton::clicked, this, [this] { ShowPage(CurrentPage() - 1); });
  connect(Next, &QPushButton::clicked, this, [this] { ShowPage(CurrentPage() + 1); });
  connect(Fractions, &QRadioButton::toggled, this, [this] { Refill(); });
  connect(SavePdf, &QPushButton::clicked, this, &StepsWindow::SavePdfClick);
  Refill();
}

void StepsWindow::ShowLesson(std::shared_ptr<const Lesson> lesson) {
  lesson_ = std::move(lesson);
  Refill();
}

NumberMode StepsWindow::Mode() const {
  return Fractions->isChecked() ? NumberMode::Fractions : NumberMode::Decimals;
}

int StepsWindow::PageCount() const { return PassList->count(); }

int StepsWindow::CurrentPage() const { return PassList->currentRow(); }

QString StepsWindow::PageHtml() const { return page_html_; }

// The list of pages anew, after a new run or a change of numbers.
void StepsWindow::Refill() {
  const QSignalBlocker blocker(PassList);
  PassList->clear();
  const bool solved = lesson_ != nullptr;
  Fractions->setEnabled(solved && lesson_->HasExactRun());
  Decimals->setEnabled(solved && !lesson_->decimal.pages.empty());
  SavePdf->setEnabled(solved);
  if (!solved) {
    Header->clear();
    page_html_ = QString::fromLatin1(kNoRunYet);
    Page->setHtml(page_html_);
    Previous->setEnabled(false);
    Next->setEnabled(false);
    return;
  }
  Header->setText(TaskHeaderHtml(*lesson_));
  PassList->addItems(PageTitles(*lesson_, Mode()));
  ShowPage(0);
}

void StepsWindow::ShowPage(int index) {
  if (!lesson_ || index < 0 || index >= PageCount()) return;
  if (PassList->currentRow() != index) {
    const QSignalBlocker blocker(PassList);
    PassList->setCurrentRow(index);
  }
  const bool verdict = index == PageCount() - 1;
  page_html_ = verdict ? VerdictPageHtml(*lesson_) : PassPageHtml(*lesson_, Mode(), index);
  Page->setHtml(page_html_);
  Previous->setEnabled(index > 0);
  Next->setEnabled(!verdict);
}

bool StepsWindow::WritePdf(const QString& path) const {
  if (!lesson_) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QPdfWriter writer(&file);
  if (!writer.setPageSize(QPageSize(QPageSize::A4))) return false;
  writer.setTitle(QStringLiteral("Zadatak %1").arg(ToQString(lesson_->task_number)));
  writer.setCreator(QStringLiteral("Simpleks"));
  QTextDocument document;
  QFont font = document.defaultFont();
  font.setPointSize(10);
  document.setDefaultFont(font);
  const PlanePicture picture = DrawPlane(*lesson_, PagesOf(*lesson_, Mode()));
  const bool with_picture = picture.Drawable();
  if (with_picture)
    document.addResource(QTextDocument::ImageResource, QUrl(QLatin1String(kPictureName)),
                         PlaneImage(picture, QSize(900, 720)));
  document.setHtml(LessonDocumentHtml(*lesson_, Mode(), with_picture));
  document.print(&writer);
  file.close();
  return file.error() == QFileDevice::NoError;
}

void StepsWindow::SavePdfClick() {
  const QString suggested =
      QStringLiteral("zad%1.pdf").arg(lesson_ ? ToQString(lesson_->task_number) : QString());
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Sacuvaj kao PDF"),
                                                    suggested, QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  if (!WritePdf(path)) messages_.ShowMessage(MessageKind::Information, kPdfNotWritten);
}

}  // namespace simpleks
