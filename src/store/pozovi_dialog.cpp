/*
 * Names, titles and places the dialog; it holds the message sink only by reference, so the sink
 * must outlive it.
 */
#include "store/pozovi_dialog.h"

#include "app/form_widgets.h"

namespace simpleks {

TPozovi::TPozovi(MessageSink& messages, QWidget* parent)
    : QDialog(parent, TitleBarWithoutMaximize(Qt::Dialog)),
      messages_(messages) {
  setObjectName(QStringLiteral("Pozovi"));
  setWindowTitle(QStringLiteral("Ucitavanje i brisanje snimljenih zadataka..."));
  PlaceForm(this, QSize(444, 350), QPoint(270, 166));
}

}  // namespace simpleks
