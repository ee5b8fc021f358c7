/*
 * Puts a key filter between a text box and its key presses. Each press is turned into a character
 * code, and the filter judges it against the box's whole text before the box sees it. The verdict
 * may replace the text, show a message or swallow the key.
 */
#include "app/key_press_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/widget_text.h"
#include "solver/command_boundary.h"

namespace simpleks {
namespace {

// Control codes of keys that the filters never see as characters.
bool TypesNothing(char16_t c) { return c < 32 || c == 127; }

std::string WholeText(QObject* box) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) return BoxText(*memo);
  if (auto* edit = qobject_cast<QLineEdit*>(box)) return EditText(*edit);
  return {};
}

void ReplaceText(QObject* box, const std::string& text) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
    SetBoxText(*memo, text);
    // So that an Enter that passes starts a new last line.
    MoveCaretToEnd(*memo);
  } else if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    SetEditText(*edit, text);
  }
}

}  // namespace

// Ctrl with a letter gives its control code, so Ctrl+C is 67 - 65 + 1 = 3. No value means that the
// key bypasses the filter.
std::optional<int> TypedCharCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ctrl ? 10 : kEnterCode;
    case Qt::Key_Backspace:
      return ctrl ? 127 : kBackspaceCode;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty() || TypesNothing(text.at(0).unicode())) return std::nullopt;
  // UCS-4 makes a surrogate pair one code, not two halves.
  return static_cast<int>(text.toUcs4().value(0));
}

KeyPressFilter* KeyPressFilter::Install(QWidget* box, KeyFilter filter, MessageSink& messages) {
  // Input methods deliver composed text in events other than KeyPress, which would bypass the
  // filter.
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  auto* key_filter = new KeyPressFilter(box, filter, messages);
  box->installEventFilter(key_filter);
  // The box is the filter's parent and deletes it; `messages` is held by the caller and must
  // outlive both.
  return key_filter;
}

KeyPressFilter::KeyPressFilter(QWidget* box, KeyFilter filter, MessageSink& messages)
    : QObject(box), filter_(filter), messages_(messages) {}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  std::optional<int> code = TypedCharCode(*static_cast<QKeyEvent*>(event));
  if (!code) return false;
  bool pass = false;
  RunCommand(messages_, [&] {
    KeyVerdict verdict = filter_(*code, WholeText(watched));
    // Replacement comes before the key is let through, so a passing key is typed into the new
    // text.
    if (verdict.replacement) ReplaceText(watched, *verdict.replacement);
    if (!verdict.pass) messages_.ShowMessage(verdict.kind, verdict.message);
    pass = verdict.pass;
  });
  // True stops the event here, so a refused key never reaches the box.
  return !pass;
}

}  // namespace simpleks
