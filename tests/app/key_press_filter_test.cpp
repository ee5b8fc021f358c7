// The character code a key press types, as the keystroke filters see it.
#include <QKeyEvent>
#include <QTest>

#include "app/key_press_filter.h"

using namespace simpleks;

// Runs one check over a table of keys: each row gives the key, modifiers and text of an event and
// the code expected from it.
class KeyPressFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void TypedCharCode_data();
  void TypedCharCode();
};

namespace {
// Stands for an empty result in the table; real codes are not negative.
constexpr int kTypesNothing = -1;
}

void KeyPressFilterTest::TypedCharCode_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("code");

  const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
  auto row = [](const char* name, int key, int modifiers, const QString& text, int code) {
    QTest::newRow(name) << key << modifiers << text << code;
  };
  // Ctrl+letter is read from the key, whatever text the platform plugin gives.
  row("ctrl+c, offscreen text", Qt::Key_C, ctrl, "c", 3);
  row("ctrl+c, control text", Qt::Key_C, ctrl, "\x03", 3);
  row("ctrl+a", Qt::Key_A, ctrl, "a", 1);
  row("ctrl+shift+z", Qt::Key_Z, ctrl | shift, "Z", 26);
  // 22 can come from the key alone here, as the event has no text.
  row("ctrl+v without text", Qt::Key_V, ctrl, "", 22);
  row("enter", Qt::Key_Return, 0, "\r", 13);
  row("keypad enter", Qt::Key_Enter, 0, "\r", 13);
  // Ctrl turns Enter's 13 into 10, a code of its own.
  row("ctrl+enter", Qt::Key_Return, ctrl, "", 10);
  row("backspace", Qt::Key_Backspace, 0, "\b", 8);
  row("digit", Qt::Key_5, 0, "5", '5');
  row("shift+x", Qt::Key_X, shift, "X", 'X');
  row("alt+x types x", Qt::Key_X, alt, "x", 'x');
  row("blank", Qt::Key_Space, 0, " ", ' ');
  row("c with caron", 0x010D, 0, QString(QChar(0x010D)), 0x010D);
  // The text holds two UTF-16 units, which must come out as one code.
  row("outside the BMP", 0, 0, QString::fromUcs4(U"\U0001F600"), 0x1F600);
  row("tab moves the focus", Qt::Key_Tab, 0, "\t", kTypesNothing);
  row("shift+tab", Qt::Key_Backtab, shift, "", kTypesNothing);
  row("arrow", Qt::Key_Left, 0, "", kTypesNothing);
  // The text is character 127, yet nothing is typed; 127 as a code belongs to Ctrl+Backspace.
  row("delete", Qt::Key_Delete, 0, "\x7f", kTypesNothing);
  row("escape", Qt::Key_Escape, 0, "\x1b", kTypesNothing);
  // Ctrl is held, but Home lies outside A to Z, so the letter rule must not apply.
  row("home", Qt::Key_Home, ctrl, "", kTypesNothing);
  row("lone shift", Qt::Key_Shift, shift, "", kTypesNothing);
}

void KeyPressFilterTest::TypedCharCode() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, code);

  QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  // Qualified because the test slot of the same name hides the function inside this class.
  QCOMPARE(simpleks::TypedCharCode(event).value_or(kTypesNothing), code);
}

// The events are built by hand and no widget is made, so no application object is needed.
QTEST_APPLESS_MAIN(KeyPressFilterTest)
#include "key_press_filter_test.moc"
