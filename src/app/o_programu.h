// The about box.
#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;
class QPushButton;

namespace simpleks {

// The program's 32 x 32 picture in the 16 colours of a classic palette: a
// feasible region, the objective's level line and the optimal corner.
QPixmap SimpleksIcon();

// What the program is, in one sentence.
inline constexpr const char* kAboutSentence =
    "Program za ucenje linearnog programiranja: rjesava zadatke simpleks metodom i "
    "pokazuje svaki korak.";

class TOProgramu : public QDialog {
  Q_OBJECT

 public:
  explicit TOProgramu(QWidget* parent = nullptr);

  QFrame* Bevel1;
  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label3;
  QLabel* Label5;
  QPushButton* BitBtn1;
};

}  // namespace simpleks
