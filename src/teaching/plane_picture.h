// The graphical method for a task with two decision variables, as plain
// geometry: the constraints as lines in the plane x1-x2, the feasible
// region, the objective line through the optimum and the simplex path. The
// window only paints what this computes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/extension.h"
#include "teaching/lesson.h"

namespace simpleks {

struct PlanePoint {
  double x1 = 0;
  double x2 = 0;
};

// a1*x1 + a2*x2 (relation) rhs.
struct PlaneConstraint {
  double a1 = 0;
  double a2 = 0;
  double rhs = 0;
  RelationKind relation = RelationKind::LessEqual;
  std::string label;  // the constraint as typed
};

struct PathPoint {
  PlanePoint at;
  bool artificial_positive = false;  // outside the region: an artificial variable is still basic
};

enum class PlaneShape { NotTwoVariables, NotSolved, Empty, Bounded, Unbounded };

struct PlanePicture {
  PlaneShape shape = PlaneShape::NotSolved;
  // Whose path is drawn: the dual simplex method's points lie outside the
  // region while a right-hand side is negative, the others' while an
  // artificial variable is above 0.
  Method method = Method::BigM;
  // Said in place of the picture, or beside it for an empty region.
  std::string sentence;
  std::vector<PlaneConstraint> constraints;
  double c1 = 0;
  double c2 = 0;
  PlanePoint extent;  // the axes run from 0 to these
  double tick_x1 = 1;
  double tick_x2 = 1;
  std::vector<PlanePoint> region;  // the feasible region within the extent, its corners in order
  std::vector<PathPoint> path;     // the basic solution at the start of each pass
  std::optional<PlanePoint> optimum;
  double objective_value = 0;
  // "optimum (4/3, 5/3), F = 3": in the numbers of the run drawn, fractions
  // for the exact run, decimals for the 32-bit one.
  std::string optimum_label;
  // With several optima, the edge of the region on the objective line.
  std::optional<std::pair<PlanePoint, PlanePoint>> optimal_edge;
  PlanePoint improving;  // unit vector in which the objective improves
  // Of an unbounded objective: the unit direction of the ray from the last
  // vertex along which the entering variable grows, inside the region.
  PlanePoint ray;

  // Whether there are lines to draw; otherwise only the sentence is shown.
  bool Drawable() const { return !constraints.empty(); }
};

inline constexpr const char* kNeedsTwoVariables =
    "Graficka metoda trazi zadatak s tacno dvije promjenljive odlucivanja (x1 i x2).";
inline constexpr const char* kNothingToDraw = "Zadatak nije rijesen, pa nema sta da se nacrta.";
inline constexpr const char* kEmptyRegion =
    "Skup dopustivih rjesenja je prazan: nijedna tacka ne zadovoljava sva ogranicenja.";
inline constexpr const char* kUnboundedRegion =
    "Oblast dopustivih rjesenja je neogranicena: funkcija cilja raste u smjeru strelice bez "
    "granice.";

// The picture of `lesson`, its path and its numbers those of `run` (one of
// the lesson's runs: the fractions' labels are fractions).
PlanePicture DrawPlane(const Lesson& lesson, const StepModel& run);
inline PlanePicture DrawPlane(const Lesson& lesson) {
  return DrawPlane(lesson, lesson.ExactOrDecimalRun());
}

// The picture's tolerances. A point worked out from two lines lies on them
// up to rounding: coordinates and values are compared to this share of
// their size.
inline constexpr double kPlaneTolerance = 1e-9;
// A number this small beside 1 counts as 0: a coordinate written out, a
// direction's component, two lines' determinant beside its terms.
inline constexpr double kPlaneNegligible = 1e-12;

// A coordinate in decimals, no longer than it needs: "2", "1.33333"; what
// is negligible is "0", never "-0" or "1e-17".
std::string CoordinateText(double value);

// The part of the line a1*x1 + a2*x2 = rhs inside the axes' extent.
std::optional<std::pair<PlanePoint, PlanePoint>> LineInExtent(double a1, double a2, double rhs,
                                                              PlanePoint extent);
// A tick step of 1, 2 or 5 times a power of ten that cuts `span` into at
// most about five parts.
double TickStep(double span);

}  // namespace simpleks
