/*
 * Puts a keystroke filter in front of a text box by catching the box's events. A key press is
 * turned into a character code, the filter judges that code against the box's text, and
 * eventFilter either swallows the key or lets the widget act on it. Shift+Insert, a middle click,
 * a drop and the context menu's Paste meet in Paste instead, which has no key press to let through
 * and so edits the box itself, one character at a time. Both paths put in the filter's replacement
 * text before they act on its verdict.
 */
#include "widgets/key_press_filter.h"

#include <string>

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "base/command_boundary.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

// Control codes of keys that the filters never see as characters.
bool TypesNothing(char16_t c) { return c < 32 || c == 127; }

std::string WholeText(QObject* box) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) return BoxText(*memo);
  if (auto* edit = qobject_cast<QLineEdit*>(box)) return EditText(*edit);
  return {};
}

// A line edit needs no caret step: setText leaves its caret at the end, while setPlainText leaves
// a memo's at the start.
void ReplaceText(QObject* box, const std::string& text) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
    SetBoxText(*memo, text);
    // So that an Enter that passes starts a new last line.
    MoveCaretToEnd(*memo);
  } else if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    SetEditText(*edit, text);
  }
}

// What a typed character that passed does to the box: Enter breaks the line
// (a line edit has one line), Backspace deletes the character before the
// caret, any other character is inserted at the caret.
void TypeInto(QObject* box, int code, char32_t c) {
  auto* memo = qobject_cast<QPlainTextEdit*>(box);
  auto* edit = qobject_cast<QLineEdit*>(box);
  if (code == kEnterCode) {
    if (memo) memo->insertPlainText(QStringLiteral("\n"));
  } else if (code == kBackspaceCode) {
    if (memo) memo->textCursor().deletePreviousChar();
    if (edit) edit->backspace();
  } else {
    // A character above U+FFFF becomes two UTF-16 units here and goes in as a pair.
    const QString typed = QString::fromUcs4(&c, 1);
    if (memo) memo->insertPlainText(typed);
    if (edit) edit->insert(typed);
  }
}

int CaretOf(QObject* box) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) return memo->textCursor().position();
  if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->cursorPosition();
  return 0;
}

// The text goes in first because setting it moves the caret. The position from CaretOf fits again
// since it counts the widget's own characters, where a line break is one, not the CR LF of `text`.
void Restore(QObject* box, const std::string& text, int caret) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
    SetBoxText(*memo, text);
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(caret);
    memo->setTextCursor(cursor);
  } else if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    SetEditText(*edit, text);
    edit->setCursorPosition(caret);
  }
}

}  // namespace

std::optional<int> TypedCharCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  // V is the 22nd letter, so Ctrl+V gives 22, with or without Shift.
  if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ctrl ? 10 : kEnterCode;
    case Qt::Key_Backspace: return ctrl ? 127 : kBackspaceCode;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return std::nullopt;
    default: break;
  }
  const QString text = event.text();
  // Delete and Escape may carry the control characters 127 and 27 as their text, so a text that is
  // not empty does not yet mean a typed character.
  if (text.isEmpty() || TypesNothing(text.at(0).unicode())) return std::nullopt;
  return static_cast<int>(text.toUcs4().value(0));
}

// The box is the filter object's parent and deletes it; `messages` is held by reference and must
// outlive it.
KeyPressFilter* KeyPressFilter::Install(QWidget* box, KeyFilter filter, MessageSink& messages) {
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  auto* key_filter = new KeyPressFilter(box, filter, messages);
  box->installEventFilter(key_filter);
  // A text box takes its mouse clicks and drops in its viewport.
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
    memo->viewport()->installEventFilter(key_filter);
  // With this policy the box emits a signal instead of opening its own menu, whose Paste would
  // insert without asking the filter.
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(box, &QWidget::customContextMenuRequested, key_filter, &KeyPressFilter::ShowContextMenu);
  return key_filter;
}

KeyPressFilter::KeyPressFilter(QWidget* box, KeyFilter filter, MessageSink& messages)
    : QObject(box), box_(box), filter_(filter), messages_(messages) {}

// "1\r\n2" is filtered as '1', Enter, '2': the CR before a LF is skipped. A CR on its own counts
// as Enter too, since its code is already 13.
void KeyPressFilter::Paste(const QString& text) {
  RunCommand(messages_, [&] {
    const std::string before = WholeText(box_);
    const int caret = CaretOf(box_);
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
      const char32_t c = chars[i];
      if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;  // one Enter
      const int code = c == U'\n' ? kEnterCode : static_cast<int>(c);
      // The text is read anew for each character, because the filter has to see what the
      // characters before it and its own replacements have made of the box.
      KeyVerdict verdict = filter_(code, WholeText(box_));
      if (verdict.replacement) ReplaceText(box_, *verdict.replacement);
      if (!verdict.pass) {
        // Earlier characters of the paste, and replacements, may already be in the box, so the
        // whole text is put back, and before the message comes up.
        Restore(box_, before, caret);
        messages_.ShowMessage(verdict.kind, verdict.message);
        return;
      }
      TypeInto(box_, code, c);
    }
  });
}

QMenu* KeyPressFilter::ContextMenu() {
  QMenu* menu = nullptr;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box_)) menu = memo->createStandardContextMenu();
  if (auto* edit = qobject_cast<QLineEdit*>(box_)) menu = edit->createStandardContextMenu();
  if (!menu) return new QMenu;
  // Qt names the action only in some versions; its text always ends in the
  // Paste shortcut.
  const QString shortcut =
      QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QStringLiteral("edit-paste") && !action->text().endsWith(shortcut))
      continue;
    // Cuts Qt's own connection to the widget's paste slot; otherwise one click would also insert
    // the text unfiltered.
    action->disconnect();
    connect(action, &QAction::triggered, this,
            [this] { Paste(QGuiApplication::clipboard()->text()); });
  }
  return menu;
}

void KeyPressFilter::ShowContextMenu(const QPoint& position) {
  // A memo reports the menu position in the coordinates of its viewport, a line edit in its own.
  QWidget* origin = box_;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box_)) origin = memo->viewport();
  QMenu* menu = ContextMenu();
  menu->exec(origin->mapToGlobal(position));
  delete menu;
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  switch (event->type()) {
    case QEvent::KeyPress: break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // The middle button pastes the selection where the system has one.
      if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
          !clipboard->supportsSelection())
        return false;
      // The press is swallowed as well as the release, so the box does no paste of its own and the
      // text goes in once.
      if (event->type() == QEvent::MouseButtonRelease)
        Paste(clipboard->text(QClipboard::Selection));
      return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // The text goes in at the caret, not at the point of the drop, and the drop is accepted even
      // when the filter refuses the text.
      if (drop->mimeData()->hasText()) Paste(drop->mimeData()->text());
      drop->setDropAction(Qt::CopyAction);  // the source keeps its text
      drop->accept();
      return true;
    }
    default: return false;
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  std::optional<int> code = TypedCharCode(key);
  // Ctrl+V types code 22, which the filters refuse as any control key; a
  // paste key that types nothing (Shift+Insert) pastes through the filter.
  if (!code && key.matches(QKeySequence::Paste)) {
    Paste(clipboard->text());
    return true;
  }
  if (!code) return false;
  // Stays false unless the filter has run to its end, so a key it could not judge is swallowed.
  bool pass = false;
  RunCommand(messages_, [&] {
    KeyVerdict verdict = filter_(*code, WholeText(watched));
    // When the key also passes, the widget applies it afterwards to this new text, with the caret
    // at its end.
    if (verdict.replacement) ReplaceText(watched, *verdict.replacement);
    if (!verdict.pass) messages_.ShowMessage(verdict.kind, verdict.message);
    pass = verdict.pass;
  });
  return !pass;
}

}  // namespace simpleks
