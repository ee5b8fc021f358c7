#include "app/steps_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/lesson_pdf.h"
#include "app/save_dialog.h"
#include "app/tableau_model.h"
#include "teaching/method_lesson.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr const char* kNoStepsYet =
    "<p>Jos nijedan zadatak nije rijesen. Unesite zadatak i izaberite <b>Izracunaj</b>: "
    "ovdje ce se pojaviti svaki korak simpleks metode i tumacenje rezultata.</p>";
constexpr int kCellPadding = 12;  // pixels beside the widest text of a column
constexpr QSize kDefaultSize(820, 560);
// The pages measured for the default width: the tableaux of a textbook task,
// whose numbers grow no wider after the first passes.
constexpr int kMeasuredPages = 12;
constexpr int kProgressInterval = 50;  // milliseconds between looks at a PDF write

// The page of `pages` nearest to pass `pass`: the same pass when the run
// has it. The other run may have left other passes out, or ended sooner.
int NearestPage(const std::vector<StepPage>& pages, int pass) {
  int best = 0;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    if (pages[i].pass <= 0) continue;
    if (pages[best].pass <= 0 || std::abs(pages[i].pass - pass) < std::abs(pages[best].pass - pass))
      best = i;
  }
  return best;
}

// Gives back to the system the memory a large write used: the allocator
// keeps freed pages otherwise, and the program looks as large as at its peak.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

StepsWindow::StepsWindow(MessageSink& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages), tableau_(new TableauModel(this)) {
  setObjectName(QStringLiteral("KoraciRjesavanja"));
  setWindowTitle(QStringLiteral("Koraci rjesavanja"));
  resize(kDefaultSize);
  CreateHeadings();
  CreatePage();
  CreateButtons();
  LayOut();
  ConnectButtons();
  Refill(false);
}

// A long objective or heading has nowhere to wrap; neither may widen the
// window past the screen.
void StepsWindow::CreateHeadings() {
  auto rich_label = [this](const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
  };
  Header = rich_label("Header");
  PassList = new QListWidget(this);
  PassList->setObjectName(QStringLiteral("PassList"));
  PassList->setFixedWidth(110);
  Title = rich_label("Title");
}

// The tableau, and the reasons below it. The tableau keeps its numbers on
// one line each and scrolls, whatever its size: the window's width never
// depends on the task.
void StepsWindow::CreatePage() {
  Grid = new QTableView(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setModel(tableau_);
  Grid->setItemDelegate(new SubscriptDelegate(Grid));
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->horizontalHeader()->setMinimumSectionSize(8);
  Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
  Grid->setWordWrap(false);
  Grid->setTextElideMode(Qt::ElideNone);
  Grid->setSelectionMode(QAbstractItemView::NoSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  Grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  Grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  Grid->setMinimumHeight(4 * Grid->verticalHeader()->defaultSectionSize());
  Page = new QTextBrowser(this);
  Page->setObjectName(QStringLiteral("Page"));
}

void StepsWindow::CreateButtons() {
  Previous = new QPushButton(QStringLiteral("< &Prethodni"), this);
  Previous->setObjectName(QStringLiteral("Previous"));
  Next = new QPushButton(QStringLiteral("&Sljedeci >"), this);
  Next->setObjectName(QStringLiteral("Next"));
  Fractions = new QRadioButton(QStringLiteral("&Razlomci"), this);
  Fractions->setObjectName(QStringLiteral("Fractions"));
  Decimals = new QRadioButton(QStringLiteral("&Decimalni brojevi"), this);
  Decimals->setObjectName(QStringLiteral("Decimals"));
  Fractions->setChecked(true);
  MethodChoice = new QComboBox(this);
  MethodChoice->setObjectName(QStringLiteral("MethodChoice"));
  for (const Method method : {Method::BigM, Method::TwoPhase, Method::DualSimplex})
    MethodChoice->addItem(QLatin1String(MethodTitle(method)));
  // P is Prethodni's, S Sljedeci's.
  SavePdf = new QPushButton(QStringLiteral("Sacuvaj kao PD&F..."), this);
  SavePdf->setObjectName(QStringLiteral("SavePdf"));
}

// The heading over all; the list of pages beside the page (its title, the
// tableau and the reasons); the buttons below.
void StepsWindow::LayOut() {
  auto* page = new QVBoxLayout;
  page->addWidget(Title);
  page->addWidget(Grid, 3);
  page->addWidget(Page, 1);
  auto* pages = new QHBoxLayout;
  pages->addWidget(PassList);
  pages->addLayout(page, 1);
  // The numbers and the method on a row of their own above the buttons, so
  // that the window stays narrow enough to open beside the main window.
  auto* view = new QHBoxLayout;
  view->addStretch();
  view->addWidget(Fractions);
  view->addWidget(Decimals);
  view->addWidget(MethodChoice);
  view->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Previous);
  buttons->addWidget(Next);
  buttons->addStretch();
  buttons->addWidget(SavePdf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Header);
  layout->addLayout(pages, 1);
  layout->addLayout(view);
  layout->addLayout(buttons);
}

void StepsWindow::ConnectButtons() {
  connect(PassList, &QListWidget::currentRowChanged, this, &StepsWindow::ShowPage);
  connect(Previous, &QPushButton::clicked, this, [this] { ShowPage(CurrentPage() - 1); });
  connect(Next, &QPushButton::clicked, this, [this] { ShowPage(CurrentPage() + 1); });
  connect(Fractions, &QRadioButton::toggled, this, [this] { Refill(true); });
  connect(MethodChoice, &QComboBox::currentIndexChanged, this, &StepsWindow::MethodChanged);
  connect(SavePdf, &QPushButton::clicked, this, &StepsWindow::SavePdfClick);
}

StepsWindow::~StepsWindow() { StopPdf(); }

void StepsWindow::ShowLesson(std::shared_ptr<const Lesson> lesson) {
  main_lesson_ = std::move(lesson);
  by_method_ = {};
  by_method_[0] = main_lesson_;
  lesson_ = main_lesson_;
  if (main_lesson_ && MethodChoice->currentIndex() > 0) MethodChanged();
  if (!isVisible() && !property("placed").toBool()) FitDefaultWidth();
  Refill(false);
}

// The same task by another method, made the first time it is chosen; the
// page shown stays at its pass.
void StepsWindow::MethodChanged() {
  if (!main_lesson_) return;
  const int index = std::max(0, MethodChoice->currentIndex());
  const int shown = CurrentPage();
  const bool verdict = shown >= 0 && shown == PageCount() - 1;
  const int pass = shown >= 0 && !verdict ? PageOf(*lesson_, Mode(), shown).pass : 0;
  std::shared_ptr<const Lesson>& lesson = by_method_[index];
  if (!lesson)
    lesson =
        std::make_shared<const Lesson>(LessonOfMethod(*main_lesson_, static_cast<Method>(index)));
  lesson_ = lesson;
  Fill(pass, verdict);
  emit MethodShown(lesson_);
}

void StepsWindow::FitDefaultWidth() {
  int widest = 0;
  if (lesson_) {
    QFont bold = Grid->font();
    bold.setBold(true);
    for (const NumberMode mode : {NumberMode::Fractions, NumberMode::Decimals}) {
      const std::vector<StepPage>& pages = PagesOf(*lesson_, mode).pages;
      for (std::size_t i = 0; i < pages.size() && i < kMeasuredPages; ++i) {
        int width = 0;
        for (const double column : TableauGrid(pages[i]).ColumnWidths(Grid->font(), bold))
          width += static_cast<int>(std::ceil(column)) + kCellPadding;
        widest = std::max(widest, width);
      }
    }
  }
  const QMargins margins = layout()->contentsMargins();
  const int beside_grid = margins.left() + margins.right() + layout()->spacing() +
                          PassList->width() + 2 * Grid->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int width = std::max(kDefaultSize.width(), widest + beside_grid);
  if (const QScreen* shown_on = screen())
    width = std::min(width, shown_on->availableGeometry().width());
  resize(width, height());
}

NumberMode StepsWindow::Mode() const {
  return Fractions->isChecked() ? NumberMode::Fractions : NumberMode::Decimals;
}

int StepsWindow::PageCount() const { return PassList->count(); }

int StepsWindow::CurrentPage() const { return PassList->currentRow(); }

QString StepsWindow::PageHtml() const { return page_html_; }

// The list of pages anew: from the first after a new run; after a change
// of numbers at the same pass, or the nearest the other run has.
void StepsWindow::Refill(bool keep_page) {
  const int shown = CurrentPage();
  const bool was_verdict = shown >= 0 && shown == PageCount() - 1;
  int pass = 0;
  if (keep_page && lesson_ && shown >= 0 && !was_verdict) {
    // A page that stands for passes left out is kept by the pass after it.
    const auto& before = PagesOf(*lesson_, Mode() == NumberMode::Fractions ? NumberMode::Decimals
                                                                           : NumberMode::Fractions)
                             .pages;
    for (int i = shown; i >= 0 && pass == 0; --i)
      if (i < static_cast<int>(before.size())) pass = before[i].pass + (shown - i);
  }
  Fill(pass, keep_page && was_verdict);
}

void StepsWindow::Fill(int pass, bool verdict) {
  const QSignalBlocker blocker(PassList);
  PassList->clear();
  const bool solved = lesson_ != nullptr;
  MethodChoice->setEnabled(solved);
  Fractions->setEnabled(solved && lesson_->HasExactRun());
  Decimals->setEnabled(solved && !lesson_->decimal.pages.empty());
  SavePdf->setEnabled(solved && !PdfRunning());
  if (!solved) {
    Header->clear();
    Title->hide();
    Grid->hide();
    tableau_->Clear();
    page_html_ = QString::fromLatin1(kNoStepsYet);
    Page->setHtml(page_html_);
    Previous->setEnabled(false);
    Next->setEnabled(false);
    return;
  }
  Header->setText(TaskHeaderHtml(*lesson_));
  PassList->addItems(PageTitles(*lesson_, Mode()));
  int index = 0;
  if (verdict)
    index = PageCount() - 1;
  else if (pass > 0)
    index = NearestPage(PagesOf(*lesson_, Mode()).pages, pass);
  ShowPage(index);
}

void StepsWindow::ShowPage(int index) {
  if (!lesson_ || index < 0 || index >= PageCount()) return;
  if (PassList->currentRow() != index) {
    const QSignalBlocker blocker(PassList);
    PassList->setCurrentRow(index);
  }
  const bool verdict = index == PageCount() - 1;
  if (verdict) {
    tableau_->Clear();
    page_html_ = VerdictPageHtml(*lesson_, Mode());
    Title->clear();
    Page->setHtml(page_html_);
  } else {
    tableau_->SetPage(PageOf(*lesson_, Mode(), index));
    const QString heading = PassHeadingHtml(*lesson_, Mode(), index);
    const QString reasons = PassReasonsHtml(*lesson_, Mode(), index);
    page_html_ = heading + reasons;
    Title->setText(heading);
    Page->setHtml(reasons);
  }
  Title->setVisible(!verdict);
  Grid->setVisible(tableau_->rowCount() > 0);
  SetColumnWidths();
  Previous->setEnabled(index > 0);
  Next->setEnabled(!verdict);
}

// Each column as wide as its widest text, measured once per page; the grid
// no taller than its rows, so the reasons take the rest.
void StepsWindow::SetColumnWidths() {
  const QFont font = Grid->font();
  QFont bold = font;
  bold.setBold(true);
  const std::vector<double> widths = tableau_->Grid().ColumnWidths(font, bold);
  for (int c = 0; c < static_cast<int>(widths.size()); ++c)
    Grid->setColumnWidth(c, static_cast<int>(std::ceil(widths[c])) + kCellPadding);
  const int rows = tableau_->rowCount() * Grid->verticalHeader()->defaultSectionSize();
  Grid->setMaximumHeight(rows + 2 * Grid->frameWidth() +
                         Grid->horizontalScrollBar()->sizeHint().height());
}

bool StepsWindow::WritePdf(const QString& path) const {
  return lesson_ && WriteLessonPdf(*lesson_, Mode(), path) == PdfOutcome::Written;
}

void StepsWindow::StartPdf(const QString& path) {
  if (!lesson_ || pdf_thread_) return;
  pdf_progress_ = std::make_shared<PdfProgress>();
  pdf_outcome_ = std::make_shared<int>(static_cast<int>(PdfOutcome::Failed));
  pdf_thread_ = QThread::create(
      [lesson = lesson_, mode = Mode(), path, progress = pdf_progress_, outcome = pdf_outcome_] {
        *outcome = static_cast<int>(WriteLessonPdf(*lesson, mode, path, progress.get()));
      });
  // A write stopped and waited for (StopPdf) has ended before its signal comes.
  connect(pdf_thread_, &QThread::finished, this, [this, progress = pdf_progress_] {
    if (progress == pdf_progress_) FinishPdf();
  });
  ShowPdfProgress(QFileInfo(path).fileName());
  SavePdf->setEnabled(false);
  pdf_thread_->start();
}

// Not modal: the main window stays free to be closed, which asks whether to
// stop the write.
void StepsWindow::ShowPdfProgress(const QString& name) {
  pdf_dialog_ = new QProgressDialog(QStringLiteral("Zapisujem PDF: %1").arg(name),
                                    QStringLiteral("&Prekini"), 0, 1, this);
  pdf_dialog_->setWindowTitle(QStringLiteral("Sacuvaj kao PDF"));
  pdf_dialog_->setWindowModality(Qt::NonModal);
  pdf_dialog_->setAutoClose(false);
  pdf_dialog_->setAutoReset(false);
  pdf_dialog_->setMinimumDuration(300);
  connect(pdf_dialog_, &QProgressDialog::canceled, this,
          [progress = pdf_progress_] { progress->cancel = true; });
  auto* timer = new QTimer(pdf_dialog_);
  connect(timer, &QTimer::timeout, pdf_dialog_, [dialog = pdf_dialog_, progress = pdf_progress_] {
    dialog->setMaximum(std::max(1, progress->total.load()));
    dialog->setValue(progress->done.load());
  });
  timer->start(kProgressInterval);
}

PdfOutcome StepsWindow::EndPdf() {
  pdf_thread_->wait();
  delete pdf_thread_;
  pdf_thread_ = nullptr;
  delete pdf_dialog_;
  pdf_dialog_ = nullptr;
  const auto outcome = static_cast<PdfOutcome>(*pdf_outcome_);
  pdf_progress_.reset();
  pdf_outcome_.reset();
  ReturnFreedMemory();
  SavePdf->setEnabled(lesson_ != nullptr);
  return outcome;
}

void StepsWindow::FinishPdf() {
  if (EndPdf() == PdfOutcome::Failed)
    messages_.ShowMessage(MessageKind::Information, kPdfNotWritten);
}

void StepsWindow::StopPdf() {
  if (!pdf_thread_) return;
  pdf_progress_->cancel = true;
  EndPdf();
}

void StepsWindow::SavePdfClick() {
  if (!lesson_) return;
  const QString path = AskSavePath(this, QStringLiteral("Sacuvaj kao PDF"),
                                   QStringLiteral("zad%1.pdf").arg(ToQString(lesson_->task_number)),
                                   QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (!path.isEmpty()) StartPdf(path);
}

}  // namespace simpleks
