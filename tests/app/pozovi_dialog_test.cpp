// The load-and-delete dialog driven through its controls, over a fresh
// working folder per test. Also the layout both task dialogs share.
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "app/store_forms.h"
#include "store/delete_scenarios.h"
#include "store/store_messages.h"

using namespace simpleks;

// Drives the load-and-delete dialog through its list, fields and buttons, and checks the main
// window's fields, the messages and the files left in the working folder. Each test writes an
// index, imenaZad.txt, and the task files it needs before the dialog opens, because opening is
// what fills the list from the index. Choosing an entry previews its task; Button1 then copies the
// preview to the main window and Button2 deletes the task and its index line. The forms, the
// folder and the message record live together in one object that is rebuilt for each test.
class PozoviDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  // Drops the old forms and folder before the next init(). Otherwise make_unique would build the
  // new set while the old one was still alive, since the assignment releases the old object last.
  void cleanup() { store_.reset(); }

  void Layout_data();
  void Layout();
  void OpensWithoutAnIndex();
  void OpensWithTheIndexsEntriesAndNothingChosen();
  void PreviewsTheChosenTask();
  void PreviewMessages_data();
  void PreviewMessages();
  void TypedTextChoosesButNeverAddsAnEntry();
  void LoadsThePreviewIntoTheMainWindow();
  void LoadWithNothingChosenEmptiesTheMainWindow();
  void DeletesAndRebuildsTheIndex();
  void DeleteScenarios_data();
  void DeleteScenarios();
  void ALongListOpensAndDeletesQuickly();

 private:
  TTablo& Tablo() { return store_->forms.Tablo; }
  TPozovi& Pozovi() { return store_->forms.Pozovi; }
  // Reading the messages also empties the record, so each check sees only what was reported since
  // the previous call.
  std::vector<std::string> Messages() { return store_->messages.Take(); }
  // As the opening commands do, without the modal loop.
  void Open() {
    Tablo().FillPozoviList();
    Pozovi().ClearFields();
    Pozovi().show();
  }

  std::unique_ptr<StoreForms> store_;
};

void PozoviDialogTest::init() {
  store_ = std::make_unique<StoreForms>();
  QVERIFY(store_->dir.IsValid());
}

void PozoviDialogTest::Layout_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // labels: position only
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("hint");

  // Caption and hint default to empty for controls that have neither, such as the memos. The
  // dialog's name is part of the row's name, which keeps the rows of the two dialogs apart.
  auto row = [](const char* dialog, const char* name, QRect geometry, const char* caption = "",
                const char* hint = "") {
    QTest::addRow("%s %s", dialog, name) << dialog << name << geometry << caption << hint;
  };
  // The controls both dialogs share are listed once. Where the two differ, the list's right edge
  // still stays 8 inside its box: 104 + 129 = 233 of 241 in Pozovi, 112 + 129 = 241 of 249 in
  // Izmjena.
  for (const char* dialog : {"Pozovi", "Izmjena"}) {
    // Wrapped in std::string to compare the characters; two plain char pointers would be compared
    // by address.
    const bool pozovi = dialog == std::string("Pozovi");
    row(dialog, "GroupBox1", {8, 16, pozovi ? 241 : 249, 49}, "Odabir zadatka");
    row(dialog, "Label1", {8, 16, 0, 0}, "Naziv zadatka");
    row(dialog, "ComboBox1", {pozovi ? 104 : 112, 16, 129, 21});
    row(dialog, "GroupBox2", {8, 80, 425, 225}, "Parametri zadatka");
    row(dialog, "Label2", {8, 24, 0, 0}, "Ogranicenja");
    row(dialog, "Label3", {216, 24, 0, 0}, "Opis zadatka");
    row(dialog, "Label4", {8, 160, 0, 0}, "Funkcija cilja");
    row(dialog, "Memo1", {8, 40, 201, 105});
    row(dialog, "Memo2", {216, 40, 201, 105});
    row(dialog, "Edit1", {8, 176, 409, 21});
    row(dialog, "BitBtn1", {pozovi ? 184 : 185, 320, 75, 25}, "&Zatvori", "Zatvara dijalog");
  }
  row("Pozovi", "Button1", {264, 32, 75, 25}, "Ucitaj", "Ucitavanje snimljenih zadataka");
  row("Pozovi", "Button2", {352, 32, 75, 25}, "Obrisi", "Brise odabrani zadatak");
  row("Izmjena", "Button1", {344, 32, 89, 25}, "Snimi promjene", "Snima promjene");
}

void PozoviDialogTest::Layout() {
  QFETCH(QString, dialog);
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  QFETCH(QString, hint);

  TaskDialogForm* form = &Pozovi();
  if (dialog == "Izmjena") form = &store_->forms.Izmjena;
  QCOMPARE(form->objectName(), dialog);
  QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
  // QFont::family() returns the family that was asked for, so this holds even on a machine without
  // that font.
  QCOMPARE(form->font().family(), QString("Liberation Sans"));

  // findChild() searches the whole tree, so controls inside the group boxes are found too. Their
  // geometry is relative to the box, not to the dialog.
  auto* control = form->findChild<QWidget*>(name);
  QVERIFY(control);
  // A width and height of 0 make the rectangle empty, which marks a row whose size is not checked.
  if (geometry.isEmpty())
    QCOMPARE(control->pos(), geometry.topLeft());
  else
    QCOMPARE(control->geometry(), geometry);
  // Every caption fits inside its parent.
  QVERIFY(control->geometry().right() < control->parentWidget()->width());
  // qobject_cast gives null for another class, so one test body serves all the rows and each
  // control runs only the checks of its own kind.
  if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
  if (auto* box = qobject_cast<QGroupBox*>(control)) QCOMPARE(box->title(), caption);
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), hint);
  }
  // The same memos are a read-only preview in Pozovi and editable in Izmjena, so the expected
  // state follows from the dialog's name.
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    QCOMPARE(memo->isReadOnly(), dialog == "Pozovi");
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    QCOMPARE(edit->isReadOnly(), dialog == "Pozovi");
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    QVERIFY(combo->isEditable());
    // With any other policy but NoInsert, pressing Return in the editable list could add the typed
    // text as an entry that no index line stands behind.
    QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
  }
}

void PozoviDialogTest::OpensWithoutAnIndex() {
  // "Obrisi..." opens the same dialog in the same way.
  for (QAction* opener : {Tablo().ZadPozovi, Tablo().ZadObrisi}) {
    // Set again for each opener, or the second round would find the field already empty and prove
    // nothing.
    SetEditText(*Tablo().Edit4, "maxF(X)=  1.00000");
    // The checks run while the dialog is open. A failed QCOMPARE in here leaves only the lambda,
    // though the test is still recorded as failed.
    InModal(opener, [&](QWidget* modal) {
      QCOMPARE(modal, &Pozovi());
      QCOMPARE(Messages(), std::vector<std::string>{msg::kNoSavedTasks});
      QCOMPARE(Pozovi().ComboBox1->count(), 0);
      // With no entry chosen this loads empty fields, and the old result in the main window must
      // be gone afterwards.
      Pozovi().Button1->click();
    });
    QVERIFY(!Pozovi().isVisible());
    QVERIFY(Tablo().Edit4->text().isEmpty());
  }
}

void PozoviDialogTest::OpensWithTheIndexsEntriesAndNothingChosen() {
  TemporaryWorkDir::Write(
      "imenaZad.txt", FileBytes({"zad12.txt", "zad3.txt", "noperiod", "mojd5.x.txt", "zad3.txt"}));
  // What an earlier opening left behind.
  SetBoxText(*Pozovi().Memo1, "x1<=1");
  Pozovi().ComboBox1->addItem("old");
  Pozovi().ComboBox1->setEditText("old");

  InModal(Tablo().ZadPozovi, [&](QWidget*) {
    // An entry is the text after the "d" up to the next period: "mojd5.x.txt" gives 5. Without a
    // period it is empty, and a name listed twice stays twice, so that positions in the list match
    // lines of the index.
    QCOMPARE(Items(Pozovi()), QStringList({"12", "3", "", "5", "3"}));
    // A QComboBox selects its first entry by itself when an empty list is filled, so -1 has to be
    // brought about by the opening.
    QCOMPARE(Pozovi().ComboBox1->currentIndex(), -1);
    QVERIFY(Pozovi().ComboBox1->currentText().isEmpty());
    QVERIFY(Pozovi().Memo1->toPlainText().isEmpty());
  });
  // No task file exists, yet filling the list previewed nothing.
  QCOMPARE(Messages(), std::vector<std::string>{});
}

void PozoviDialogTest::PreviewsTheChosenTask() {
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt", "zad7.txt"}));
  TemporaryWorkDir::Write("zad12.txt", TaskBytes("12", {"2x1+3x2<=12", "", "x1<=4"},
                                                 {" opis \xE8", "drugi red"}, "F=5x1+4x2"));
  TemporaryWorkDir::Write("zad7.txt", TaskBytes("7", {"x1<=1"}, {}, ""));
  Open();

  Pick(Pozovi(), 0);
  QCOMPARE(Lines(Pozovi().Memo1), QStringList({"2x1+3x2<=12", "", "x1<=4"}));
  // Compared as bytes: E8 lies outside ASCII and must come back unchanged, and the lines are
  // joined by a carriage return and a line feed.
  QCOMPARE(BoxText(*Pozovi().Memo2), std::string(" opis \xE8\r\ndrugi red"));
  QCOMPARE(Pozovi().Edit1->text(), QString("F=5x1+4x2"));

  // An empty description and an empty objective line preview as empty fields.
  Pick(Pozovi(), 1);
  QCOMPARE(Lines(Pozovi().Memo1), QStringList({"x1<=1"}));
  QVERIFY(Pozovi().Memo2->toPlainText().isEmpty());
  QVERIFY(Pozovi().Edit1->text().isEmpty());
  QCOMPARE(Messages(), std::vector<std::string>{});

  // The keyboard's pick works the same way.
  QTest::keyClick(Pozovi().ComboBox1, Qt::Key_Up);
  QCOMPARE(Pozovi().Edit1->text(), QString("F=5x1+4x2"));
}

void PozoviDialogTest::PreviewMessages_data() {
  QTest::addColumn<QByteArray>("index_line");
  QTest::addColumn<QByteArray>("file");  // the task file "zad" + entry + ".txt", if any
  QTest::addColumn<QString>("message");
  QTest::addColumn<QStringList>("memo1");

  QTest::newRow("missing task file") << QByteArray("zad9.txt") << QByteArray()
                                     << QString(msg::kPozoviTaskMissing) << QStringList();
  // A line without a period gives an empty entry, which previews as nothing and reports nothing,
  // unlike a name whose file is missing.
  QTest::newRow("empty entry") << QByteArray("noperiod") << QByteArray() << QString()
                               << QStringList();
  QTest::newRow("entry with a slash") << QByteArray("zada/b.txt") << QByteArray()
                                      << QString(msg::kPozoviTaskMissing) << QStringList();
  // The constraints read before the fault stay in the preview: with no memo2 line they run to the
  // end of the file.
  QTest::newRow("no memo2 marker")
      << QByteArray("zad4.txt") << FileBytes({"edit1", "4", "memo1", "x1<=2", "x2<=3"})
      << QString(msg::kMalformedTaskFile) << QStringList({"x1<=2", "x2<=3"});
  QTest::newRow("no line after edit2")
      << QByteArray("zad4.txt") << FileBytes({"edit1", "4", "memo1", "x1<=2", "memo2", "edit2"})
      << QString(msg::kMalformedTaskFile) << QStringList({"x1<=2"});
}

void PozoviDialogTest::PreviewMessages() {
  QFETCH(QByteArray, index_line);
  QFETCH(QByteArray, file);
  QFETCH(QString, message);
  QFETCH(QStringList, memo1);

  TemporaryWorkDir::Write("imenaZad.txt", index_line + "\r\n");
  // The file is written as zad4.txt whatever the index says, so a row that brings a file must also
  // use that name in its index line.
  if (!file.isEmpty()) TemporaryWorkDir::Write("zad4.txt", file);
  Open();
  Pick(Pozovi(), 0);
  // The whole list is compared, so a message shown twice fails as surely as a missing one.
  QCOMPARE(Messages(), message.isEmpty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{message.toStdString()});
  QCOMPARE(Lines(Pozovi().Memo1), memo1);
  QVERIFY(Pozovi().Edit1->text().isEmpty());
}

void PozoviDialogTest::TypedTextChoosesButNeverAddsAnEntry() {
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt"}));
  TemporaryWorkDir::Write("zad12.txt", TaskBytes("12", {"x1<=4"}, {}, "F=x1"));
  Open();
  QLineEdit* field = Pozovi().ComboBox1->lineEdit();
  QTest::keyClicks(field, "12");
  QCOMPARE(Pozovi().Edit1->text(), QString("F=x1"));
  QTest::keyClick(field, Qt::Key_Backspace);  // "1" names no entry
  QVERIFY(Pozovi().Edit1->text().isEmpty());
  // The field now reads "15", which matches no entry, so Return must neither add it nor leave a
  // task selected.
  QTest::keyClicks(field, "5");
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(Items(Pozovi()), QStringList({"12"}));
  QCOMPARE(Pozovi().SelectedName(), std::string());
  QCOMPARE(Messages(), std::vector<std::string>{});
}

void PozoviDialogTest::LoadsThePreviewIntoTheMainWindow() {
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt"}));
  TemporaryWorkDir::Write("zad12.txt",
                          TaskBytes("12", {"x1+x2<=4", "", "x1<=3"}, {"opis \xE8"}, "F=x1+x2"));
  TTablo& tablo = Tablo();
  // Old values go into the description, the results and the choice of minimum first, so the checks
  // below can tell a field that was replaced or cleared from one that was empty all along.
  SetBoxText(*tablo.Memo2, "stari opis");
  SetBoxText(*tablo.Memo3, "x1+X2=1");
  SetBoxText(*tablo.Memo4, "X1=1.00000");
  SetEditText(*tablo.Edit4, "minF(X)=   1.00000");
  tablo.RadioButton2->setChecked(true);
  Open();
  Pick(Pozovi(), 0);
  // The preview is loaded as it stands, not the file.
  QFile::remove("zad12.txt");
  Pozovi().Button1->click();

  QCOMPARE(tablo.Edit1->text(), QString("12"));
  QCOMPARE(Lines(tablo.Memo1), QStringList({"x1+x2<=4", "", "x1<=3"}));
  QCOMPARE(BoxText(*tablo.Memo2), std::string("opis \xE8"));
  QCOMPARE(tablo.Edit2->text(), QString("F=x1+x2"));
  // The old results belonged to another task, so loading has to clear them together with the
  // optimum in Edit4.
  QVERIFY(tablo.Memo3->toPlainText().isEmpty() && tablo.Memo4->toPlainText().isEmpty());
  QVERIFY(tablo.Edit4->text().isEmpty());
  // Loading leaves the choice between maximum and minimum as the user set it.
  QVERIFY(tablo.RadioButton2->isChecked());
  QVERIFY(Pozovi().isVisible());
  QCOMPARE(Messages(), std::vector<std::string>{});
}

void PozoviDialogTest::LoadWithNothingChosenEmptiesTheMainWindow() {
  // The list does have an entry, so the emptied main window comes from choosing nothing and not
  // from an empty index.
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt"}));
  TTablo& tablo = Tablo();
  SetEditText(*tablo.Edit1, "3");
  SetBoxText(*tablo.Memo1, "x1<=1");
  SetBoxText(*tablo.Memo2, "opis");
  SetEditText(*tablo.Edit2, "F=x1");
  SetBoxText(*tablo.Memo4, "X1=1.00000");
  Open();
  Pozovi().Button1->click();
  for (QLineEdit* edit : {tablo.Edit1, tablo.Edit2, tablo.Edit4}) QVERIFY(edit->text().isEmpty());
  for (QPlainTextEdit* memo : {tablo.Memo1, tablo.Memo2, tablo.Memo3, tablo.Memo4})
    QVERIFY(memo->toPlainText().isEmpty());
}

void PozoviDialogTest::DeletesAndRebuildsTheIndex() {
  TemporaryWorkDir::Write("imenaZad.txt",
                          FileBytes({"zad1.txt", "zad2.txt", "zad3.txt", "x4.txt"}));
  for (const char* name : {"zad1.txt", "zad2.txt", "zad3.txt"})
    TemporaryWorkDir::Write(name, TaskBytes("1", {"x1<=1"}, {}, "F=x1"));
  // A decoy: putting "zad" before the entry x4 would give this name, but the index line says
  // x4.txt. The file must not be previewed under that line and must outlive its delete.
  TemporaryWorkDir::Write("zadx4.txt", TaskBytes("4", {"x1<=1"}, {}, "F=x1"));
  Open();

  // Two deletes in one opening; the rest keep their order.
  Pick(Pozovi(), 1);
  // Shows that there was a preview, so that finding it empty after the delete means something.
  QVERIFY(!Pozovi().Memo1->toPlainText().isEmpty());
  Pozovi().Button2->click();
  QVERIFY(!TemporaryWorkDir::Exists("zad2.txt"));
  QCOMPARE(Items(Pozovi()), QStringList({"1", "3", "x4"}));
  QCOMPARE(Pozovi().SelectedName(), std::string());
  QVERIFY(Pozovi().Memo1->toPlainText().isEmpty());
  // A line of another form stays as it is.
  QCOMPARE(TemporaryWorkDir::Read("imenaZad.txt"), FileBytes({"zad1.txt", "zad3.txt", "x4.txt"}));

  Pick(Pozovi(), 0);
  Pozovi().Button2->click();
  QCOMPARE(TemporaryWorkDir::Read("imenaZad.txt"), FileBytes({"zad3.txt", "x4.txt"}));

  QCOMPARE(Messages(), std::vector<std::string>{});

  // Deleting the last tasks leaves an index with no lines. The line x4.txt
  // names no task file: it previews as missing, and its delete removes the
  // line alone.
  Pick(Pozovi(), 0);
  Pozovi().Button2->click();
  Pick(Pozovi(), 0);
  QCOMPARE(Messages(), std::vector<std::string>{msg::kPozoviTaskMissing});
  Pozovi().Button2->click();
  QVERIFY(TemporaryWorkDir::Exists("imenaZad.txt"));
  // The index stays as a file of zero bytes. If it were removed, the next opening would report
  // that there are no saved tasks.
  QCOMPARE(TemporaryWorkDir::Read("imenaZad.txt"), QByteArray());
  QVERIFY(TemporaryWorkDir::Exists("zadx4.txt"));
  QCOMPARE(Messages(), std::vector<std::string>{});

  // The next opening shows an empty list without a message.
  Open();
  QCOMPARE(Pozovi().ComboBox1->count(), 0);
  QCOMPARE(Messages(), std::vector<std::string>{});
}

// The scenarios of the store's delete test, through the list and the button.
void PozoviDialogTest::DeleteScenarios_data() {
  QTest::addColumn<int>("scenario");
  const std::vector<testing::DeleteScenario>& all = testing::DeleteScenarios();
  // A scenario may have a negative selection, for nothing chosen, so the size is cast to int. In
  // an unsigned comparison -1 would become a huge number and the row would be dropped. A row holds
  // only the scenario's position, which the test looks up again.
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The list offers no entry past its end.
    if (all[i].selected < static_cast<int>(all[i].index.size()))
      QTest::newRow(all[i].name) << static_cast<int>(i);
  }
}

void PozoviDialogTest::DeleteScenarios() {
  QFETCH(int, scenario);
  const testing::DeleteScenario& c = testing::DeleteScenarios()[scenario];
  testing::WriteDeleteScenario(c);
  Open();
  if (c.selected >= 0) Pick(Pozovi(), c.selected);
  // Emptied here so that the check after the click sees the delete's messages alone.
  Messages();  // the preview's
  // The list and the preview are copied before the delete, because the expected outcome is worked
  // out from them afterwards.
  QStringList items = Items(Pozovi());
  const QString preview = Pozovi().Memo1->toPlainText();
  // Removed only after the opening, so the list still offers entries whose index has since
  // vanished.
  if (c.index_removed) QFile::remove("imenaZad.txt");

  Pozovi().Button2->click();
  QCOMPARE(Messages(),
           c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  QCOMPARE(TemporaryWorkDir::Exists("imenaZad.txt"), c.index_after.has_value());
  if (c.index_after) {
    QCOMPARE(TemporaryWorkDir::Read("imenaZad.txt"),
             QByteArray::fromStdString(testing::LinesBytes(*c.index_after)));
  }
  for (const std::string& name : c.kept)
    QVERIFY2(TemporaryWorkDir::Exists(QString::fromStdString(name)), name.c_str());
  for (const std::string& name : c.deleted)
    QVERIFY2(!TemporaryWorkDir::Exists(QString::fromStdString(name)), name.c_str());
  // The entry leaves the list once its task or its line is gone; the
  // preview goes with a rewritten index and stays otherwise.
  if (c.task_deleted || c.index_rewritten) items.removeAt(c.selected);
  QCOMPARE(Items(Pozovi()), items);
  if (c.index_rewritten) {
    QVERIFY(Pozovi().Memo1->toPlainText().isEmpty());
  } else {
    QCOMPARE(Pozovi().Memo1->toPlainText(), preview);
  }
}

// An index of 100,000 tasks: the list opens, a task is chosen and deleted,
// each well within a second (300 ms on an idle machine), and the list and
// the index keep every other entry in order.
void PozoviDialogTest::ALongListOpensAndDeletesQuickly() {
  constexpr int kTasks = 100'000;
  QByteArray index;
  for (int i = 1; i <= kTasks; ++i) index += "zad" + QByteArray::number(i) + ".txt\r\n";
  TemporaryWorkDir::Write("imenaZad.txt", index);
  // Only the task to be deleted has a file; the others exist as index lines, which is all the list
  // needs.
  TemporaryWorkDir::Write("zad50000.txt", TaskBytes("50000", {"x1<=1"}, {}, "F=x1"));

  QElapsedTimer timer;
  timer.start();
  Open();
  // show() returns before the window is on the screen, so the wait is counted as part of the
  // opening time.
  QVERIFY(QTest::qWaitForWindowExposed(&Pozovi()));
  const qint64 opening = timer.elapsed();
  QCOMPARE(Pozovi().ComboBox1->count(), kTasks);

  // Positions start at 0, so 49,999 is task 50000. After the delete the same position must hold
  // 50001.
  Pick(Pozovi(), 49'999);
  QCOMPARE(Pozovi().Edit1->text(), QString("F=x1"));
  timer.restart();
  Pozovi().Button2->click();
  const qint64 deleting = timer.elapsed();
  // Printed before the limits are checked, so the times are in the log even when a limit fails.
  qInfo("opening %lld ms, deleting %lld ms", opening, deleting);
  QVERIFY2(opening < 1000, qPrintable(QString::number(opening)));
  QVERIFY2(deleting < 1000, qPrintable(QString::number(deleting)));
  QVERIFY(Messages().empty());
  QCOMPARE(Pozovi().ComboBox1->count(), kTasks - 1);
  QCOMPARE(Pozovi().ComboBox1->itemText(49'999), QString("50001"));
  QVERIFY(!TemporaryWorkDir::Exists("zad50000.txt"));
  const QByteArray rewritten = TemporaryWorkDir::Read("imenaZad.txt");
  // sizeof counts the terminating zero, hence the - 1: the index must shrink by exactly the 14
  // bytes of that one line.
  QCOMPARE(rewritten.size(), index.size() - qsizetype(sizeof("zad50000.txt\r\n") - 1));
  QVERIFY(rewritten.contains("zad49999.txt\r\nzad50001.txt\r\n"));
}

QTEST_MAIN(PozoviDialogTest)
#include "pozovi_dialog_test.moc"
