/*
 * Checks the picture drawn of a task with two decision variables: its region, constraint lines,
 * solution path, optimum and labels. A test usually solves a small task into a lesson through Draw
 * and inspects the picture that DrawPlane makes from it; the helpers for ticks, clipped lines and
 * coordinate texts are called directly. Computed points are compared with a tolerance, and region
 * corners without regard to order, so a different starting corner does not fail a test.
 */
#include "teaching/plane_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solver/memory_window.h"

#include "teach.h"

namespace simpleks {
namespace {

using testing::Teach;

PlanePicture Draw(const char* memo1, const char* edit2, Sense sense = Sense::Max) {
  return DrawPlane(Teach(memo1, edit2, sense));
}

bool Near(PlanePoint a, PlanePoint b) {
  // The tolerance is absolute, which suits the coordinates here, all of them within a few units of
  // 0.
  return std::fabs(a.x1 - b.x1) < 1e-9 && std::fabs(a.x2 - b.x2) < 1e-9;
}

// The same corners, in any order and from any start.
bool SameCorners(const std::vector<PlanePoint>& actual, const std::vector<PlanePoint>& expected) {
  // Equal sizes are needed because the search below goes only from expected to actual corners;
  // without this check a surplus corner in the picture would go unnoticed.
  if (actual.size() != expected.size()) return false;
  return std::all_of(expected.begin(), expected.end(), [&](PlanePoint e) {
    return std::any_of(actual.begin(), actual.end(), [&](PlanePoint a) { return Near(a, e); });
  });
}

TEST(PlanePictureTest, SmallTasks) {
  struct Case {
    const char* name;
    const char* memo1;
    const char* edit2;
    PlaneShape shape;
    std::vector<PlanePoint> region;
    // The extent is the upper end of both axes, and an unbounded region is cut off there. In the
    // unbounded case the corners (2, 1) and (0, 1) lie on the top edge x2=1 and are not vertices
    // of the task.
    PlanePoint extent;
    std::vector<PlanePoint> path;  // first and last point
    // True while an artificial variable is still above 0, so that the point breaks a constraint.
    // In equality_row the path starts at (0, 0), where x1+x2=2 fails, and ends at (0, 2), where it
    // holds; in the empty case even the last point is outside.
    std::vector<bool> outside;     // first and last point
  };
  const Case kCases[] = {
      {"bounded",
       "x1+x2<=4\r\nx1+3x2<=6",
       "F=3x1+2x2",
       PlaneShape::Bounded,
       {{0, 0}, {4, 0}, {3, 1}, {0, 2}},
       {5, 2.5},
       {{0, 0}, {4, 0}},
       {false, false}},
      {"unbounded",
       "x1-x2<=1",
       "F=x1+x2",
       PlaneShape::Unbounded,
       {{0, 0}, {1, 0}, {2, 1}, {0, 1}},
       {2, 1},
       {{0, 0}, {1, 0}},
       {false, false}},
      {"empty",
       "x1+x2<=1\r\nx1+x2>=2",
       "F=x1+x2",
       PlaneShape::Empty,
       {},
       {2.5, 2.5},
       {{0, 0}, {1, 0}},
       {true, true}},
      {"degenerate_vertex",
       "x1-x2<=0\r\nx1<=3\r\nx2<=2\r\nx1+x2<=4",
       "F=2x1+x2",
       PlaneShape::Bounded,
       {{0, 0}, {2, 2}, {0, 2}},
       {2.5, 2.5},
       {{0, 0}, {2, 2}},
       {false, false}},
      {"equality_row",
       "x1+x2=2\r\nx1<=1.5",
       "F=x1+2x2",
       PlaneShape::Bounded,
       {{0, 2}, {1.5, 0.5}},
       {2, 2.5},
       {{0, 0}, {0, 2}},
       {true, false}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const PlanePicture picture = Draw(c.memo1, c.edit2);
    EXPECT_EQ(picture.shape, c.shape);
    EXPECT_TRUE(SameCorners(picture.region, c.region)) << picture.region.size() << " corners";
    EXPECT_DOUBLE_EQ(picture.extent.x1, c.extent.x1);
    EXPECT_DOUBLE_EQ(picture.extent.x2, c.extent.x2);
    // The checks below take the first and last points, which an empty path does not have, so the
    // test has to stop here.
    ASSERT_FALSE(picture.path.empty());
    EXPECT_TRUE(Near(picture.path.front().at, c.path.front()));
    EXPECT_TRUE(Near(picture.path.back().at, c.path.back()));
    EXPECT_EQ(picture.path.front().artificial_positive, c.outside.front());
    EXPECT_EQ(picture.path.back().artificial_positive, c.outside.back());
    EXPECT_EQ(picture.optimum.has_value(), c.shape == PlaneShape::Bounded);
    if (picture.optimum) {
      EXPECT_TRUE(Near(*picture.optimum, c.path.back()));
    }
  }
}

TEST(PlanePictureTest, TheLinesCarryTheirRelationsAndLabels) {
  // The second and third lines meet at (2, 1), where 3*2+1=7 and 2-1=1, and the first holds there
  // since 3>=2. The term "-x2" has no written number and must be read as the coefficient -1.
  const PlanePicture picture = Draw("x1+x2>=2\r\n3x1+x2<=7\r\nx1-x2=1", "F=x1+2x2");
  ASSERT_EQ(picture.constraints.size(), 3u);
  EXPECT_EQ(picture.constraints[0].relation, RelationKind::GreaterEqual);
  EXPECT_EQ(picture.constraints[1].relation, RelationKind::LessEqual);
  EXPECT_EQ(picture.constraints[2].relation, RelationKind::Equal);
  EXPECT_EQ(picture.constraints[1].label, "3x1+x2<=7");
  EXPECT_DOUBLE_EQ(picture.constraints[1].a1, 3);
  EXPECT_DOUBLE_EQ(picture.constraints[2].a2, -1);
  EXPECT_DOUBLE_EQ(picture.constraints[2].rhs, 1);
  EXPECT_DOUBLE_EQ(picture.objective_value, 1 * 2 + 2 * 1);  // the optimum (2, 1)

  // The exact method alone reads the relations from the task.
  MemoryWindow window("1", "x1+x2>=2\r\n3x1+x2<=7\r\nx1-x2=1", "F=x1+2x2");
  LessonOptions exact_only;
  exact_only.exact_only = true;
  const PlanePicture exact = DrawPlane(RunLesson(window, exact_only));
  ASSERT_EQ(exact.constraints.size(), 3u);
  EXPECT_EQ(exact.constraints[0].relation, RelationKind::GreaterEqual);
  EXPECT_EQ(exact.constraints[2].relation, RelationKind::Equal);
}

// The arrow of an unbounded objective starts at the last vertex and follows
// the ray of the entering column, along the edge -x1+x2=2 inside the
// region, not the objective's gradient (1, 2) through the infeasible area.
TEST(PlanePictureTest, TheUnboundedArrowFollowsTheRayOfTheEnteringColumn) {
  // First x2 enters and the path reaches (0, 2). Then x1 enters, and staying on -x1+x2=2 raises x2
  // by 1 for each unit of x1, with no row to stop it. That direction (1, 1), scaled to length 1,
  // is the expected ray.
  const PlanePicture picture = Draw("-x1+x2<=2\r\nx1-2x2<=4", "F=x1+2x2");
  ASSERT_EQ(picture.shape, PlaneShape::Unbounded);
  EXPECT_TRUE(Near(picture.path.back().at, {0, 2}));
  EXPECT_NEAR(picture.ray.x1, 1 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(picture.ray.x2, 1 / std::sqrt(2.0), 1e-12);
}

// The optimum's label in the numbers of the run drawn; the edge of several optima.
TEST(PlanePictureTest, LabelsInTheRunsNumbersAndTheOptimalEdge) {
  MemoryWindow window("1", "2x1+x2<=4\r\nx1+2x2<=4", "F=x1+x2");
  const Lesson lesson = RunLesson(window);
  EXPECT_EQ(DrawPlane(lesson, lesson.fractions).optimum_label, "optimum (4/3, 4/3), F = 8/3");
  EXPECT_EQ(DrawPlane(lesson, lesson.decimal).optimum_label,
            "optimum (1.33333, 1.33333), F = 2.66667");
  EXPECT_FALSE(DrawPlane(lesson).optimal_edge);

  // The objective is parallel to x1+x2=4, so that whole edge is optimal; x1<=3 cuts it off at (3,
  // 1) and x2 alone reaches (0, 4). Which end comes first is left open.
  const PlanePicture several = Draw("x1+x2<=4\r\nx1<=3", "F=x1+x2");
  ASSERT_TRUE(several.optimal_edge);
  const auto [a, b] = *several.optimal_edge;
  EXPECT_TRUE((Near(a, {0, 4}) && Near(b, {3, 1})) || (Near(a, {3, 1}) && Near(b, {0, 4})));
}

TEST(PlanePictureTest, OnlyTasksWithTwoDecisionVariablesAreDrawn) {
  const PlanePicture three = Draw("x1+x2+x3<=4", "F=x1+x2+x3");
  EXPECT_EQ(three.shape, PlaneShape::NotTwoVariables);
  EXPECT_EQ(three.sentence, kNeedsTwoVariables);
  EXPECT_TRUE(three.constraints.empty());
  EXPECT_EQ(Draw("x1<=4", "F=x1").shape, PlaneShape::NotTwoVariables);
  // The space before "<=" stops the solve, so this one-variable task is reported as not solved,
  // and not as having the wrong number of variables.
  const PlanePicture stopped = Draw("x1 <=4", "F=x1");
  EXPECT_EQ(stopped.shape, PlaneShape::NotSolved);
  EXPECT_EQ(stopped.sentence, kNothingToDraw);
}

TEST(PlanePictureTest, TicksAndLinesWithinTheAxes) {
  // The steps are 1, 2 or 5 times a power of ten, and in these cases the smallest that divides the
  // span into no more than five parts. For 12 a step of 2 would give six parts, so it is 5. A span
  // of 0 gets the step 1.
  const std::pair<double, double> kTicks[] = {{5, 1},  {2.5, 0.5},   {1, 0.2}, {1.875, 0.5},
                                              {12, 5}, {0.03, 0.01}, {0, 1}};
  for (auto [span, step] : kTicks) EXPECT_DOUBLE_EQ(TickStep(span), step) << span;

  // x1+x2=4 leaves this box through the bottom at (4, 0) and the top at (1.5, 2.5); its point (0,
  // 4) is above the box. The order of the two ends is not fixed.
  auto line = LineInExtent(1, 1, 4, {5, 2.5});
  ASSERT_TRUE(line);
  EXPECT_TRUE(Near(line->first, {4, 0}) || Near(line->second, {4, 0}));
  EXPECT_TRUE(Near(line->first, {1.5, 2.5}) || Near(line->second, {1.5, 2.5}));
  line = LineInExtent(1, 0, 0.5, {2, 5});
  ASSERT_TRUE(line);
  EXPECT_TRUE(Near(line->first, {0.5, 0}) || Near(line->second, {0.5, 0}));
  // Within this box x1+x2 is at most 4, so the line for 9 misses it. With both coefficients 0
  // there is no line to draw at all.
  EXPECT_FALSE(LineInExtent(1, 1, 9, {2, 2}));
  EXPECT_FALSE(LineInExtent(0, 0, 1, {2, 2}));
}

// The axes' ticks and the decimal labels write a coordinate alike: short,
// and never "-0" or a rounding error's tiny rest.
TEST(PlanePictureTest, CoordinatesAreWrittenShort) {
  // Six significant digits are kept, so 1234567 turns to exponent form. Negative zero compares
  // equal to 0 but would print with its sign unless it is handled.
  const std::pair<double, const char*> kCoordinates[] = {
      {0, "0"},           {-0.0, "0"},    {-1e-17, "0"},           {2, "2"}, {4.0 / 3, "1.33333"},
      {0.1 + 0.2, "0.3"}, {-2.5, "-2.5"}, {1234567, "1.23457e+06"}};
  for (auto [value, text] : kCoordinates) EXPECT_EQ(CoordinateText(value), text) << value;
}

}  // namespace
}  // namespace simpleks
