// The widgets hold the program's texts by the text-box rules: CR LF lines,
// appended empty lines that count, and bytes kept whatever their encoding.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "base/text_box.h"
#include "widgets/widget_text.h"

using namespace simpleks;

class WidgetTextTest : public QObject {
  Q_OBJECT

 private slots:
  void AppendsLikeTheMemoryTextBox_data();
  void AppendsLikeTheMemoryTextBox();
  void KeepsBytesThatAreNotUtf8();
  void ReadsLinesByTheTextBoxRules();
};

void WidgetTextTest::AppendsLikeTheMemoryTextBox_data() {
  QTest::addColumn<QByteArray>("start");
  QTest::addColumn<QByteArrayList>("appended");

  QTest::newRow("into an empty box") << QByteArray() << QByteArrayList{"a", "b"};
  QTest::newRow("empty lines count") << QByteArray() << QByteArrayList{"", "", "x"};
  QTest::newRow("after a text without a final break")
      << QByteArray("a\r\nb") << QByteArrayList{"c"};
  QTest::newRow("after a final break") << QByteArray("a\r\n") << QByteArrayList{"", "c"};
  QTest::newRow("an empty line last") << QByteArray("a") << QByteArrayList{""};
}

void WidgetTextTest::AppendsLikeTheMemoryTextBox() {
  QFETCH(QByteArray, start);
  QFETCH(QByteArrayList, appended);

  QPlainTextEdit box;
  TextBox memory;
  SetBoxText(box, start.toStdString());
  memory.SetText(start.toStdString());
  for (const QByteArray& line : appended) {
    AppendBoxLine(box, line.toStdString());
    memory.AppendLine(line.toStdString());
    QCOMPARE(BoxText(box), memory.Text());
    QCOMPARE(BoxLineCount(box), memory.LineCount());
  }
  for (int i = 0; i <= memory.LineCount(); ++i) QCOMPARE(BoxLine(box, i), memory.Line(i));
}

void WidgetTextTest::KeepsBytesThatAreNotUtf8() {
  // Latin-2 "c" with caron, a lone continuation byte, a cut sequence, an
  // overlong slash and a NUL, around valid UTF-8.
  const std::string bytes(
      "\xE8"
      "a\x80"
      "b\xC4"
      "\r\n\xC0\xAF"
      "\xC4\x8D"
      "c\0d",
      14);
  QCOMPARE(ToBytes(ToQString(bytes)), bytes);
  QCOMPARE(ToQString("\xC4\x8D"), QString(QChar(0x010D)));

  QPlainTextEdit box;
  SetBoxText(box, bytes);
  QCOMPARE(BoxText(box), bytes);
  QLineEdit edit;
  SetEditText(edit, "F=\xE8x1");
  QCOMPARE(EditText(edit), std::string("F=\xE8x1"));
}

void WidgetTextTest::ReadsLinesByTheTextBoxRules() {
  QPlainTextEdit box;
  QCOMPARE(BoxLineCount(box), 0);
  QCOMPARE(BoxLine(box, 0), std::string());

  // What the user types arrives as "\n" paragraphs.
  box.setPlainText("x1<=4\nx2<=3\n");
  QCOMPARE(BoxText(box), std::string("x1<=4\r\nx2<=3\r\n"));
  QCOMPARE(BoxLineCount(box), 2);
  QCOMPARE(BoxLine(box, 1), std::string("x2<=3"));
  QCOMPARE(BoxLine(box, 2), std::string());

  // A line wider than the box is still one line, read up to its first 4096
  // characters.
  const std::string long_line = std::string(5000, '1') + "x1<=4";
  SetBoxText(box, long_line);
  QCOMPARE(BoxLineCount(box), 1);
  QCOMPARE(BoxLine(box, 0), long_line.substr(0, 4096));
}

QTEST_MAIN(WidgetTextTest)
#include "widget_text_test.moc"
