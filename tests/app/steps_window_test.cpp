// The steps window and the picture, driven from the main window's menu as a
// student drives them: solve, open, page through, switch numbers, save.
#include <QAbstractProxyModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <csignal>
#include <ctime>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

#include "app/analysis_window.h"
#include "app/forms.h"
#include "app/lesson_pages.h"
#include "app/plane_window.h"
#include "app/start_file.h"
#include "app/steps_window.h"
#include "app/tableau_model.h"
#include "base/message_sink.h"

using namespace simpleks;

namespace {

QStringList GridTexts(const TableauModel& model) {
  QStringList texts;
  for (int r = 0; r < model.rowCount(); ++r)
    for (int c = 0; c < model.columnCount(); ++c) texts << model.Grid().Text(r, c);
  return texts;
}

// The text of one page of a PDF, by poppler's pdftotext (scripts/setup installs it).
QString PdfText(const QString& path, int page, int last_page = 0) {
  QProcess process;
  process.start("pdftotext", {"-f", QString::number(page), "-l",
                              QString::number(std::max(page, last_page)), "-layout", path, "-"});
  if (!process.waitForFinished(30000)) return QStringLiteral("pdftotext did not run");
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& path) {
  QProcess process;
  process.start("pdfinfo", {path});
  if (!process.waitForFinished(30000)) return 0;
  static const QRegularExpression kPages(QStringLiteral("Pages:\\s*(\\d+)"));
  return kPages.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).toInt();
}

QStringList PivotCells(const TableauModel& model) {
  QStringList texts;
  for (int r = 0; r < model.rowCount(); ++r)
    for (int c = 0; c < model.columnCount(); ++c)
      if (model.Grid().Mark(r, c) == CellMark::Pivot) texts << model.Grid().Text(r, c);
  return texts;
}

// Under AddressSanitizer every allocation costs many times over: the times
// below are only asked of an ordinary build, and waits are longer. The large
// task's PDF is written there in decimals alone (284 pages against the
// fractions' 685): the fractions are laid out by the same code, which the
// small task's PDF runs. A wait is a ceiling, not a pause: on a busy machine
// the large PDF was seen to take 24 s.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kTimed = false;
constexpr int kPdfWaitMs = 300000;
constexpr bool kLargePdfInFractions = false;
#else
constexpr bool kTimed = true;
constexpr int kPdfWaitMs = 60000;
constexpr bool kLargePdfInFractions = true;
#endif

// A folder whose disk has room for `room` bytes while this lives: a 64
// KiB tmpfs mounted on it, filled to leave about `room` when that is less
// (it counts in pages), when the test may mount one; or else a limit on the size of the files
// this process writes, which the system keeps the same way: the write that
// passes it fails. Ready() says whether it could.
class FullDisk {
 public:
  FullDisk(const QString& folder, bool tmpfs, qint64 room) : folder_(folder), tmpfs_(tmpfs) {
    if (tmpfs_) {
      constexpr qint64 kSize = 64 * 1024;
      constexpr qint64 kPage = 4096;
      mounted_ = geteuid() == 0 && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k",
                                                               "tmpfs", folder_}) == 0;
      QFile filler(folder_ + "/filler");
      ready_ = mounted_ &&
               (room >= kSize || (filler.open(QIODevice::WriteOnly) &&
                                  filler.write(QByteArray(kSize - room / kPage * kPage, 'x')) > 0 &&
                                  filler.flush()));
      return;
    }
    rlimit limit{};
    ready_ = getrlimit(RLIMIT_FSIZE, &before_) == 0;
    limit = before_;
    limit.rlim_cur = static_cast<rlim_t>(room);
    // Past the limit the write fails rather than the process being stopped.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ready_ = ready_ && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FullDisk() {
    if (mounted_) QProcess::execute("umount", {folder_});
    if (!tmpfs_) {
      setrlimit(RLIMIT_FSIZE, &before_);
      std::signal(SIGXFSZ, old_handler_);
    }
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool Ready() const { return ready_; }
  // The files in the folder but the filler.
  QStringList Files() const {
    QStringList files = QDir(folder_).entryList(QDir::Files | QDir::Hidden);
    files.removeAll("filler");
    return files;
  }

 private:
  QString folder_;
  bool tmpfs_;
  bool mounted_ = false;
  bool ready_ = false;
  rlimit before_{};
  void (*old_handler_)(int) = SIG_DFL;
};

}  // namespace

class StepsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void BeforeAnyRunTheWindowSaysSo();
  void WorkedExamplePagesAndVerdict();
  void FractionsAndDecimals();
  void MethodChoiceKeepsThePageAndNamesThePdf();
  void BothWindowsFollowEachRun();
  void AnalysisWindowFollowsEachRun();
  void AnalysisCellsBreakBetweenTerms();
  void PdfOfASmallTask();
  void PdfNumbersStayWhole_data();
  void PdfNumbersStayWhole();
  void LargeTask();
  void PdfOnItsOwnThread();
  void PdfOnAFullDisk_data();
  void PdfOnAFullDisk();
  void ClosingDuringAPdfAsks();
  void SaveDialogSpeaksBosnian();
  void NewTaskClearsTheSideWindows();
  void TheFirstPageSaysWhenTheRunsTookDifferentPaths();

 private:
  void Solve(const char* constraints, const char* objective, const char* description = "");
  bool SolveLargeTask();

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
  // The objective may break between its terms, at zero-width spaces, never
  // after a sign (word joiners).
  const QString header = steps_->Header->text().remove(QChar(0x200B)).remove(QChar(0x2060));
  QVERIFY(header.contains("Zadatak broj 3"));
  QVERIFY(header.contains("Proizvodnja dva proizvoda"));
  QVERIFY(header.contains("max F=3x1+2x2"));
  QCOMPARE(steps_->PageCount(), 3);
  QStringList titles;
  for (int i = 0; i < steps_->PassList->count(); ++i) titles << steps_->PassList->item(i)->text();
  QCOMPARE(titles, QStringList({"Korak 1", "Korak 2", "Rezultat"}));

  // The first page: X1 enters, X3 leaves, the pivot is the 1 in row 1.
  QCOMPARE(steps_->CurrentPage(), 0);
  QCOMPARE(PivotCells(steps_->Tableau()), QStringList({"1"}));
  QCOMPARE(steps_->Tableau().Grid().Mark(2, 3), CellMark::Pivot);
  QVERIFY(steps_->PageHtml().contains(
      "U bazu ulazi X1: najveci pozitivan redukovani trosak (3) kod trazenja maksimuma."));
  QVERIFY(steps_->PageHtml().contains("Iz baze izlazi X3 (red 1): najmanji kolicnik (4)."));
  QCOMPARE(steps_->Tableau().Grid().Text(2, 7), QString("4 / 1 = 4"));
  QVERIFY(!steps_->Previous->isEnabled());

  QTest::mouseClick(steps_->Next, Qt::LeftButton);
  QVERIFY(PivotCells(steps_->Tableau()).isEmpty());
  QVERIFY(steps_->PageHtml().contains("rjesenje je optimalno"));
  QTest::mouseClick(steps_->Next, Qt::LeftButton);
  QCOMPARE(steps_->CurrentPage(), 2);
  QVERIFY(!steps_->Next->isEnabled());
  QVERIFY(steps_->Grid->isHidden());
  // In fractions, with the main window's decimals beside them where they
  // read otherwise: each variable is listed once.
  QVERIFY2(steps_->PageHtml().contains("X1=4 (4.00000)<br>"), qPrintable(steps_->PageHtml()));
  QVERIFY(steps_->PageHtml().contains("X2=0<br>"));
  QVERIFY(steps_->PageHtml().contains("maxF(X)=12 (12.00000)"));
  QCOMPARE(steps_->PageHtml().count("X1="), 1);
  QVERIFY(!steps_->PageHtml().contains("Glavni prozor"));
  QVERIFY(steps_->PageHtml().contains(
      "Pronadjeno je optimalno rjesenje, maxF(X)=12: nijedna nebazna kolona nema "
      "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti."));
  QTest::mouseClick(steps_->Previous, Qt::LeftButton);
  QCOMPARE(steps_->CurrentPage(), 1);
}

// Hillier and Lieberman's task with an equation, by each method: the page
// shown stays at its pass, the verdict at the verdict, and the PDF names
// the method.
void StepsWindowTest::MethodChoiceKeepsThePageAndNamesThePdf() {
  Solve("x1<=4\r\n2x2<=12\r\n3x1+2x2=18", "F=3x1+5x2");
  QCOMPARE(steps_->MethodChoice->count(), 3);
  QCOMPARE(steps_->MethodChoice->currentText(), QString("M-metoda"));
  steps_->ShowPage(1);
  steps_->MethodChoice->setCurrentIndex(1);
  QCOMPARE(steps_->MethodChoice->currentText(), QString("Dvofazna metoda"));
  QCOMPARE(steps_->CurrentPage(), 1);
  QVERIFY2(steps_->PageHtml().contains("Prva faza, korak 2:"), qPrintable(steps_->PageHtml()));
  steps_->ShowPage(3);
  QVERIFY(steps_->PageHtml().contains("Druga faza, korak 1:"));
  QVERIFY(steps_->PageHtml().contains("Kraj prve faze"));
  QVERIFY(!GridTexts(steps_->Tableau()).contains("X5"));  // the artificial column is gone
  steps_->ShowPage(steps_->PageCount() - 1);
  QVERIFY(steps_->PageHtml().contains("Tumacenje rezultata (Dvofazna metoda):"));
  QVERIFY(steps_->PageHtml().contains("Glavni prozor (M-metoda) daje isti rezultat"));

  QTemporaryDir dir;
  const QString path = dir.filePath("zad3.pdf");
  QVERIFY(steps_->WritePdf(path));
  const QString first = PdfText(path, 1);
  QVERIFY2(first.contains("Zadatak broj 3 - Dvofazna metoda - koraci u razlomcima"),
           qPrintable(first));

  steps_->MethodChoice->setCurrentIndex(2);
  QCOMPARE(steps_->CurrentPage(), steps_->PageCount() - 1);
  QVERIFY(steps_->PageHtml().contains("Pocetna baza nije dualno dopustiva"));
  steps_->MethodChoice->setCurrentIndex(0);
  QVERIFY(steps_->PageHtml().contains("Rezultat"));
  QVERIFY(!steps_->PageHtml().contains("Dvofazna"));

  // The picture draws the path of the method shown: the dual simplex
  // method's from the origin, outside the region until its last point.
  tablo_->RadioButton2->setChecked(true);
  Solve("x1+x2>=3\r\nx1+3x2>=5", "F=2x1+3x2");
  steps_->MethodChoice->setCurrentIndex(2);
  const PlanePicture& picture = tablo_->GrafickaMetoda->Picture();
  QCOMPARE(picture.shape, PlaneShape::Bounded);
  QVERIFY(picture.path.size() >= 2);
  QVERIFY(picture.path.front().artificial_positive);
  QVERIFY(!picture.path.back().artificial_positive);
  QCOMPARE(picture.optimum_label, std::string("optimum (2, 1), F = 7"));
}

void StepsWindowTest::FractionsAndDecimals() {
  Solve("3x1+x2<=7\r\nx1+3x2<=5", "F=x1+x2");
  QVERIFY(steps_->Fractions->isChecked());
  steps_->ShowPage(1);
  QVERIFY(GridTexts(steps_->Tableau()).contains("7/3"));
  QVERIFY(GridTexts(steps_->Tableau()).contains("(7/3) / (1/3) = 7"));
  QVERIFY(!GridTexts(steps_->Tableau()).contains("2.33333"));

  // The other numbers keep the page shown: the same pass, and the verdict.
  steps_->Decimals->click();
  QCOMPARE(steps_->Mode(), NumberMode::Decimals);
  QCOMPARE(steps_->CurrentPage(), 1);
  QVERIFY(GridTexts(steps_->Tableau()).contains("2.33333"));
  QVERIFY(!GridTexts(steps_->Tableau()).contains("7/3"));
  steps_->ShowPage(steps_->PageCount() - 1);
  steps_->Fractions->click();
  QCOMPARE(steps_->CurrentPage(), steps_->PageCount() - 1);
  QVERIFY(steps_->PageHtml().contains("Rezultat"));
  QCOMPARE(steps_->Fractions->text(), QString("&Razlomci"));
  QCOMPARE(steps_->Decimals->text(), QString("&Decimalni brojevi"));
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
  QVERIFY(
      html.contains("min G=4y1+6y2<br>uz ogranicenja:<br>y1+y2&gt;=3   (uz x1)<br>"
                    "y1+3y2&gt;=2   (uz x2)<br>y1&gt;=0, y2&gt;=0<br>"));
  const QStringList titles = {"Dualno rjesenje (cijene u sjeni) i komplementarna labavost",
                              "Redukovani troskovi promjenljivih odlucivanja",
                              "Opsezi optimalnosti koeficijenata funkcije cilja",
                              "Opsezi dopustivosti desnih strana"};
  for (const QString& title : titles)
    QVERIFY2(html.contains("<h4>" + title + "</h4>"), qPrintable(title));
  auto row = [](const QStringList& cells) {
    QString text = "<tr>";
    for (const QString& cell : cells)
      text += "<td align=\"right\">" + cell.toHtmlEscaped() + "</td>";
    return text + "</tr>";
  };
  QVERIFY(html.contains(row({"x1+x2<=4", "y1", "3 (3.00000)", "0 (0.00000)", "0 (0.00000)"})));
  QVERIFY(html.contains(row({"X1", "da", "0 (0.00000)", "4 (4.00000)", "0 (0.00000)"})));
  QVERIFY(html.contains(row({"c1", "3 (3.00000)", "2 (2.00000)", "+beskonacno", "ulazi X2", "-"})));
  QVERIFY(html.contains(
      row({"b1", "4 (4.00000)", "0 (0.00000)", "6 (6.00000)", "0 (0.00000)", "18 (18.00000)"})));
  QVERIFY(html.contains("Jaka dualnost: G(y)=12 (12.00000) jednako je optimumu F=12 (12.00000)."));

  Solve("-x1+x2<=2\r\nx1-2x2<=4", "F=x1+2x2");
  QVERIFY(analysis->Html().contains(
      "Analiza osjetljivosti se ne daje: funkcija cilja je neogranicena"));
  // The dual all the same, and why it has no optimum; no table of an optimum.
  QVERIFY(analysis->Html().contains("<h4>Dualni problem</h4><p>min G=2y1+4y2<br>"));
  QVERIFY(analysis->Html().contains("pa dualni problem nema dopustivo rjesenje"));
  QVERIFY(!analysis->Html().contains("Dualno rjesenje"));
}

// In a narrow window a long constraint goes on over lines between its
// terms, and no cell of the analysis is cut inside a number or a term.
void StepsWindowTest::AnalysisCellsBreakBetweenTerms() {
  Solve(
      "0.3x1+0.1x2+0.25x3+0.45x4+0.15x5+0.35x6<=12.75\r\n"
      "0.5x1+0.5x2+0.2x3+0.1x4+0.6x5+0.3x6<=16\r\nx1+x2+x3+x4+x5+x6>=4",
      "F=0.4x1+0.5x2+0.3x3+0.2x4+0.6x5+0.1x6");
  AnalysisWindow* analysis = tablo_->AnalizaOsjetljivosti;
  tablo_->Analiza->trigger();
  analysis->resize(506, 600);
  QApplication::processEvents();
  QTextDocument* document = analysis->Analysis->document();
  const QString breaks = QStringLiteral(" \u200B");
  int wrapped = 0;
  for (const QTextBlock& block : TableCellBlocks(*document)) {
    const QTextLayout* layout = block.layout();
    for (int l = 0; l + 1 < layout->lineCount(); ++l) {
      const QTextLine line = layout->lineAt(l);
      const QString text = block.text();
      const qsizetype end = line.textStart() + line.textLength();
      QVERIFY2(breaks.contains(text[end - 1]), qPrintable(text.left(end) + " | " + text.mid(end)));
      wrapped += text.contains("<=");
    }
  }
  QVERIFY(wrapped > 0);
}

void StepsWindowTest::PdfOfASmallTask() {
  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2", "opis");
  QTemporaryDir dir;
  const QString path = dir.filePath("zad3.pdf");
  QVERIFY(steps_->WritePdf(path));
  // Small tableaux share the first page; the verdict, the analysis and the
  // picture follow on pages of their own.
  const QString first = PdfText(path, 1);
  QVERIFY2(first.contains("Zadatak broj 3 - koraci u razlomcima"), qPrintable(first));
  QVERIFY(first.contains("Korak 1:") && first.contains("Korak 2:"));
  QVERIFY(first.contains("4 / 1 = 4"));
  const int pages = PdfPageCount(path);
  QVERIFY(pages >= 4);
  QVERIFY(PdfText(path, 2).contains("Rezultat"));
  QVERIFY(PdfText(path, pages).contains("Graficka metoda"));

  steps_->Decimals->click();
  QVERIFY(steps_->WritePdf(path));
  QVERIFY(PdfText(path, 1).contains("Zadatak broj 3 - koraci u decimalnim brojevima"));

  QVERIFY(!steps_->WritePdf(dir.filePath("no-such-folder/zad3.pdf")));
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"zad3.pdf"}));
}

// The tasks of the PDF's layout: a small one whose M terms and fractions
// are the longest texts of their columns, and one of 25 variables split
// into blocks of columns.
void StepsWindowTest::PdfNumbersStayWhole_data() {
  QTest::addColumn<QString>("constraints");
  QTest::addColumn<QString>("objective");
  QTest::newRow("2 x 3") << "2x1+3x2+x3>=6\r\n4x1+x2+5x3=10"
                         << "F=3x1+2x2+4x3";
  QString rows;
  QString objective = "F=";
  const char* relations[] = {"<=", ">=", "=", "<="};
  for (int r = 0; r < 4; ++r) {
    int sum = 0;
    for (int j = 1; j <= 25; ++j) {
      const int a = (r * 7 + j * 5) % 9 + 1;
      sum += a;
      rows += QString("%1%2x%3").arg(j > 1 ? "+" : "").arg(a).arg(j);
    }
    rows += QString("%1%2\r\n").arg(relations[r]).arg(sum + r);
  }
  for (int j = 1; j <= 25; ++j)
    objective += QString("%1%2x%3").arg(j > 1 ? "+" : "").arg(j % 7 + 1).arg(j);
  QTest::newRow("25 variables") << rows << objective;
}

// The terms of the words of `text`, as a line may break between them:
// "3/5-(6/5)M" is "3/5" and "-(6/5)M".
QStringList Terms(const QString& text) {
  QStringList terms;
  static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
  for (const QString& word : text.split(kSpaces, Qt::SkipEmptyParts)) terms << TermsOf(word);
  return terms;
}

// Every number of every tableau stands whole in the PDF, in both numbers:
// each term of a cell is a term of pdftotext's text as many times as the
// cells and the reasons hold it, never cut into pieces over two lines.
void StepsWindowTest::PdfNumbersStayWhole() {
  QFETCH(QString, constraints);
  QFETCH(QString, objective);
  Solve(constraints.toLatin1().constData(), objective.toLatin1().constData());
  QTemporaryDir dir;
  const QString path = dir.filePath("zad3.pdf");
  for (QRadioButton* mode : {steps_->Fractions, steps_->Decimals}) {
    mode->click();
    QMap<QString, int> wanted;
    const int passes = steps_->PageCount() - 1;
    for (int i = 0; i < passes; ++i) {
      steps_->ShowPage(i);
      const TableauGrid& grid = steps_->Tableau().Grid();
      for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
          if (grid.KindOf(r, c) == TableauGrid::Kind::Number)
            for (const QString& term : Terms(grid.Text(r, c))) ++wanted[term];
    }
    QMap<QString, int> found;
    for (int i = 0; i < passes; ++i) {
      steps_->ShowPage(i);
      QTextDocument page;
      page.setHtml(steps_->PageHtml());
      for (const QString& term : Terms(page.toPlainText()))
        if (wanted.contains(term)) ++wanted[term];
    }
    QVERIFY(steps_->WritePdf(path));
    const QString text = PdfText(path, 1, PdfPageCount(path));
    // The passes, up to the verdict.
    for (const QString& term : Terms(text.left(text.indexOf("\nRezultat"))))
      if (wanted.contains(term)) ++found[term];
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
      QVERIFY2(
          found[it.key()] >= it.value(),
          qPrintable(
              QString("%1: %2 of %3 whole").arg(it.key()).arg(found[it.key()]).arg(it.value())));
  }
}

// The task of 30 variables and 30 rows (12 <=, 10 >=, 8 =), with random
// coefficients 1 to 9 and the right-hand sides of the point x = 1.
bool StepsWindowTest::SolveLargeTask() {
  OpenStartFile(*tablo_, SIMPLEKS_APP_TEST_DATA "/zad30.txt", messages_);
  tablo_->Izracunaj->trigger();
  const bool solved = tablo_->WaitForSolve(60000);
  messages_.messages.clear();
  return solved;
}

// The large task: the window opens and turns pages at once, and the
// PDF holds every pass, split by columns, in a few seconds.
void StepsWindowTest::LargeTask() {
  QVERIFY(SolveLargeTask());

  QElapsedTimer timer;
  timer.start();
  tablo_->Koraci->trigger();
  QApplication::processEvents();
  const qint64 open_ms = timer.elapsed();
  qint64 slowest_turn_ms = 0;
  for (int i = 1; i < steps_->PageCount(); ++i) {
    timer.restart();
    QTest::mouseClick(steps_->Next, Qt::LeftButton);
    QApplication::processEvents();
    slowest_turn_ms = std::max(slowest_turn_ms, timer.elapsed());
  }
  qInfo("30 x 30: %d pages, window opened in %lld ms, slowest page turn %lld ms",
        steps_->PageCount(), open_ms, slowest_turn_ms);
  // Well above what it takes, so a slow machine passes; a grid laid out
  // cell by cell as rich text took a second.
  if (kTimed) {
    QVERIFY(open_ms < 500);
    QVERIFY(slowest_turn_ms < 500);
  }
  // The window's width does not follow the task, and the long objective
  // goes on over lines within it rather than past its edge.
  QVERIFY(steps_->minimumSizeHint().width() < 800);
  QVERIFY(steps_->Header->minimumSizeHint().width() < steps_->Header->width());

  QTemporaryDir dir;
  const QString path = dir.filePath("zad30.pdf");
  const int passes = steps_->PageCount() - 1;
  for (QRadioButton* mode : {steps_->Fractions, steps_->Decimals}) {
    if (mode == steps_->Fractions && !kLargePdfInFractions) continue;
    mode->click();
    timer.restart();
    const std::clock_t cpu = std::clock();
    QVERIFY(steps_->WritePdf(path));
    const qint64 pdf_ms = timer.elapsed();
    const long cpu_ms = static_cast<long>((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
    const int pages = PdfPageCount(path);
    qInfo("30 x 30 PDF (%s): %d pages, %lld KiB in %lld ms (%ld ms of processor time)",
          qPrintable(mode->text()), pages, QFileInfo(path).size() / 1024, pdf_ms, cpu_ms);
    QVERIFY(pages > passes / 2);
    const QString first = PdfText(path, 1);
    QVERIFY(first.contains("Zadatak broj 30 - koraci u"));
    QVERIFY(first.contains("x30"));
    // Too wide for the page: the columns go on in blocks that repeat the row labels.
    const QString second = PdfText(path, 2, 5);
    QVERIFY2(second.contains("Korak 1:"), qPrintable(second));
    QVERIFY(second.contains("Nastavak tabele: kolone"));
    QVERIFY(second.count("Baza") >= 2);
    QVERIFY(second.contains("X30"));
    // The last pass, then the verdict.
    const QString last_pass = "Korak " + QString::number(passes) + ":";
    const QString whole = PdfText(path, 1, pages);
    QVERIFY(whole.contains(last_pass));
    QVERIFY(whole.indexOf("\nRezultat") > whole.indexOf(last_pass));
  }
}

// The PDF is written beside the window, which stays alive; a stopped
// write leaves no file, a failed one says so.
void StepsWindowTest::PdfOnItsOwnThread() {
  QVERIFY(SolveLargeTask());
  steps_->Decimals->click();  // the shorter of the two PDFs is long enough to stop
  QTemporaryDir dir;

  steps_->StartPdf(dir.filePath("zad30.pdf"));
  QVERIFY(steps_->PdfRunning());
  QVERIFY(!steps_->SavePdf->isEnabled());
  auto* progress = steps_->findChild<QProgressDialog*>();
  QVERIFY(progress);
  QPushButton* stop = progress->findChild<QPushButton*>();
  QCOMPARE(stop->text(), QString("&Prekini"));
  stop->click();
  QTRY_VERIFY_WITH_TIMEOUT(!steps_->PdfRunning(), kPdfWaitMs);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  QVERIFY(messages_.messages.empty());
  QVERIFY(steps_->SavePdf->isEnabled());

  steps_->StartPdf(dir.filePath("zad30.pdf"));
  QTRY_VERIFY_WITH_TIMEOUT(!steps_->PdfRunning(), kPdfWaitMs);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"zad30.pdf"}));
  QVERIFY(messages_.messages.empty());

  steps_->StartPdf(dir.filePath("no-such-folder/zad30.pdf"));
  QTRY_VERIFY_WITH_TIMEOUT(!steps_->PdfRunning(), kPdfWaitMs);
  QCOMPARE(messages_.Take(), std::vector<std::string>({kPdfNotWritten}));
}

void StepsWindowTest::PdfOnAFullDisk_data() {
  QTest::addColumn<bool>("tmpfs");
  QTest::addColumn<bool>("half");
  // The last writes wait in the file's buffer and fail only when it is
  // flushed: the disk short by a byte finds that, short by half the middle.
  QTest::newRow("64 KiB tmpfs") << true << false;
  QTest::newRow("file size limit, short by a byte") << false << false;
  QTest::newRow("file size limit, half the file") << false << true;
}

// The disk fills during the write: the message, and nothing left in the
// folder, not even the part written.
void StepsWindowTest::PdfOnAFullDisk() {
  QFETCH(bool, tmpfs);
  QFETCH(bool, half);
  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2", "opis");
  QTemporaryDir dir;
  QVERIFY(steps_->WritePdf(dir.filePath("whole.pdf")));
  const qint64 size = QFileInfo(dir.filePath("whole.pdf")).size();
  const QString folder = dir.filePath("full");
  QVERIFY(QDir().mkdir(folder));
  {
    FullDisk full(folder, tmpfs, half ? size / 2 : size - 1);
    if (!full.Ready()) QSKIP("no disk to fill here: a tmpfs is mounted only as root");
    steps_->StartPdf(folder + "/zad3.pdf");
    QTRY_VERIFY_WITH_TIMEOUT(!steps_->PdfRunning(), kPdfWaitMs);
    QCOMPARE(full.Files(), QStringList());
  }
  QCOMPARE(messages_.Take(), std::vector<std::string>({kPdfNotWritten}));
}

// Closing the main window while a PDF is written asks first: Ne lets the
// write finish, Da stops it, leaves no file, and closes.
void StepsWindowTest::ClosingDuringAPdfAsks() {
  QVERIFY(SolveLargeTask());
  steps_->Decimals->click();
  QTemporaryDir dir;
  const QString path = dir.filePath("zad30.pdf");
  for (const bool stop : {false, true}) {
    steps_->StartPdf(path);
    // The progress does not block the main window, so its close gets there.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QString question;
    QString default_button;
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      question = box->text();
      default_button = box->defaultButton() ? box->defaultButton()->text() : QString();
      for (QAbstractButton* button : box->buttons())
        if (button->text() == (stop ? "&Da" : "&Ne")) button->click();
    });
    QCOMPARE(tablo_->close(), stop);
    QCOMPARE(question, QString("PDF se jos zapisuje. Prekinuti zapisivanje i zatvoriti program?"));
    QCOMPARE(default_button, QString("&Ne"));
    QCOMPARE(tablo_->isVisible(), !stop);
    if (!stop) {
      QVERIFY(steps_->PdfRunning());
      QTRY_VERIFY_WITH_TIMEOUT(!steps_->PdfRunning(), kPdfWaitMs);
      QVERIFY(QFile::remove(path));
    }
  }
  QVERIFY(!steps_->PdfRunning());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  QVERIFY(messages_.messages.empty());
}

// "Sacuvaj kao PDF..." asks in Bosnian, and asks before replacing a file.
void StepsWindowTest::SaveDialogSpeaksBosnian() {
  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  QCOMPARE(steps_->SavePdf->text(), QString("Sacuvaj kao PD&F..."));
  QTemporaryDir dir;
  const QString path = dir.filePath("zad3.pdf");
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  for (const bool replace : {false, true}) {
    QString question;
    OnNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
      QCOMPARE(dialog->labelText(QFileDialog::FileName), QString("Ime fajla:"));
      QCOMPARE(dialog->labelText(QFileDialog::LookIn), QString("Trazi u:"));
      QCOMPARE(dialog->labelText(QFileDialog::FileType), QString("Vrsta fajla:"));
      QCOMPARE(dialog->labelText(QFileDialog::Accept), QString("&Sacuvaj"));
      QCOMPARE(dialog->labelText(QFileDialog::Reject), QString("&Odustani"));
      QStringList heads;
      for (int c = 0; c < 4; ++c)
        heads << dialog->proxyModel()->headerData(c, Qt::Horizontal).toString();
      QCOMPARE(heads, QStringList({"Ime", "Velicina", "Vrsta", "Izmijenjeno"}));
      // The side list holds folders, which it names by their names, not "Computer".
      for (const QUrl& place : dialog->sidebarUrls()) QVERIFY(!place.toLocalFile().isEmpty());
      QCOMPARE(dialog->findChild<QWidget*>("backButton")->toolTip(), QString("Nazad"));
      OnNextModal([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        question = message->text();
        for (QAbstractButton* button : message->buttons())
          if (button->text() == (replace ? "&Da" : "&Ne")) button->click();
      });
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(steps_->SavePdf, Qt::LeftButton);
    QCOMPARE(question, QString("Fajl zad3.pdf vec postoji. Zamijeniti ga?"));
    QTRY_VERIFY(!steps_->PdfRunning());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().startsWith("%PDF"), replace);
  }
}

// After Zadatak > Novi nothing speaks of the task that was there.
void StepsWindowTest::NewTaskClearsTheSideWindows() {
  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  QCOMPARE(steps_->PageCount(), 3);
  tablo_->ZadNovi->trigger();
  QCOMPARE(steps_->PageCount(), 0);
  QVERIFY(steps_->PageHtml().contains("Jos nijedan zadatak nije rijesen"));
  QVERIFY(!steps_->SavePdf->isEnabled());
  QCOMPARE(tablo_->GrafickaMetoda->Picture().sentence, std::string(kNothingToDraw));
  QVERIFY(tablo_->AnalizaOsjetljivosti->Html().contains("Jos nijedan zadatak nije rijesen"));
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
  // The PDF says it where the window does: under the first pass's heading,
  // below the task's header.
  QTemporaryDir dir;
  const QString path = dir.filePath("zad3.pdf");
  QVERIFY(steps_->WritePdf(path));
  const QString text = PdfText(path, 1, PdfPageCount(path)).simplified();
  QCOMPARE(text.count(note.simplified()), 1);
  QVERIFY(text.indexOf("Funkcija cilja: max F=3x1+2x2-3x3") < text.indexOf("Korak 1:"));
  QVERIFY(text.indexOf("Korak 1:") < text.indexOf(note.simplified()));
  QVERIFY(text.indexOf(note.simplified()) < text.indexOf("Korak 2:"));

  Solve("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  QCOMPARE(steps_->CurrentPage(), 0);
  QVERIFY(!steps_->PageHtml().contains(note));
}

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
