// The change dialog driven through its controls, over a fresh working
// folder per test.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "app/store_forms.h"
#include "store/store_messages.h"
#include "widgets/key_filters.h"

using namespace simpleks;

// Each test starts from init's fresh StoreForms, writes the index imenaZad.txt and the task files
// it needs, and then works the dialog either through the menu action (InModal) or shown directly
// by Open. Results are read from the widgets, from the recorded messages and from the bytes on
// disk.
class IzmjenaDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  // Qt Test calls this after each test and each data row, so no form or message is carried into
  // the next one.
  void cleanup() { store_.reset(); }

  void OpensWithTheIndexsEntries();
  void PreviewsTheChosenTask();
  void SavesChangesInTheChangeCommandsWay();
  void SaveRefusals_data();
  void SaveRefusals();
  void SavingAMissingTaskCreatesItsFile();
  void Memo1HasTheChangeDialogsFilter();

 private:
  TIzmjena& Izmjena() { return store_->forms.Izmjena; }
  // Hands over the texts recorded since the last call and leaves the record empty, so each check
  // covers just the steps before it.
  std::vector<std::string> Messages() { return store_->messages.Take(); }
  // Fills the list before showing the dialog, without the menu action and its modal loop, so a
  // test can go on driving the controls in plain sequence.
  void Open() {
    store_->forms.Tablo.FillIzmjenaList();
    Izmjena().ClearFields();
    Izmjena().show();
  }
  void SetFields(const char* memo1, const char* memo2, const char* edit1) {
    SetBoxText(*Izmjena().Memo1, memo1);
    SetBoxText(*Izmjena().Memo2, memo2);
    SetEditText(*Izmjena().Edit1, edit1);
  }

  std::unique_ptr<StoreForms> store_;
};

void IzmjenaDialogTest::init() {
  store_ = std::make_unique<StoreForms>();
  QVERIFY(store_->dir.IsValid());
}

void IzmjenaDialogTest::OpensWithTheIndexsEntries() {
  InModal(store_->forms.Tablo.ZadPromijeni, [&](QWidget* modal) {
    QCOMPARE(modal, &Izmjena());
    // No index file has been written yet, so the dialog opens with an empty list and says so.
    QCOMPARE(Messages(), std::vector<std::string>{msg::kNoSavedTasks});
    QCOMPARE(Izmjena().ComboBox1->count(), 0);
  });

  // This dialog's own entry rule: characters 4 up to the first ".".
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt", "mojd5.txt", "ab.txt", "x"}));
  // Leftovers that the opening has to clear away.
  SetFields("x1<=1", "opis", "F=x1");
  InModal(store_->forms.Tablo.ZadPromijeni, [&](QWidget*) {
    // "zad12.txt" gives "12" and "mojd5.txt" gives "d5". In "ab.txt" the "." comes before
    // character 4 and "x" is too short, so both give an empty entry, which still keeps its place
    // in the list.
    QCOMPARE(Items(Izmjena()), QStringList({"12", "d5", "", ""}));
    QCOMPARE(Izmjena().ComboBox1->currentIndex(), -1);
    QVERIFY(Izmjena().Memo1->toPlainText().isEmpty());
    QVERIFY(Izmjena().Memo2->toPlainText().isEmpty());
    QVERIFY(Izmjena().Edit1->text().isEmpty());
  });
  QCOMPARE(Messages(), std::vector<std::string>{});
}

void IzmjenaDialogTest::PreviewsTheChosenTask() {
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt", "zad9.txt"}));
  TemporaryWorkDir::Write("zad12.txt", TaskBytes("12", {"x1<=4", ""}, {"opis"}, "F=x1"));
  Open();
  Pick(Izmjena(), 0);
  // The empty last constraint line of the file must come back as a line of its own.
  QCOMPARE(Lines(Izmjena().Memo1), QStringList({"x1<=4", ""}));
  QCOMPARE(Lines(Izmjena().Memo2), QStringList({"opis"}));
  QCOMPARE(Izmjena().Edit1->text(), QString("F=x1"));
  QCOMPARE(Messages(), std::vector<std::string>{});

  // Edits are lost when another entry is chosen.
  Pick(Izmjena(), 1);
  // zad9.txt stands in the index but has no file, so choosing it reports that and empties the
  // fields.
  QCOMPARE(Messages(), std::vector<std::string>{msg::kIzmjenaTaskMissing});
  QVERIFY(Izmjena().Memo1->toPlainText().isEmpty());
  QVERIFY(Izmjena().Edit1->text().isEmpty());
}

void IzmjenaDialogTest::SavesChangesInTheChangeCommandsWay() {
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt"}));
  TemporaryWorkDir::Write("zad12.txt", TaskBytes("12", {"x1<=4"}, {"opis"}, "F=x1"));
  Open();
  Pick(Izmjena(), 0);
  // The lone byte \xE8 is not valid UTF-8; it has to pass through the widget and reach the file
  // unchanged.
  SetFields(" x1+x2<=4 \r\n\r\n   \r\n2x1,5+x2>=1", "novi opis \xE8\r\n\r\ndrugi", "  F=3x1+2x2 ");
  Izmjena().Button1->click();

  QCOMPARE(Messages(), std::vector<std::string>{});
  // Empty lines dropped, a line of blanks written empty, the rest trimmed;
  // the task number line is the entry.
  QCOMPARE(
      TemporaryWorkDir::Read("zad12.txt"),
      TaskBytes("12", {"x1+x2<=4", "", "2x1,5+x2>=1"}, {"novi opis \xE8", "drugi"}, "F=3x1+2x2"));
  // Saving a change adds no second entry to the index.
  QCOMPARE(TemporaryWorkDir::Read("imenaZad.txt"), FileBytes({"zad12.txt"}));
  // The fields stay as the user left them, and the dialog stays open.
  QCOMPARE(Lines(Izmjena().Memo1), QStringList({" x1+x2<=4 ", "", "   ", "2x1,5+x2>=1"}));
  QCOMPARE(Izmjena().Edit1->text(), QString("  F=3x1+2x2 "));
  QVERIFY(Izmjena().isVisible());
}

// `pick` is the position in the list that SaveRefusals writes, with -1 for no choice. Each row
// expects exactly one message.
void IzmjenaDialogTest::SaveRefusals_data() {
  QTest::addColumn<int>("pick");
  QTest::addColumn<QByteArray>("memo1");
  QTest::addColumn<QByteArray>("memo2");
  QTest::addColumn<QByteArray>("edit1");
  QTest::addColumn<QString>("message");

  const QString empty_fields = msg::kNoEmptyFields, no_task = msg::kNoTaskChosen;
  QTest::newRow("empty description")
      << 0 << QByteArray("x1<=1") << QByteArray() << QByteArray("F=x1") << empty_fields;
  QTest::newRow("empty constraints")
      << 0 << QByteArray() << QByteArray("o") << QByteArray("F=x1") << empty_fields;
  QTest::newRow("empty objective")
      << 0 << QByteArray("x1<=1") << QByteArray("o") << QByteArray() << empty_fields;
  QTest::newRow("nothing chosen") << -1 << QByteArray("x1<=1") << QByteArray("o")
                                  << QByteArray("F=x1") << no_task;
  // Both reasons for refusal hold here, so the message shows which one is tested first.
  QTest::newRow("fields tested first")
      << -1 << QByteArray() << QByteArray() << QByteArray() << empty_fields;
  // Position 1 is "ab.txt", whose entry is empty: an entry is chosen, yet it names no task.
  QTest::newRow("empty entry") << 1 << QByteArray("x1<=1") << QByteArray("o") << QByteArray("F=x1")
                               << no_task;
  QTest::newRow("entry with a slash")
      << 2 << QByteArray("x1<=1") << QByteArray("o") << QByteArray("F=x1") << no_task;
}

void IzmjenaDialogTest::SaveRefusals() {
  QFETCH(int, pick);
  QFETCH(QByteArray, memo1);
  QFETCH(QByteArray, memo2);
  QFETCH(QByteArray, edit1);
  QFETCH(QString, message);

  const QByteArray task = TaskBytes("12", {"x1<=4"}, {"opis"}, "F=x1");
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad12.txt", "ab.txt", "zad../zad12.txt"}));
  TemporaryWorkDir::Write("zad12.txt", task);
  Open();
  // For -1 the box stays as Open left it, with nothing chosen.
  if (pick >= 0) Pick(Izmjena(), pick);
  // Drops what opening and choosing may have reported, so the check below sees the message of the
  // save alone.
  Messages();
  SetFields(memo1.constData(), memo2.constData(), edit1.constData());
  Izmjena().Button1->click();
  QCOMPARE(Messages(), std::vector<std::string>{message.toStdString()});
  QCOMPARE(TemporaryWorkDir::Read("zad12.txt"), task);
  // Just the index and zad12.txt: a refused save must not leave a new file behind, which comparing
  // the task's bytes would miss.
  QCOMPARE(QDir().entryList(QDir::Files).size(), 2);
}

void IzmjenaDialogTest::SavingAMissingTaskCreatesItsFile() {
  TemporaryWorkDir::Write("imenaZad.txt", FileBytes({"zad9.txt"}));
  Open();
  Pick(Izmjena(), 0);
  // The missing file empties the fields but leaves the entry chosen, so the save below has a task
  // number to write under.
  QCOMPARE(Messages(), std::vector<std::string>{msg::kIzmjenaTaskMissing});
  SetFields("x1<=9", "opis", "F=x1");
  Izmjena().Button1->click();
  QCOMPARE(Messages(), std::vector<std::string>{});
  QCOMPARE(TemporaryWorkDir::Read("zad9.txt"), TaskBytes("9", {"x1<=9"}, {"opis"}, "F=x1"));
  // The entry was there before its file, so the index stays as it is.
  QCOMPARE(TemporaryWorkDir::Read("imenaZad.txt"), FileBytes({"zad9.txt"}));
}

void IzmjenaDialogTest::Memo1HasTheChangeDialogsFilter() {
  Open();
  // Also clears the record, so that the list compared below holds the filter's messages alone.
  QCOMPARE(Messages(), std::vector<std::string>{msg::kNoSavedTasks});
  QPlainTextEdit* memo = Izmjena().Memo1;
  QTest::keyClicks(memo, "2x1.5,");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "xx..");
  // The "," and the second "." were refused. Enter passed and started the second line, and the
  // doubled "x" passed as well.
  QCOMPARE(Lines(memo), QStringList({"2x1.5", "xx."}));
  // Read from the record itself, not through Messages(), because the kinds matter here and the
  // count is checked again at the end.
  QCOMPARE(store_->messages.messages, (std::vector<std::pair<MessageKind, std::string>>{
                                          {MessageKind::Error, msg::kMainMemoCharacters},
                                          {MessageKind::Error, msg::kRepeatedSign}}));
  // The other fields take any text.
  QTest::keyClicks(Izmjena().Memo2, "a.b");
  QTest::keyClicks(Izmjena().Edit1, "F=x1.5");
  QCOMPARE(Izmjena().Edit1->text(), QString("F=x1.5"));
  // Still the two from Memo1, so typing into the other fields was not refused.
  QCOMPARE(store_->messages.messages.size(), std::size_t{2});
}

QTEST_MAIN(IzmjenaDialogTest)
#include "izmjena_dialog_test.moc"
