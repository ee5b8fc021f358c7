/*
 * Paints the whole picture into a given rectangle, starting from PaintPlane. It fixes the font
 * first, measures the legend and margins with it, and gives what is left to the plot; a PlaneMap
 * over that plot then turns plane coordinates into painter coordinates for every mark. One
 * LabelPlaces object is shared along the way: lines to avoid and reserved boxes go in before the
 * first label is placed, and the optimum's label is placed before those of the constraints. Later
 * marks cover earlier ones, so the order of the paint calls matters too.
 */
#include "app/plane_painting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include "app/plane_labels.h"
#include "app/plane_legend.h"
#include "app/plane_marks.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

void PaintAxes(QPainter& painter, const QRectF& plot, const PlanePicture& picture,
               const PlaneMap& map) {
  painter.setPen(QColor(225, 225, 225));
  // The tick is added up step by step, so rounding can carry the last sum past the extent: three
  // steps of 0.1 give 0.30000000000000004, not 0.3. The factor on the bound keeps that last line.
  // The step must be positive, or the loop does not end.
  for (double x = picture.tick_x1; x < picture.extent.x1 * (1 + kPlaneTolerance);
       x += picture.tick_x1)
    painter.drawLine(map({x, 0}), map({x, picture.extent.x2}));
  for (double y = picture.tick_x2; y < picture.extent.x2 * (1 + kPlaneTolerance);
       y += picture.tick_x2)
    painter.drawLine(map({0, y}), map({picture.extent.x1, y}));
  painter.setPen(Qt::black);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  const QFontMetricsF metrics(painter.font());
  // Starts at 0 while the loop for x2 starts at its first tick, so the origin is labelled once.
  for (double x = 0; x < picture.extent.x1 * (1 + kPlaneTolerance); x += picture.tick_x1) {
    const QPointF at = map({x, 0});
    painter.drawLine(at, at + QPointF(0, 4));
    const QString text = ToQString(CoordinateText(x));
    painter.drawText(at + QPointF(-metrics.horizontalAdvance(text) / 2, 6 + metrics.ascent()),
                     text);
  }
  for (double y = picture.tick_x2; y < picture.extent.x2 * (1 + kPlaneTolerance);
       y += picture.tick_x2) {
    const QPointF at = map({0, y});
    painter.drawLine(at, at - QPointF(4, 0));
    const QString text = ToQString(CoordinateText(y));
    painter.drawText(at + QPointF(-8 - metrics.horizontalAdvance(text), metrics.ascent() / 2 - 1),
                     text);
  }
  painter.drawText(plot.bottomRight() + QPointF(-14, 20 + metrics.ascent()), QStringLiteral("x1"));
  painter.drawText(plot.topLeft() + QPointF(6, -8), QStringLiteral("x2"));
}

void PaintRegion(QPainter& painter, const PlanePicture& picture, const PlaneMap& map) {
  QPolygonF region;
  for (PlanePoint p : picture.region) region << map(p);
  // Fewer than three corners enclose no area, so a fill without an outline would show nothing.
  if (region.size() >= 3) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRegionColour);
    painter.drawPolygon(region);
  } else if (!region.isEmpty()) {
    // An equality leaves a segment or a single point.
    painter.setPen(QPen(kRegionColour.darker(), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPolyline(region);
  }
}

void PaintConstraints(QPainter& painter, const QRectF& plot, const PlanePicture& picture,
                      LabelPlaces& labels) {
  const PlaneMap map(plot, picture.extent);
  const QFontMetricsF metrics(painter.font());
  int index = 0;
  for (const PlaneConstraint& c : picture.constraints) {
    // The index moves on before the test below, so a constraint that misses the view still uses up
    // its colour and the others keep theirs when the extent changes. The seventh constraint takes
    // the first colour again.
    const QColor colour = kLineColours[index++ % std::size(kLineColours)];
    const auto line = LineInExtent(c.a1, c.a2, c.rhs, picture.extent);
    if (!line) continue;
    painter.setPen(QPen(colour, 1.6));
    const QPointF a = map(line->first);
    const QPointF b = map(line->second);
    painter.drawLine(a, b);
    // Along the line from its right-hand end, which lies away from the
    // path that starts on the axes, on either side of it.
    const QPointF end = a.x() > b.x() || (a.x() == b.x() && a.y() < b.y()) ? a : b;
    // On a vertical line `end` is the upper end, because the painter's y grows downwards.
    const QPointF other = end == a ? b : a;
    const QString label = ToQString(c.label);
    const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
    std::vector<QPointF> places;
    // Candidates run from the chosen end inwards: with that end at x 400 and the other at 0, they
    // lie around 380, 300, 200 and 100. The first four places around each are taken, 16 in all, so
    // PlacesAround must return at least four.
    for (double t : {0.05, 0.25, 0.5, 0.75}) {
      const std::vector<QPointF> around =
          PlacesAround(end + t * (other - end), size, metrics.ascent());
      places.insert(places.end(), around.begin(), around.begin() + 4);
    }
    painter.drawText(labels.Place(places, label), label);
  }
}

// The path as a thick line over the edges it follows, an arrowhead halfway
// along each move, and its points numbered on a white ground.
void PaintPath(QPainter& painter, const PlanePicture& picture, const PlaneMap& map) {
  painter.save();
  // Written as i + 1 < size because size() - 1 would wrap to a huge number on an empty path.
  for (std::size_t i = 0; i + 1 < picture.path.size(); ++i) {
    // One end outside the region is enough to make the whole move grey and dashed, so the move
    // that enters the region is drawn as outside.
    const bool outside =
        picture.path[i].artificial_positive || picture.path[i + 1].artificial_positive;
    const QColor colour = outside ? QColor(Qt::gray) : kPathColour;
    painter.setPen(QPen(colour, 3.2, outside ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
    const QPointF a = map(picture.path[i].at);
    const QPointF b = map(picture.path[i + 1].at);
    painter.drawLine(a, b);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The tip sits at 58% of the move and the head reaches 12 back from it: on a move 100 long it
    // covers 46 to 58, about the middle. Moves of 30 or less get no head, which would hide most of
    // the line.
    if (QLineF(a, b).length() > 30) PaintArrowHead(painter, a, (a + b) / 2 + (b - a) * 0.08);
  }
  QFont bold = painter.font();
  bold.setBold(true);
  painter.setFont(bold);
  const QFontMetricsF metrics(bold);
  // A second loop, so that the circles and number boxes lie over all the lines, including those of
  // later moves.
  for (std::size_t i = 0; i < picture.path.size(); ++i) {
    const PathPoint& p = picture.path[i];
    const QPointF at = map(p.at);
    // A basic solution outside the region, while an artificial variable is
    // still basic: an open grey circle.
    const QColor colour = p.artificial_positive ? QColor(Qt::gray) : kPathColour;
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(p.artificial_positive ? QBrush(Qt::white) : QBrush(colour));
    painter.drawEllipse(at, 5, 5);
    // Points of the same place are numbered side by side.
    int earlier_here = 0;
    // Distance is measured after mapping, so points that differ in the plane but fall within 3
    // units on the painter count as one place. Each earlier one shifts the box by the number's
    // width plus 8, while the box is that width plus 6: a number 9 wide gives boxes 15 wide at
    // steps of 17, with 2 between them.
    for (std::size_t k = 0; k < i; ++k)
      if (QLineF(map(picture.path[k].at), at).length() < 3) ++earlier_here;
    const QString number = QString::number(i + 1);
    const QRectF box(at + QPointF(7 + earlier_here * (metrics.horizontalAdvance(number) + 8),
                                  -8 - metrics.height()),
                     QSizeF(metrics.horizontalAdvance(number) + 6, metrics.height()));
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, 3, 3);
    painter.drawText(box, Qt::AlignCenter, number);
  }
  painter.restore();
}

// The box of point `i`'s number, as PaintPath draws it.
QRectF NumberBox(QPointF at, const QFontMetricsF& metrics) {
  // A fixed estimate that depends on the font height alone, not on the digits or on earlier points
  // at the same place. At height 16 it is 60 wide and reaches from 24 above the point to 6 below,
  // which takes in the circle of radius 5 as well.
  return QRectF(at.x() - 6, at.y() - 8 - metrics.height(), 12 + 3 * metrics.height(),
                metrics.height() + 14);
}

// Needs picture.optimum to be set, as it is dereferenced unchecked. The label's place comes from
// the caller, which had to settle it before the constraint labels were placed.
void PaintOptimum(QPainter& painter, const PlanePicture& picture, const PlaneMap& map,
                  QPointF label_at) {
  if (const auto line =
          LineInExtent(picture.c1, picture.c2, picture.objective_value, picture.extent)) {
    painter.setPen(QPen(kObjectiveColour, 1.6, Qt::DashLine));
    painter.drawLine(map(line->first), map(line->second));
  }
  if (picture.optimal_edge) {
    QColor edge = kObjectiveColour;
    // Partly transparent, so the constraint line under the wide band still shows through.
    edge.setAlpha(120);
    painter.setPen(QPen(edge, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(map(picture.optimal_edge->first), map(picture.optimal_edge->second));
  }
  painter.setPen(QPen(kObjectiveColour, 2));
  painter.setBrush(kObjectiveColour);
  painter.drawEllipse(map(*picture.optimum), 6, 6);
  painter.drawText(label_at, ToQString(picture.optimum_label));
}

// From the last vertex to the edge of the plot along the ray on which the
// objective grows without bound.
std::optional<QLineF> UnboundedArrow(const PlanePicture& picture, const PlaneMap& map) {
  if (picture.shape != PlaneShape::Unbounded || picture.path.empty()) return std::nullopt;
  const PlanePoint from = picture.path.back().at;
  const PlanePoint d = picture.ray;
  // Stands for "no limit yet". Each component of the ray that is not negligible lowers t to where
  // the ray leaves the view: at the extent when it grows, at zero when it falls. From (2, 3) along
  // (1, 2) in an extent of (10, 11), the limits are 8 and 4, so t is 4 and the arrow ends at (6,
  // 11).
  double t = 1e300;
  if (d.x1 > kPlaneNegligible) t = std::min(t, (picture.extent.x1 - from.x1) / d.x1);
  if (d.x2 > kPlaneNegligible) t = std::min(t, (picture.extent.x2 - from.x2) / d.x2);
  if (d.x1 < -kPlaneNegligible) t = std::min(t, -from.x1 / d.x1);
  if (d.x2 < -kPlaneNegligible) t = std::min(t, -from.x2 / d.x2);
  // No arrow when the vertex already lies on the border the ray points at, where t is 0, or when
  // both components are negligible and t was never lowered.
  if (!(t > 0) || t > 1e299) return std::nullopt;
  return QLineF(map(from), map({from.x1 + t * d.x1, from.x2 + t * d.x2}));
}

void PaintUnboundedArrow(QPainter& painter, const QLineF& arrow) {
  painter.setPen(QPen(kObjectiveColour, 2.6));
  // PaintArrowHead fills with the current brush, so it has to be set here along with the pen.
  painter.setBrush(kObjectiveColour);
  painter.drawLine(arrow);
  PaintArrowHead(painter, arrow.p1(), arrow.p2());
}

// The lines a label should not cross: the constraints, the objective line,
// the path and the unbounded arrow.
void AddLabelObstacles(LabelPlaces& labels, const PlanePicture& picture, const PlaneMap& map,
                       const std::optional<QLineF>& arrow) {
  // Clips each line with the same LineInExtent arguments as the code that paints it, so that
  // labels avoid exactly the pieces that are drawn. Keep the two alike.
  for (const PlaneConstraint& c : picture.constraints)
    if (const auto line = LineInExtent(c.a1, c.a2, c.rhs, picture.extent))
      labels.AddLine(QLineF(map(line->first), map(line->second)));
  if (picture.optimum)
    if (const auto line =
            LineInExtent(picture.c1, picture.c2, picture.objective_value, picture.extent))
      labels.AddLine(QLineF(map(line->first), map(line->second)));
  for (std::size_t i = 0; i + 1 < picture.path.size(); ++i)
    labels.AddLine(QLineF(map(picture.path[i].at), map(picture.path[i + 1].at)));
  if (arrow) labels.AddLine(*arrow);
}

}  // namespace

void PaintPlane(QPainter& painter, const QRectF& area, const PlanePicture& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  QFont font = painter.font();
  // A fortieth of the shorter side, but at least 13 pixels: 640 by 520 gives 13, 1200 by 1000
  // gives 25. The font is set on the painter before anything is measured, because the helpers read
  // it back from there.
  font.setPixelSize(std::max(13, static_cast<int>(std::min(area.width(), area.height()) / 40)));
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  if (!picture.Drawable()) {
    painter.setPen(Qt::black);
    painter.drawText(area.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                     ToQString(picture.sentence));
    painter.restore();
    return;
  }
  // Room for the sentence above, the tick labels at the left and below, and
  // the legend under them.
  const double left = 16 + metrics.horizontalAdvance(QStringLiteral("0000"));
  // Laid out before the plot exists, because the number of rows decides how much height the plot
  // loses. The width is that of the plot, between the left margin and the 24 on the right.
  const auto legend = LegendRows(LegendItems(picture), area.width() - left - 24, metrics);
  const double legend_height = legend.size() * (metrics.height() + 6);
  const double top = picture.sentence.empty() ? 24 : 24 + 2 * metrics.height();
  // The bottom margin is 24 plus two text lines plus the legend. The legend starts 16 plus two
  // lines below the plot, which leaves 8 free under it.
  const QRectF plot = area.adjusted(left, top, -24, -(24 + 2 * metrics.height() + legend_height));
  const PlaneMap map(plot, picture.extent);
  PaintAxes(painter, plot, picture, map);
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  PaintRegion(painter, picture, map);
  // The clip is for the region alone; left on, it would cut away the legend and the sentence,
  // which lie outside the plot.
  painter.setClipping(false);
  // The points of the path and their numbers keep their places, the
  // optimum's label comes next, and the lines' labels make way for both.
  const std::optional<QLineF> arrow = UnboundedArrow(picture, map);
  LabelPlaces labels(plot, metrics);
  AddLabelObstacles(labels, picture, map, arrow);
  for (const PathPoint& p : picture.path) labels.Reserve(NumberBox(map(p.at), metrics));
  // Keeps a square of 48 centred on the arrow's tip free of labels.
  if (arrow) labels.Reserve(QRectF(arrow->p2() - QPointF(24, 24), QSizeF(48, 48)));
  QPointF optimum_at;
  if (picture.optimum) {
    const QString text = ToQString(picture.optimum_label);
    // Settled now but drawn later by PaintOptimum, so that the constraint labels are placed with
    // this one already known.
    optimum_at = labels.Place(
        PlacesAround(map(*picture.optimum),
                     QSizeF(metrics.horizontalAdvance(text), metrics.height()), metrics.ascent()),
        text);
  }
  PaintConstraints(painter, plot, picture, labels);
  if (picture.optimum) PaintOptimum(painter, picture, map, optimum_at);
  // Painted after the optimum: where the path ends there, its circle of radius 5 leaves a red rim
  // of the optimum's dot of radius 6 in sight.
  PaintPath(painter, picture, map);
  if (arrow) PaintUnboundedArrow(painter, *arrow);
  PaintLegend(painter, legend, QPointF(left, plot.bottom() + 16 + 2 * metrics.height()), metrics);
  // The box ends 14 plus two text lines below the top of the area, 10 above the plot, whose top
  // margin grew to make this room.
  if (!picture.sentence.empty()) {
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(area.left() + 12, area.top() + 6, area.width() - 24, 2 * metrics.height() + 8),
        Qt::AlignLeft | Qt::TextWordWrap, ToQString(picture.sentence));
  }
  painter.restore();
}

}  // namespace simpleks
