// The legend below the picture's axes: one sample and its words for each
// kind of mark the picture holds, laid out in rows that fit the width.
#pragma once

#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QPointF>
#include <QString>

#include "teaching/plane_picture.h"

class QPainter;

namespace simpleks {

// One kind of mark and its words.
struct LegendItem {
  enum Kind { Region, Path, OpenPoint, Optimum, ObjectiveLine, OptimalEdge, Ray } kind;
  QString text;
};

// Rows of (item, left edge).
using LegendLayout = std::vector<std::vector<std::pair<LegendItem, double>>>;

std::vector<LegendItem> LegendItems(const PlanePicture& picture);
// The items in rows within `width`.
LegendLayout LegendRows(const std::vector<LegendItem>& items, double width,
                        const QFontMetricsF& metrics);
void PaintLegend(QPainter& painter, const LegendLayout& rows, QPointF top_left,
                 const QFontMetricsF& metrics);

}  // namespace simpleks
