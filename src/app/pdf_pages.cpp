/*
 * Keeps a vertical cursor, y_, on a PDF page and moves it down as content is painted. Starting a
 * page repaints the running head, which also resets the cursor to just below it. Callers ask Need
 * for room before they paint and Advance afterwards, while Text does both for a paragraph.
 */
#include "app/pdf_pages.h"

#include <utility>

#include <QColor>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace simpleks {
namespace {

constexpr double kHeadPoints = 8;

}  // namespace

QFont PdfFont(double points, bool bold) {
  QFont font;
  font.setPointSizeF(points);
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setBold(bold);
  return font;
}

PdfPages::PdfPages(QPdfWriter& writer, QPainter& painter, QString head)
    : writer_(writer), painter_(painter), head_(std::move(head)) {
  // The printable size is read once, here, so the writer's page size, margins and orientation must
  // be set before this object is made.
  const QRect paint = writer.pageLayout().paintRectPixels(kPdfResolution);
  width_ = paint.width();
  bottom_ = paint.height();
  PaintHead();
}

QPaintDevice* PdfPages::Device() { return &writer_; }

void PdfPages::NewPage() {
  writer_.newPage();
  // Counted before PaintHead, which prints the number.
  ++number_;
  PaintHead();
}

void PdfPages::Text(const QString& text, const QFont& font, QTextOption::WrapMode wrap,
                    double after_points) {
  painter_.setFont(font);
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setWrapMode(wrap);
  // The height of 1e7 leaves the measurement unbounded, so only the width limits the text.
  const QRectF bound = painter_.boundingRect(QRectF(left_, 0, width_, 1e7), text, option);
  Need(bound.height());
  painter_.drawText(QRectF(left_, y_, width_, bound.height()), text, option);
  y_ += bound.height() + Pt(after_points);
}

void PdfPages::PaintHead() {
  const QFont font = PdfFont(kHeadPoints);
  painter_.setFont(font);
  painter_.setPen(QColor(90, 90, 90));
  // Measured on the writer, so that the height is in page units and not in the screen's.
  const double height = QFontMetricsF(font, &writer_).height();
  const QRectF line(0, 0, width_, height);
  painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, head_);
  painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("strana %1").arg(number_));
  painter_.setPen(QPen(QColor(150, 150, 150), Pt(0.5)));
  painter_.drawLine(QPointF(0, height + Pt(2)), QPointF(width_, height + Pt(2)));
  painter_.setPen(Qt::black);
  // At 300 dots per inch the 8 points are about 33 units. With y_ equal to top_, AtTop holds and
  // Need adds no second page.
  top_ = height + Pt(8);
  y_ = top_;
}

}  // namespace simpleks
