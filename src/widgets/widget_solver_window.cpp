#include "widgets/widget_solver_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "base/text_box.h"
#include "widgets/widget_text.h"

namespace simpleks {

WidgetSolverWindow::WidgetSolverWindow(const SolverFields& fields, MessageSink& messages)
    : fields_(fields), messages_(messages) {
  for (Field field : {Field::Memo1, Field::Memo3, Field::Memo4}) {
    QObject::connect(Memo(field), &QPlainTextEdit::textChanged, &lines_guard_,
                     [this, field] { lines_[static_cast<int>(field)].reset(); });
  }
}

const TextBox& WidgetSolverWindow::IndexedLines(Field field) const {
  std::optional<TextBox>& lines = lines_[static_cast<int>(field)];
  if (!lines) {
    lines.emplace();
    lines->SetText(Text(field));
  }
  return *lines;
}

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

void WidgetSolverWindow::Clear(Field field) {
  if (QPlainTextEdit* memo = Memo(field))
    memo->clear();
  else
    Edit(field)->clear();
}

int WidgetSolverWindow::LineCount(Field field) const {
  if (Memo(field)) return IndexedLines(field).LineCount();
  return LineCountOf(Text(field));
}

std::string WidgetSolverWindow::Line(Field field, int index) const {
  if (Memo(field)) return IndexedLines(field).Line(index);
  return LineOf(Text(field), index);
}

void WidgetSolverWindow::AppendLine(Field field, std::string_view line) {
  if (QPlainTextEdit* memo = Memo(field)) {
    AppendBoxLine(*memo, line);
  } else {
    std::string text = Text(field);
    AppendLineTo(text, line);
    SetText(field, text);
  }
}

Sense WidgetSolverWindow::SelectedSense() const {
  return fields_.RadioButton1->isChecked() ? Sense::Max : Sense::Min;
}

void WidgetSolverWindow::ShowMessage(MessageKind kind, std::string_view text) {
  messages_.ShowMessage(kind, text);
}

}  // namespace simpleks
