#include "teaching/plane_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace simpleks {
namespace {

bool Holds(const PlaneConstraint& c, PlanePoint p) {
  const double lhs = c.a1 * p.x1 + c.a2 * p.x2;
  const double slack =
      kPlaneTolerance * (1 + std::fabs(c.rhs) + std::fabs(c.a1 * p.x1) + std::fabs(c.a2 * p.x2));
  switch (c.relation) {
    case RelationKind::LessEqual: return lhs <= c.rhs + slack;
    case RelationKind::GreaterEqual: return lhs >= c.rhs - slack;
    case RelationKind::Equal: return std::fabs(lhs - c.rhs) <= slack;
  }
  return false;
}

// a1*x1 + a2*x2 <= rhs, every constraint as one or two of these.
struct HalfPlane {
  double a1, a2, rhs;
};

std::vector<HalfPlane> HalfPlanes(const std::vector<PlaneConstraint>& constraints) {
  std::vector<HalfPlane> planes;
  for (const PlaneConstraint& c : constraints) {
    if (c.relation != RelationKind::GreaterEqual) planes.push_back({c.a1, c.a2, c.rhs});
    if (c.relation != RelationKind::LessEqual) planes.push_back({-c.a1, -c.a2, -c.rhs});
  }
  return planes;
}

// Sutherland-Hodgman: the part of a convex polygon where the half-plane holds.
std::vector<PlanePoint> Clip(const std::vector<PlanePoint>& polygon, const HalfPlane& h) {
  std::vector<PlanePoint> out;
  const double slack = kPlaneTolerance * (1 + std::fabs(h.rhs));
  auto excess = [&](PlanePoint p) { return h.a1 * p.x1 + h.a2 * p.x2 - h.rhs; };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PlanePoint a = polygon[i];
    const PlanePoint b = polygon[(i + 1) % polygon.size()];
    const double ea = excess(a);
    const double eb = excess(b);
    if (ea <= slack) out.push_back(a);
    if ((ea <= slack) != (eb <= slack) && ea != eb) {
      const double t = ea / (ea - eb);
      out.push_back({a.x1 + t * (b.x1 - a.x1), a.x2 + t * (b.x2 - a.x2)});
    }
  }
  return out;
}

bool Near(PlanePoint a, PlanePoint b, double scale) {
  return std::fabs(a.x1 - b.x1) <= kPlaneTolerance * scale &&
         std::fabs(a.x2 - b.x2) <= kPlaneTolerance * scale;
}

// Where two lines meet; nothing for parallel lines.
std::optional<PlanePoint> Meet(const PlaneConstraint& p, const PlaneConstraint& q) {
  const double det = p.a1 * q.a2 - p.a2 * q.a1;
  if (std::fabs(det) <
      kPlaneNegligible * (std::fabs(p.a1 * q.a2) + std::fabs(p.a2 * q.a1) + 1e-300))
    return std::nullopt;
  return PlanePoint{(p.rhs * q.a2 - p.a2 * q.rhs) / det, (p.a1 * q.rhs - p.rhs * q.a1) / det};
}

std::vector<PlaneConstraint> WithAxes(const std::vector<PlaneConstraint>& constraints) {
  std::vector<PlaneConstraint> all = constraints;
  all.push_back({1, 0, 0, RelationKind::GreaterEqual, "x1>=0"});
  all.push_back({0, 1, 0, RelationKind::GreaterEqual, "x2>=0"});
  return all;
}

double RoundUp(double value, double step) {
  return std::ceil(value / step - kPlaneTolerance) * step;
}

}  // namespace

double TickStep(double span) {
  if (!(span > 0) || !std::isfinite(span)) return 1;
  const double raw = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (raw <= factor * power * (1 + kPlaneTolerance)) return factor * power;
  return 10 * power;
}

namespace {

// The corners of the feasible region itself: the points where two of the
// lines (the axes among them) meet and every constraint holds.
std::vector<PlanePoint> FeasibleVertices(const std::vector<PlaneConstraint>& constraints) {
  const std::vector<PlaneConstraint> all = WithAxes(constraints);
  std::vector<PlanePoint> vertices;
  for (std::size_t p = 0; p < all.size(); ++p) {
    for (std::size_t q = p + 1; q < all.size(); ++q) {
      std::optional<PlanePoint> at = Meet(all[p], all[q]);
      if (!at || !std::all_of(all.begin(), all.end(),
                              [&](const PlaneConstraint& c) { return Holds(c, *at); }))
        continue;
      const double scale = 1 + std::fabs(at->x1) + std::fabs(at->x2);
      if (std::none_of(vertices.begin(), vertices.end(),
                       [&](PlanePoint v) { return Near(v, *at, scale); }))
        vertices.push_back(*at);
    }
  }
  return vertices;
}

// The corners of the region where every constraint and 0 <= x1 <= extent.x1,
// 0 <= x2 <= extent.x2 hold, in order around it; empty when there is none.
std::vector<PlanePoint> FeasibleRegion(const std::vector<PlaneConstraint>& constraints,
                                       PlanePoint extent) {
  std::vector<PlanePoint> region = {{0, 0}, {extent.x1, 0}, {extent.x1, extent.x2}, {0, extent.x2}};
  for (const HalfPlane& h : HalfPlanes(constraints)) {
    region = Clip(region, h);
    if (region.empty()) return region;
  }
  // A corner on which two clipping lines meet comes out twice.
  const double scale = 1 + extent.x1 + extent.x2;
  std::vector<PlanePoint> corners;
  for (PlanePoint p : region)
    if (corners.empty() || !Near(corners.back(), p, scale)) corners.push_back(p);
  while (corners.size() > 1 && Near(corners.front(), corners.back(), scale)) corners.pop_back();
  return corners;
}

}  // namespace

std::optional<std::pair<PlanePoint, PlanePoint>> LineInExtent(double a1, double a2, double rhs,
                                                              PlanePoint extent) {
  if (a1 == 0 && a2 == 0) return std::nullopt;
  // The line as the degenerate region where a1*x1 + a2*x2 = rhs.
  std::vector<PlanePoint> segment =
      FeasibleRegion({{a1, a2, rhs, RelationKind::Equal, ""}}, extent);
  if (segment.empty()) return std::nullopt;
  auto along = [&](PlanePoint p) { return -a2 * p.x1 + a1 * p.x2; };
  auto [low, high] =
      std::minmax_element(segment.begin(), segment.end(),
                          [&](PlanePoint p, PlanePoint q) { return along(p) < along(q); });
  return std::make_pair(*low, *high);
}

namespace {

// The constraints as lines, with the relations the extension read.
std::vector<PlaneConstraint> ConstraintsOf(const Lesson& lesson, const StartingModel& start) {
  std::vector<PlaneConstraint> constraints;
  for (std::size_t i = 0; i < start.rhs.size(); ++i) {
    constraints.push_back(
        {start.matrix[i][0], start.matrix[i][1], start.rhs[i],
         i < start.relations.size() ? start.relations[i] : RelationKind::LessEqual,
         i < lesson.constraints.size() ? lesson.constraints[i] : std::string()});
  }
  return constraints;
}

// The value of column `name` on `page` as the page writes it: its row's B,
// or 0 when it is not basic.
std::string ColumnValueText(const StepPage& page, const std::string& name) {
  for (const TableauRow& row : page.rows)
    if (row.basis == name) return row.rhs;
  return "0";
}

std::string OptimumLabel(const PlanePicture& picture, const StepPage& last, bool fractions) {
  const PlanePoint o = *picture.optimum;
  if (fractions)
    return "optimum (" + ColumnValueText(last, "X1") + ", " + ColumnValueText(last, "X2") +
           "), F = " + last.objective_value;
  return "optimum (" + CoordinateText(o.x1) + ", " + CoordinateText(o.x2) +
         "), F = " + CoordinateText(picture.objective_value);
}

// The shape and what goes with it: the optimum and its label, the ray of an
// unbounded objective, the sentence of an empty region.
void SetOutcome(PlanePicture& picture, const Lesson& lesson, const StepPage& last, bool fractions) {
  switch (lesson.result.outcome) {
    case SolveOutcome::Optimum:
      picture.shape = PlaneShape::Bounded;
      picture.optimum = picture.path.back().at;
      picture.objective_value = picture.c1 * picture.optimum->x1 + picture.c2 * picture.optimum->x2;
      picture.optimum_label = OptimumLabel(picture, last, fractions);
      break;
    case SolveOutcome::Unbounded: {
      picture.shape = PlaneShape::Unbounded;
      picture.sentence = kUnboundedRegion;
      picture.ray = picture.improving;
      const double length = last.ray.size() >= 2 ? std::hypot(last.ray[0], last.ray[1]) : 0.0;
      if (length > 0) picture.ray = {last.ray[0] / length, last.ray[1] / length};
      break;
    }
    case SolveOutcome::NoFeasibleSolution:
    case SolveOutcome::InfeasibleOrUnbounded:
      picture.shape = PlaneShape::Empty;
      picture.sentence = kEmptyRegion;
      break;
    default:  // stopped before an end: the region and the path so far, NotSolved
      break;
  }
}

// The axes take in every corner of the region, the path and where each
// line meets an axis; an unbounded region gets room to show it goes on.
void FitExtent(PlanePicture& picture) {
  double most_x1 = 0;
  double most_x2 = 0;
  auto take = [&](PlanePoint p) {
    most_x1 = std::max(most_x1, p.x1);
    most_x2 = std::max(most_x2, p.x2);
  };
  const std::vector<PlanePoint> vertices = FeasibleVertices(picture.constraints);
  for (PlanePoint v : vertices) take(v);
  for (const PathPoint& p : picture.path) take(p.at);
  if (vertices.empty()) {
    for (const PlaneConstraint& c : picture.constraints) {
      if (c.a1 != 0 && c.rhs / c.a1 > 0) take({c.rhs / c.a1, 0});
      if (c.a2 != 0 && c.rhs / c.a2 > 0) take({0, c.rhs / c.a2});
    }
  }
  const double room = picture.shape == PlaneShape::Unbounded ? 2.0 : 1.25;
  most_x1 = std::max(most_x1 * room, 1.0);
  most_x2 = std::max(most_x2 * room, 1.0);
  picture.tick_x1 = TickStep(most_x1);
  picture.tick_x2 = TickStep(most_x2);
  picture.extent = {RoundUp(most_x1, picture.tick_x1), RoundUp(most_x2, picture.tick_x2)};
}

// With several optima, the corners of the region on the objective line
// through the optimum are more than one: the edge between the outermost.
std::optional<std::pair<PlanePoint, PlanePoint>> OptimalEdge(const PlanePicture& picture) {
  if (!picture.optimum) return std::nullopt;
  const double scale = 1 + std::fabs(picture.objective_value) +
                       std::fabs(picture.c1) * picture.extent.x1 +
                       std::fabs(picture.c2) * picture.extent.x2;
  std::vector<PlanePoint> on_line;
  for (PlanePoint p : picture.region)
    if (std::fabs(picture.c1 * p.x1 + picture.c2 * p.x2 - picture.objective_value) <=
        kPlaneTolerance * scale)
      on_line.push_back(p);
  if (on_line.size() < 2) return std::nullopt;
  auto along = [&](PlanePoint p) { return -picture.c2 * p.x1 + picture.c1 * p.x2; };
  auto [low, high] =
      std::minmax_element(on_line.begin(), on_line.end(),
                          [&](PlanePoint p, PlanePoint q) { return along(p) < along(q); });
  if (Near(*low, *high, 1 + picture.extent.x1 + picture.extent.x2)) return std::nullopt;
  return std::make_pair(*low, *high);
}

}  // namespace

std::string CoordinateText(double value) {
  if (std::fabs(value) < kPlaneNegligible) value = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

PlanePicture DrawPlane(const Lesson& lesson, const StepModel& run) {
  PlanePicture picture;
  picture.method = lesson.method;
  if (run.pages.empty()) {
    picture.shape = PlaneShape::NotSolved;
    picture.sentence = kNothingToDraw;
    return picture;
  }
  if (lesson.decision_variables != 2) {
    picture.shape = PlaneShape::NotTwoVariables;
    picture.sentence = kNeedsTwoVariables;
    return picture;
  }
  picture.constraints = ConstraintsOf(lesson, run.start);
  picture.c1 = run.start.costs[0];
  picture.c2 = run.start.costs[1];
  const double length = std::hypot(picture.c1, picture.c2);
  if (length > 0) {
    const double sign = lesson.sense == Sense::Max ? 1 : -1;
    picture.improving = {sign * picture.c1 / length, sign * picture.c2 / length};
  }
  for (const StepPage& page : run.pages)
    if (page.pass > 0)  // the page of passes left out is no vertex
      picture.path.push_back({{page.solution[0], page.solution[1]}, page.artificial_positive});

  SetOutcome(picture, lesson, run.pages.back(), &run == &lesson.fractions);
  FitExtent(picture);
  picture.region = FeasibleRegion(picture.constraints, picture.extent);
  if (picture.region.size() < 1 && picture.shape != PlaneShape::Empty) {
    picture.shape = PlaneShape::Empty;
    picture.sentence = kEmptyRegion;
  }
  picture.optimal_edge = OptimalEdge(picture);
  return picture;
}

}  // namespace simpleks
