// The steps view of the transportation window: one page at a time, its
// table drawn as a grid (the chosen cell, the loop's + and - cells, the
// lines crossed out or drawn over the zeros set off by colour), its title
// and its reason; "Sacuvaj kao PDF..." writes every page.
#pragma once

#include <QRectF>
#include <QWidget>

#include <functional>

#include <string>
#include <vector>

#include "base/message_sink.h"
#include "transport/table_pages.h"

class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;

namespace simpleks {

class TableStepsView : public QWidget {
  Q_OBJECT

 public:
  TableStepsView(QWidget* parent, MessageSink& messages);

  void SetPages(std::vector<TablePage> pages, std::vector<std::string> summary);
  const std::vector<TablePage>& Pages() const { return pages_; }
  void ShowPage(int index);
  int Page() const { return page_; }

  QLabel* Naslov;
  QTableWidget* Koraci;  // draws the page's loop or lines over its cells
  QLabel* Razlog;
  QLabel* Rezultat;
  QPushButton* Prethodni;
  QPushButton* Sljedeci;
  QPushButton* SavePdf;

 private slots:
  void SavePdfClick();

 private:
  MessageSink& messages_;
  std::vector<TablePage> pages_;
  std::vector<std::string> summary_;
  int page_ = 0;
};

// The colour that sets a mark off, on the screen and in the PDF; invalid for
// none.
QColor MarkColour(TableMark mark);

// The page's loop (a closed polygon through its cells' centres) and lines
// (through its rows and columns) over a grid whose cell (r, c), in grid
// coordinates, lies at cell(r, c); on the screen and in the PDF alike.
void DrawLoopAndLines(QPainter& painter, const TablePage& page,
                      const std::function<QRectF(int, int)>& cell, double pen_width);

// All pages, one after another, then the summary, into a PDF written whole
// or not at all.
bool WriteTablePdf(const std::vector<TablePage>& pages, const std::vector<std::string>& summary,
                   const QString& path);

}  // namespace simpleks
