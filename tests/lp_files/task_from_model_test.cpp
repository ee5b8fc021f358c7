#include "lp_files/task_from_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace simpleks {
namespace {

using Lines = std::vector<std::string>;

ModelColumn Column(const char* name, double lower, double upper, double cost) {
  return {name, lower, upper, cost, false};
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
  model.objective_constant = 1.5;
  model.columns = {Column("a", 2, kInfinity, 3),               // a = x1 + 2
                   Column("b", -kInfinity, 4, -1),             // b = 4 - x2
                   Column("c", -kInfinity, kInfinity, 2),      // c = x3 - x4
                   Column("d", 0, 5, 0.25)};                   // d = x5, x5 <= 5
  model.rows = {
      {"neg", -kInfinity, -3, {{0, 1}, {2, -1}}},  // x1 - x3 + x4 <= -5
      {"range", 1, 6, {{3, 2}, {0, 1}}},           // -1 <= x1 + 2x5 <= 4
      {"eq", 7, 7, {{1, 1}, {3, 1}}},              // -x2 + x5 = 3
      {"spare", -kInfinity, kInfinity, {{0, 1}}},  // no limit: left out
  };
  ImportedTask task = Converted(model);
  EXPECT_EQ(task.fields.constraints,
            (Lines{"-x1+x3-x4>=5", "-x1-2x5<=1", "x1+2x5<=4", "-x2+x5=3", "x5<=5"}));
  EXPECT_EQ(task.fields.objective, "F=3x1+x2+2x3-2x4+0.25x5");
  EXPECT_EQ(task.sense, Sense::Min);
  EXPECT_EQ(task.value_offset, 1.5 + 3 * 2 - 1 * 4);
  EXPECT_EQ(task.fields.description,
            (Lines{"Uvezeno iz m.lp.", "Model trazi minimum.", "a = x1 + 2", "b = 4 - x2",
                   "c = x3 - x4", "d = x5", "Vrijednost funkcije cilja modela = F + 3.5."}));
}

// The solver counts the variables by the last term of each row, reads an
// "=" only before a digit, and takes no row without a variable.
TEST(TaskFromModelTest, LinesKeepToWhatTheSolverReads) {
  LinearModel model;
  model.sense = Sense::Max;
  model.columns = {Column("x", 0, kInfinity, 1), Column("unused", 0, kInfinity, 0)};
  model.rows = {
      {"zero", -0.0, -0.0, {{0, 1}}},         // "=0", not "=-0"
      {"tiny", -kInfinity, 0.125, {{0, 1e-3}}},
      {"empty_holds", -kInfinity, 3, {}},     // 0 <= 3: left out
      {"empty_fails", 2, kInfinity, {}},      // 0 >= 2: kept, so the task has no solution
  };
  ImportedTask task = Converted(model);
  EXPECT_EQ(task.fields.constraints, (Lines{"x1=0", "0.001x1<=0.125", "0x1+0x2>=2"}));
  EXPECT_EQ(task.fields.objective, "F=x1");
  EXPECT_EQ(task.value_offset, 0.0);

  LinearModel no_rows;
  no_rows.columns = {Column("x", 0, kInfinity, 0)};
  EXPECT_EQ(Converted(no_rows).fields.constraints, Lines{"0x1<=0"});
  EXPECT_EQ(Converted(no_rows).fields.objective, "F=0x1");
}

TEST(TaskFromModelTest, RefusesWhatATaskCannotHold) {
  LinearModel integer;
  integer.columns = {Column("n", 0, kInfinity, 1), Column("k", 0, kInfinity, 1)};
  integer.columns[0].integer = integer.columns[1].integer = true;
  EXPECT_EQ(Refusal(integer),
            "model ima cjelobrojne promjenljive (n, k), a simpleks metoda rjesava samo zadatke "
            "s realnim promjenljivim");

  EXPECT_EQ(Refusal(LinearModel{}), "model nema nijednu promjenljivu");

  // 33 free columns take 66 variables; 17 ">=" rows take 34 more.
  LinearModel wide;
  for (int j = 0; j < 33; ++j) wide.columns.push_back(Column("f", -kInfinity, kInfinity, 1));
  for (int i = 0; i < 17; ++i) wide.rows.push_back({"r", 1, kInfinity, {{i, 1}}});
  EXPECT_EQ(Refusal(wide), "prosireni model bi imao 100 promjenljivih, a zadatak ih moze imati "
                           "najvise 99");
  wide.rows.pop_back();
  EXPECT_EQ(Refusal(wide), "");
}

}  // namespace
}  // namespace simpleks
