#include "app/plane_window.h"

#include <cmath>
#include <optional>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "widgets/widget_text.h"

namespace simpleks {
namespace {

// The colours of the constraint lines, in turn.
const QColor kLineColours[] = {QColor(0, 90, 200), QColor(200, 110, 0), QColor(120, 0, 160),
                               QColor(0, 140, 140), QColor(150, 90, 40), QColor(90, 90, 90)};
const QColor kRegionColour(60, 180, 75, 90);
const QColor kObjectiveColour(210, 20, 20);
const QColor kPathColour(20, 20, 20);

QString Coordinate(double value) {
  if (std::fabs(value) < 1e-12) value = 0;
  return QString::number(value, 'g', 6);
}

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

void PaintArrowHead(QPainter& painter, QPointF from, QPointF to) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1) return;
  const QPointF unit = d / length;
  const QPointF normal(-unit.y(), unit.x());
  painter.drawPolygon(QPolygonF({to, to - unit * 12 + normal * 5, to - unit * 12 - normal * 5}));
}

void PaintAxes(QPainter& painter, const QRectF& plot, const PlanePicture& picture,
               const PlaneMap& map) {
  painter.setPen(QColor(225, 225, 225));
  for (double x = picture.tick_x1; x < picture.extent.x1 * (1 + 1e-9); x += picture.tick_x1)
    painter.drawLine(map({x, 0}), map({x, picture.extent.x2}));
  for (double y = picture.tick_x2; y < picture.extent.x2 * (1 + 1e-9); y += picture.tick_x2)
    painter.drawLine(map({0, y}), map({picture.extent.x1, y}));
  painter.setPen(Qt::black);
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  const QFontMetricsF metrics(painter.font());
  for (double x = 0; x < picture.extent.x1 * (1 + 1e-9); x += picture.tick_x1) {
    const QPointF at = map({x, 0});
    painter.drawLine(at, at + QPointF(0, 4));
    const QString text = Coordinate(x);
    painter.drawText(at + QPointF(-metrics.horizontalAdvance(text) / 2, 6 + metrics.ascent()), text);
  }
  for (double y = picture.tick_x2; y < picture.extent.x2 * (1 + 1e-9); y += picture.tick_x2) {
    const QPointF at = map({0, y});
    painter.drawLine(at, at - QPointF(4, 0));
    const QString text = Coordinate(y);
    painter.drawText(at + QPointF(-8 - metrics.horizontalAdvance(text), metrics.ascent() / 2 - 1),
                     text);
  }
  painter.drawText(plot.bottomRight() + QPointF(-14, 20 + metrics.ascent()), QStringLiteral("x1"));
  painter.drawText(plot.topLeft() + QPointF(6, -8), QStringLiteral("x2"));
}

void PaintRegion(QPainter& painter, const PlanePicture& picture, const PlaneMap& map) {
  QPolygonF region;
  for (PlanePoint p : picture.region) region << map(p);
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

// Where the labels are written, so that no label covers another: a label
// whose place is taken moves up a line at a time, as long as it stays
// inside the plot.
class LabelPlaces {
 public:
  LabelPlaces(const QRectF& plot, const QFontMetricsF& metrics) : plot_(plot), metrics_(metrics) {}

  // The baseline point for `text` nearest above `at` where it covers no
  // label placed before; `at` itself when there is none.
  QPointF Place(QPointF at, const QString& text) {
    QPointF place = at;
    while (Taken(place, text)) {
      place.setY(place.y() - metrics_.height());
      if (place.y() - metrics_.ascent() < plot_.top()) {
        place = at;
        break;
      }
    }
    taken_.push_back(Box(place, text));
    return place;
  }
  // Keeps `box` free of labels (a point and its number).
  void Reserve(const QRectF& box) { taken_.push_back(box); }

 private:
  QRectF Box(QPointF at, const QString& text) const {
    return QRectF(at.x(), at.y() - metrics_.ascent(), metrics_.horizontalAdvance(text),
                  metrics_.height());
  }
  bool Taken(QPointF at, const QString& text) const {
    const QRectF box = Box(at, text);
    for (const QRectF& other : taken_)
      if (box.intersects(other)) return true;
    return false;
  }

  QRectF plot_;
  QFontMetricsF metrics_;
  std::vector<QRectF> taken_;
};

void PaintConstraints(QPainter& painter, const QRectF& plot, const PlanePicture& picture,
                      LabelPlaces& labels) {
  const PlaneMap map(plot, picture.extent);
  const QFontMetricsF metrics(painter.font());
  int index = 0;
  for (const PlaneConstraint& c : picture.constraints) {
    const QColor colour = kLineColours[index++ % std::size(kLineColours)];
    const auto line = LineInExtent(c.a1, c.a2, c.rhs, picture.extent);
    if (!line) continue;
    painter.setPen(QPen(colour, 1.6));
    const QPointF a = map(line->first);
    const QPointF b = map(line->second);
    painter.drawLine(a, b);
    // The label at the right-hand end of the line, away from the path,
    // which starts on the axes; kept inside the plot.
    const QPointF end = a.x() > b.x() || (a.x() == b.x() && a.y() < b.y()) ? a : b;
    const QString label = ToQString(c.label);
    QPointF at = end + QPointF(4, -4);
    at.setX(std::min(at.x(), plot.right() - metrics.horizontalAdvance(label)));
    at.setY(std::max(at.y(), plot.top() + metrics.ascent()));
    painter.drawText(labels.Place(at, label), label);
  }
}

void PaintPath(QPainter& painter, const PlanePicture& picture, const PlaneMap& map) {
  painter.save();
  QFont bold = painter.font();
  bold.setBold(true);
  painter.setFont(bold);
  for (std::size_t i = 0; i + 1 < picture.path.size(); ++i) {
    const bool outside = picture.path[i].artificial_positive || picture.path[i + 1].artificial_positive;
    painter.setPen(QPen(kPathColour, 1.2, outside ? Qt::DashLine : Qt::SolidLine));
    painter.drawLine(map(picture.path[i].at), map(picture.path[i + 1].at));
  }
  for (std::size_t i = 0; i < picture.path.size(); ++i) {
    const PathPoint& p = picture.path[i];
    const QPointF at = map(p.at);
    // A basic solution outside the region, while an artificial variable is
    // still basic: an open grey circle.
    painter.setPen(QPen(p.artificial_positive ? Qt::gray : kPathColour, 1.5));
    painter.setBrush(p.artificial_positive ? QBrush(Qt::white) : QBrush(kPathColour));
    painter.drawEllipse(at, 4.5, 4.5);
    painter.setPen(p.artificial_positive ? Qt::gray : kPathColour);
    // Points of the same place are numbered side by side.
    int earlier_here = 0;
    for (std::size_t k = 0; k < i; ++k)
      if (std::hypot(map(picture.path[k].at).x() - at.x(), map(picture.path[k].at).y() - at.y()) < 3)
        ++earlier_here;
    painter.drawText(at + QPointF(6 + earlier_here * 12, -8), QString::number(i + 1));
  }
  painter.restore();
}

struct OptimumLabel {
  QString text;
  QPointF at;  // the baseline's start
};

// The optimum's label, below and to the right of its point, inside the plot.
std::optional<OptimumLabel> PlaceOptimumLabel(const QRectF& plot, const PlanePicture& picture,
                                              const PlaneMap& map, const QFontMetricsF& metrics) {
  if (!picture.optimum) return std::nullopt;
  const PlanePoint o = *picture.optimum;
  OptimumLabel label;
  label.text = QStringLiteral("optimum (%1, %2), F = %3")
                   .arg(Coordinate(o.x1), Coordinate(o.x2), Coordinate(picture.objective_value));
  label.at = map(o) + QPointF(10, 16);
  label.at.setX(std::min(label.at.x(), plot.right() - metrics.horizontalAdvance(label.text)));
  label.at.setY(std::min(label.at.y(), plot.bottom() - 4));
  return label;
}

void PaintOptimum(QPainter& painter, const PlanePicture& picture, const PlaneMap& map,
                  const OptimumLabel& label) {
  const PlanePoint o = *picture.optimum;
  if (const auto line = LineInExtent(picture.c1, picture.c2, picture.objective_value, picture.extent)) {
    painter.setPen(QPen(kObjectiveColour, 1.6, Qt::DashLine));
    painter.drawLine(map(line->first), map(line->second));
  }
  painter.setPen(QPen(kObjectiveColour, 2));
  painter.setBrush(kObjectiveColour);
  painter.drawEllipse(map(o), 6, 6);
  painter.drawText(label.at, label.text);
}

// From the last basic solution to the edge of the plot, in the direction
// in which the objective improves.
void PaintUnboundedArrow(QPainter& painter, const PlanePicture& picture, const PlaneMap& map) {
  if (picture.path.empty()) return;
  const PlanePoint from = picture.path.back().at;
  const PlanePoint d = picture.improving;
  double t = 1e300;
  if (d.x1 > 1e-12) t = std::min(t, (picture.extent.x1 - from.x1) / d.x1);
  if (d.x2 > 1e-12) t = std::min(t, (picture.extent.x2 - from.x2) / d.x2);
  if (d.x1 < -1e-12) t = std::min(t, -from.x1 / d.x1);
  if (d.x2 < -1e-12) t = std::min(t, -from.x2 / d.x2);
  if (!(t > 0) || t > 1e299) return;
  const QPointF a = map(from);
  const QPointF b = map({from.x1 + t * d.x1, from.x2 + t * d.x2});
  painter.setPen(QPen(kObjectiveColour, 2.2));
  painter.setBrush(kObjectiveColour);
  painter.drawLine(a, b);
  PaintArrowHead(painter, a, b);
}

// Paints `picture` into `area`.
void PaintPlane(QPainter& painter, const QRectF& area, const PlanePicture& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  const QFontMetricsF metrics(painter.font());
  if (!picture.Drawable()) {
    painter.setPen(Qt::black);
    painter.drawText(area.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                     ToQString(picture.sentence));
    painter.restore();
    return;
  }
  // Room for the sentence above and for the tick labels at the left and below.
  const double top = picture.sentence.empty() ? 24 : 24 + 2 * metrics.height();
  const QRectF plot = area.adjusted(56, top, -24, -44);
  const PlaneMap map(plot, picture.extent);
  PaintAxes(painter, plot, picture, map);
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  PaintRegion(painter, picture, map);
  painter.setClipping(false);
  // The points of the path and their numbers keep their places, the
  // optimum's label comes next, and the lines' labels make way for both.
  LabelPlaces labels(plot, metrics);
  for (const PathPoint& p : picture.path) {
    const QPointF at = map(p.at);
    labels.Reserve(QRectF(at.x() - 6, at.y() - 8 - metrics.ascent(), 26, metrics.ascent() + 14));
  }
  std::optional<OptimumLabel> optimum = PlaceOptimumLabel(plot, picture, map, metrics);
  if (optimum) optimum->at = labels.Place(optimum->at, optimum->text);
  PaintConstraints(painter, plot, picture, labels);
  if (picture.shape == PlaneShape::Unbounded) PaintUnboundedArrow(painter, picture, map);
  if (optimum) PaintOptimum(painter, picture, map, *optimum);
  PaintPath(painter, picture, map);
  if (!picture.sentence.empty()) {
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left() + 12, area.top() + 6, area.width() - 24, 2 * metrics.height() + 8),
                     Qt::AlignLeft | Qt::TextWordWrap, ToQString(picture.sentence));
  }
  painter.restore();
}

}  // namespace

QImage PlaneImage(const PlanePicture& picture, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPlane(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
  return image;
}

PlaneWindow::PlaneWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("GrafickaMetoda"));
  setWindowTitle(QStringLiteral("Graficka metoda"));
  resize(640, 520);
  picture_.sentence = kNothingToDraw;
}

void PlaneWindow::ShowPicture(PlanePicture picture) {
  picture_ = std::move(picture);
  update();
}

void PlaneWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPlane(painter, QRectF(rect()), picture_);
}

}  // namespace simpleks
