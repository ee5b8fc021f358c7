// "Transportni problem": a side window for transportation and assignment
// tasks. The table is typed into a grid (a supply column and a demand row
// for a transportation task), kept in its own small file, and solved by the
// table methods beside the window; each step is a page of the steps view.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <optional>

#include "base/message_sink.h"
#include "transport/table_task.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace simpleks {

class TableRun;
class TableStepsView;

class TransportWindow : public QWidget {
  Q_OBJECT

 public:
  TransportWindow(QWidget* parent, MessageSink& messages);
  ~TransportWindow() override;

  // The task on the grid, or nothing after a message naming the first wrong
  // cell.
  std::optional<TableTask> ReadGrid();
  void ShowTask(const TableTask& task);
  // Waits for a run started by Izracunaj (for tests and for closing).
  void WaitForRun();
  bool Running() const { return run_ != nullptr; }
  // The file's task into the grid, or a message naming the line and reason.
  bool OpenFile(const QString& path);
  bool SaveFile(const QString& path);

  QComboBox* Vrsta;
  QSpinBox* Redovi;
  QSpinBox* Kolone;
  QComboBox* Smjer;
  QComboBox* Metoda;
  QTableWidget* Tabela;
  QPushButton* Izracunaj;
  QPushButton* Snimi;
  QPushButton* Otvori;
  QLabel* Napredak;
  QPushButton* Prekini;
  TableStepsView* Koraci;

 private slots:
  void IzracunajClick();
  void SnimiClick();
  void OtvoriClick();
  void PrekiniClick();
  void ShapeChange();
  void PollRun();

 private:
  void CreateControls();
  void LayOutControls();
  void ConnectControls();
  bool Assignment() const;
  QString CellLabel(int row, int col) const;
  void FinishRun();

  MessageSink& messages_;
  std::unique_ptr<TableRun> run_;
  QTimer* poll_;
  QElapsedTimer run_time_;
};

}  // namespace simpleks
