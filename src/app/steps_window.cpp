#include "app/steps_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/lesson_pdf.h"
#include "app/tableau_model.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr const char* kNoRunYet =
    "<p>Jos nijedan zadatak nije rijesen. Unesite zadatak i izaberite <b>Izracunaj</b>: "
    "ovdje ce se pojaviti svaki korak simpleks metode i tumacenje rezultata.</p>";
constexpr int kCellPadding = 12;       // pixels beside the widest text of a column
constexpr int kProgressInterval = 50;  // milliseconds between looks at a PDF write

// The file list as the file system model shows it, with the words it takes
// from the system's English in Bosnian: the column heads, a file's kind
// ("PDF fajl", "Folder") and the date, written in numbers.
class BosnianFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const char* const kHeads[] = {"Ime", "Velicina", "Vrsta", "Izmijenjeno"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(std::size(kHeads)))
      return QString::fromLatin1(kHeads[section]);
    return QIdentityProxyModel::headerData(section, orientation, role);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || (index.column() != 2 && index.column() != 3))
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == 3)
      return info.lastModified().toString(QStringLiteral("dd.MM.yyyy. HH:mm"));
    if (info.isDir()) return QStringLiteral("Folder");
    const QString suffix = info.suffix().toUpper();
    return suffix.isEmpty() ? QStringLiteral("Fajl") : suffix + QStringLiteral(" fajl");
  }
};

// The tool buttons of the dialog by the names Qt gives them, and their tips.
constexpr std::pair<const char*, const char*> kDialogButtonTips[] = {
    {"backButton", "Nazad"},
    {"forwardButton", "Naprijed"},
    {"toParentButton", "Folder iznad"},
    {"newFolderButton", "Novi folder"},
    {"listModeButton", "Lista"},
    {"detailModeButton", "Detalji"},
};

bool AskToReplace(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Sacuvaj kao PDF"),
                  QString::fromLatin1(kReplaceFileQuestion).arg(QFileInfo(path).fileName()),
                  QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QStringLiteral("&Da"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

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

void MakeSaveDialogBosnian(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Trazi u:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Ime fajla:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Vrsta fajla:"));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Sacuvaj"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Odustani"));
  dialog.setProxyModel(new BosnianFileList(&dialog));
  // The side list names the places it holds by their folders, not "Computer".
  dialog.setSidebarUrls(
      {QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(QDir::currentPath())});
  // Size, kind and date whole, the name taking what is left.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    for (int column = 1; column < 4; ++column)
      list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  for (const auto& [name, tip] : kDialogButtonTips)
    if (auto* button = dialog.findChild<QWidget*>(QLatin1String(name)))
      button->setToolTip(QString::fromLatin1(tip));
}

StepsWindow::StepsWindow(MessageSink& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages), tableau_(new TableauModel(this)) {
  setObjectName(QStringLiteral("KoraciRjesavanja"));
  setWindowTitle(QStringLiteral("Koraci rjesavanja"));
  resize(820, 560);

  // A long objective or heading has nowhere to wrap; neither may widen the
  // window past the screen.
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

  // The tableau keeps its numbers on one line each and scrolls, whatever
  // its size: the window's width never depends on the task.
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
  Previous = new QPushButton(QStringLiteral("< &Prethodni"), this);
  Previous->setObjectName(QStringLiteral("Previous"));
  Next = new QPushButton(QStringLiteral("&Sljedeci >"), this);
  Next->setObjectName(QStringLiteral("Next"));
  Fractions = new QRadioButton(QStringLiteral("&Razlomci"), this);
  Fractions->setObjectName(QStringLiteral("Fractions"));
  Decimals = new QRadioButton(QStringLiteral("&Decimalni brojevi"), this);
  Decimals->setObjectName(QStringLiteral("Decimals"));
  Fractions->setChecked(true);
  // P is Prethodni's, S Sljedeci's.
  SavePdf = new QPushButton(QStringLiteral("Sacuvaj kao PD&F..."), this);
  SavePdf->setObjectName(QStringLiteral("SavePdf"));

  auto* page = new QVBoxLayout;
  page->addWidget(Title);
  page->addWidget(Grid, 3);
  page->addWidget(Page, 1);
  auto* pages = new QHBoxLayout;
  pages->addWidget(PassList);
  pages->addLayout(page, 1);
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
  connect(Fractions, &QRadioButton::toggled, this, [this] { Refill(true); });
  connect(SavePdf, &QPushButton::clicked, this, &StepsWindow::SavePdfClick);
  Refill(false);
}

StepsWindow::~StepsWindow() {
  if (!pdf_thread_) return;
  pdf_progress_->cancel = true;
  pdf_thread_->wait();
  delete pdf_thread_;
}

void StepsWindow::ShowLesson(std::shared_ptr<const Lesson> lesson) {
  lesson_ = std::move(lesson);
  Refill(false);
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
  const QSignalBlocker blocker(PassList);
  PassList->clear();
  const bool solved = lesson_ != nullptr;
  Fractions->setEnabled(solved && lesson_->HasExactRun());
  Decimals->setEnabled(solved && !lesson_->decimal.pages.empty());
  SavePdf->setEnabled(solved && !PdfRunning());
  if (!solved) {
    Header->clear();
    Title->hide();
    Grid->hide();
    tableau_->Clear();
    page_html_ = QString::fromLatin1(kNoRunYet);
    Page->setHtml(page_html_);
    Previous->setEnabled(false);
    Next->setEnabled(false);
    return;
  }
  Header->setText(TaskHeaderHtml(*lesson_));
  PassList->addItems(PageTitles(*lesson_, Mode()));
  int index = 0;
  if (keep_page && was_verdict)
    index = PageCount() - 1;
  else if (keep_page && pass > 0)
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
  connect(pdf_thread_, &QThread::finished, this, &StepsWindow::FinishPdf);

  pdf_dialog_ =
      new QProgressDialog(QStringLiteral("Zapisujem PDF: %1").arg(QFileInfo(path).fileName()),
                          QStringLiteral("&Prekini"), 0, 1, this);
  pdf_dialog_->setWindowTitle(QStringLiteral("Sacuvaj kao PDF"));
  pdf_dialog_->setWindowModality(Qt::WindowModal);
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
  SavePdf->setEnabled(false);
  pdf_thread_->start();
}

void StepsWindow::FinishPdf() {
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
  if (outcome == PdfOutcome::Failed)
    messages_.ShowMessage(MessageKind::Information, kPdfNotWritten);
}

void StepsWindow::SavePdfClick() {
  if (!lesson_) return;
  QFileDialog dialog(this, QStringLiteral("Sacuvaj kao PDF"),
                     QStringLiteral("zad%1.pdf").arg(ToQString(lesson_->task_number)),
                     QStringLiteral("PDF (*.pdf)"));
  MakeSaveDialogBosnian(dialog);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  if (QFileInfo::exists(path) && !AskToReplace(this, path)) return;
  StartPdf(path);
}

}  // namespace simpleks
