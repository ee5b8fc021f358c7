#include "solver/memory_window.h"

namespace simpleks {

MemoryWindow::MemoryWindow(std::string_view edit1, std::string_view memo1, std::string_view edit2,
                           Sense sense)
    : sense_(sense) {
  SetText(Field::Edit1, edit1);
  SetText(Field::Memo1, memo1);
  SetText(Field::Edit2, edit2);
}

MemoryWindow MemoryWindow::CopyOf(const SolverWindow& window) {
  MemoryWindow copy;
  for (Field field : kAllFields) copy.SetText(field, window.Text(field));
  copy.SetSense(window.SelectedSense());
  return copy;
}

void MemoryWindow::WriteFieldsTo(SolverWindow& window) const {
  for (Field field : kAllFields) {
    const std::string text = Text(field);
    if (window.Text(field) != text) window.SetText(field, text);
  }
}

void MemoryWindow::ShowMessage(MessageKind kind, std::string_view text) {
  record_.ShowMessage(kind, text);
}

}  // namespace simpleks
