/*
 * Lets the user enter a transportation or assignment table in a grid, solves it while the window
 * stays usable and shows the steps. ReadGrid turns the cells into a TableTask for solving and
 * saving, and ShowTask puts a task read from a file back into them. A solve passes from
 * IzracunajClick through PollRun to FinishRun; run_ is set for just that time and keeps a second
 * run from starting. ShapeChange creates the cell items, so it must have run before cells are read
 * or written.
 */
#include "app/transport_window.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <variant>

#include "app/save_dialog.h"
#include "app/table_run.h"
#include "app/table_steps_view.h"
#include "base/file_limits.h"
#include "transport/table_file.h"
#include "transport/table_pages.h"
#include "widgets/key_press_filter.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr const char* kTableFilter = "Tabele (*.txt);;Svi fajlovi (*)";
// A run shows its progress and Prekini once it has taken this long.
constexpr int kProgressAfterMs = 300;


// Every cell's editor takes only what a number (or M) is written with.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(QObject* parent, MessageSink& messages)
      : QStyledItemDelegate(parent), messages_(messages) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The filter judges single keys; whether the finished text is a valid number is decided later,
    // in ReadGrid.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      KeyPressFilter::Install(line, FilterTableCellKey, messages_);
    return editor;
  }

 private:
  MessageSink& messages_;
};

}  // namespace

TransportWindow::TransportWindow(QWidget* parent, MessageSink& messages)
    : QWidget(parent, Qt::Window), messages_(messages) {
  setObjectName(QStringLiteral("TransportWindow"));
  setWindowTitle(QStringLiteral("Transportni problem"));
  CreateControls();
  // The start values were set before the signals were connected, so the first grid has to be built
  // by this call.
  ShapeChange();
  resize(980, 760);
}

TransportWindow::~TransportWindow() = default;

void TransportWindow::CreateControls() {
  Vrsta = new QComboBox(this);
  // The order counts: Assignment() and ShowTask take index 1 as the assignment problem.
  Vrsta->addItems(
      {QStringLiteral("Transportni problem"), QStringLiteral("Problem rasporedjivanja")});
  Redovi = new QSpinBox(this);
  Kolone = new QSpinBox(this);
  // At least one row and one column, so a task read from the grid has at least one cost.
  for (QSpinBox* box : {Redovi, Kolone}) box->setRange(1, kMaxTableSize);
  Redovi->setValue(3);
  Kolone->setValue(4);
  Smjer = new QComboBox(this);
  Smjer->addItems({QStringLiteral("min"), QStringLiteral("max")});
  Metoda = new QComboBox(this);
  // IzracunajClick casts the index to InitialMethod, so the entries must stay in the order of that
  // enumeration.
  Metoda->addItems({QStringLiteral("Sjeverozapadni ugao"), QStringLiteral("Najmanji troskovi"),
                    QStringLiteral("Vogelova metoda")});
  Izracunaj = new QPushButton(QStringLiteral("&Izracunaj"), this);
  Snimi = new QPushButton(QStringLiteral("&Snimi..."), this);
  Otvori = new QPushButton(QStringLiteral("&Otvori..."), this);
  Napredak = new QLabel(this);
  Prekini = new QPushButton(QStringLiteral("Pre&kini"), this);
  Napredak->hide();
  Prekini->hide();
  Tabela = new QTableWidget(this);
  Tabela->setObjectName(QStringLiteral("Tabela"));
  // The grid does not take ownership of a delegate; being its child is what gets this one deleted.
  Tabela->setItemDelegate(new CellDelegate(Tabela, messages_));
  Koraci = new TableStepsView(this, messages_);
  poll_ = new QTimer(this);
  poll_->setInterval(50);
  LayOutControls();
  ConnectControls();
}

void TransportWindow::LayOutControls() {
  auto* task_row = new QHBoxLayout;
  task_row->addWidget(Vrsta);
  task_row->addWidget(new QLabel(QStringLiteral("Redova:"), this));
  task_row->addWidget(Redovi);
  task_row->addWidget(new QLabel(QStringLiteral("Kolona:"), this));
  task_row->addWidget(Kolone);
  task_row->addWidget(Smjer);
  task_row->addWidget(Metoda);
  task_row->addStretch();
  for (QPushButton* button : {Izracunaj, Snimi, Otvori}) task_row->addWidget(button);
  auto* progress_row = new QHBoxLayout;
  progress_row->addWidget(Napredak);
  progress_row->addStretch();
  progress_row->addWidget(Prekini);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(Tabela);
  splitter->addWidget(Koraci);
  // The steps take the height gained when the window grows, as the grid keeps a stretch of 0.
  splitter->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(task_row);
  layout->addLayout(progress_row);
  layout->addWidget(splitter, 1);
}

void TransportWindow::ConnectControls() {
  connect(Vrsta, &QComboBox::currentIndexChanged, this, &TransportWindow::ShapeChange);
  connect(Redovi, &QSpinBox::valueChanged, this, &TransportWindow::ShapeChange);
  connect(Kolone, &QSpinBox::valueChanged, this, &TransportWindow::ShapeChange);
  connect(Izracunaj, &QPushButton::clicked, this, &TransportWindow::IzracunajClick);
  connect(Snimi, &QPushButton::clicked, this, &TransportWindow::SnimiClick);
  connect(Otvori, &QPushButton::clicked, this, &TransportWindow::OtvoriClick);
  connect(Prekini, &QPushButton::clicked, this, &TransportWindow::PrekiniClick);
  connect(poll_, &QTimer::timeout, this, &TransportWindow::PollRun);
}

bool TransportWindow::Assignment() const { return Vrsta->currentIndex() == 1; }

// The grid keeps what was typed while it grows or shrinks; a transportation
// task has a supply column and a demand row besides the costs.
void TransportWindow::ShapeChange() {
  const int rows = Redovi->value(), cols = Kolone->value();
  // With 3 rows and 4 columns a transportation task has a grid of 4 by 5, an assignment one of 3
  // by 4.
  const int extra = Assignment() ? 0 : 1;
  Tabela->setRowCount(rows + extra);
  Tabela->setColumnCount(cols + extra);
  QStringList row_heads, col_heads;
  for (int r = 0; r < rows; ++r) row_heads << ToQString(Assignment() ? WorkerName(r) : SourceName(r));
  for (int c = 0; c < cols; ++c) col_heads << ToQString(Assignment() ? JobName(c) : DestinationName(c));
  if (extra) row_heads << QStringLiteral("Potraznja"), col_heads << QStringLiteral("Ponuda");
  Tabela->setVerticalHeaderLabels(row_heads);
  Tabela->setHorizontalHeaderLabels(col_heads);
  for (int r = 0; r < Tabela->rowCount(); ++r)
    for (int c = 0; c < Tabela->columnCount(); ++c) {
      // Only missing items are created, which is what keeps the typed text; ReadGrid and ShowTask
      // use every item without a null check.
      if (!Tabela->item(r, c)) Tabela->setItem(r, c, new QTableWidgetItem);
      // Where the supply column meets the demand row there is no number to enter. When the grid
      // changes shape, a former cost cell can land here, so its text is removed, and a former
      // corner can become a normal cell, so the flags are set anew for every cell.
      const bool corner = extra && r == rows && c == cols;
      Tabela->item(r, c)->setFlags(
          corner ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
      if (corner) Tabela->item(r, c)->setText({});
    }
  Metoda->setEnabled(!Assignment());
}

// Names a cell for messages, counting from 0. In a transportation task of 3 rows and 4 columns,
// (1, 4) is the supply of source 1 and (3, 2) the demand of destination 2; the empty corner is not
// meant to be asked for.
QString TransportWindow::CellLabel(int row, int col) const {
  const int rows = Redovi->value(), cols = Kolone->value();
  if (Assignment()) return ToQString(WorkerName(row) + ", " + JobName(col));
  if (col == cols) return ToQString("ponuda " + SourceName(row));
  if (row == rows) return ToQString("potraznja " + DestinationName(col));
  return ToQString(SourceName(row) + ", " + DestinationName(col));
}

// Reads row by row and stops at the first cell refused: the cell becomes current, the message
// names it and the result is empty. Callers therefore just return, without a message of their own.
std::optional<TableTask> TransportWindow::ReadGrid() {
  TableTask task;
  task.kind = Assignment() ? TableKind::Assignment : TableKind::Transport;
  task.maximize = Smjer->currentIndex() == 1;
  task.rows = Redovi->value();
  task.cols = Kolone->value();
  task.costs.assign(task.rows, std::vector<TableCost>(task.cols));
  const int extra = Assignment() ? 0 : 1;
  for (int r = 0; r < task.rows + extra; ++r)
    for (int c = 0; c < task.cols + extra; ++c) {
      // The corner, reached only in a transportation task; an assignment's loops end before it.
      if (r == task.rows && c == task.cols) continue;
      const NumberRole role = c == task.cols   ? NumberRole::Supply
                              : r == task.rows ? NumberRole::Demand
                                               : NumberRole::Cost;
      auto read = ReadTableNumber(Tabela->item(r, c)->text().trimmed().toStdString(), role);
      if (const auto* reason = std::get_if<std::string>(&read)) {
        Tabela->setCurrentCell(r, c);
        messages_.ShowMessage(MessageKind::Information,
                              "Celija " + CellLabel(r, c).toStdString() + ": " + *reason + "!");
        return std::nullopt;
      }
      const TableCost& value = std::get<TableCost>(read);
      // The scan order makes plain appending enough: each row's supply comes at that row's end and
      // the demands come left to right in the last row, so supply[r] belongs to row r and
      // demand[c] to column c.
      if (role == NumberRole::Supply)
        task.supply.push_back(value.real);
      else if (role == NumberRole::Demand)
        task.demand.push_back(value.real);
      else
        task.costs[r][c] = value;
    }
  return task;
}

// Row and column counts must lie within the spin boxes' range, since a box would clamp a larger
// one and cells beyond the grid have no item.
void TransportWindow::ShowTask(const TableTask& task) {
  Vrsta->setCurrentIndex(task.kind == TableKind::Assignment ? 1 : 0);
  Smjer->setCurrentIndex(task.maximize ? 1 : 0);
  Redovi->setValue(task.rows);
  Kolone->setValue(task.cols);
  // The setters above signal only a value that changes; this call makes the grid fit the task in
  // any case before cells are written.
  ShapeChange();
  auto cost_text = [](const TableCost& cost) {
    return ToQString(IsForbidden(cost) ? std::string("M") : ExactText(cost.real));
  };
  for (int r = 0; r < task.rows; ++r) {
    for (int c = 0; c < task.cols; ++c) Tabela->item(r, c)->setText(cost_text(task.costs[r][c]));
    if (task.kind == TableKind::Transport)
      Tabela->item(r, task.cols)->setText(ToQString(ExactText(task.supply[r])));
  }
  if (task.kind == TableKind::Transport)
    for (int c = 0; c < task.cols; ++c)
      Tabela->item(task.rows, c)->setText(ToQString(ExactText(task.demand[c])));
}

void TransportWindow::IzracunajClick() {
  // run_ stays set until FinishRun takes it, also after a cancel, so there is one run at a time.
  if (run_) return;
  const std::optional<TableTask> task = ReadGrid();
  if (!task) return;
  run_ = std::make_unique<TableRun>(*task, static_cast<InitialMethod>(Metoda->currentIndex()));
  run_time_.start();
  // Otvori is disabled too: a table opened meanwhile would get the steps of the earlier one when
  // the run ends.
  for (QWidget* control : {static_cast<QWidget*>(Izracunaj), static_cast<QWidget*>(Otvori)})
    control->setEnabled(false);
  poll_->start();
}

void TransportWindow::PollRun() {
  if (!run_) return;
  // Asked before the time is looked at, so a run that ends early goes straight to its result and
  // never shows the progress line.
  if (run_->Done()) {
    FinishRun();
    return;
  }
  if (run_time_.elapsed() < kProgressAfterMs) return;
  Napredak->setText(QStringLiteral("Racunanje... poboljsanje %1").arg(run_->Reached()));
  Napredak->show();
  Prekini->show();
}

// Only asks the run to stop. PollRun keeps watching until Done, and FinishRun then puts the
// controls back.
void TransportWindow::PrekiniClick() {
  if (run_) run_->Cancel();
}

// Blocks the calling thread and handles no events, so the timer cannot fire meanwhile and the
// result has to be taken here.
void TransportWindow::WaitForRun() {
  while (run_ && !run_->Done()) QThread::msleep(5);
  if (run_) FinishRun();
}

void TransportWindow::FinishRun() {
  poll_->stop();
  // Taken out of run_ first, so the window counts as idle before a message or the steps are shown,
  // while the local pointer keeps the outcome alive to the end of the function.
  std::unique_ptr<TableRun> run = std::move(run_);
  Napredak->hide();
  Prekini->hide();
  Izracunaj->setEnabled(true);
  Otvori->setEnabled(true);
  TableRun::Outcome& outcome = run->Result();
  // After a fault the steps view is left alone and still shows what it showed before the run.
  if (!outcome.fault.empty()) {
    messages_.ShowMessage(MessageKind::Error, "Racunanje je prekinuto: " + outcome.fault);
    return;
  }
  Koraci->SetPages(std::move(outcome.pages), std::move(outcome.summary));
}

// Saves the grid as it is now, whether solved or not. A refused cell has already been reported by
// ReadGrid; the message here is for the file alone.
bool TransportWindow::SaveFile(const QString& path) {
  const std::optional<TableTask> task = ReadGrid();
  if (!task) return false;
  QSaveFile file(path);
  const std::string bytes = TableFileText(*task);
  // A short write counts as a failure. Without a commit QSaveFile discards what was written, and
  // an earlier file at the path stays.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written) messages_.ShowMessage(MessageKind::Error, "Fajl nije moguce zapisati!");
  return written;
}

bool TransportWindow::OpenFile(const QString& path) {
  QFile file(path);
  // The size is checked before anything is read, so an oversized file is never loaded; one of
  // exactly kMaxFileBytes is still accepted.
  if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(kMaxFileBytes)) {
    messages_.ShowMessage(MessageKind::Error, "Fajl nije moguce procitati!");
    return false;
  }
  const QByteArray bytes = file.readAll();
  auto read =
      ReadTableFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (const auto* refusal = std::get_if<TableFileRefusal>(&read)) {
    messages_.ShowMessage(MessageKind::Information,
                          "Fajl nije tabela zadatka (" + RefusalText(*refusal) + ")!");
    return false;
  }
  // Reached only when the whole file was read as a task, so a refused file leaves grid and steps
  // untouched. The steps are then emptied because they belong to the table just replaced.
  ShowTask(std::get<TableTask>(read));
  Koraci->SetPages({}, {});
  return true;
}

void TransportWindow::SnimiClick() {
  if (!ReadGrid()) return;  // the wrong cell is said before a file is asked for
  const QString path =
      AskSavePath(this, QStringLiteral("Snimi tabelu"), QStringLiteral("tabela.txt"),
                  QString::fromLatin1(kTableFilter), QStringLiteral("txt"));
  // SaveFile reads the grid again, so the check above only decides whether to ask for a path. An
  // empty path ends the command with nothing written.
  if (!path.isEmpty()) SaveFile(path);
}

void TransportWindow::OtvoriClick() {
  const QString path =
      AskOpenPath(this, QStringLiteral("Otvori tabelu"), QString::fromLatin1(kTableFilter));
  if (!path.isEmpty()) OpenFile(path);
}

}  // namespace simpleks
