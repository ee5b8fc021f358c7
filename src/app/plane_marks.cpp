/*
 * Draws the arrowhead as a triangle 12 long and 10 wide, using whatever pen and brush the caller
 * has set.
 */
#include "app/plane_marks.h"

#include <cmath>

#include <QPainter>
#include <QPolygonF>

namespace simpleks {

void PaintArrowHead(QPainter& painter, QPointF from, QPointF to) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  // Ends this close give no usable direction, and equal ones would divide by zero.
  if (length < 1) return;
  const QPointF unit = d / length;
  const QPointF normal(-unit.y(), unit.x());
  painter.drawPolygon(QPolygonF({to, to - unit * 12 + normal * 5, to - unit * 12 - normal * 5}));
}

}  // namespace simpleks
