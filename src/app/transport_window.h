// "Transportni problem": a side window for transportation and assignment
// tasks. The table is typed into a grid (a supply column and a demand row
// for a transportation task), kept in its own small file, and solved by the
// table methods; each step is a page of the steps view, all of them a PDF.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "base/message_sink.h"
#include "transport/table_pages.h"
#include "transport/table_task.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace simpleks {

class TransportWindow : public QWidget {
  Q_OBJECT

 public:
  TransportWindow(QWidget* parent, MessageSink& messages);

  // The task on the grid, or nothing after a message naming the first wrong
  // cell.
  std::optional<TableTask> ReadGrid();
  void ShowTask(const TableTask& task);
  // The pages of the last run, as the steps view shows them.
  const std::vector<TablePage>& Pages() const { return pages_; }
  void ShowPage(int index);

  QSpinBox* Izvori;
  QSpinBox* Odredista;
  QComboBox* Smjer;
  QComboBox* Metoda;
  QComboBox* Vrsta;
  QTableWidget* Tabela;
  QPushButton* Izracunaj;
  QPushButton* Snimi;
  QPushButton* Otvori;
  QLabel* Naslov;
  QPlainTextEdit* Stranica;
  QPushButton* Prethodna;
  QPushButton* Sljedeca;
  QPushButton* SavePdf;

 private slots:
  void IzracunajClick();
  void SnimiClick();
  void OtvoriClick();
  void SavePdfClick();
  void ShapeChange();

 private:
  void CreateControls();
  bool Assignment() const;
  QString CellLabel(int row, int col) const;

  MessageSink& messages_;
  std::vector<TablePage> pages_;
  std::vector<std::string> summary_;
  int page_ = 0;
};

// All pages, one after another, into a PDF written whole or not at all.
bool WriteTablePdf(const std::vector<TablePage>& pages, const std::vector<std::string>& summary,
                   const QString& path);

}  // namespace simpleks
