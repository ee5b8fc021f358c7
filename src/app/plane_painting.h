// The graphical method's picture painted: the axes, the region, the
// constraint lines and their labels, the path, the optimum or the ray, and
// the legend, for the window and for the PDF alike.
#pragma once

#include <QRectF>

#include "teaching/plane_picture.h"

class QPainter;

namespace simpleks {

// Paints `picture` into `area`, its words at a size that grows with it.
void PaintPlane(QPainter& painter, const QRectF& area, const PlanePicture& picture);

}  // namespace simpleks
