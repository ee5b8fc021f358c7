// The main window driven as a user drives it: key presses into its fields,
// its menu commands, a solve run, the about box, a real message box.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmpxx.h>

#include <memory>
#include <string>

#include "app/forms.h"
#include "app/steps_window.h"
#include "base/message_sink.h"
#include "base/version.h"
#include "solver/messages.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "widgets/key_filters.h"
#include "widgets/message_box.h"

using namespace simpleks;

// Drives the main window by key presses, menu actions and solve runs, then reads its fields,
// status line and dialogs to check the effect. Before each test init builds fresh forms around
// messages_, and cleanup destroys them again, so no field content passes from one test to the
// next. What the window has to say is recorded in messages_, where a test takes it or requires
// that nothing was said. Where a modal dialog is expected, the test registers its answer with
// OnNextModal before the action that opens it, since the trigger returns only once the dialog has
// closed.
class TabloTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void Window();
  void Geometry_data();
  void Geometry();
  void Menu();
  void FocusStartsInEdit1AndTabMovesOn();

  void Edit1TakesDigitsOnly();
  void Memo1FiltersTypedText();
  void Memo1EnterTrimsAndLeavesTheCaretAtTheEnd();
  void ControlKeysAreRefused();

  void SolvesTheWindowsTask();
  void AnInfeasibleTaskIsReportedAndThenSaysSo();
  void TheRoundingNoteStandsInTheStatusLine();
  void UveziFillsTheFieldsFromAModel();
  void IzveziWritesTheTaskShownAsAnLpFile();
  void AnEmptyFieldKeepsTheEarlierResults();
  void AFaultIsShownAndTheWindowGoesOn();
  void ALongRunShowsItsProgressAndPrekiniStopsIt();
  void ClosingTheWindowStopsARun();
  void ZadNoviClearsTheTaskButNotTheSense();
  void AboutBoxReturnsToAnUnchangedWindow();
  void ARealMessageBoxAppearsAndCloses();
  void IzlazEndsTheEventLoop_data() {
    QTest::addColumn<bool>("by_izlaz");
    QTest::newRow("Izlaz") << true;
    QTest::newRow("closing the main window") << false;
  }
  void IzlazEndsTheEventLoop();

 private:
  // Sends a key press and release for every character, so the field's key filter judges each one.
  // Tests of the filter need this; setPlainText sends no key events.
  void Type(QWidget* field, const QString& keys) { QTest::keyClicks(field, keys); }
  // Hides the free simpleks::FillTask inside this class, so a test that wants the free one, which
  // also takes a window and a description, has to qualify the name.
  void FillTask(const char* number, const char* constraints, const char* objective);

  // Outlives the forms that report into it: it is declared before forms_ and is therefore
  // destroyed after it.
  MessageRecord messages_;
  std::unique_ptr<Forms> forms_;
  // Points into forms_ without owning anything; it is valid from init until cleanup resets forms_.
  TTablo* tablo_ = nullptr;
};

void TabloTest::init() {
  // One TabloTest object serves all the tests, so messages left behind by a failed test would
  // otherwise be counted in the next one.
  messages_.messages.clear();
  forms_ = std::make_unique<Forms>(messages_);
  tablo_ = &forms_->Tablo;
  tablo_->show();
  // Visibility and focus checks need a window that is really on screen. If the wait fails here,
  // the test function itself is not run.
  QVERIFY(QTest::qWaitForWindowExposed(tablo_));
}

void TabloTest::cleanup() { forms_.reset(); }

// Sets the number, constraints and objective only. The description and the max/min choice stay as
// they are, so a test can pick the sense before or after filling.
void TabloTest::FillTask(const char* number, const char* constraints, const char* objective) {
  SetEditText(*tablo_->Edit1, number);
  SetBoxText(*tablo_->Memo1, constraints);
  SetEditText(*tablo_->Edit2, objective);
}

void TabloTest::Window() {
  QCOMPARE(tablo_->windowTitle(), QString("Linearno programiranje, Simpleks metoda"));
  QCOMPARE(tablo_->centralWidget()->size(), QSize(507, 380));
  // Equal minimum and maximum sizes make the window fixed, which is what allows the pixel
  // positions in Geometry_data to hold.
  QCOMPARE(tablo_->minimumSize(), tablo_->maximumSize());
  QVERIFY(!(tablo_->windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(tablo_->windowFlags() & Qt::WindowMinimizeButtonHint);
  QCOMPARE(tablo_->font().family(), QString("Liberation Sans"));
  QCOMPARE(tablo_->font().pointSize(), 8);

  // Without wrapping, a long constraint stays on one visible line, and scroll bars that are always
  // on keep the text area the same size whatever the memo holds.
  for (QPlainTextEdit* memo : {tablo_->Memo1, tablo_->Memo2, tablo_->Memo3, tablo_->Memo4}) {
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }
  QVERIFY(!tablo_->Memo1->isReadOnly() && !tablo_->Memo2->isReadOnly());
  // The memos and the edit on the result side are written by the program only; the input fields
  // stay editable.
  QVERIFY(tablo_->Memo3->isReadOnly() && tablo_->Memo4->isReadOnly());
  QVERIFY(tablo_->Edit4->isReadOnly() && !tablo_->Edit1->isReadOnly());
  QVERIFY(tablo_->RadioButton1->isChecked());
  QVERIFY(!tablo_->RadioButton2->isChecked());

  // Every caption fits inside its group box.
  for (QGroupBox* box : {tablo_->GroupBox1, tablo_->GroupBox2}) {
    for (QLabel* label : box->findChildren<QLabel*>()) {
      // The 2 pixels keep the caption off the box's frame. The next check covers the other way to
      // lose text: a label narrower than its size hint would be cut.
      QVERIFY2(label->geometry().right() < box->width() - 2, qPrintable(label->objectName()));
      QVERIFY(label->width() >= label->sizeHint().width());
    }
  }
}

void TabloTest::Geometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");  // labels: position only
  QTest::addColumn<QString>("caption");

  // The row name doubles as the object name looked up in Geometry. The caption is left empty for
  // edits and memos, which have none to compare.
  auto row = [](const char* name, const char* parent, QRect geometry, const char* caption = "") {
    QTest::newRow(name) << name << parent << geometry << caption;
  };
  row("GroupBox1", "ClientArea", {16, 16, 233, 345}, "Unos zadatka");
  row("Label1", "GroupBox1", {8, 24, 0, 0}, "Broj zadatka");
  row("Edit1", "GroupBox1", {136, 24, 89, 21});
  row("Label2", "GroupBox1", {8, 56, 0, 0}, "Ogranicenja (Nap.: ne unosite xj>=0 j=1..n !)");
  row("Memo1", "GroupBox1", {8, 72, 217, 89});
  row("Label3", "GroupBox1", {8, 176, 0, 0}, "Opis problema (unijeti tekst zadatka):");
  row("Memo2", "GroupBox1", {8, 192, 217, 89});
  row("Label4", "GroupBox1", {8, 288, 0, 0}, "Funkcija cilja:");
  row("RadioButton1", "GroupBox1", {104, 288, 41, 17}, "max");
  row("RadioButton2", "GroupBox1", {168, 288, 41, 17}, "min");
  row("Edit2", "GroupBox1", {8, 304, 217, 21});
  row("GroupBox2", "ClientArea", {264, 16, 225, 345}, "Rezultati izracunavanja");
  row("Label7", "GroupBox2", {24, 24, 0, 0}, "Prosireni model zadatka LP:");
  row("Memo3", "GroupBox2", {24, 40, 185, 89});
  row("Label6", "GroupBox2", {24, 144, 0, 0}, "Optimalno rjesenje zadatka:");
  row("Memo4", "GroupBox2", {24, 160, 185, 113});
  row("Label5", "GroupBox2", {24, 288, 0, 0}, "Ekstremna vrijednost funkcije cilja:");
  row("Edit4", "GroupBox2", {24, 304, 185, 21});
}

void TabloTest::Geometry() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);

  // The search by object name goes through all levels of the window, so finding the control does
  // not prove where it sits; the parent is compared separately.
  auto* control = tablo_->findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->parentWidget()->objectName(), parent);
  // A rectangle of zero width and height counts as empty, which marks the label rows. {8, 24, 0,
  // 0} compares only the position (8, 24), since a label's size follows its text and font, while
  // {136, 24, 89, 21} compares position and size.
  if (geometry.isEmpty())
    QCOMPARE(control->pos(), geometry.topLeft());
  else
    QCOMPARE(control->geometry(), geometry);
  // Each cast gives null for a control of another kind, so at most one of these three comparisons
  // runs, and none for edits and memos.
  if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
  if (auto* box = qobject_cast<QGroupBox*>(control)) QCOMPARE(box->title(), caption);
  if (auto* radio = qobject_cast<QRadioButton*>(control)) QCOMPARE(radio->text(), caption);
}

void TabloTest::Menu() {
  QCOMPARE(tablo_->MainMenu1->objectName(), QString("MainMenu1"));
  // Writes a separator as "-", so the expected lists below show the order of items and dividers
  // together.
  auto captions = [](const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* action : actions) list << (action->isSeparator() ? "-" : action->text());
    return list;
  };
  // The menus are reached by their "&" letters. A shortcut on an action could take its key
  // combination away from the field being typed in.
  for (QAction* action : tablo_->findChildren<QAction*>()) QVERIFY(action->shortcut().isEmpty());
  QCOMPARE(captions(tablo_->MainMenu1->actions()),
           QStringList({"&Zadatak", "&Izracunaj", "&Koraci...", "&Graficki...", "&Analiza...",
                        "&Transport...", "O Programu"}));
  QCOMPARE(tablo_->MainMenu1->actions().first()->menu(), tablo_->Zadatak);
  // An entry of the menu bar without a submenu acts as a command as soon as it is chosen.
  QVERIFY(!tablo_->Izracunaj->menu());
  QCOMPARE(captions(tablo_->Zadatak->actions()),
           QStringList({"&Novi", "&Pozovi...", "&Snimi", "P&romijeni...", "&Obrisi...", "-",
                        "&Uvezi model (LP/MPS)...", "Izvezi &LP...", "-", "&Izlaz"}));
  QStringList names;
  for (QAction* action : tablo_->Zadatak->actions()) names << action->objectName();
  QCOMPARE(names, QStringList({"ZadNovi", "ZadPozovi", "ZadSnimi", "ZadPromijeni", "ZadObrisi",
                               "ZadModeli", "ZadUvezi", "ZadIzvezi", "ZadCrta", "ZadIzlaz"}));
  // No two items of one menu share an accelerator.
  for (const QList<QAction*>& menu : {tablo_->MainMenu1->actions(), tablo_->Zadatak->actions()}) {
    // Starts empty for each menu, because a letter may recur in another one: "&Izracunaj" in the
    // bar and "&Izlaz" under Zadatak both use i.
    QSet<QChar> letters;
    for (QAction* action : menu) {
      // In "P&romijeni..." the "&" is at index 1, so the letter is r at index 2. Captions without
      // "&", such as "O Programu", give -1 and are skipped. Lower case makes "&L" and "&l" the
      // same key.
      const qsizetype at = action->text().indexOf('&');
      if (at < 0) continue;
      const QChar letter = action->text().at(at + 1).toLower();
      QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
      letters.insert(letter);
    }
  }
}

void TabloTest::FocusStartsInEdit1AndTabMovesOn() {
  // The application reports no focus widget while none of its windows is active, so activation has
  // to come first.
  QApplication::setActiveWindow(tablo_);
  QVERIFY(QTest::qWaitForWindowActive(tablo_));
  QCOMPARE(QApplication::focusWidget(), tablo_->Edit1);
  const QList<QWidget*> order = {tablo_->Memo1, tablo_->Memo2, tablo_->Edit2, tablo_->RadioButton1};
  for (QWidget* next : order) {
    // Tab goes to whichever widget has the focus now, so each step starts where the last one ended
    // and a wrong stop fails at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  // Tab moved on from the memos instead of typing into them.
  QVERIFY(tablo_->Memo1->toPlainText().isEmpty());
  // Tab was not treated as a refused character either.
  QVERIFY(messages_.messages.empty());
}

void TabloTest::Edit1TakesDigitsOnly() {
  Type(tablo_->Edit1, "12");
  // Backspace arrives as a typed control character, yet the filter has to let it through: "12"
  // becomes "1", and the 3 then makes "13".
  QTest::keyClick(tablo_->Edit1, Qt::Key_Backspace);
  Type(tablo_->Edit1, "3");
  QCOMPARE(tablo_->Edit1->text(), QString("13"));
  QVERIFY(messages_.messages.empty());

  Type(tablo_->Edit1, " a-");
  QCOMPARE(tablo_->Edit1->text(), QString("13"));
  // One message for each of the three refused keys: the blank, the letter and the minus. Take also
  // empties the record, so the later check for no messages starts from nothing.
  QCOMPARE(messages_.Take(), std::vector<std::string>(3, msg::kOnlyDigits));

  // Keys that type nothing are the widget's own business.
  QTest::keyClick(tablo_->Edit1, Qt::Key_Home);
  // Home has put the caret before the 1, so Delete removes that digit and leaves "3".
  QTest::keyClick(tablo_->Edit1, Qt::Key_Delete);
  QCOMPARE(tablo_->Edit1->text(), QString("3"));
  QVERIFY(messages_.messages.empty());
}

void TabloTest::Memo1FiltersTypedText() {
  QPlainTextEdit* memo = tablo_->Memo1;
  // The line has a relation sign, so the Enter that follows is accepted and starts the second
  // line.
  Type(memo, "2x1+3x2<=12");
  QTest::keyClick(memo, Qt::Key_Return);
  Type(memo, "x1<=-4");  // the minus after "=" makes no sense
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kSenselessInput});
  Type(memo, ",");
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kMainMemoCharacters});
  // The first x is accepted after the 4 and only the second is refused, which is why the text ends
  // in "x1<=4x".
  Type(memo, "xx");
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kRepeatedSign});
  QCOMPARE(ToBytes(memo->toPlainText()), std::string("2x1+3x2<=12\nx1<=4x"));

  // The caret in the first line: the last line's last character still decides.
  QTextCursor cursor = memo->textCursor();
  cursor.movePosition(QTextCursor::Start);
  memo->setTextCursor(cursor);
  // At the caret this x would stand before "2x1", where nothing repeats. It is refused because the
  // last line already ends in x.
  Type(memo, "x");
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kRepeatedSign});
  // The filter accepts + after the final x, but the character goes in at the caret, giving
  // "+2x1+3x2<=12".
  Type(memo, "+");
  QVERIFY(messages_.messages.empty());
  QCOMPARE(Lines(memo), QStringList({"+2x1+3x2<=12", "x1<=4x"}));

  // Enter tests the last line, not the caret's.
  SetBoxText(*memo, "x1<=4\r\nx2");
  memo->moveCursor(QTextCursor::Start);
  // The caret's line "x1<=4" has a relation sign, but the last line "x2" has none, so Enter is
  // refused.
  QTest::keyClick(memo, Qt::Key_Return);
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kMissingRelationSign});
  SetBoxText(*memo, "x2\r\nx1<=4");
  memo->moveCursor(QTextCursor::Start);
  // Now the last line is complete and Enter is accepted although the caret's own line is not.
  // There was nothing to trim, so the caret stayed at the start and the new line opens above "x2".
  QTest::keyClick(memo, Qt::Key_Return);
  QVERIFY(messages_.messages.empty());
  QCOMPARE(Lines(memo), QStringList({"", "x2", "x1<=4"}));
}

void TabloTest::Memo1EnterTrimsAndLeavesTheCaretAtTheEnd() {
  QPlainTextEdit* memo = tablo_->Memo1;
  // Blank lines and outer blanks surround one constraint. Enter reduces this to "x1+x2<=4" before
  // it adds the new line.
  memo->setPlainText("\n  x1+x2<=4\n\n \n");
  memo->moveCursor(QTextCursor::Start);
  QTest::keyClick(memo, Qt::Key_Return);
  QVERIFY(messages_.messages.empty());
  // The caret was at the start before Enter; the typed text landing on a second line shows that
  // trimming moved it to the end.
  Type(memo, "x1<=3");
  QCOMPARE(BoxText(*memo), std::string("x1+x2<=4\r\nx1<=3"));

  // A refused Enter keeps the trimming.
  memo->setPlainText("x1\n\n");
  QTest::keyClick(memo, Qt::Key_Return);
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kMissingRelationSign});
  QCOMPARE(BoxText(*memo), std::string("x1"));

  // Text made of blanks alone trims to nothing. An empty memo has no relation sign, so Enter is
  // refused and the memo stays empty.
  memo->setPlainText("  \n\t");
  QTest::keyClick(memo, Qt::Key_Return);
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kMissingRelationSign});
  QCOMPARE(BoxText(*memo), std::string());
}

void TabloTest::ControlKeysAreRefused() {
  // A digit is a character Edit1 would accept, so a paste that got through would change the field,
  // and a copy or cut that got through would replace the 5.
  QApplication::clipboard()->setText("5");
  SetEditText(*tablo_->Edit1, "12");
  SetBoxText(*tablo_->Memo1, "x1<=4");
  // With everything selected, a cut would empty the field and a paste would overwrite it, so any
  // of the three commands taking effect would show.
  tablo_->Edit1->selectAll();
  tablo_->Memo1->selectAll();
  for (Qt::Key key : {Qt::Key_C, Qt::Key_V, Qt::Key_X}) {
    QTest::keyClick(tablo_->Edit1, key, Qt::ControlModifier);
    QTest::keyClick(tablo_->Memo1, key, Qt::ControlModifier);
  }
  // The messages alternate because each key goes to Edit1 first and then to Memo1, for three keys
  // in turn.
  QCOMPARE(messages_.Take(),
           (std::vector<std::string>{msg::kOnlyDigits, msg::kMainMemoCharacters, msg::kOnlyDigits,
                                     msg::kMainMemoCharacters, msg::kOnlyDigits,
                                     msg::kMainMemoCharacters}));
  QCOMPARE(tablo_->Edit1->text(), QString("12"));
  QCOMPARE(BoxText(*tablo_->Memo1), std::string("x1<=4"));
  QCOMPARE(QApplication::clipboard()->text(), QString("5"));
}

void TabloTest::SolvesTheWindowsTask() {
  FillTask("1", "\r\n x1+x2<=4\r\nx1+3x2<=6\r\n\r\n", "F=3x1+2x2");
  // For a task this small the results are in the fields when trigger() returns, so they can be
  // read without waiting.
  tablo_->Izracunaj->trigger();
  QVERIFY(messages_.messages.empty());
  // Solving trims the constraints in the window itself, not just in the copy it computes with.
  QCOMPARE(BoxText(*tablo_->Memo1), std::string("x1+x2<=4\r\nx1+3x2<=6"));
  QCOMPARE(Lines(tablo_->Memo3), QStringList({"x1+x2+X3=4", "x1+3x2+X4=6"}));
  // The optimum is x1=4, x2=0. The first row is then used up, so X3=0, and the second leaves 6-4=2
  // for X4. The objective is 3*4+2*0=12.
  QCOMPARE(Lines(tablo_->Memo4), QStringList({"Bazne promjenljive su:", "X1=4.00000", "X4=2.00000",
                                              "dok su nebazne:", "X2=0", "X3=0"}));
  QCOMPARE(tablo_->Edit4->text(), QString("maxF(X)=  12.00000"));

  // With "min" the origin is optimal; the second run replaces the results.
  tablo_->RadioButton2->setChecked(true);
  // Both costs are positive, so the minimum lies at x1=x2=0 with value 0. Memo3 holding two lines
  // again shows that results are replaced, not appended.
  tablo_->Izracunaj->trigger();
  QCOMPARE(Lines(tablo_->Memo3), QStringList({"x1+x2+X3=4", "x1+3x2+X4=6"}));
  QCOMPARE(tablo_->Edit4->text(), QString("minF(X)=   0.00000"));
  QVERIFY(messages_.messages.empty());
}

void TabloTest::AnInfeasibleTaskIsReportedAndThenSaysSo() {
  FillTask("1", "x1<=1\r\nx1>=2", "F=x1");
  tablo_->Izracunaj->trigger();
  // The rows become x1+X2=1 and x1-X3+X4=2, with X4 artificial. At x1=1 the second row still needs
  // X4=1, so the artificial variable stays in the basis.
  QCOMPARE(Lines(tablo_->Memo4), QStringList({"Bazne promjenljive su:", "X1=1.00000", "X4=1.00000",
                                              "dok su nebazne:", "X2=0", "X3=0"}));
  // The artificial variable's value 1 is charged at the penalty M, next to the ordinary part 1*1
  // of the objective.
  QCOMPARE(tablo_->Edit4->text(), QString("maxF(X)=   1.00000-M*1.00000"));
  QCOMPARE(messages_.messages.size(), std::size_t{1});
  QCOMPARE(messages_.messages[0].first, MessageKind::Information);
  QCOMPARE(messages_.messages[0].second,
           std::string("Zadatak nema dopustivo rjesenje: vjestacka promjenljiva je ostala u bazi "
                       "s vrijednoscu vecom od 0."));
  QVERIFY(tablo_->Napomena->text().isEmpty());
}

// The LP file of task 5 as the solve command reads it, in the sense chosen.
constexpr const char* kExportedLp =
    "\\ Simpleks, zadatak 5\nMinimize\n F: 3 x1 + 2 x2\nSubject To\n R1: x1 + x2 <= 4\n"
    " R2: x1 + 3 x2 <= 6.5\nBounds\n x1 >= 0\n x2 >= 0\nEnd\n";

// 32-bit rounding reports 0 on this task; the exact maximum is 16.8.
constexpr const char* kRoundedTask = "-3x1+2x2+3x3=0\r\n3x3=0\r\nx1+x2<=7";
constexpr const char* kRoundedObjective = "F=3x1+2x2-3x3";

void TabloTest::TheRoundingNoteStandsInTheStatusLine() {
  const QString note = QString::fromLatin1(kExactResultNote);
  // The window grows by the line, which shows the note whole.
  QVERIFY(tablo_->StatusBar1->isVisible());
  QCOMPARE(tablo_->centralWidget()->size(), QSize(507, 380));
  // The status line adds to the window's height and takes nothing from the 380 pixels the controls
  // are laid out in.
  QCOMPARE(tablo_->height(), tablo_->menuBar()->height() + 380 + tablo_->StatusBar1->height());
  QVERIFY(tablo_->Napomena->heightForWidth(tablo_->Napomena->width()) <=
          tablo_->Napomena->height());

  // No box waits for the user: the side windows follow at once.
  FillTask("1", kRoundedTask, kRoundedObjective);
  tablo_->Izracunaj->trigger();
  QCOMPARE(tablo_->Edit4->text(), QString("maxF(X)=  16.80000"));
  QVERIFY(messages_.messages.empty());
  QCOMPARE(tablo_->Napomena->text(), note);
  // The steps are already filled when trigger() returns, so nothing waited for an answer between
  // the result and this window.
  QVERIFY(tablo_->KoraciRjesavanja->PageCount() > 1);

  // A run refused before it reaches the results leaves them and the note.
  tablo_->Edit2->clear();
  tablo_->Izracunaj->trigger();
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kEnterTask});
  QCOMPARE(tablo_->Napomena->text(), note);

  // The next run clears it, and so does Novi.
  FillTask("1", "x1+x2<=4", "F=3x1+2x2");
  // This run needs no note, so an empty label proves that the earlier text was removed.
  tablo_->Izracunaj->trigger();
  QVERIFY(tablo_->Napomena->text().isEmpty());
  // Brings the note back, so that the check after Novi has something to clear.
  FillTask("1", kRoundedTask, kRoundedObjective);
  tablo_->Izracunaj->trigger();
  QCOMPARE(tablo_->Napomena->text(), note);
  tablo_->ZadNovi->trigger();
  QVERIFY(tablo_->Napomena->text().isEmpty());
  QVERIFY(messages_.messages.empty());
}

// Chooses `path` in the file dialog that comes up next, and checks its
// title and the caption of its button.
static void ChooseInFileDialog(const QString& path, const QString& title, const QString& accept,
                               QStringList* filters = nullptr) {
  // Captures by value, because the callback runs after this function has returned. The list behind
  // `filters` is written through its pointer and has to live until the dialog has been answered.
  OnNextModal([=](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->labelText(QFileDialog::Accept), accept);
    if (filters) *filters = dialog->nameFilters();
    dialog->selectFile(path);
    // QFileDialog's accept is protected, so it is called by name through the meta-object instead
    // of directly.
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

void TabloTest::UveziFillsTheFieldsFromAModel() {
  QTemporaryDir folder;
  const QString path = folder.filePath("proizvodnja.lp");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The names x and y become x1 and x2. The constant 5 has no place in the objective field, so the
  // import reports it in a note instead.
  file.write("Minimize\n obj: 2 x + 3 y + 5\nSubject To\n c1: x + y >= 4\nEnd\n");
  // Closing writes the buffered text out, so the import finds the complete model.
  file.close();

  QStringList filters;
  ChooseInFileDialog(path, "Uvezi model (LP/MPS)", "&Otvori", &filters);
  tablo_->ZadUvezi->trigger();
  QCOMPARE(filters.first(), QString("LP i MPS modeli (*.lp *.mps *.lp.gz *.mps.gz)"));
  QCOMPARE(Lines(tablo_->Memo1), QStringList({"x1+x2>=4"}));
  QCOMPARE(tablo_->Edit2->text(), QString("F=2x1+3x2"));
  QVERIFY(tablo_->RadioButton2->isChecked());
  QVERIFY(tablo_->Memo2->toPlainText().contains("proizvodnja.lp"));
  // The notes in one box.
  QCOMPARE(messages_.messages.size(), std::size_t{1});
  QCOMPARE(messages_.messages[0].first, MessageKind::Information);
  QCOMPARE(messages_.messages[0].second,
           std::string("Napomene uz uvezeni model:\r- model trazi minimum: izabran je min\r"
                       "- konstanta funkcije cilja i pomaknute granice: vrijednost modela je "
                       "ekstremna vrijednost zadatka + 5"));
  // The message was read by index to check its kind as well, which leaves it in the record; it has
  // to go before the next Take.
  messages_.messages.clear();

  // A file that is no model leaves the window as it was.
  const QString bad = folder.filePath("los.lp");
  QFile bad_file(bad);
  QVERIFY(bad_file.open(QIODevice::WriteOnly));
  bad_file.close();
  // The answer given before served one dialog only, so the second import needs its own.
  ChooseInFileDialog(bad, "Uvezi model (LP/MPS)", "&Otvori");
  tablo_->ZadUvezi->trigger();
  QCOMPARE(messages_.Take(), std::vector<std::string>{"Fajl " + bad.toStdString() +
                                                      " nije moguce uvesti:\rfajl je prazan."});
  QCOMPARE(tablo_->Edit2->text(), QString("F=2x1+3x2"));
}

void TabloTest::IzveziWritesTheTaskShownAsAnLpFile() {
  // A task that cannot be read is said before any file is asked for.
  FillTask("5", "x1+x2<=4", "");
  // No answer is registered for a file dialog here; the refusal has to come before one opens.
  tablo_->ZadIzvezi->trigger();
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kEnterTask});

  QTemporaryDir folder;
  const QString path = folder.filePath("zad5.lp");
  FillTask("5", " x1+x2<=4\r\nx1+3x2<=6 ", "F=3x1+2x2");
  tablo_->Izracunaj->trigger();
  const QString memo3 = tablo_->Memo3->toPlainText();
  // Changes the right side to 6.5 and then the sense to min after the run, so the expected file
  // can only come from the fields as they are now, not from the last solve.
  SetBoxText(*tablo_->Memo1, " x1+x2<=4\r\nx1+3x2<=6.5 ");
  tablo_->RadioButton2->setChecked(true);
  ChooseInFileDialog(path, "Izvezi LP", "&Sacuvaj");
  tablo_->ZadIzvezi->trigger();
  QVERIFY(messages_.messages.empty());
  QFile written(path);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(written.readAll(), QByteArray(kExportedLp));
  // The window's fields stay as they were: the result of the last run.
  QCOMPARE(tablo_->Memo3->toPlainText(), memo3);
  // Export reads the task without trimming the memo in place, whereas a solve does trim it.
  QCOMPARE(BoxText(*tablo_->Memo1), std::string(" x1+x2<=4\r\nx1+3x2<=6.5 "));
}

void TabloTest::AnEmptyFieldKeepsTheEarlierResults() {
  FillTask("1", "x1+x2<=4", "F=3x1+2x2");
  tablo_->Izracunaj->trigger();
  // Kept for comparison, because the refused run must leave the earlier results as they were.
  const std::string memo4 = BoxText(*tablo_->Memo4);
  tablo_->Edit2->clear();
  tablo_->Izracunaj->trigger();
  QCOMPARE(messages_.Take(), std::vector<std::string>{msg::kEnterTask});
  QCOMPARE(BoxText(*tablo_->Memo4), memo4);
  QCOMPARE(tablo_->Edit4->text(), QString("maxF(X)=  12.00000"));
}

void TabloTest::AFaultIsShownAndTheWindowGoesOn() {
  // A cost beyond the float range is a fault, not bad input.
  FillTask("1", "x1<=1", ("F=1" + std::string(39, '0') + "x1").c_str());
  // The cost is 1 followed by 39 zeros, above the largest 32-bit float of about 3.4*10^38.
  tablo_->Izracunaj->trigger();
  QCOMPARE(messages_.messages.size(), std::size_t{1});
  QCOMPARE(messages_.messages[0].first, MessageKind::Error);
  QCOMPARE(messages_.messages[0].second, std::string(kOverflowFault));
  messages_.messages.clear();
  // The extended model is written before the costs are computed with, so it remains, while the
  // solution memo is empty.
  QCOMPARE(Lines(tablo_->Memo3), QStringList({"x1+X2=1"}));
  QVERIFY(tablo_->Memo4->toPlainText().isEmpty());

  // The window takes the next command.
  SetEditText(*tablo_->Edit2, "F=x1");
  tablo_->Izracunaj->trigger();
  QVERIFY(messages_.messages.empty());
  QCOMPARE(tablo_->Edit4->text(), QString("maxF(X)=   1.00000"));
}

// The Klee-Minty task of 49 rows, where the simplex method visits vertex
// after vertex up to the pass limit, with every number written to 40
// decimals, so that the exact run's numbers grow long.
static void FillLongKleeMintyTask(TTablo& tablo) {
  // Appends 39 zeros and a 1: "4" becomes 4.00…01 with 40 decimals, far more digits than a float
  // keeps.
  auto number = [](const std::string& digits) { return digits + "." + std::string(39, '0') + "1"; };
  // Uses big integers because the powers outgrow 64 bits: 5^49 is about 1.8*10^34.
  auto power = [](int base, int exponent) {
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), base, exponent);
    return value.get_str();
  };
  constexpr int kRows = 49;
  std::string memo1, objective = "F=";
  // Row i has the coefficient 2^(i-j+1) for each earlier x_j, a bare x_i, and 5^i on the right;
  // the objective gives x_i the weight 2^(49-i). Apart from the tiny decimals, row 2 reads
  // 4x1+x2<=25.
  for (int i = 1; i <= kRows; ++i) {
    for (int j = 1; j < i; ++j)
      memo1 += number(power(2, i - j + 1)) + "x" + std::to_string(j) + "+";
    memo1 += "x" + std::to_string(i) + "<=" + number(power(5, i)) + "\r\n";
    objective += (i > 1 ? "+" : "") + number(power(2, kRows - i)) + "x" + std::to_string(i);
  }
  FillTask(tablo, "1", memo1.c_str(), "Klee-Minty", objective.c_str());
}

void TabloTest::ALongRunShowsItsProgressAndPrekiniStopsIt() {
  FillLongKleeMintyTask(*tablo_);
  // A marker in place of an earlier result, to show below that a stopped run does not overwrite
  // it.
  tablo_->Memo4->setPlainText("rezultat prije");
  const QString memo1 = tablo_->Memo1->toPlainText();
  // Unlike with the small tasks, trigger() returns here with the run still going on.
  tablo_->Izracunaj->trigger();

  // The window is free while the run goes on: what would change the task or
  // start another run is disabled, and the progress names the run and pass.
  QVERIFY(tablo_->SolveRunning());
  QVERIFY(tablo_->Napredak->isVisible());
  QCOMPARE(tablo_->Prekini->text(), QString("&Prekini"));
  for (QAction* action : {tablo_->ZadNovi, tablo_->ZadPozovi, tablo_->ZadSnimi,
                          tablo_->ZadPromijeni, tablo_->ZadObrisi, tablo_->Izracunaj})
    QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
  // Looking at the steps changes neither the task nor the run, so that command stays available.
  QVERIFY(tablo_->Koraci->isEnabled());
  QVERIFY(tablo_->Memo1->isReadOnly());
  // Either run may be under way when the progress first shows: on a fast
  // machine the 32-bit run of this task is over within the first 300 ms.
  // Stopping within the exact run is tested on the solver (solve_command_test).
  QTRY_VERIFY_WITH_TIMEOUT(
      tablo_->NapredakTekst->text().startsWith("Racunanje s 32-bitnim brojevima: korak ") ||
          tablo_->NapredakTekst->text().startsWith("Provjera tacnom aritmetikom: korak "),
      5000);

  QElapsedTimer stopping;
  stopping.start();
  QTest::mouseClick(tablo_->Prekini, Qt::LeftButton);
  // The click only asks the run to stop; the wait lets it wind down before the fields are checked.
  // The time limit after it is tighter, so a run that merely finished late would fail.
  QVERIFY(tablo_->WaitForSolve(5000));
  QVERIFY2(stopping.elapsed() < 1000, qPrintable(QString::number(stopping.elapsed())));
  QCOMPARE(messages_.Take(), std::vector<std::string>{"Racunanje je prekinuto."});
  QCOMPARE(messages_.messages.size(), std::size_t{0});
  QCOMPARE(tablo_->Memo1->toPlainText(), memo1);
  // Nothing of the stopped run reaches the result fields: Memo3 stays empty and Memo4 keeps its
  // marker.
  QVERIFY(tablo_->Memo3->toPlainText().isEmpty());
  QCOMPARE(tablo_->Memo4->toPlainText(), QString("rezultat prije"));
  QVERIFY(!tablo_->Napredak->isVisible());
  QVERIFY(tablo_->Izracunaj->isEnabled());
  QVERIFY(!tablo_->Memo1->isReadOnly());

  // The window takes the next run.
  simpleks::FillTask(*tablo_, "2", "x1<=1", "", "F=x1");
  tablo_->Izracunaj->trigger();
  QCOMPARE(tablo_->Edit4->text(), QString("maxF(X)=   1.00000"));
}

void TabloTest::ClosingTheWindowStopsARun() {
  FillLongKleeMintyTask(*tablo_);
  tablo_->Izracunaj->trigger();
  QVERIFY(tablo_->SolveRunning());
  QElapsedTimer closing;
  closing.start();
  tablo_->close();
  // No wait is needed here: close() returns only after the run has ended.
  QVERIFY(!tablo_->SolveRunning());
  QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
  // Stopping by closing is silent, whereas Prekini reports that the run was interrupted.
  QVERIFY(messages_.messages.empty());
}

void TabloTest::ZadNoviClearsTheTaskButNotTheSense() {
  FillTask("1", "x1+x2<=4", "F=3x1+2x2");
  tablo_->Memo2->setPlainText("opis");
  tablo_->RadioButton2->setChecked(true);
  tablo_->Izracunaj->trigger();
  // Makes sure there is a result to clear; otherwise the empty fields below would prove nothing.
  QVERIFY(!tablo_->Edit4->text().isEmpty());

  tablo_->ZadNovi->trigger();
  for (QLineEdit* edit : {tablo_->Edit1, tablo_->Edit2, tablo_->Edit4})
    QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
  for (QPlainTextEdit* memo : {tablo_->Memo1, tablo_->Memo2, tablo_->Memo3, tablo_->Memo4})
    QVERIFY2(memo->toPlainText().isEmpty(), qPrintable(memo->objectName()));
  // The sense is a setting, not part of the cleared task, so min is still chosen for the next one.
  QVERIFY(tablo_->RadioButton2->isChecked());
  QVERIFY(messages_.messages.empty());
}

void TabloTest::AboutBoxReturnsToAnUnchangedWindow() {
  TOProgramu& about = forms_->OProgramu;
  QCOMPARE(about.windowTitle(), QString("O Programu"));
  QCOMPARE(about.Bevel1->geometry(), QRect(16, 16, 273, 145));
  QCOMPARE(about.Image1->geometry(), QRect(40, 32, 32, 32));
  QCOMPARE(about.BitBtn1->geometry(), QRect(113, 176, 75, 25));
  // What the program is, its version and its licence, as LICENSE says.
  QCOMPARE(about.Label2->text(), QString("Simpleks metoda"));
  QCOMPARE(about.Label1->text(), QString("Verzija ") + kVersion);
  QCOMPARE(about.Label4->text(), QString(kAboutSentence));
  QCOMPARE(about.Label3->text(), QString("Licenca MIT"));
  QCOMPARE(about.Label2->font().pointSize(), 12);
  for (QLabel* label : about.findChildren<QLabel*>())
    QVERIFY2(!label->text().contains("Autor"), qPrintable(label->objectName()));
  for (QLabel* label : about.findChildren<QLabel*>())
    QVERIFY2(label->geometry().right() < about.Bevel1->geometry().right(),
             qPrintable(label->objectName()));

  FillTask("7", "x1<=4", "F=x1");
  bool shown = false;
  OnNextModal([&](QWidget* modal) {
    // The modal window has to be the form owned by forms_, not another dialog that happens to
    // open.
    shown = modal == &about;
    QCOMPARE(QApplication::focusWidget(), about.BitBtn1);
    QTest::mouseClick(about.BitBtn1, Qt::LeftButton);
  });
  tablo_->OProg->trigger();
  // The callback runs inside trigger(). Without this check, a box that never appeared would pass,
  // since its assertions would not have run.
  QVERIFY(shown);
  QVERIFY(!about.isVisible());

  OnNextModal([](QWidget* modal) { modal->close(); });  // the title bar's close button
  tablo_->OProg->trigger();
  QVERIFY(!about.isVisible());
  QCOMPARE(tablo_->Edit1->text(), QString("7"));
  QCOMPARE(BoxText(*tablo_->Memo1), std::string("x1<=4"));
  QVERIFY(messages_.messages.empty());
}

void TabloTest::ARealMessageBoxAppearsAndCloses() {
  // Uses a window of its own with real message boxes in place of the recording. The sink is
  // declared first, so it outlives the window that reports to it.
  MessageBoxSink boxes;
  TTablo tablo(boxes);
  tablo.show();
  QVERIFY(QTest::qWaitForWindowExposed(&tablo));

  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  // Capturing by reference works because the callback runs while the trigger below is still
  // waiting. The properties are copied out so they can be compared after the box has closed.
  OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->buttons().size();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  tablo.Izracunaj->trigger();  // an empty task
  QCOMPARE(title, QString("Obavjestenje"));
  QCOMPARE(text, QString(msg::kEnterTask));
  QCOMPARE(icon, QMessageBox::Information);
  QCOMPARE(buttons, 1);
  QVERIFY(!QApplication::activeModalWidget());

  // An Error box, with its "\r" as a line break.
  OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  // Calls the sink directly, so the Error kind is checked without having to provoke a fault in the
  // window.
  boxes.ShowMessage(MessageKind::Error, msg::kMainMemoCharacters);
  QCOMPARE(title, QString("Greska"));
  QCOMPARE(icon, QMessageBox::Critical);
  // The message text carries "\r" between its lines, and the box has to show "\n", so the expected
  // text is converted the same way.
  QCOMPARE(text, QString(msg::kMainMemoCharacters).replace('\r', '\n'));
}

void TabloTest::IzlazEndsTheEventLoop() {
  QFETCH(bool, by_izlaz);
  FillTask("1", "x1<=4", "F=x1");
  if (by_izlaz)
    QTimer::singleShot(0, tablo_->ZadIzlaz, &QAction::trigger);
  else
    QTimer::singleShot(0, tablo_, &QWidget::close);  // the title bar's close button
  QTimer hang_guard;
  // If neither way ends the loop, this leaves it after 5 seconds with code 1, so the comparison
  // with 0 fails and the test does not hang.
  hang_guard.callOnTimeout([] { QCoreApplication::exit(1); });
  hang_guard.start(5000);
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(messages_.messages.empty());
}

QTEST_MAIN(TabloTest)
#include "tablo_test.moc"
