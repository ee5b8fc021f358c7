// The graphical method "Graficka metoda": paints the picture that the
// teaching library worked out, scaled to the window, and redraws it on
// every resize. The same painting goes into the PDF.
#pragma once

#include <QImage>
#include <QWidget>

#include "teaching/plane_picture.h"

namespace simpleks {

// The picture as an image of the given size, for the PDF.
QImage PlaneImage(const PlanePicture& picture, QSize size);

class PlaneWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PlaneWindow(QWidget* parent = nullptr);

  // Follows each solve run.
  void ShowPicture(PlanePicture picture);
  const PlanePicture& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PlanePicture picture_;
};

}  // namespace simpleks
