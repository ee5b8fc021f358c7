// The pages of the steps PDF as they fill: a cursor down the printable area
// of the current page, below the running head that every page repeats.
#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

class QPainter;
class QPaintDevice;
class QPdfWriter;

namespace simpleks {

inline constexpr int kPdfResolution = 300;  // dots per inch of the page's coordinates

// `points` in the page's coordinates.
inline double DevicePoints(double points) { return points * kPdfResolution / 72.0; }

// The PDF's font at `points`, with no ligatures: "fi" stays two letters a
// reader can search for and copy, and shaping every number of a large
// tableau costs time.
QFont PdfFont(double points, bool bold = false);

class PdfPages {
 public:
  PdfPages(QPdfWriter& writer, QPainter& painter, QString head);

  double Pt(double points) const { return DevicePoints(points); }
  double Width() const { return width_; }
  double Top() const { return top_; }
  double Y() const { return y_; }
  double Left() const { return left_; }
  double Room() const { return bottom_ - y_; }
  double PageHeight() const { return bottom_ - top_; }
  bool AtTop() const { return y_ <= top_; }
  QPainter& Painter() { return painter_; }
  QPaintDevice* Device();
  void Advance(double height) { y_ += height; }

  void NewPage();
  // A new page unless `height` fits on this one or this one is still empty.
  void Need(double height) {
    if (height > Room() && !AtTop()) NewPage();
  }

  // A paragraph, wrapped at spaces (a formula, where BreakableBeforeSigns
  // lets it, and anywhere only in a term longer than the line).
  void Text(const QString& text, const QFont& font,
            QTextOption::WrapMode wrap = QTextOption::WordWrap, double after_points = 3);

 private:
  void PaintHead();

  QPdfWriter& writer_;
  QPainter& painter_;
  QString head_;
  double left_ = 0;
  double width_ = 0;
  double top_ = 0;
  double bottom_ = 0;
  double y_ = 0;
  int number_ = 1;
};

}  // namespace simpleks
