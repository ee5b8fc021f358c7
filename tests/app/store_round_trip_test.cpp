// A task's way through the program: saved from the main window, loaded back
// into a cleared window and solved, changed in the change dialog, loaded
// again. Also the save command as the window runs it.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "app/store_forms.h"
#include "store/store_messages.h"

using namespace simpleks;

class StoreRoundTripTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { store_.reset(); }

  void SaveLoadSolveChangeLoad();
  void SaveFromTheWindow();
  void SaveRefusals_data();
  void SaveRefusals();

 private:
  TTablo& Tablo() { return store_->forms.Tablo; }
  std::vector<std::string> Messages() { return store_->messages.Take(); }
  std::unique_ptr<StoreForms> store_;
};

void StoreRoundTripTest::init() {
  store_ = std::make_unique<StoreForms>();
  QVERIFY(store_->dir.IsValid());
  Tablo().show();
}

void StoreRoundTripTest::SaveLoadSolveChangeLoad() {
  TTablo& tablo = Tablo();
  TPozovi& pozovi = store_->forms.Pozovi;
  TIzmjena& izmjena = store_->forms.Izmjena;

  FillTask(Tablo(), "1", "x1+x2<=4\r\nx1+3x2<=6", "Dva ogranicenja.", "F=3x1+2x2");
  tablo.ZadSnimi->trigger();
  QCOMPARE(Messages(), std::vector<std::string>{});

  tablo.ZadNovi->trigger();
  InModal(tablo.ZadPozovi, [&](QWidget*) {
    QCOMPARE(Items(pozovi), QStringList({"1"}));
    Pick(pozovi, 0);
    pozovi.Button1->click();
  });
  tablo.Izracunaj->trigger();
  QCOMPARE(Lines(tablo.Memo3), QStringList({"x1+x2+X3=4", "x1+3x2+X4=6"}));
  QCOMPARE(BoxText(*tablo.Memo2), std::string("Dva ogranicenja."));
  QCOMPARE(tablo.Edit4->text(), QString("maxF(X)=  12.00000"));

  InModal(tablo.ZadPromijeni, [&](QWidget*) {
    Pick(izmjena, 0);
    QCOMPARE(Lines(izmjena.Memo1), QStringList({"x1+x2<=4", "x1+3x2<=6"}));
    // The user replaces the second constraint.
    izmjena.Memo1->moveCursor(QTextCursor::End);
    for (int i = 0; i < 9; ++i) QTest::keyClick(izmjena.Memo1, Qt::Key_Backspace);
    QTest::keyClicks(izmjena.Memo1, "x1<=3");
    izmjena.Button1->click();
  });
  // The main window keeps the old task until it is loaded again.
  QCOMPARE(Lines(tablo.Memo1), QStringList({"x1+x2<=4", "x1+3x2<=6"}));

  InModal(tablo.ZadPozovi, [&](QWidget*) {
    Pick(pozovi, 0);
    pozovi.Button1->click();
  });
  QCOMPARE(Lines(tablo.Memo1), QStringList({"x1+x2<=4", "x1<=3"}));
  QVERIFY(tablo.Memo3->toPlainText().isEmpty());
  tablo.Izracunaj->trigger();
  QCOMPARE(tablo.Edit4->text(), QString("maxF(X)=  11.00000"));
  QCOMPARE(Messages(), std::vector<std::string>{});
}

void StoreRoundTripTest::SaveFromTheWindow() {
  // No index yet: the task is saved and the index created with its line.
  FillTask(Tablo(), " 12 ", " 2x1+3x2<=12 \r\n\r\nx1<=4", "  opis  ", " F=5x1+4x2 ");
  Tablo().ZadSnimi->trigger();
  QCOMPARE(Messages(), std::vector<std::string>{});
  // The file is named by the trimmed number.
  QCOMPARE(TemporaryWorkDir::Read("imenaZad.txt"), FileBytes({"zad12.txt"}));
  QCOMPARE(TemporaryWorkDir::Read("zad12.txt"),
           TaskBytes("12", {"2x1+3x2<=12", "", "x1<=4"}, {"opis"}, "F=5x1+4x2"));
  // Task number and objective are trimmed in their fields; the memos are not.
  QCOMPARE(Tablo().Edit1->text(), QString("12"));
  QCOMPARE(Tablo().Edit2->text(), QString("F=5x1+4x2"));
  QCOMPARE(BoxText(*Tablo().Memo2), std::string("  opis  "));

  // A second save of the same number is a duplicate, blanks or not.
  SetBoxText(*Tablo().Memo1, "x1<=1");
  Tablo().ZadSnimi->trigger();
  QCOMPARE(Messages(), std::vector<std::string>{msg::kTaskExists});
  QCOMPARE(TemporaryWorkDir::Read("zad12.txt"),
           TaskBytes("12", {"2x1+3x2<=12", "", "x1<=4"}, {"opis"}, "F=5x1+4x2"));
}

void StoreRoundTripTest::SaveRefusals_data() {
  QTest::addColumn<QByteArray>("edit1");
  QTest::addColumn<QByteArray>("memo1");
  QTest::addColumn<QByteArray>("edit2");
  QTest::addColumn<QString>("message");

  const QString parameters = msg::kEnterTaskParameters;
  QTest::newRow("no number") << QByteArray() << QByteArray("x1<=1") << QByteArray("F=x1")
                             << parameters;
  QTest::newRow("no constraints") << QByteArray("1") << QByteArray() << QByteArray("F=x1")
                                  << parameters;
  QTest::newRow("no objective") << QByteArray("1") << QByteArray("x1<=1") << QByteArray()
                                << parameters;
  QTest::newRow("pasted path") << QByteArray("../1") << QByteArray("x1<=1") << QByteArray("F=x1")
                               << QString(msg::kUnsafeTaskName);
}

void StoreRoundTripTest::SaveRefusals() {
  QFETCH(QByteArray, edit1);
  QFETCH(QByteArray, memo1);
  QFETCH(QByteArray, edit2);
  QFETCH(QString, message);

  FillTask(Tablo(), edit1.constData(), memo1.constData(), "", (edit2 + " ").constData());
  if (edit2.isEmpty()) Tablo().Edit2->clear();
  Tablo().ZadSnimi->trigger();
  QCOMPARE(Messages(), std::vector<std::string>{message.toStdString()});
  QCOMPARE(QDir().entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot).size(), 0);
  QCOMPARE(QDir("..").exists("zad.txt"), false);
  // Nothing was trimmed either.
  if (!edit2.isEmpty()) QCOMPARE(Tablo().Edit2->text(), QString(edit2 + " "));
}

QTEST_MAIN(StoreRoundTripTest)
#include "store_round_trip_test.moc"
