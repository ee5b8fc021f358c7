// The desktop program's command line: a model or a task file named at start
// fills the main window unsaved, and --user-folder moves into ~/Simpleks.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

#include <memory>

#include "app/start_file.h"
#include "app/store_forms.h"
#include "base/message_sink.h"

using namespace simpleks;

// Checks the path from the command line to the main window. ReadStartArguments() turns the
// arguments into a request with a folder flag, an optional file and an optional exit status, and
// OpenStartFile() then puts a model or task file into the fields or records one message saying why
// it can't. EnterUserFolder() is tested apart, with HOME pointed at a temporary folder. Each test
// runs in a fresh working folder, which lets the files go by relative names.
class StartFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void ArgumentsNameAFolderAndAFile_data();
  void ArgumentsNameAFolderAndAFile();
  void AModelFillsTheTaskUnsaved();
  void ATaskFileFillsTheTask();
  void AFileThatCannotBeOpenedLeavesTheFieldsEmpty();
  void OnlyARegularFileUpToTheCapIsRead_data();
  void OnlyARegularFileUpToTheCapIsRead();
  void UserFolderIsMadeAndEntered();

 private:
  std::unique_ptr<TemporaryWorkDir> dir_;  // a fresh working folder for each test
  // Qt Test uses one test object for all its slots, so the record carries over from test to test
  // unless cleanup() empties it.
  MessageRecord messages_;
};

void StartFileTest::init() {
  dir_ = std::make_unique<TemporaryWorkDir>();
  QVERIFY(dir_->IsValid());
}

void StartFileTest::cleanup() {
  dir_.reset();
  messages_.messages.clear();
}

// In this table -1 stands for no exit status, so the program goes on, and an empty string stands
// for no file.
void StartFileTest::ArgumentsNameAFolderAndAFile_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("user_folder");
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("exit_status");
  QTest::newRow("none") << QStringList{} << false << QString() << -1;
  QTest::newRow("menu entry") << QStringList{"--user-folder", "/m/a.lp"} << true << "/m/a.lp" << -1;
  QTest::newRow("relative file") << QStringList{"zad1.txt"} << false << "zad1.txt" << -1;
  QTest::newRow("dash file after --") << QStringList{"--", "-x.lp"} << false << "-x.lp" << -1;
  QTest::newRow("help") << QStringList{"--help"} << false << QString() << 0;
  QTest::newRow("unknown option") << QStringList{"--bogus"} << false << QString() << 2;
  // Two files are an error with status 2, yet the first one is still in the request, so a caller
  // has to look at the status before the file.
  QTest::newRow("two files") << QStringList{"a.lp", "b.lp"} << false << "a.lp" << 2;
}

void StartFileTest::ArgumentsNameAFolderAndAFile() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, user_folder);
  QFETCH(QString, file);
  QFETCH(int, exit_status);
  // The list is read like argv, with the program's name first; without it the first real argument
  // would be taken for the name.
  arguments.prepend("simpleks");
  StartRequest request = ReadStartArguments(arguments);
  QCOMPARE(request.user_folder, user_folder);
  QCOMPARE(request.exit_status.value_or(-1), exit_status);
  QCOMPARE(request.file.has_value(), !file.isEmpty());
  // A relative name is made absolute against the folder of the start.
  if (request.file)
    QCOMPARE(QString::fromStdString(*request.file), QDir::current().absoluteFilePath(file));
}

void StartFileTest::AModelFillsTheTaskUnsaved() {
  TemporaryWorkDir::Write("diet.lp",
                          "Minimize\n cost: 2 a + 3 b\nSubject To\n need: a + b >= 4\n"
                          "Bounds\n a <= 3\nEnd\n");
  Forms forms(messages_);
  OpenStartFile(forms.Tablo, QDir::current().filePath("diet.lp").toStdString(), messages_);
  QVERIFY(messages_.messages.empty());
  QCOMPARE(forms.Tablo.Edit1->text(), QString("1"));
  // The bound a <= 3 has no section of its own in a task, so it becomes a constraint line after
  // the model's rows.
  QCOMPARE(Lines(forms.Tablo.Memo1), (QStringList{"x1+x2>=4", "x1<=3"}));
  // A task knows only x1, x2 and so on, so the description keeps which model name each one stands
  // for.
  QCOMPARE(Lines(forms.Tablo.Memo2),
           (QStringList{"Uvezeno iz diet.lp.", "Model trazi minimum.", "a = x1", "b = x2"}));
  QCOMPARE(forms.Tablo.Edit2->text(), QString("F=2x1+3x2"));
  QVERIFY(forms.Tablo.RadioButton2->isChecked());
  // Nothing but the model is in the folder, so opening it saved neither a task file nor an index.
  QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{"diet.lp"});
}

void StartFileTest::ATaskFileFillsTheTask() {
  TemporaryWorkDir::Write("zad4.txt",
                          "edit1\r\n4\r\nmemo1\r\nx1+x2<=4\r\nmemo2\r\nopis\r\nedit2\r\nF=x1\r\n");
  Forms forms(messages_);
  // Minimum is set beforehand so that the last check shows a real change: a task file has no line
  // for the direction, and opening one at start returns to RadioButton1.
  forms.Tablo.RadioButton2->setChecked(true);
  OpenStartFile(forms.Tablo, "zad4.txt", messages_);
  QVERIFY(messages_.messages.empty());
  QCOMPARE(forms.Tablo.Edit1->text(), QString("4"));
  QCOMPARE(Lines(forms.Tablo.Memo1), QStringList{"x1+x2<=4"});
  QCOMPARE(Lines(forms.Tablo.Memo2), QStringList{"opis"});
  QCOMPARE(forms.Tablo.Edit2->text(), QString("F=x1"));
  QVERIFY(forms.Tablo.RadioButton1->isChecked());
}

void StartFileTest::AFileThatCannotBeOpenedLeavesTheFieldsEmpty() {
  TemporaryWorkDir::Write("notes.txt", "nije zadatak\r\n");
  TemporaryWorkDir::Write("whole.lp",
                          "Maximize\n obj: n\nSubject To\n c: n <= 4\nGenerals\n n\nEnd\n");
  Forms forms(messages_);
  OpenStartFile(forms.Tablo, "notes.txt", messages_);
  OpenStartFile(forms.Tablo, "whole.lp", messages_);
  QCOMPARE(messages_.Take(),
           (std::vector<std::string>{
               "Fajl notes.txt nije moguce otvoriti:\rnije fajl zadatka ni LP ili MPS model.",
               "Fajl whole.lp nije moguce otvoriti:\rmodel ima cjelobrojne promjenljive (n), a "
               "simpleks metoda rjesava samo zadatke s realnim promjenljivim (linija 6)."}));
  QVERIFY(forms.Tablo.Edit1->text().isEmpty());
  QVERIFY(forms.Tablo.Edit2->text().isEmpty());
}

// Nothing in a file's place blocks the start or floods memory: a FIFO, a
// device, a link to /dev/zero, a task or model above 16 MiB are each refused
// by name, and the fields keep what they held.
void StartFileTest::OnlyARegularFileUpToTheCapIsRead_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("reason");
  QTest::newRow("fifo") << "zad1.txt"
                        << "nije obican fajl";
  QTest::newRow("fifo model") << "model.lp"
                              << "nije obican fajl";
  QTest::newRow("device") << "null.txt"
                          << "nije obican fajl";
  QTest::newRow("link to /dev/zero") << "zero.txt"
                                     << "nije obican fajl";
  QTest::newRow("large task") << "large.txt"
                              << "veci je od 16 MiB";
  QTest::newRow("large model") << "large.mps"
                               << "veci je od 16 MiB";
}

void StartFileTest::OnlyARegularFileUpToTheCapIsRead() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  // Nobody writes to these FIFOs, so a plain blocking open for reading would hang the test instead
  // of failing it.
  QVERIFY(::mkfifo("zad1.txt", 0600) == 0);
  QVERIFY(::mkfifo("model.lp", 0600) == 0);
  QVERIFY(QFile::link("/dev/null", "null.txt"));
  QVERIFY(QFile::link("/dev/zero", "zero.txt"));
  for (const char* large : {"large.txt", "large.mps"}) {
    QFile file(large);
    // One byte above the cap: 16 x 1,048,576 + 1 = 16,777,217. The file is only resized, so no
    // data has to be written.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize((qint64{16} << 20) + 1));
  }
  Forms forms(messages_);
  // A value to lose: a refused file must leave the field as it was.
  forms.Tablo.Edit2->setText("F=x1");
  OpenStartFile(forms.Tablo, name.toStdString(), messages_);
  QCOMPARE(messages_.Take(),
           std::vector<std::string>{"Fajl " + name.toStdString() + " nije moguce otvoriti:\r" +
                                    reason.toStdString() + "."});
  QCOMPARE(forms.Tablo.Edit2->text(), QString("F=x1"));
}

void StartFileTest::UserFolderIsMadeAndEntered() {
  const QString folder = QDir::currentPath();
  const QByteArray home = qgetenv("HOME");
  // Points the home folder at the test's own, so that the user's real ~/Simpleks is not touched.
  qputenv("HOME", folder.toUtf8());
  EnterUserFolder(messages_);
  const QString entered = QDir::currentPath();
  EnterUserFolder(messages_);  // an existing folder is entered as it is
  // Restored before the checks, because a failing one returns at once and would leave the changed
  // HOME to whatever runs next.
  qputenv("HOME", home);
  QVERIFY(messages_.messages.empty());
  QCOMPARE(entered, QDir(folder).filePath("Simpleks"));
  // The second call must end in the same folder, not in a Simpleks inside Simpleks.
  QCOMPARE(QDir::currentPath(), entered);
}

QTEST_MAIN(StartFileTest)
#include "start_file_test.moc"
