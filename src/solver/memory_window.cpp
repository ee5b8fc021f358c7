/*
 * Fills the three input fields through the class's own SetText, and passes each message on to the
 * record Messages() reads.
 */
#include "solver/memory_window.h"

namespace simpleks {

MemoryWindow::MemoryWindow(std::string_view edit1, std::string_view memo1, std::string_view edit2,
                           Sense sense)
    : sense_(sense) {
  SetText(Field::Edit1, edit1);
  SetText(Field::Memo1, memo1);
  SetText(Field::Edit2, edit2);
}

void MemoryWindow::ShowMessage(MessageKind kind, std::string_view text) {
  record_.ShowMessage(kind, text);
}

}  // namespace simpleks
