// The steps window and the picture, driven from the main window's menu as a
// student drives them: solve, open, page through, switch numbers, save.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/forms.h"
#include "app/analysis_window.h"
#include "app/plane_window.h"
#include "app/steps_window.h"
#include "base/message_sink.h"

using namespace simpleks;

class StepsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void BeforeAnyRunTheWindowSaysSo();
  void WorkedExamplePagesAndVerdict();
  void FractionsAndDecimals();
  void BothWindowsFollowEachRun();
  void AnalysisWindowFollowsEachRun();
  void PdfHasEveryPage_data();
  void PdfHasEveryPage();
  void TheFirstPageSaysWhenTheRunsTookDifferentPaths();

 private:
  void Solve(const char* constraints, const char* objective, const char* description = "");

  MessageRecord messages_;
  std::unique_ptr<Forms> forms_;
  TTablo* tablo_ = nullptr;
  StepsWindow* steps_ = nullptr;
};

void StepsWindowTest::init() {
  messages_.messages.clear();
  forms_ = std::make_unique<Forms>(messages_);
  tablo_ = &forms_->Tablo;
  steps_ = tablo_->KoraciRjesavanja;
  tablo_->show();
}

void StepsWindowTest::cleanup() { forms_.reset(); }

void StepsWindowTest::Solve(const char* constraints, const char* objective,
                            const char* description) {
  FillTask(*tablo_, "3", constraints, description, objective);
  tablo_->Izracunaj->trigger();
}

void StepsWindowTest::BeforeAnyRunTheWindowSaysSo() {
  tablo_->Koraci->trigger();
  QVERIFY(steps_->isVisible());
  QVERIFY(!steps_->isModal());
  QCOMPARE(steps_->windowTitle(), QString("Koraci rjesavanja"));
  QCOMPARE(steps_->PageCount(), 0);
  QVERIFY(steps_->PageHtml().contains("Jos nijedan zadatak nije rijesen"));
  QVERIFY(!steps_->SavePdf->isEnabled());
  tablo_->Graficki->trigger();
  QCOMPARE(tablo_->GrafickaMetoda->windowTitle(), QString("Graficka metoda"));
  QCOMPARE(tablo_->GrafickaMetoda->Picture().sentence, std::string(kNothingToDraw));
}

void StepsWindowTest::WorkedExamplePagesAndVerdict() {
  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2", "Proizvodnja dva proizvoda");
  tablo_->Koraci->trigger();
  QVERIFY(messages_.messages.empty());
  QVERIFY(steps_->Header->text().contains("Zadatak broj 3"));
  QVERIFY(steps_->Header->text().contains("Proizvodnja dva proizvoda"));
  QVERIFY(steps_->Header->text().contains("max F=3x1+2x2"));
  QCOMPARE(steps_->PageCount(), 3);
  QStringList titles;
  for (int i = 0; i < steps_->PassList->count(); ++i) titles << steps_->PassList->item(i)->text();
  QCOMPARE(titles, QStringList({"Korak 1", "Korak 2", "Rezultat"}));

  // The first page: X1 enters, X3 leaves, the pivot is the 1 in row 1.
  QCOMPARE(steps_->CurrentPage(), 0);
  const QString pivot = QStringLiteral("bgcolor=\"%1\"").arg(MarkColour(CellMark::Pivot));
  QCOMPARE(steps_->PageHtml().count(pivot), 1);
  QVERIFY(steps_->PageHtml().contains("<td align=\"right\" " + pivot + ">1</td>"));
  QVERIFY(steps_->PageHtml().contains(
      "U bazu ulazi X1: najveci pozitivan redukovani trosak (3) kod trazenja maksimuma."));
  QVERIFY(steps_->PageHtml().contains(
      "Iz baze izlazi X3 (red 1): najmanji kolicnik, a medju jednakima prvi red."));
  QVERIFY(steps_->PageHtml().contains("4 / 1 = 4"));
  QVERIFY(!steps_->Previous->isEnabled());

  QTest::mouseClick(steps_->Next, Qt::LeftButton);
  QVERIFY(!steps_->PageHtml().contains(pivot));
  QVERIFY(steps_->PageHtml().contains("rjesenje je optimalno"));
  QTest::mouseClick(steps_->Next, Qt::LeftButton);
  QCOMPARE(steps_->CurrentPage(), 2);
  QVERIFY(!steps_->Next->isEnabled());
  QVERIFY(steps_->PageHtml().contains("maxF(X)=  12.00000"));
  QVERIFY(steps_->PageHtml().contains(
      "Pronadjeno je optimalno rjesenje, maxF(X)=12.00000: nijedna nebazna kolona nema "
      "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti."));
  QTest::mouseClick(steps_->Previous, Qt::LeftButton);
  QCOMPARE(steps_->CurrentPage(), 1);
}

void StepsWindowTest::FractionsAndDecimals() {
  Solve("3x1+x2<=7\r\nx1+3x2<=5", "F=x1+x2");
  QVERIFY(steps_->Fractions->isChecked());
  steps_->ShowPage(1);
  QVERIFY(steps_->PageHtml().contains(">7/3<"));
  QVERIFY(steps_->PageHtml().contains("(7/3) / (1/3) = 7"));
  QVERIFY(!steps_->PageHtml().contains("2.33333"));

  steps_->Decimals->click();
  QCOMPARE(steps_->Mode(), NumberMode::Decimals);
  QCOMPARE(steps_->CurrentPage(), 0);
  steps_->ShowPage(1);
  QVERIFY(steps_->PageHtml().contains(">2.33333<"));
  QVERIFY(!steps_->PageHtml().contains("7/3"));
}

void StepsWindowTest::BothWindowsFollowEachRun() {
  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  tablo_->Koraci->trigger();
  tablo_->Graficki->trigger();
  QVERIFY(tablo_->GrafickaMetoda->isVisible());
  QCOMPARE(tablo_->GrafickaMetoda->Picture().shape, PlaneShape::Bounded);
  steps_->ShowPage(2);

  // A second run shows its own first page, and the picture follows.
  Solve("x1+x2<=4\r\nx1-x2<=1", "F=x1+3x2", "druga");
  QCOMPARE(steps_->CurrentPage(), 0);
  QVERIFY(steps_->Header->text().contains("druga"));
  QVERIFY(steps_->PageHtml().contains("U bazu ulazi X2"));
  QCOMPARE(tablo_->GrafickaMetoda->Picture().path.size(), std::size_t(2));

  // Three variables: no picture, a sentence.
  Solve("x1+x2+x3<=4", "F=x1+x2+x3");
  QCOMPARE(tablo_->GrafickaMetoda->Picture().shape, PlaneShape::NotTwoVariables);
  QCOMPARE(tablo_->GrafickaMetoda->Picture().sentence, std::string(kNeedsTwoVariables));
  // A run stopped by bad input leaves a verdict page that says why.
  Solve("x1 <=4", "F=x1");
  QCOMPARE(steps_->PageCount(), 1);
  QVERIFY(steps_->PageHtml().contains("Zadatak nije rijesen"));
}

void StepsWindowTest::AnalysisWindowFollowsEachRun() {
  AnalysisWindow* analysis = tablo_->AnalizaOsjetljivosti;
  tablo_->Analiza->trigger();
  QVERIFY(analysis->isVisible());
  QVERIFY(!analysis->isModal());
  QCOMPARE(analysis->windowTitle(), QString("Dualni problem i analiza osjetljivosti"));
  QVERIFY(analysis->Html().contains("Jos nijedan zadatak nije rijesen"));

  // The worked example: x1 = 4 fills the first row, whose price is 3.
  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  const QString html = analysis->Html();
  QVERIFY(html.contains("min G=4y1+6y2<br>uz ogranicenja:<br>y1+y2&gt;=3<br>y1+3y2&gt;=2<br>"
                        "y1&gt;=0, y2&gt;=0<br>"));
  const QStringList titles = {"Dualno rjesenje (cijene u sjeni) i komplementarna labavost",
                              "Redukovani troskovi promjenljivih odlucivanja",
                              "Opsezi optimalnosti koeficijenata funkcije cilja",
                              "Opsezi dopustivosti desnih strana"};
  for (const QString& title : titles) QVERIFY2(html.contains("<h4>" + title + "</h4>"), qPrintable(title));
  auto row = [](const QStringList& cells) {
    QString text = "<tr>";
    for (const QString& cell : cells) text += "<td align=\"right\">" + cell.toHtmlEscaped() + "</td>";
    return text + "</tr>";
  };
  QVERIFY(html.contains(row({"x1+x2<=4", "y1", "3 (3.00000)", "0 (0.00000)", "0 (0.00000)"})));
  QVERIFY(html.contains(row({"X1", "da", "0 (0.00000)"})));
  QVERIFY(html.contains(row({"c1", "3 (3.00000)", "2 (2.00000)", "+beskonacno", "ulazi X2", "-"})));
  QVERIFY(html.contains(row({"b1", "4 (4.00000)", "0 (0.00000)", "6 (6.00000)", "0 (0.00000)",
                             "18 (18.00000)"})));
  QVERIFY(html.contains("Jaka dualnost: G(y)=12 (12.00000) jednako je optimumu F=12 (12.00000)."));

  Solve("-x1+x2<=2\r\nx1-2x2<=4", "F=x1+2x2");
  QVERIFY(analysis->Html().contains(
      "Analiza osjetljivosti se ne daje: funkcija cilja je neogranicena"));
  QVERIFY(!analysis->Html().contains("<h4>"));
}

void StepsWindowTest::PdfHasEveryPage_data() {
  QTest::addColumn<QString>("constraints");
  QTest::addColumn<QString>("objective");
  QTest::addColumn<int>("pages");
  // The analysis of the optimum takes two pages after the verdict.
  QTest::newRow("two variables: passes, verdict, analysis, picture")
      << "x1+x2<=4\r\nx1+3x2<=6" << "F=3x1+2x2" << 2 + 1 + 2 + 1;
  QTest::newRow("three variables: no picture") << "x1+x2+x3<=4" << "F=x1+x2+x3" << 2 + 1 + 2;
}

void StepsWindowTest::PdfHasEveryPage() {
  QFETCH(QString, constraints);
  QFETCH(QString, objective);
  QFETCH(int, pages);
  Solve(constraints.toLatin1().constData(), objective.toLatin1().constData(), "opis");
  QTemporaryDir dir;
  const QString path = dir.filePath("zad3.pdf");
  QVERIFY(steps_->WritePdf(path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(bytes.startsWith("%PDF"));
  static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page[^s]"));
  QCOMPARE(QString::fromLatin1(bytes).count(kPage), pages);

  QVERIFY(!steps_->WritePdf(dir.filePath("no-such-folder/zad3.pdf")));
}

// 32-bit rounding takes another path here than the exact run (and reports
// 0 where the exact maximum is 16.8): the first page says which numbers
// show which run, and only the first; a task both runs solve alike has no
// such note.
void StepsWindowTest::TheFirstPageSaysWhenTheRunsTookDifferentPaths() {
  const QString note = QString::fromLatin1(kPathsDifferNote);
  Solve("-3x1+2x2+3x3=0\r\n3x3=0\r\nx1+x2<=7", "F=3x1+2x2-3x3");
  tablo_->Koraci->trigger();
  QVERIFY(steps_->PageCount() > 1);
  QCOMPARE(steps_->CurrentPage(), 0);
  QCOMPARE(steps_->PageHtml().count(note), 1);
  QTest::mouseClick(steps_->Next, Qt::LeftButton);
  QVERIFY(!steps_->PageHtml().contains(note));

  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  QCOMPARE(steps_->CurrentPage(), 0);
  QVERIFY(!steps_->PageHtml().contains(note));
}

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
