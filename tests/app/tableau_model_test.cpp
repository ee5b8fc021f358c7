// The tableau grid over a page filled by hand: its cells, marks, the z row
// with F, and labels with subscripts.
#include <QColor>
#include <QFont>
#include <QTest>

#include "app/lesson_pages.h"
#include "app/tableau_model.h"

using namespace simpleks;

namespace {

// A pass of max F=x1+x2 on 3x1+x2<=7, x1+3x2<=5 after X1 entered: thirds.
StepPage ThirdsPage(bool with_z_row) {
  StepPage page;
  page.pass = 2;
  page.heading = "Korak 2:";
  page.title = "Simpleks tabela:";
  page.columns = {"X1", "X2", "X3", "X4"};
  page.costs = {"1", "1", "0", "0"};
  page.rows = {{"X1", "1", "7/3", {"1", "1/3", "1/3", "0"}},
               {"X4", "0", "8/3", {"0", "8/3", "-1/3", "1"}}};
  if (with_z_row) {
    page.z_row = {"1", "1/3", "1/3", "0"};
    page.objective_value = "7/3";
  }
  page.reduced_costs = {"", "2/3", "-1/3", ""};
  page.ratios = {"(7/3) / (1/3) = 7", "(8/3) / (8/3) = 1"};
  page.entering_column = 1;
  page.leaving_row = 1;
  return page;
}

QString Background(const TableauModel& model, int row, int column) {
  const QVariant colour = model.data(model.index(row, column), Qt::BackgroundRole);
  return colour.isValid() ? colour.value<QColor>().name() : QString();
}

}  // namespace

class TableauModelTest : public QObject {
  Q_OBJECT

 private slots:
  void CellsMarksAndZRow();
  void WithoutZRowOrTableau();
  void SubscriptsAreSetNotTyped();
};

void TableauModelTest::CellsMarksAndZRow() {
  TableauModel model;
  model.SetPage(ThirdsPage(true));
  // c_j, header, two rows, z_j, c_j - z_j; Baza, c_B, B, four columns, ratio.
  QCOMPARE(model.rowCount(), 6);
  QCOMPARE(model.columnCount(), 8);
  auto text = [&](int row, int column) { return model.data(model.index(row, column)).toString(); };
  const QStringList header = {"Baza", "c_B", "B", "X1", "X2", "X3", "X4", "B / X2"};
  for (int c = 0; c < header.size(); ++c) QCOMPARE(text(1, c), header[c]);
  QCOMPARE(text(0, 0), QString("c_j"));
  QCOMPARE(text(0, 4), QString("1"));
  QCOMPARE(text(2, 2), QString("7/3"));
  QCOMPARE(text(3, 4), QString("8/3"));
  QCOMPARE(text(3, 7), QString("(8/3) / (8/3) = 1"));
  // The z row: z_j under each column, F under B.
  QCOMPARE(text(4, 0), QString("z_j"));
  QCOMPARE(text(4, 2), QString("7/3"));
  QCOMPARE(text(4, 4), QString("1/3"));
  QCOMPARE(text(5, 0), QString("c_j - z_j"));
  QCOMPARE(text(5, 4), QString("2/3"));
  QCOMPARE(text(5, 3), QString());

  const QString entering = MarkColour(CellMark::EnteringColumn);
  const QString leaving = MarkColour(CellMark::LeavingRow);
  QCOMPARE(Background(model, 3, 4), MarkColour(CellMark::Pivot));
  QCOMPARE(Background(model, 2, 4), entering);
  QCOMPARE(Background(model, 5, 4), entering);
  QCOMPARE(Background(model, 1, 7), entering);
  QCOMPARE(Background(model, 3, 0), leaving);
  QCOMPARE(Background(model, 3, 7), leaving);
  QCOMPARE(Background(model, 2, 3), QString());
  QCOMPARE(Background(model, 4, 4), QString());  // the z row is not the entering column's choice
  QCOMPARE(model.data(model.index(2, 3), Qt::TextAlignmentRole).toInt(),
           int(Qt::AlignRight | Qt::AlignVCenter));
}

void TableauModelTest::WithoutZRowOrTableau() {
  TableauModel model;
  StepPage page = ThirdsPage(false);
  page.entering_column = -1;  // the last tableau: no ratios
  page.leaving_row = -1;
  model.SetPage(page);
  QCOMPARE(model.rowCount(), 5);
  QCOMPARE(model.columnCount(), 7);
  QCOMPARE(model.data(model.index(4, 0)).toString(), QString("c_j - z_j"));
  for (int c = 0; c < model.columnCount(); ++c) QCOMPARE(Background(model, 3, c), QString());

  model.SetPage(OmittedPassesPage(201, 480, 200, 20));
  QCOMPARE(model.rowCount(), 0);
}

void TableauModelTest::SubscriptsAreSetNotTyped() {
  QFont font;
  font.setPointSize(10);
  // "c_j" reads as c with a lowered j: narrower than "c_j" typed, wider than "c".
  QVERIFY(SubscriptedWidth("c_j", font) < SubscriptedWidth("c j", font));
  QVERIFY(SubscriptedWidth("c_j", font) > SubscriptedWidth("c", font));
  const TableauGrid grid(ThirdsPage(true));
  const std::vector<double> widths = grid.ColumnWidths(font, font);
  QCOMPARE(int(widths.size()), 8);
  QCOMPARE(widths[7], SubscriptedWidth("(7/3) / (1/3) = 7", font));
}

QTEST_MAIN(TableauModelTest)
#include "tableau_model_test.moc"
