// The main window's fields that a solve run reads and writes. The run works
// on a copy of them in memory, beside the window (app/solve_run.h): the
// widgets are read once when it starts and written once when it has ended.
#pragma once

#include <string>
#include <string_view>

#include "solver/memory_window.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace simpleks {

struct SolverFields {
  QLineEdit* Edit1;
  QPlainTextEdit* Memo1;
  QLineEdit* Edit2;
  QPlainTextEdit* Memo3;
  QPlainTextEdit* Memo4;
  QLineEdit* Edit4;
  QRadioButton* RadioButton1;  // "max"
};

class WidgetSolverWindow {
 public:
  explicit WidgetSolverWindow(const SolverFields& fields) : fields_(fields) {}

  std::string Text(Field field) const;
  void SetText(Field field, std::string_view text);
  Sense SelectedSense() const;

  // Every field and the sense, for a run beside the window.
  MemoryWindow Copy() const;
  // Writes into the widgets each field whose text the run left different;
  // a field left as it was keeps its caret and scroll.
  void WriteFrom(const MemoryWindow& run);

 private:
  // A single-line edit keeps its text as it is: the solver reads its lines
  // only from the memos.
  QPlainTextEdit* Memo(Field field) const;
  QLineEdit* Edit(Field field) const;

  SolverFields fields_;
};

}  // namespace simpleks
