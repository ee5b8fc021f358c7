#include "app/transport_window.h"

#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

#include "app/save_dialog.h"
#include "base/file_limits.h"
#include "transport/hungarian.h"
#include "transport/table_file.h"
#include "transport/transport_method.h"

namespace simpleks {
namespace {

constexpr const char* kTableFilter = "Tabele (*.txt);;Svi fajlovi (*)";

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

TransportWindow::TransportWindow(QWidget* parent, MessageSink& messages)
    : QWidget(parent, Qt::Window), messages_(messages) {
  setObjectName(QStringLiteral("TransportWindow"));
  setWindowTitle(QStringLiteral("Transportni problem"));
  CreateControls();
  ShapeChange();
  resize(1000, 720);
}

void TransportWindow::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* task_row = new QHBoxLayout;
  Vrsta = new QComboBox(this);
  Vrsta->addItems(
      {QStringLiteral("Transportni problem"), QStringLiteral("Problem rasporedjivanja")});
  Izvori = new QSpinBox(this);
  Odredista = new QSpinBox(this);
  for (QSpinBox* box : {Izvori, Odredista}) box->setRange(1, kMaxTableSize), box->setValue(3);
  Odredista->setValue(4);
  Smjer = new QComboBox(this);
  Smjer->addItems({QStringLiteral("min"), QStringLiteral("max")});
  Metoda = new QComboBox(this);
  Metoda->addItems({QStringLiteral("Sjeverozapadni ugao"), QStringLiteral("Najmanji troskovi"),
                    QStringLiteral("Vogelova metoda")});
  Izracunaj = new QPushButton(QStringLiteral("&Izracunaj"), this);
  Snimi = new QPushButton(QStringLiteral("&Snimi..."), this);
  Otvori = new QPushButton(QStringLiteral("&Otvori..."), this);
  task_row->addWidget(Vrsta);
  task_row->addWidget(new QLabel(QStringLiteral("Redova:"), this));
  task_row->addWidget(Izvori);
  task_row->addWidget(new QLabel(QStringLiteral("Kolona:"), this));
  task_row->addWidget(Odredista);
  task_row->addWidget(Smjer);
  task_row->addWidget(Metoda);
  task_row->addStretch();
  for (QPushButton* button : {Izracunaj, Snimi, Otvori}) task_row->addWidget(button);
  layout->addLayout(task_row);
  Tabela = new QTableWidget(this);
  Tabela->setObjectName(QStringLiteral("Tabela"));
  layout->addWidget(Tabela, 2);
  Naslov = new QLabel(this);
  Naslov->setObjectName(QStringLiteral("Naslov"));
  layout->addWidget(Naslov);
  Stranica = new QPlainTextEdit(this);
  Stranica->setObjectName(QStringLiteral("Stranica"));
  Stranica->setReadOnly(true);
  Stranica->setLineWrapMode(QPlainTextEdit::NoWrap);
  Stranica->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(Stranica, 3);
  auto* page_row = new QHBoxLayout;
  Prethodna = new QPushButton(QStringLiteral("< &Prethodni korak"), this);
  Sljedeca = new QPushButton(QStringLiteral("Sl&jedeci korak >"), this);
  SavePdf = new QPushButton(QStringLiteral("Sacuvaj kao PD&F..."), this);
  page_row->addWidget(Prethodna);
  page_row->addWidget(Sljedeca);
  page_row->addStretch();
  page_row->addWidget(SavePdf);
  layout->addLayout(page_row);
  ShowPage(0);

  connect(Vrsta, &QComboBox::currentIndexChanged, this, &TransportWindow::ShapeChange);
  connect(Izvori, &QSpinBox::valueChanged, this, &TransportWindow::ShapeChange);
  connect(Odredista, &QSpinBox::valueChanged, this, &TransportWindow::ShapeChange);
  connect(Izracunaj, &QPushButton::clicked, this, &TransportWindow::IzracunajClick);
  connect(Snimi, &QPushButton::clicked, this, &TransportWindow::SnimiClick);
  connect(Otvori, &QPushButton::clicked, this, &TransportWindow::OtvoriClick);
  connect(SavePdf, &QPushButton::clicked, this, &TransportWindow::SavePdfClick);
  connect(Prethodna, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(Sljedeca, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
}

bool TransportWindow::Assignment() const { return Vrsta->currentIndex() == 1; }

// The grid keeps what was typed while it grows or shrinks; a transportation
// task has a supply column and a demand row besides the costs.
void TransportWindow::ShapeChange() {
  const int rows = Izvori->value(), cols = Odredista->value();
  const int extra = Assignment() ? 0 : 1;
  Tabela->setRowCount(rows + extra);
  Tabela->setColumnCount(cols + extra);
  QStringList row_heads, col_heads;
  for (int r = 0; r < rows; ++r) row_heads << Q(Assignment() ? WorkerName(r) : SourceName(r));
  for (int c = 0; c < cols; ++c) col_heads << Q(Assignment() ? JobName(c) : DestinationName(c));
  if (extra) row_heads << QStringLiteral("Potraznja"), col_heads << QStringLiteral("Ponuda");
  Tabela->setVerticalHeaderLabels(row_heads);
  Tabela->setHorizontalHeaderLabels(col_heads);
  for (int r = 0; r < Tabela->rowCount(); ++r)
    for (int c = 0; c < Tabela->columnCount(); ++c) {
      if (!Tabela->item(r, c)) Tabela->setItem(r, c, new QTableWidgetItem);
      const bool corner = extra && r == rows && c == cols;
      Tabela->item(r, c)->setFlags(
          corner ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
      if (corner) Tabela->item(r, c)->setText({});
    }
  Metoda->setEnabled(!Assignment());
}

QString TransportWindow::CellLabel(int row, int col) const {
  const int rows = Izvori->value(), cols = Odredista->value();
  if (Assignment()) return Q(WorkerName(row) + ", " + JobName(col));
  if (col == cols) return Q("ponuda " + SourceName(row));
  if (row == rows) return Q("potraznja " + DestinationName(col));
  return Q(SourceName(row) + ", " + DestinationName(col));
}

std::optional<TableTask> TransportWindow::ReadGrid() {
  TableTask task;
  task.kind = Assignment() ? TableKind::Assignment : TableKind::Transport;
  task.maximize = Smjer->currentIndex() == 1;
  task.rows = Izvori->value();
  task.cols = Odredista->value();
  task.costs.assign(task.rows, std::vector<TableCost>(task.cols));
  const int extra = Assignment() ? 0 : 1;
  for (int r = 0; r < task.rows + extra; ++r)
    for (int c = 0; c < task.cols + extra; ++c) {
      if (r == task.rows && c == task.cols) continue;
      const NumberRole role = c == task.cols   ? NumberRole::Supply
                              : r == task.rows ? NumberRole::Demand
                                               : NumberRole::Cost;
      const std::string text = Tabela->item(r, c)->text().trimmed().toStdString();
      auto read = ReadTableNumber(text, role);
      if (const auto* reason = std::get_if<std::string>(&read)) {
        Tabela->setCurrentCell(r, c);
        messages_.ShowMessage(MessageKind::Information,
                              "Celija " + CellLabel(r, c).toStdString() + ": " + *reason + "!");
        return std::nullopt;
      }
      const TableCost& value = std::get<TableCost>(read);
      if (role == NumberRole::Supply)
        task.supply.push_back(value.real);
      else if (role == NumberRole::Demand)
        task.demand.push_back(value.real);
      else
        task.costs[r][c] = value;
    }
  return task;
}

void TransportWindow::ShowTask(const TableTask& task) {
  Vrsta->setCurrentIndex(task.kind == TableKind::Assignment ? 1 : 0);
  Smjer->setCurrentIndex(task.maximize ? 1 : 0);
  Izvori->setValue(task.rows);
  Odredista->setValue(task.cols);
  ShapeChange();
  for (int r = 0; r < task.rows; ++r) {
    for (int c = 0; c < task.cols; ++c)
      Tabela->item(r, c)->setText(
          Q(IsForbidden(task.costs[r][c]) ? "M" : ExactText(task.costs[r][c].real)));
    if (task.kind == TableKind::Transport)
      Tabela->item(r, task.cols)->setText(Q(ExactText(task.supply[r])));
  }
  if (task.kind == TableKind::Transport)
    for (int c = 0; c < task.cols; ++c)
      Tabela->item(task.rows, c)->setText(Q(ExactText(task.demand[c])));
}

void TransportWindow::IzracunajClick() {
  const std::optional<TableTask> task = ReadGrid();
  if (!task) return;
  pages_.clear();
  if (task->kind == TableKind::Transport) {
    const TransportRun run =
        SolveTransport(*task, static_cast<InitialMethod>(Metoda->currentIndex()));
    for (const TransportStep& step : run.steps) pages_.push_back(TransportPage(run, step));
    summary_ = TransportSummary(run);
  } else {
    const AssignmentRun run = SolveAssignment(*task);
    for (const AssignmentStep& step : run.steps) pages_.push_back(AssignmentPage(run, step));
    summary_ = AssignmentSummary(run);
  }
  ShowPage(0);
}

void TransportWindow::ShowPage(int index) {
  const int count = static_cast<int>(pages_.size());
  page_ = std::clamp(index, 0, std::max(count - 1, 0));
  Prethodna->setEnabled(page_ > 0);
  Sljedeca->setEnabled(page_ + 1 < count);
  SavePdf->setEnabled(count > 0);
  if (count == 0) {
    Naslov->setText(QStringLiteral("Koraci rjesavanja"));
    Stranica->clear();
    return;
  }
  const TablePage& page = pages_[page_];
  Naslov->setText(
      QStringLiteral("Korak %1 od %2: %3").arg(page_ + 1).arg(count).arg(Q(page.title)));
  std::string text = Joined(page.table) + "\n" + page.reason + "\n";
  if (page_ + 1 == count) text += "\n" + Joined(summary_);
  Stranica->setPlainText(Q(text));
}

void TransportWindow::SnimiClick() {
  const std::optional<TableTask> task = ReadGrid();
  if (!task) return;
  const QString path =
      AskSavePath(this, QStringLiteral("Snimi tabelu"), QStringLiteral("tabela.txt"),
                  QString::fromLatin1(kTableFilter), QStringLiteral("txt"));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const std::string bytes = TableFileText(*task);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit())
    messages_.ShowMessage(MessageKind::Error, "Fajl nije moguce zapisati!");
}

void TransportWindow::OtvoriClick() {
  const QString path =
      AskOpenPath(this, QStringLiteral("Otvori tabelu"), QString::fromLatin1(kTableFilter));
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(kMaxFileBytes)) {
    messages_.ShowMessage(MessageKind::Error, "Fajl nije moguce procitati!");
    return;
  }
  const QByteArray bytes = file.readAll();
  auto read =
      ReadTableFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (const auto* refusal = std::get_if<TableFileRefusal>(&read)) {
    messages_.ShowMessage(MessageKind::Information,
                          "Fajl nije tabela zadatka: " + RefusalText(*refusal) + "!");
    return;
  }
  ShowTask(std::get<TableTask>(read));
  pages_.clear();
  ShowPage(0);
}

void TransportWindow::SavePdfClick() {
  const QString path =
      AskSavePath(this, QStringLiteral("Sacuvaj kao PDF"), QStringLiteral("koraci.pdf"),
                  QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (path.isEmpty()) return;
  if (!WriteTablePdf(pages_, summary_, path))
    messages_.ShowMessage(MessageKind::Error, "PDF nije moguce zapisati!");
}

}  // namespace simpleks
