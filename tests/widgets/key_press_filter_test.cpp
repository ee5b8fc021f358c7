// The character code a key press types, as the keystroke filters see it, and
// pasted text going through the same filters.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <memory>

#include "base/message_sink.h"
#include "widgets/key_press_filter.h"
#include "widgets/widget_text.h"

using namespace simpleks;

// Tests the step between Qt's events and the keystroke filters. TypedCharCode builds key events
// and checks which character code, if any, each one types. PasteGoesThroughTheFilter installs a
// filter on a real field, pastes by keys, context menu or drop, and compares the field's text and
// the recorded messages. A paste counts as a whole: one refused character leaves the field as it
// was, with a single message.
class KeyPressFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void TypedCharCode_data();
  void TypedCharCode();
  void PasteGoesThroughTheFilter_data();
  void PasteGoesThroughTheFilter();
};

namespace {
// Replaces the empty optional in the table; no character code is negative.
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
  // Shift does not alter a Ctrl+letter code: Z is the 26th letter either way.
  row("ctrl+shift+z", Qt::Key_Z, ctrl | shift, "Z", 26);
  row("ctrl+v without text", Qt::Key_V, ctrl, "", 22);
  row("enter", Qt::Key_Return, 0, "\r", 13);
  row("keypad enter", Qt::Key_Enter, 0, "\r", 13);
  // With Ctrl, Enter types 10, a line feed, and not the 13 the filters treat as Enter.
  row("ctrl+enter", Qt::Key_Return, ctrl, "", 10);
  row("backspace", Qt::Key_Backspace, 0, "\b", 8);
  row("digit", Qt::Key_5, 0, "5", '5');
  row("shift+x", Qt::Key_X, shift, "X", 'X');
  row("alt+x types x", Qt::Key_X, alt, "x", 'x');
  row("blank", Qt::Key_Space, 0, " ", ' ');
  row("c with caron", 0x010D, 0, QString(QChar(0x010D)), 0x010D);
  // QString stores this character as two surrogates; the code must be the whole code point, not
  // one half.
  row("outside the BMP", 0, 0, QString::fromUcs4(U"\U0001F600"), 0x1F600);
  // Tab, Delete and Escape carry a control character as text and still type nothing, so the text
  // alone can't decide.
  row("tab moves the focus", Qt::Key_Tab, 0, "\t", kTypesNothing);
  row("shift+tab", Qt::Key_Backtab, shift, "", kTypesNothing);
  row("arrow", Qt::Key_Left, 0, "", kTypesNothing);
  row("delete", Qt::Key_Delete, 0, "\x7f", kTypesNothing);
  row("escape", Qt::Key_Escape, 0, "\x1b", kTypesNothing);
  row("home", Qt::Key_Home, ctrl, "", kTypesNothing);
  row("lone shift", Qt::Key_Shift, shift, "", kTypesNothing);
}

void KeyPressFilterTest::TypedCharCode() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, code);

  QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  // The qualifier is needed: inside this class the plain name finds the test slot, not the
  // function under test.
  QCOMPARE(simpleks::TypedCharCode(event).value_or(kTypesNothing), code);
}

void KeyPressFilterTest::PasteGoesThroughTheFilter_data() {
  QTest::addColumn<QString>("box");  // the field whose filter is installed
  QTest::addColumn<QString>("way");
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<QByteArray>("message");

  auto row = [](const char* name, const char* box, const char* way, const char* before,
                const char* pasted, const char* after, const char* message = "") {
    QTest::newRow(name) << box << way << QByteArray(before) << QString::fromUtf8(pasted)
                        << QByteArray(after) << QByteArray(message);
  };
  row("number, keys", "task number", "keys", "1", "23", "123");
  // The 1 before the point is a valid digit, yet the result is 12 and not 121: nothing of a
  // refused paste stays.
  row("number with a point", "task number", "keys", "12", "1.5", "12", msg::kOnlyDigits);
  row("number with a blank", "task number", "menu", "", " 7", "", msg::kOnlyDigits);
  // The final line break is dropped without a message.
  row("number and a line break", "task number", "menu", "", "42\n", "42");
  row("number dropped", "task number", "drop", "", "9", "9");
  row("letters dropped", "task number", "drop", "5", "x1", "5", msg::kOnlyDigits);
  row("constraints", "main memo", "keys", "", "x1+x2<=4\r\nx1<=3", "x1+x2<=4\r\nx1<=3");
  row("a line after one with a sign", "main memo", "menu", "x1<=4", "\nx1", "x1<=4\r\nx1");
  row("repeated sign", "main memo", "keys", "", "x1++x2<=4", "", msg::kRepeatedSign);
  // The pasted break acts as Enter after x2, a line without a relation sign, so the valid
  // constraint behind it is not inserted either.
  row("line without a sign", "main memo", "keys", "x2", "\nx1<=1", "x2", msg::kMissingRelationSign);
  row("tab", "main memo", "drop", "x1", "\t<=1", "x1", msg::kMainMemoCharacters);
  row("decimal point", "change memo", "keys", "", "x1<=1.5", "x1<=1.5");
  row("decimal comma", "change memo", "menu", "x1", "<=1,5", "x1", msg::kMainMemoCharacters);
}

void KeyPressFilterTest::PasteGoesThroughTheFilter() {
  QFETCH(QString, box);
  QFETCH(QString, way);
  QFETCH(QByteArray, before);
  QFETCH(QString, pasted);
  QFETCH(QByteArray, after);
  QFETCH(QByteArray, message);

  // Declared before the widget so that it is destroyed after it; the filter reports to this sink.
  MessageRecord sink;
  std::unique_ptr<QWidget> widget;
  KeyPressFilter* filter = nullptr;
  // The cast is valid because the branches below create only these two kinds of widget.
  auto text = [&] {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget.get())) return BoxText(*memo);
    return EditText(*static_cast<QLineEdit*>(widget.get()));
  };
  if (box == "task number") {
    auto* edit = new QLineEdit;
    widget.reset(edit);
    SetEditText(*edit, before.toStdString());
    filter = KeyPressFilter::Install(edit, FilterTaskNumberKey, sink);
  } else {
    auto* memo = new QPlainTextEdit;
    widget.reset(memo);
    SetBoxText(*memo, before.toStdString());
    // The paste goes in at the caret, and the rows expect it after the earlier text.
    MoveCaretToEnd(*memo);
    filter = KeyPressFilter::Install(
        memo, box == "main memo" ? FilterMainMemoKey : FilterChangeMemoKey, sink);
  }
  // Set for the keys and the menu; a drop brings its own data. The menu's Paste is enabled only
  // when the clipboard holds something to paste.
  QGuiApplication::clipboard()->setText(pasted);

  if (way == "keys") {
    QTest::keyClick(widget.get(), Qt::Key_Insert, Qt::ShiftModifier);
  } else if (way == "menu") {
    // The caller owns the menu, so it is freed here.
    std::unique_ptr<QMenu> menu(filter->ContextMenu());
    const QList<QAction*> actions = menu->actions();
    // Matched by its beginning, as Qt may add the shortcut after the name. The end check in
    // QVERIFY must come before the iterator is read.
    auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
      return action->text().startsWith(QStringLiteral("&Paste"));
    });
    QVERIFY(paste != actions.end() && (*paste)->isEnabled());
    (*paste)->trigger();
  } else {
    QMimeData data;
    data.setText(pasted);
    QWidget* target = widget.get();
    // A QPlainTextEdit is a scroll area and takes drops on its viewport, not on the outer widget.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget.get())) target = memo->viewport();
    // A drop reaches only the widget that took the drag when it entered.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event is handled, so the text can be read at once and the local
    // data lives long enough.
    QCoreApplication::sendEvent(target, &drop);
  }
  QCOMPARE(QByteArray::fromStdString(text()), after);
  // The whole list is compared, so a second message for the same paste fails the row, as does any
  // message where none is expected.
  std::vector<std::string> expected;
  if (!message.isEmpty()) expected.push_back(message.toStdString());
  QCOMPARE(sink.Take(), expected);
}

// Widgets and the clipboard need an application object, which this macro creates.
QTEST_MAIN(KeyPressFilterTest)
#include "key_press_filter_test.moc"
