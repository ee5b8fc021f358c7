// What the picture and its legend draw alike: the colours of the marks,
// the arrowhead, and the map from the plane to the painter.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "teaching/plane_picture.h"

class QPainter;

namespace simpleks {

// The colours of the constraint lines, in turn.
inline const QColor kLineColours[] = {QColor(0, 90, 200),  QColor(200, 110, 0), QColor(120, 0, 160),
                                      QColor(0, 140, 140), QColor(150, 90, 40), QColor(90, 90, 90)};
inline const QColor kRegionColour(60, 180, 75, 90);
inline const QColor kObjectiveColour(210, 20, 20);
inline const QColor kPathColour(40, 40, 150);

// Plane coordinates to the painter's: x1 to the right, x2 upwards.
class PlaneMap {
 public:
  PlaneMap(const QRectF& plot, PlanePoint extent) : plot_(plot), extent_(extent) {}
  QPointF operator()(PlanePoint p) const {
    return {plot_.left() + p.x1 / extent_.x1 * plot_.width(),
            plot_.bottom() - p.x2 / extent_.x2 * plot_.height()};
  }

 private:
  QRectF plot_;
  PlanePoint extent_;
};

// A filled arrowhead at `to`, pointing away from `from`.
void PaintArrowHead(QPainter& painter, QPointF from, QPointF to);

}  // namespace simpleks
