/*
 * Shows the steps of a table method one page at a time, with buttons to move between them and to
 * save them all as a PDF. SetPages takes over the pages and the summary, and ShowPage rebuilds the
 * labels and the grid from pages_ for each move. StepsGrid paints its cells as a plain table and
 * then lays the loop or the covering lines over them. DrawLoopAndLines and MarkColour serve the
 * PDF as well, which is why the cell positions come in through a function.
 */
#include "app/table_steps_view.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/save_dialog.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {


QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << ToQString(line);
  return list.join(QLatin1Char('\n'));
}

// The grid of a page, with its loop or lines drawn over the cells.
class StepsGrid : public QTableWidget {
 public:
  explicit StepsGrid(QWidget* parent) : QTableWidget(parent) {
    // Rows taller than their text, which is aligned to the top, leave the middle of a cell free
    // for the loop or line.
    verticalHeader()->setDefaultSectionSize(40);
  }
  // Keeps only a pointer into the view's pages_, so it must be set again whenever that vector is
  // replaced; null draws no overlay.
  void SetPage(const TablePage* page) {
    page_ = page;
    viewport()->update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The table paints first; the overlay would otherwise be hidden under the cells.
    QTableWidget::paintEvent(event);
    if (!page_) return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    DrawLoopAndLines(
        painter, *page_,
        [this](int r, int c) {
          // The page's grid has its headings in row 0 and column 0, which the widget keeps in its
          // headers: grid cell (1, 1) is item (0, 0). visualItemRect follows the scrolling, so the
          // overlay moves with the cells.
          const QTableWidgetItem* cell = item(r - 1, c - 1);
          return cell ? QRectF(visualItemRect(cell)) : QRectF();
        },
        2.5);
  }

 private:
  const TablePage* page_ = nullptr;
};

}  // namespace

// `cell` gives the rectangle of a cell by its place in page.grid, headings counted, in the
// painter's coordinates. The painter's pen and brush are put back at the end.
void DrawLoopAndLines(QPainter& painter, const TablePage& page,
                      const std::function<QRectF(int, int)>& cell, double pen_width) {
  painter.save();
  if (!page.loop.empty()) {
    QPolygonF polygon;
    // The cells are joined in the order of page.loop, and drawPolygon closes the last to the
    // first.
    for (const auto& [r, c] : page.loop) polygon << cell(r, c).center();
    painter.setPen(QPen(QColor(30, 90, 200, 140), pen_width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
  }
  // An assignment table is square: its last row and column have its size.
  const int last = static_cast<int>(page.grid[0].size()) - 1;
  painter.setPen(QPen(QColor(200, 40, 40, 170), pen_width * 1.6));
  for (int r : page.line_rows) {
    const double y = cell(r, 1).center().y();
    painter.drawLine(QPointF(cell(r, 1).left(), y), QPointF(cell(r, last).right(), y));
  }
  for (int c : page.line_cols) {
    const double x = cell(1, c).center().x();
    painter.drawLine(QPointF(x, cell(1, c).top()), QPointF(x, cell(last, c).bottom()));
  }
  painter.restore();
}

QColor MarkColour(TableMark mark) {
  switch (mark) {
    case TableMark::Chosen: return QColor(255, 230, 140);
    case TableMark::Plus: return QColor(170, 225, 170);
    case TableMark::Minus: return QColor(240, 170, 170);
    case TableMark::Crossed: return QColor(215, 215, 215);
    case TableMark::Covered: return QColor(175, 205, 240);
    case TableMark::None: break;
  }
  // An invalid colour means no mark; callers test isValid() and leave the background alone.
  return {};
}

TableStepsView::TableStepsView(QWidget* parent, MessageSink& messages)
    : QWidget(parent), messages_(messages) {
  setObjectName(QStringLiteral("KoraciRjesavanja"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Naslov = new QLabel(this);
  Naslov->setObjectName(QStringLiteral("Naslov"));
  QFont bold = Naslov->font();
  bold.setBold(true);
  Naslov->setFont(bold);
  // ShowPage casts Koraci back to StepsGrid, so it must stay one.
  Koraci = new StepsGrid(this);
  Koraci->setObjectName(QStringLiteral("Koraci"));
  Koraci->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Razlog = new QLabel(this);
  Razlog->setObjectName(QStringLiteral("Razlog"));
  Razlog->setWordWrap(true);
  Razlog->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Rezultat = new QLabel(this);
  Rezultat->setObjectName(QStringLiteral("Rezultat"));
  Rezultat->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Prethodni = new QPushButton(QStringLiteral("< &Prethodni korak"), this);
  Sljedeci = new QPushButton(QStringLiteral("Sl&jedeci korak >"), this);
  SavePdf = new QPushButton(QStringLiteral("Sacuvaj kao PD&F..."), this);
  SavePdf->setObjectName(QStringLiteral("SavePdf"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Prethodni);
  buttons->addWidget(Sljedeci);
  buttons->addStretch();
  buttons->addWidget(SavePdf);
  layout->addWidget(Naslov);
  layout->addWidget(Koraci, 1);
  layout->addWidget(Razlog);
  layout->addWidget(Rezultat);
  layout->addLayout(buttons);
  connect(Prethodni, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(Sljedeci, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
  connect(SavePdf, &QPushButton::clicked, this, &TableStepsView::SavePdfClick);
  // With no pages yet this sets the empty state and disables the buttons.
  ShowPage(0);
}

void TableStepsView::SetPages(std::vector<TablePage> pages, std::vector<std::string> summary) {
  pages_ = std::move(pages);
  summary_ = std::move(summary);
  // Must follow the move into pages_: it hands the grid a pointer to a new page in place of the
  // old one.
  ShowPage(0);
}

void TableStepsView::ShowPage(int index) {
  const int count = static_cast<int>(pages_.size());
  // An index out of range goes to the nearest page, and with no pages page_ is 0.
  page_ = std::clamp(index, 0, std::max(count - 1, 0));
  Prethodni->setEnabled(page_ > 0);
  Sljedeci->setEnabled(page_ + 1 < count);
  SavePdf->setEnabled(count > 0);
  Koraci->clear();
  static_cast<StepsGrid*>(Koraci)->SetPage(count > 0 ? &pages_[page_] : nullptr);
  if (count == 0) {
    Naslov->setText(QStringLiteral("Koraci rjesavanja"));
    Koraci->setRowCount(0);
    Koraci->setColumnCount(0);
    Razlog->clear();
    Rezultat->clear();
    return;
  }
  const TablePage& page = pages_[page_];
  Naslov->setText(
      QStringLiteral("Korak %1 od %2: %3").arg(page_ + 1).arg(count).arg(ToQString(page.title)));
  // The heading row and column are left out of the count, as they go into the headers; the corner
  // cell grid[0][0] is not shown here.
  const int rows = static_cast<int>(page.grid.size()) - 1;
  const int cols = static_cast<int>(page.grid[0].size()) - 1;
  Koraci->setRowCount(rows);
  Koraci->setColumnCount(cols);
  QStringList heads;
  for (int c = 0; c < cols; ++c) heads << ToQString(page.grid[0][c + 1]);
  Koraci->setHorizontalHeaderLabels(heads);
  heads.clear();
  for (int r = 0; r < rows; ++r) heads << ToQString(page.grid[r + 1][0]);
  Koraci->setVerticalHeaderLabels(heads);
  // A row may be shorter than the heading row; its missing cells get no item, which the overlay's
  // lookup answers with an empty rectangle.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols && c + 1 < static_cast<int>(page.grid[r + 1].size()); ++c) {
      auto* item = new QTableWidgetItem(ToQString(page.grid[r + 1][c + 1]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
      if (const QColor colour = MarkColour(page.marks[r + 1][c + 1]); colour.isValid())
        item->setBackground(colour);
      // The table owns the item from here on and deletes it at the next clear().
      Koraci->setItem(r, c, item);
    }
  Koraci->resizeColumnsToContents();
  // Some air beside the text, and at least 64 pixels: a column of 40 becomes 64, one of 70 becomes
  // 86.
  for (int c = 0; c < cols; ++c)
    Koraci->setColumnWidth(c, std::max(Koraci->columnWidth(c) + 16, 64));
  Razlog->setText(ToQString(page.reason));
  // The summary belongs to the whole run, so it appears on the last page only.
  Rezultat->setText(page_ + 1 == count ? Joined(summary_) : QString());
}

void TableStepsView::SavePdfClick() {
  const QString path =
      AskSavePath(this, QStringLiteral("Sacuvaj kao PDF"), QStringLiteral("koraci.pdf"),
                  QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  // No path chosen: nothing is written and no message comes.
  if (path.isEmpty()) return;
  if (!WriteTablePdf(pages_, summary_, path))
    messages_.ShowMessage(MessageKind::Error, "PDF nije moguce zapisati!");
}

}  // namespace simpleks
