// Watches a QLineEdit or QPlainTextEdit and runs one of the keystroke filters
// on every key press that types a character, before the widget sees it, and
// on every character of a text pasted into it (by Shift+Insert, the context
// menu, the middle mouse button or a drop), so that no way round the filter
// is left. Ctrl+V types code 22, which the filters refuse like any control
// key.
#pragma once

#include <optional>

#include <QObject>

#include "base/message_sink.h"
#include "widgets/key_filters.h"

class QKeyEvent;
class QMenu;

namespace simpleks {

// The code a key press types, as the filters expect it: Enter 13, Backspace 8,
// Ctrl+letter 1..26, any other character by its code (which may exceed 255).
// Nothing for keys that type no character (arrows, Delete, Home, Escape, a lone
// modifier) and for Tab, which moves the focus: they pass untouched. Ctrl is
// read from the modifiers, not from the event's text, which differs between
// Qt's platform plugins.
std::optional<int> TypedCharCode(const QKeyEvent& event);

class KeyPressFilter : public QObject {
 public:
  // Installs itself on `box`, a QLineEdit or a QPlainTextEdit, and lives as
  // its child. Input methods are turned off on the box, so that every
  // character reaches the filter as a key press.
  static KeyPressFilter* Install(QWidget* box, KeyFilter filter, MessageSink& messages);

  // Puts `text` into the box as if it were typed at the caret, character by
  // character through the filter, a line break as Enter. When the filter
  // refuses a character the box gets back its text and caret from before,
  // and the filter's message is shown once: a paste is taken whole or not at
  // all.
  void Paste(const QString& text);
  // The box's standard context menu, whose Paste goes through Paste(). The
  // caller owns it.
  QMenu* ContextMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyPressFilter(QWidget* box, KeyFilter filter, MessageSink& messages);
  void ShowContextMenu(const QPoint& position);

  QWidget* box_;
  KeyFilter filter_;
  MessageSink& messages_;
};

}  // namespace simpleks
