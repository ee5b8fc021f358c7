// The three keystroke filters' decisions, on a character code and the box's
// whole text (CR LF between lines).
#include <QTest>

#include "widgets/key_filters.h"

using namespace simpleks;

namespace {

// Tests the keystroke filters as plain functions: each takes a character code and the box's text
// and returns a verdict, with no widget or event involved. Decides_data holds one row for each key
// press, and Decides runs once a row, sends the code through Run to the chosen filter and compares
// the verdict's parts. A row states whether the key passes, the message, and the text that should
// replace the box's content, if any.
enum Filter { kTaskNumber, kMainMemo, kChangeMemo, kTableCell };

// The enumerator is the index, so the array must keep the order of Filter. The index is not
// checked: a new filter needs its entry in both places.
KeyVerdict Run(int filter, int code, const QByteArray& text) {
  const KeyFilter filters[] = {FilterTaskNumberKey, FilterMainMemoKey, FilterChangeMemoKey,
                               FilterTableCellKey};
  return filters[filter](code, text.toStdString());
}

// Ctrl with a letter types the letter's place in the alphabet: C is the 3rd, V the 22nd, X the
// 24th.
constexpr int kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;
const QByteArray kNone;  // no message, no replacement
// Stands for a verdict without a replacement. An empty text can't serve, since replacing the box's
// content with nothing is a result of its own, as for a box of blanks.
const QByteArray kUnchanged = "<unchanged>";

}  // namespace

// QtTest pairs Decides with Decides_data by name, so the two must be renamed together. Q_OBJECT in
// a .cpp file also needs the .moc include at the end.
class KeyFiltersTest : public QObject {
  Q_OBJECT

 private slots:
  void Decides_data();
  void Decides();
};

void KeyFiltersTest::Decides_data() {
  QTest::addColumn<int>("filter");
  QTest::addColumn<int>("code");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("pass");
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("replacement");

  const QByteArray digits = msg::kOnlyDigits;
  const QByteArray main_chars = msg::kMainMemoCharacters;
  // The solver reads a decimal point, so the change dialog takes it too.
  const QByteArray change_chars =
      "Unijeli ste nedozvoljen karakter! Dozvoljeni\r su samo sljedeci: 0..9; +; -; <; >; =; .; "
      "x; X !";
  const QByteArray repeated = msg::kRepeatedSign;
  const QByteArray senseless = msg::kSenselessInput;
  const QByteArray no_relation = msg::kMissingRelationSign;

  // The values are streamed in the order of the addColumn calls and must match their types. A row
  // that leaves out the replacement expects none.
  auto row = [](const char* name, int filter, int code, const char* text, bool pass,
                const QByteArray& message, const QByteArray& replacement = kUnchanged) {
    QTest::newRow(name) << filter << code << QByteArray(text) << pass << message << replacement;
  };

  // A table cell: a number with sign, point and exponent, or M.
  const QByteArray cell_chars = msg::kTableCellCharacters;
  row("cell: digit", kTableCell, '7', "1", true, kNone);
  row("cell: exponent", kTableCell, 'e', "1", true, kNone);
  row("cell: forbidden route", kTableCell, 'M', "", true, kNone);
  row("cell: comma", kTableCell, ',', "1", false, cell_chars);
  row("cell: blank", kTableCell, ' ', "1", false, cell_chars);
  row("cell: letter", kTableCell, 'x', "", false, cell_chars);
  row("cell: two points", kTableCell, '.', "1.", false, repeated);
  row("cell: two minus signs", kTableCell, '-', "-", false, repeated);

  // Task number: digits, Backspace and Enter only.
  row("number: digit", kTaskNumber, '7', "1", true, kNone);
  row("number: backspace", kTaskNumber, 8, "12", true, kNone);
  row("number: enter", kTaskNumber, 13, "12", true, kNone);
  row("number: blank", kTaskNumber, ' ', "", false, digits);
  row("number: letter", kTaskNumber, 'a', "", false, digits);
  row("number: minus", kTaskNumber, '-', "", false, digits);
  row("number: ctrl+c", kTaskNumber, kCtrlC, "12", false, digits);
  row("number: ctrl+v", kTaskNumber, kCtrlV, "12", false, digits);
  row("number: beyond 8 bits", kTaskNumber, 0x661, "", false, digits);  // an Arabic-Indic one

  // Main memo: the character set.
  row("main: comma", kMainMemo, ',', "x1", false, main_chars);
  row("main: blank", kMainMemo, ' ', "x1", false, main_chars);
  row("main: ctrl+x", kMainMemo, kCtrlX, "x1", false, main_chars);
  // The low byte of 0x10D is 0x0D, which is 13: cut to 8 bits, this letter would count as Enter
  // and get the message about the missing relation sign instead.
  row("main: beyond 8 bits", kMainMemo, 0x10D, "x1", false, main_chars);
  row("main: digit after digit", kMainMemo, '1', "x1", true, kNone);
  row("main: backspace", kMainMemo, 8, "x1<=", true, kNone);

  // Main memo: repeated and clashing signs, against the text's last character.
  row("main: sign into empty box", kMainMemo, '-', "", true, kNone);
  row("main: = into empty box", kMainMemo, '=', "", true, kNone);
  row("main: <<", kMainMemo, '<', "x1<", false, repeated);
  row("main: ==", kMainMemo, '=', "x1=", false, repeated);
  row("main: xx", kMainMemo, 'x', "2x", false, repeated);
  row("main: XX", kMainMemo, 'X', "2X", false, repeated);
  // The repeat test tells small from capital, so X after x is not a repeat.
  row("main: xX", kMainMemo, 'X', "2x", true, kNone);
  row("main: <=", kMainMemo, '=', "x1<", true, kNone);
  row("main: =<", kMainMemo, '<', "x1=", true, kNone);
  row("main: >=", kMainMemo, '=', "x1>", true, kNone);
  row("main: =>", kMainMemo, '>', "x1=", true, kNone);
  row("main: minus after <=", kMainMemo, '-', "x1<=", false, senseless);
  row("main: point after plus", kMainMemo, '.', "2x1+", false, senseless);
  row("main: plus after point", kMainMemo, '+', "2.", false, senseless);
  row("main: minus after x", kMainMemo, '-', "2x1+x", true, kNone);
  // The filter gets no caret position. The text ends in 4, so a plus passes although the first
  // line ends in one.
  row("main: the last line decides, not the caret's", kMainMemo, '+', "x1+\r\nx2<=4", true, kNone);
  row("main: repeat across lines", kMainMemo, '+', "x1<=4\r\nx2+", false, repeated);
  // The final break separates the new sign from the line before it, so a sign may open the next
  // line.
  row("main: after a final break", kMainMemo, '+', "x1<=4\r\n", true, kNone);

  // Main memo: Enter trims the box and needs a relation sign on the last line.
  row("main: enter after a relation", kMainMemo, 13, "2x1+3x2<=12", true, kNone);
  row("main: enter without a relation", kMainMemo, 13, "2x1+3x2", false, no_relation);
  row("main: enter, only = counts", kMainMemo, 13, "x1=4", true, kNone);
  row("main: enter in an empty box", kMainMemo, 13, "", false, no_relation);
  // Trimming leaves an empty text, and that is returned as the replacement even though the key is
  // refused.
  row("main: enter in a box of blanks", kMainMemo, 13, " \r\n\t\r\n ", false, no_relation, "");
  row("main: enter tests the last line", kMainMemo, 13, "x1<=4\r\nx2", false, no_relation);
  // Enter looks at the last line only: x1 above it has no relation sign and still passes.
  row("main: enter after a good last line", kMainMemo, 13, "x1\r\nx2>=1", true, kNone);
  row("main: enter drops trailing blank lines", kMainMemo, 13, "x1<=4\r\n\r\n \r\n", true, kNone,
      "x1<=4");
  row("main: trimmed though refused", kMainMemo, 13, "\r\n  x1+x2\r\n\r\n", false, no_relation,
      "x1+x2");
  // Trimming works at the ends of the whole text: the blank after x2<=1 goes, the empty line
  // between the constraints stays.
  row("main: blank lines inside stay", kMainMemo, 13, "x1<=4\r\n\r\nx2<=1 ", true, kNone,
      "x1<=4\r\n\r\nx2<=1");

  // Change dialog memo: the point as in the main memo, Error kind, no clash test.
  row("change: point", kChangeMemo, '.', "2", true, kNone);
  row("change: comma", kChangeMemo, ',', "2", false, change_chars);
  // The character set is tested before the repeat, so a second comma gets the message about
  // characters.
  row("change: comma after a comma", kChangeMemo, ',', "2,", false, change_chars);
  row("change: ..", kChangeMemo, '.', "2.", false, repeated);
  // The main memo refuses the same key on the same text as a clash of signs.
  row("change: point after plus", kChangeMemo, '.', "2x1+", true, kNone);
  row("change: blank", kChangeMemo, ' ', "x1", false, change_chars);
  row("change: xx", kChangeMemo, 'x', "2x", true, kNone);
  row("change: minus after =", kChangeMemo, '-', "x1=", true, kNone);
  row("change: ==", kChangeMemo, '=', "x1=", false, repeated);
  row("change: sign into empty box", kChangeMemo, '+', "", true, kNone);
  // Enter passes here without a relation sign, and the blank and the line break around the text
  // are not trimmed.
  row("change: enter unchecked", kChangeMemo, 13, " x1+x2\r\n", true, kNone);
  row("change: ctrl+c", kChangeMemo, kCtrlC, "", false, change_chars);
}

void KeyFiltersTest::Decides() {
  QFETCH(int, filter);
  QFETCH(int, code);
  QFETCH(QByteArray, text);
  QFETCH(bool, pass);
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, replacement);

  KeyVerdict verdict = Run(filter, code, text);
  QCOMPARE(verdict.pass, pass);
  QCOMPARE(QByteArray::fromStdString(verdict.message), message);
  // The kind matters only with a message, so it is compared for refused keys alone: Error for the
  // change dialog, Information for the other filters.
  if (!pass) {
    QCOMPARE(verdict.kind, filter == kChangeMemo ? MessageKind::Error : MessageKind::Information);
  }
  // If a replacement was expected but is absent, value_or gives a text that no row expects, so the
  // comparison fails instead of reading an empty optional.
  if (replacement == kUnchanged)
    QVERIFY(!verdict.replacement);
  else
    QCOMPARE(QByteArray::fromStdString(verdict.replacement.value_or("<none>")), replacement);
}

// No application object is created; the filters need only a code and a string.
QTEST_APPLESS_MAIN(KeyFiltersTest)
#include "key_filters_test.moc"
