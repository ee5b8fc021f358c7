/*
 * Picks, lays out and paints the legend in three steps run in order: LegendItems chooses the
 * entries the picture calls for, LegendRows breaks them into rows by measured text width, and
 * PaintLegend draws each sample with its words. The layout holds copies of the items, so painting
 * needs neither the picture nor the item list. The metrics given to the last two steps must belong
 * to the painter's font, or the words drift from the places worked out for them.
 */
#include "app/plane_legend.h"

#include <algorithm>

#include <QPainter>

#include "app/plane_marks.h"

namespace simpleks {
namespace {

constexpr double kSampleWidth = 28;

// Leaves its pen and brush set on the painter, so the caller has to save and restore around it.
// The cases that draw just a line leave the brush alone, since a line does not use it.
void PaintLegendSample(QPainter& painter, LegendItem::Kind kind, QPointF mid) {
  const QPointF left = mid - QPointF(kSampleWidth / 2, 0);
  const QPointF right = mid + QPointF(kSampleWidth / 2, 0);
  switch (kind) {
    case LegendItem::Region:
      painter.setPen(Qt::NoPen);
      painter.setBrush(kRegionColour);
      painter.drawRect(QRectF(left - QPointF(0, 6), right + QPointF(0, 6)));
      break;
    case LegendItem::Path:
      painter.setPen(QPen(kPathColour, 3.2));
      painter.drawLine(left, right);
      painter.setBrush(kPathColour);
      painter.drawEllipse(mid, 4, 4);
      break;
    case LegendItem::OpenPoint:
      painter.setPen(QPen(Qt::gray, 3.2, Qt::DashLine));
      painter.drawLine(left, right);
      painter.setPen(QPen(Qt::gray, 1.5));
      painter.setBrush(Qt::white);
      painter.drawEllipse(mid, 5, 5);
      break;
    case LegendItem::Optimum:
      painter.setPen(QPen(kObjectiveColour, 2));
      painter.setBrush(kObjectiveColour);
      painter.drawEllipse(mid, 5, 5);
      break;
    case LegendItem::ObjectiveLine:
      painter.setPen(QPen(kObjectiveColour, 1.6, Qt::DashLine));
      painter.drawLine(left, right);
      break;
    case LegendItem::OptimalEdge: {
      QColor edge = kObjectiveColour;
      edge.setAlpha(120);
      painter.setPen(QPen(edge, 7, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(left, right);
      break;
    }
    case LegendItem::Ray:
      painter.setPen(QPen(kObjectiveColour, 2.6));
      painter.setBrush(kObjectiveColour);
      painter.drawLine(left, right);
      PaintArrowHead(painter, left, right);
      break;
  }
}

}  // namespace

std::vector<LegendItem> LegendItems(const PlanePicture& picture) {
  std::vector<LegendItem> items;
  if (!picture.region.empty())
    items.push_back({LegendItem::Region, QStringLiteral("oblast dopustivih rjesenja")});
  // A path with points of both kinds gets both entries, this one and the next.
  if (std::any_of(picture.path.begin(), picture.path.end(),
                  [](const PathPoint& p) { return !p.artificial_positive; }))
    items.push_back({LegendItem::Path, QStringLiteral("put simpleks metode (tacke 1, 2, ...)")});
  if (std::any_of(picture.path.begin(), picture.path.end(),
                  [](const PathPoint& p) { return p.artificial_positive; }))
    items.push_back(
        {LegendItem::OpenPoint,
         picture.method == Method::DualSimplex
             ? QStringLiteral("put dok je neka desna strana negativna (izvan oblasti)")
             : QStringLiteral("put dok je vjestacka promjenljiva u bazi (izvan oblasti)")});
  if (picture.optimum) {
    items.push_back({LegendItem::Optimum, QStringLiteral("optimum")});
    items.push_back({LegendItem::ObjectiveLine, QStringLiteral("funkcija cilja kroz optimum")});
  }
  if (picture.optimal_edge)
    items.push_back({LegendItem::OptimalEdge, QStringLiteral("ivica optimalnih rjesenja")});
  if (picture.shape == PlaneShape::Unbounded)
    items.push_back({LegendItem::Ray, QStringLiteral("smjer neogranicenog rasta F")});
  return items;
}

LegendLayout LegendRows(const std::vector<LegendItem>& items, double width,
                        const QFontMetricsF& metrics) {
  // One empty row from the start keeps rows.back() valid, and an empty item list still yields one
  // row, whose height the caller reserves.
  LegendLayout rows(1);
  double x = 0;
  for (const LegendItem& item : items) {
    const double item_width = kSampleWidth + 6 + metrics.horizontalAdvance(item.text) + 18;
    // With width 400 and three items 152 wide, the first two sit at 0 and 152; the third would end
    // at 456 and starts a new row. The test x > 0 lets an item wider than the whole width stay on
    // its row instead of leaving an empty one before it.
    if (x > 0 && x + item_width > width) {
      rows.emplace_back();
      x = 0;
    }
    rows.back().push_back({item, x});
    x += item_width;
  }
  return rows;
}

void PaintLegend(QPainter& painter, const LegendLayout& rows, QPointF top_left,
                 const QFontMetricsF& metrics) {
  painter.save();
  // The same row height that PaintPlane multiplies by the row count to reserve room; change both
  // together.
  const double line = metrics.height() + 6;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (const auto& [item, x] : rows[r]) {
      const QPointF mid = top_left + QPointF(x + kSampleWidth / 2, r * line + line / 2);
      PaintLegendSample(painter, item.kind, mid);
      // The sample left its own pen behind, and after a Region that is no pen at all, which would
      // leave the words undrawn.
      painter.setPen(Qt::black);
      painter.drawText(mid + QPointF(kSampleWidth / 2 + 8, metrics.ascent() / 2 - 1), item.text);
    }
  }
  painter.restore();
}

}  // namespace simpleks
