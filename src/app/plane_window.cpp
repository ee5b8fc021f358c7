/*
 * Shows the current picture in a window and renders the same painting into an image, both through
 * PaintPlane.
 */
#include "app/plane_window.h"

#include <QPainter>

#include "app/plane_painting.h"

namespace simpleks {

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
  // Gives the window words of its own to hold until ShowPicture replaces the picture.
  picture_.sentence = kNothingToDraw;
}

void PlaneWindow::ShowPicture(PlanePicture picture) {
  picture_ = std::move(picture);
  // Schedules a repaint rather than painting here; paintEvent then reads picture_.
  update();
}

void PlaneWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPlane(painter, QRectF(rect()), picture_);
}

}  // namespace simpleks
