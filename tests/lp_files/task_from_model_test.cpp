#include "lp_files/task_from_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace simpleks {
namespace {

using Lines = std::vector<std::string>;

Decimal D(const char* text) { return *Decimal::Parse(text); }
const Limit kNone = kNoLimit;

ModelColumn Column(const char* name, Limit lower, Limit upper, long cost) {
  return {name, lower, upper, cost};
}

ImportedTask Converted(const LinearModel& model) {
  auto result = TaskFromModel(model, "m.lp");
  if (auto* refusal = std::get_if<ModelRefusal>(&result)) ADD_FAILURE() << refusal->reason;
  return std::holds_alternative<ImportedTask>(result) ? std::get<ImportedTask>(result)
                                                      : ImportedTask{};
}

std::string Refusal(const LinearModel& model) {
  auto result = TaskFromModel(model, "m.lp");
  return std::holds_alternative<ModelRefusal>(result) ? std::get<ModelRefusal>(result).reason : "";
}

TEST(TaskFromModelTest, EveryKindOfBoundAndRowBecomesTaskLines) {
  LinearModel model;
  model.sense = Sense::Min;
  model.objective_constant = D("1.5");
  model.columns = {Column("a", 2, kNone, 3),      // a = x1 + 2
                   Column("b", kNone, 4, -1),     // b = 4 - x2
                   Column("c", kNone, kNone, 2),  // c = x3 - x4
                   Column("d", 0, 5, 0)};         // d = x5, x5 <= 5
  model.columns[3].cost = D("0.25");
  model.rows = {
      {"neg", kNone, -3, {{0, 1}, {2, -1}}},  // x1 - x3 + x4 <= -5
      {"range", 1, 6, {{3, 2}, {0, 1}}},      // -1 <= x1 + 2x5 <= 4
      {"eq", 7, 7, {{1, 1}, {3, 1}}},         // -x2 + x5 = 3
      {"spare", kNone, kNone, {{0, 1}}},      // no limit: left out
  };
  ImportedTask task = Converted(model);
  EXPECT_EQ(task.fields.constraints,
            (Lines{"-x1+x3-x4>=5", "-x1-2x5<=1", "x1+2x5<=4", "-x2+x5=3", "x5<=5"}));
  EXPECT_EQ(task.fields.objective, "F=3x1+x2+2x3-2x4+0.25x5");
  EXPECT_EQ(task.sense, Sense::Min);
  EXPECT_EQ(task.value_offset.Text(), "3.5");  // 1.5 + 3 * 2 - 1 * 4
  EXPECT_EQ(task.fields.description,
            (Lines{"Uvezeno iz m.lp.", "Model trazi minimum.", "a = x1 + 2", "b = 4 - x2",
                   "c = x3 - x4", "d = x5", "Vrijednost funkcije cilja modela = F + 3.5."}));
}

// The solver counts the variables by the last term of each row, reads an
// "=" only before a digit, and takes no row without a variable.
TEST(TaskFromModelTest, LinesKeepToWhatTheSolverReads) {
  LinearModel model;
  model.sense = Sense::Max;
  model.columns = {Column("x", 0, kNone, 1), Column("unused", 0, kNone, 0)};
  model.rows = {
      {"zero", D("-0.0"), D("-0"), {{0, 1}}},  // "=0", not "=-0"
      {"tiny", kNone, D("0.125"), {{0, D("1e-3")}}},
      {"empty_holds", kNone, 3, {}},  // 0 <= 3: left out
      {"empty_fails", 2, kNone, {}},  // 0 >= 2: kept, so the task has no solution
  };
  ImportedTask task = Converted(model);
  EXPECT_EQ(task.fields.constraints, (Lines{"x1=0", "0.001x1<=0.125", "0x1+0x2>=2"}));
  EXPECT_EQ(task.fields.objective, "F=x1");
  EXPECT_TRUE(task.value_offset.IsZero());

  LinearModel no_rows;
  no_rows.columns = {Column("x", 0, kNone, 0)};
  EXPECT_EQ(Converted(no_rows).fields.constraints, Lines{"0x1<=0"});
  EXPECT_EQ(Converted(no_rows).fields.objective, "F=0x1");
}

TEST(TaskFromModelTest, RefusesWhatATaskCannotHold) {
  EXPECT_EQ(Refusal(LinearModel{}), "model nema nijednu promjenljivu");

  // 33 free columns take 66 variables; 17 ">=" rows take 34 more.
  LinearModel wide;
  for (int j = 0; j < 33; ++j) wide.columns.push_back(Column("f", kNone, kNone, 1));
  for (int i = 0; i < 17; ++i) wide.rows.push_back({"r", 1, kNone, {{i, 1}}});
  EXPECT_EQ(Refusal(wide),
            "prosireni model bi imao 100 promjenljivih, a zadatak ih moze imati "
            "najvise 99");
  wide.rows.pop_back();
  EXPECT_EQ(Refusal(wide), "");

  // A coefficient of 4,100 digits would be cut at the text box's limit.
  LinearModel long_line;
  long_line.columns = {Column("x", 0, kNone, 1)};
  long_line.rows = {{"r", kNone, 1, {{0, D(("0." + std::string(4100, '1')).c_str())}}}};
  EXPECT_EQ(Refusal(long_line), "red zadatka bi imao 4107 znakova, a moze ih imati najvise 4096");
}

// Sums, differences and products of the file's decimals stay exact, and a
// name from a file can never start a line or a field of the task file.
TEST(TaskFromModelTest, NumbersStayExactAndNamesStayOnTheirLine) {
  LinearModel model;
  model.sense = Sense::Max;
  model.columns = {Column("a\nedit2", D("0.1"), kNone, 0), Column("b", kNone, D("0.2"), 0)};
  model.columns[0].cost = D("0.3");
  model.columns[1].cost = D("-.7");
  model.rows = {{"r", kNone, D("0.3"), {{0, D("1e-3")}, {1, D("2.5E1")}}}};
  auto result = TaskFromModel(model, "x\nedit2\nF=100x1\r\t.lp");
  ASSERT_TRUE(std::holds_alternative<ImportedTask>(result));
  const ImportedTask& task = std::get<ImportedTask>(result);
  // 0.3 - 0.0001 - 5 = -4.7001, turned to a ">=" row.
  EXPECT_EQ(task.fields.constraints, (Lines{"-0.001x1+25x2>=4.7001"}));
  EXPECT_EQ(task.fields.objective, "F=0.3x1+0.7x2");
  EXPECT_EQ(task.value_offset.Text(), "-0.11");  // 0.3 * 0.1 - 0.7 * 0.2
  EXPECT_EQ(
      task.fields.description,
      (Lines{"Uvezeno iz x?edit2?F=100x1??.lp.", "Model trazi maksimum.", "a?edit2 = x1 + 0.1",
             "b = 0.2 - x2", "Vrijednost funkcije cilja modela = F - 0.11."}));
}

}  // namespace
}  // namespace simpleks
