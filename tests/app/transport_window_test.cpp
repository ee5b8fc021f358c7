// The window "Transportni problem": the worked example typed, solved by
// Vogel's method off the window's thread, its pages; a wrong cell named;
// the table file written and read back; a file that is no table refused.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/table_steps_view.h"
#include "app/transport_window.h"
#include "base/message_sink.h"
#include "transport/table_pages.h"

using namespace simpleks;

namespace {

// The same task that init() types, in the file's form: the kind, then "3 4" for the sizes, then
// each row of costs with its supply at the end ("19 30 50 10 7" is four costs and supply 7), then
// the demands. FileRoundTrip compares it byte for byte, so a number changed here must be changed
// in init() too.
constexpr const char* kClassic =
    "min\n3 4\n19 30 50 10 7\n70 30 40 60 9\n40 8 70 20 18\n5 8 7 14\n";

// Rows may differ in length: the demand row has four entries, so the corner cell under the
// supplies is left as it was. A cell must already hold an item, since QTableWidget::item gives
// null where there is none.
void Type(QTableWidget& table, const QList<QStringList>& rows) {
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) table.item(r, c)->setText(rows[r][c]);
}

}  // namespace

class TransportWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void WorkedExamplePages();
  void WrongCellIsNamed_data();
  void WrongCellIsNamed();
  void FileRoundTrip();
  void FileThatIsNoTableIsRefused();

 private:
  // Declared before window_, which is built on it, so that it is destroyed after the window.
  MessageRecord messages_;
  std::unique_ptr<TransportWindow> window_;
  // QtTest runs all the tests on one object, so files written here stay for later tests; each test
  // uses a file name of its own.
  QTemporaryDir folder_;
};

// QtTest calls this before each test and each data row, so no message or typed cell carries over
// from one to the next.
void TransportWindowTest::init() {
  messages_.messages.clear();
  window_ = std::make_unique<TransportWindow>(nullptr, messages_);
  Type(*window_->Tabela, {{"19", "30", "50", "10", "7"},
                          {"70", "30", "40", "60", "9"},
                          {"40", "8", "70", "20", "18"},
                          {"5", "8", "7", "14"}});
}

void TransportWindowTest::WorkedExamplePages() {
  window_->Metoda->setCurrentIndex(2);  // Vogelova metoda
  window_->Izracunaj->click();
  // The run goes on in another thread, so its messages and pages are read only after this wait.
  window_->WaitForRun();
  QVERIFY(messages_.messages.empty());
  const std::vector<TablePage>& pages = window_->Koraci->Pages();
  QStringList titles;
  for (const TablePage& page : pages) titles << QString::fromStdString(page.title);
  // The six pages of Vogel's method match the 3 + 4 - 1 = 6 cells that a basic solution of this
  // size fills.
  QCOMPARE(titles,
           QStringList({"Tabela zadatka", "Vogelova metoda", "Vogelova metoda", "Vogelova metoda",
                        "Vogelova metoda", "Vogelova metoda", "Vogelova metoda", "Pocetno rjesenje",
                        "Potencijali", "Petlja", "Potencijali", "Rezultat"}));
  QCOMPARE(pages[7].reason,
           std::string("Pocetno rjesenje (Vogelova metoda); ukupni trosak je 779."));
  // The loop page: its + and - cells set off in the grid.
  window_->Koraci->ShowPage(9);
  // ShowPage counts from 0 and the caption from 1: page 9 is step 10.
  QCOMPARE(window_->Koraci->Naslov->text(), QStringLiteral("Korak 10 od 12: Petlja"));
  const QTableWidget& grid = *window_->Koraci->Koraci;
  // The empty cell of cost 30 enters the solution. Round the loop a unit costs 30 - 60 + 20 - 8 =
  // -18, and 2 units can move, so 779 falls by 36 to the 743 of the last page.
  QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("30[ ]+"));
  QCOMPARE(grid.item(1, 1)->background().color(), MarkColour(TableMark::Plus));
  QCOMPARE(grid.item(2, 1)->background().color(), MarkColour(TableMark::Minus));
  window_->Koraci->ShowPage(11);
  QVERIFY(window_->Koraci->Rezultat->text().endsWith(QStringLiteral("Ukupni trosak: 743")));
}

void TransportWindowTest::WrongCellIsNamed_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("col");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  // Rows and columns count from 0 here and from 1 in the message: 0 and 1 are A1 and B2. Column 4
  // holds the supplies and row 3 the demands.
  QTest::newRow("comma") << 0 << 1 << "2,5"
                         << "Celija A1, B2: '2,5' nije broj (brojevi se pisu kao u zadatku, "
                            "decimale s tackom)!";
  QTest::newRow("empty supply") << 1 << 4 << ""
                                << "Celija ponuda A2: celija je prazna!";
  QTest::newRow("negative demand") << 3 << 2 << "-7"
                                   << "Celija potraznja B3: potraznja ne moze biti negativna!";
}

void TransportWindowTest::WrongCellIsNamed() {
  QFETCH(int, row);
  QFETCH(int, col);
  QFETCH(QString, text);
  QFETCH(QString, message);
  window_->Tabela->item(row, col)->setText(text);
  window_->Izracunaj->click();
  // There is no WaitForRun here: a wrong cell is refused within the click, before a run starts.
  QVERIFY(!window_->Running());
  QCOMPARE(messages_.Take(), std::vector<std::string>({message.toStdString()}));
  QCOMPARE(window_->Tabela->currentRow(), row);
  QCOMPARE(window_->Tabela->currentColumn(), col);
  QVERIFY(window_->Koraci->Pages().empty());
}

void TransportWindowTest::FileRoundTrip() {
  const QString path = folder_.filePath(QStringLiteral("tabela.txt"));
  QVERIFY(window_->SaveFile(path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray(kClassic));
  TransportWindow other(nullptr, messages_);
  // Moved off the first kind, so that index 0 below can only come from the "min" of the file.
  other.Vrsta->setCurrentIndex(1);
  QVERIFY(other.OpenFile(path));
  QCOMPARE(other.Vrsta->currentIndex(), 0);
  QCOMPARE(other.Redovi->value(), 3);
  QCOMPARE(other.Tabela->item(3, 3)->text(), QStringLiteral("14"));
  QCOMPARE(other.Tabela->item(2, 4)->text(), QStringLiteral("18"));
  QVERIFY(messages_.messages.empty());
}

void TransportWindowTest::FileThatIsNoTableIsRefused() {
  const QString path = folder_.filePath(QStringLiteral("zad1.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("edit1\r\n1\r\n");
  // Closing flushes the bytes to disk before the window opens the same path.
  file.close();
  QVERIFY(!window_->OpenFile(path));
  QCOMPARE(messages_.Take(),
           std::vector<std::string>({"Fajl nije tabela zadatka (red 1: ocekuje se red 'm n': broj "
                                     "redova i broj kolona, cijeli brojevi od 1 do 20)!"}));
  // A refused file leaves the table as init() typed it.
  QCOMPARE(window_->Tabela->item(0, 0)->text(), QStringLiteral("19"));
}

QTEST_MAIN(TransportWindowTest)
#include "transport_window_test.moc"
