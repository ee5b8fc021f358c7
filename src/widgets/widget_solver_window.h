// The main window's fields as the solver sees them.
#pragma once

#include <array>
#include <optional>

#include <QObject>

#include "base/text_box.h"
#include "solver/solver_window.h"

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

class WidgetSolverWindow : public SolverWindow {
 public:
  WidgetSolverWindow(const SolverFields& fields, MessageSink& messages);

  std::string Text(Field field) const override;
  void SetText(Field field, std::string_view text) override;
  void Clear(Field field) override;
  int LineCount(Field field) const override;
  std::string Line(Field field, int index) const override;
  void AppendLine(Field field, std::string_view line) override;
  Sense SelectedSense() const override;
  void ShowMessage(MessageKind kind, std::string_view text) override;

 private:
  // A single-line edit keeps its text as it is: the solver reads its lines
  // only from the memos.
  QPlainTextEdit* Memo(Field field) const;
  QLineEdit* Edit(Field field) const;
  // A memo's lines, indexed once per change of its text: the solver reads
  // Memo1 and Memo3 line by line.
  const TextBox& IndexedLines(Field field) const;

  SolverFields fields_;
  MessageSink& messages_;
  mutable std::array<std::optional<TextBox>, 6> lines_;
  QObject lines_guard_;  // ends the connections that drop stale lines
};

}  // namespace simpleks
