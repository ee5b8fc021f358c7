/*
 * Paints a small linear programming picture in code and builds the fixed-layout about dialog that
 * shows it. The constructor sets up the window first, then adds the frame, the picture, the text
 * labels and the OK button as its children, so Qt deletes them with the dialog. Each label is
 * placed by absolute coordinates, so a longer text or a larger font needs its neighbours checked
 * by hand.
 */
#include "app/o_programu.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QStyle>

#include "base/version.h"
#include "widgets/form_widgets.h"

namespace simpleks {
namespace {

// Two labels are set larger than the form's font.
void SetLargeFont(QLabel* label) {
  // The font is changed on a copy and set back; adjustSize comes last because the label's size
  // follows its new font.
  QFont font = label->font();
  font.setPointSize(12);
  label->setFont(font);
  label->adjustSize();
}

}  // namespace

QPixmap SimpleksIcon() {
  const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kTeal(0, 128, 128), kAqua(0, 255, 255),
      kRed(255, 0, 0), kYellow(255, 255, 0), kNavy(0, 0, 128);
  QPixmap icon(32, 32);
  icon.fill(kWhite);
  QPainter painter(&icon);
  // The feasible region and its edges.
  const QPolygon region({{4, 28}, {4, 10}, {14, 6}, {24, 14}, {27, 28}});
  painter.setPen(kTeal);
  painter.setBrush(kAqua);
  painter.drawPolygon(region);
  // The axes.
  painter.setPen(kBlack);
  // y grows downward, so (3, 29) is the origin at the lower left; the two short strokes are half
  // arrowheads at the axes' ends.
  painter.drawLine(3, 29, 30, 29);
  painter.drawLine(3, 29, 3, 1);
  painter.drawLine(30, 29, 28, 27);
  painter.drawLine(3, 1, 1, 3);
  // A level line of the objective, through the optimal corner.
  painter.setPen(QPen(kNavy, 1, Qt::DashLine));
  // At x = 24 this line is at y of about 12.7, within the dot of radius 2 around (24, 14).
  painter.drawLine(12, 31, 31, 2);
  // The optimal corner.
  painter.setPen(kRed);
  // Drawn last, so that the dot covers the lines that meet under it.
  painter.setBrush(kYellow);
  painter.drawEllipse(QPoint(24, 14), 2, 2);
  return icon;
}

TOProgramu::TOProgramu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OProgramu"));
  setWindowTitle(QStringLiteral("O Programu"));
  PlaceForm(this, QSize(302, 214), QPoint(269, 154));

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setGeometry(16, 16, 273, 145);

  Image1 = AddLabel(this, "Image1", {40, 32}, {});
  Image1->setPixmap(SimpleksIcon());
  Image1->adjustSize();

  // What the program is, its version and its licence (LICENSE).
  Label2 = AddLabel(this, "Label2", {104, 28}, QStringLiteral("Simpleks metoda"));
  SetLargeFont(Label2);
  Label1 = AddLabel(this, "Label1", {104, 52},
                    QStringLiteral("Verzija %1").arg(QString::fromLatin1(kVersion)));
  Label4 = AddLabel(this, "Label4", {104, 70}, QString::fromLatin1(kAboutSentence));
  Label4->setWordWrap(true);
  // The wrapped sentence gets a fixed box: it ends at y = 128, just above Label3 at 130, and at x
  // = 280, inside the frame's right edge at 289.
  Label4->setGeometry(104, 70, 176, 58);
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3 = AddLabel(this, "Label3", {104, 130}, QStringLiteral("Licenca MIT"));
  Label5 = AddLabel(this, "Label5", {104, 144}, QStringLiteral("Simpleks, 2026."));

  BitBtn1 = AddButton(this, "BitBtn1", {113, 176, 75, 25}, QStringLiteral("OK"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BitBtn1->setDefault(true);
  BitBtn1->setFocus();
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace simpleks
