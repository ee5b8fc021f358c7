/*
 * Gives a solve run access to the window's widgets by field name. Text and SetText look for a memo
 * first and fall back to a line edit, so the CR LF conversion applies to memos alone. Copy takes
 * the fields and the sense out in one go, and WriteFrom brings back the fields but not the sense.
 */
#include "widgets/widget_solver_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "widgets/widget_text.h"

namespace simpleks {

QPlainTextEdit* WidgetSolverWindow::Memo(Field field) const {
  switch (field) {
    case Field::Memo1: return fields_.Memo1;
    case Field::Memo3: return fields_.Memo3;
    case Field::Memo4: return fields_.Memo4;
    default: return nullptr;
  }
}

QLineEdit* WidgetSolverWindow::Edit(Field field) const {
  switch (field) {
    case Field::Edit1: return fields_.Edit1;
    case Field::Edit2: return fields_.Edit2;
    case Field::Edit4: return fields_.Edit4;
    default: return nullptr;
  }
}

// A field needs a case in Memo or in Edit, as Edit's result is dereferenced unchecked.
std::string WidgetSolverWindow::Text(Field field) const {
  if (QPlainTextEdit* memo = Memo(field)) return BoxText(*memo);
  return EditText(*Edit(field));
}

void WidgetSolverWindow::SetText(Field field, std::string_view text) {
  if (QPlainTextEdit* memo = Memo(field))
    SetBoxText(*memo, text);
  else
    SetEditText(*Edit(field), text);
}

Sense WidgetSolverWindow::SelectedSense() const {
  return fields_.RadioButton1->isChecked() ? Sense::Max : Sense::Min;
}

MemoryWindow WidgetSolverWindow::Copy() const {
  MemoryWindow copy;
  for (Field field : kAllFields) copy.SetText(field, Text(field));
  copy.SetSense(SelectedSense());
  return copy;
}

void WidgetSolverWindow::WriteFrom(const MemoryWindow& run) {
  for (Field field : kAllFields) {
    const std::string text = run.Text(field);
    // Setting even an equal text would reset the caret.
    if (Text(field) != text) SetText(field, text);
  }
}

}  // namespace simpleks
