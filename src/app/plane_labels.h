// Where the picture writes its labels: of a few places near its point, the
// one whose box crosses the fewest lines and covers no label placed before,
// so that no line runs through a label where another place avoids it.
#pragma once

#include <vector>

#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace simpleks {

class LabelPlaces {
 public:
  LabelPlaces(const QRectF& plot, const QFontMetricsF& metrics) : plot_(plot), metrics_(metrics) {}

  // Lines a label should not cross, in the painter's coordinates.
  void AddLine(QLineF line) { lines_.push_back(line); }
  // Keeps `box` free of labels (a point and its number, the legend).
  void Reserve(const QRectF& box) { taken_.push_back(box); }

  // The baseline start for `text`, the best of `candidates` (baseline starts,
  // in the order preferred), kept inside the plot.
  QPointF Place(const std::vector<QPointF>& candidates, const QString& text);

 private:
  double Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
  QRectF Box(QPointF at, const QString& text) const;
  // A label over another costs most, then one over a line.
  double Cost(const QRectF& box) const;

  QRectF plot_;
  QFontMetricsF metrics_;
  std::vector<QLineF> lines_;
  std::vector<QRectF> taken_;
};

// Baseline starts around `at` for a label of `size`: to the upper right,
// upper left, lower right and lower left, near and a little further.
std::vector<QPointF> PlacesAround(QPointF at, QSizeF size, double ascent);

}  // namespace simpleks
