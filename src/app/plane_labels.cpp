/*
 * Places labels greedily: each candidate is scored by what its box would cover, and the cheapest
 * one wins. A chosen box joins the taken ones and counts against later labels, so the order of
 * calls matters. Lines and reserved boxes must be added before the labels that should avoid them.
 */
#include "app/plane_labels.h"

#include <algorithm>

namespace simpleks {
namespace {

bool Crosses(const QRectF& box, const QLineF& line) {
  // A line wholly inside the box meets none of its edges, so the end points are tested first.
  if (box.contains(line.p1()) || box.contains(line.p2())) return true;
  const QLineF edges[] = {{box.topLeft(), box.topRight()},
                          {box.topRight(), box.bottomRight()},
                          {box.bottomRight(), box.bottomLeft()},
                          {box.bottomLeft(), box.topLeft()}};
  for (const QLineF& edge : edges)
    if (edge.intersects(line, nullptr) == QLineF::BoundedIntersection) return true;
  return false;
}

}  // namespace

QPointF LabelPlaces::Place(const std::vector<QPointF>& candidates, const QString& text) {
  QPointF best;
  double best_cost = 1e300;
  for (QPointF at : candidates) {
    // std::clamp needs ordered bounds, so the plot must be at least 4 units wider than the text.
    at.setX(std::clamp(at.x(), plot_.left() + 2, plot_.right() - Width(text) - 2));
    at.setY(std::clamp(at.y(), plot_.top() + metrics_.ascent() + 2, plot_.bottom() - 4));
    const double cost = Cost(Box(at, text));
    // Strictly less, so that a tie keeps the earlier, preferred candidate.
    if (cost < best_cost) {
      best_cost = cost;
      best = at;
    }
  }
  taken_.push_back(Box(best, text));
  return best;
}

QRectF LabelPlaces::Box(QPointF at, const QString& text) const {
  return QRectF(at.x() - 1, at.y() - metrics_.ascent() - 1, Width(text) + 2, metrics_.height() + 2);
}

double LabelPlaces::Cost(const QRectF& box) const {
  double cost = 0;
  // One taken box weighs as much as ten lines: a place crossing nine lines (90) still beats one
  // over a label (100).
  for (const QRectF& other : taken_)
    if (box.intersects(other)) cost += 100;
  for (const QLineF& line : lines_)
    if (Crosses(box, line)) cost += 10;
  return cost;
}

std::vector<QPointF> PlacesAround(QPointF at, QSizeF size, double ascent) {
  std::vector<QPointF> places;
  for (double gap : {8.0, 20.0}) {
    places.push_back(at + QPointF(gap, -gap));
    // The width is subtracted so that the text ends left of the point: at x = 100, width 30 and
    // gap 8, it runs from 62 to 92.
    places.push_back(at + QPointF(-gap - size.width(), -gap));
    places.push_back(at + QPointF(gap, gap + ascent));
    places.push_back(at + QPointF(-gap - size.width(), gap + ascent));
  }
  return places;
}

}  // namespace simpleks
