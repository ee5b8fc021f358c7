/*
 * Sets up the window of the change dialog with its name, title and placement; the message sink is
 * held by reference and must outlive it.
 */
#include "store/izmjena_dialog.h"

#include "app/form_widgets.h"

namespace simpleks {

TIzmjena::TIzmjena(MessageSink& messages, QWidget* parent)
    : QDialog(parent, TitleBarWithoutMaximize(Qt::Dialog)),
      messages_(messages) {
  setObjectName(QStringLiteral("Izmjena"));
  setWindowTitle(QStringLiteral("Izmjena parametara snimljenih zadatka..."));
  PlaceForm(this, QSize(445, 351), QPoint(268, 166));
}

}  // namespace simpleks
