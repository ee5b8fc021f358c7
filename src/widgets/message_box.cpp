/*
 * Shows messages and yes-or-no questions as modal QMessageBox windows; both calls block until the
 * user has closed the box.
 */
#include "widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/widget_text.h"

namespace simpleks {

namespace {

// The title of a message box of the given kind: the platform's word for it,
// in the program's language.
QString MessageTitle(MessageKind kind) {
  return kind == MessageKind::Error ? QStringLiteral("Greska") : QStringLiteral("Obavjestenje");
}

}  // namespace

void MessageBoxSink::ShowMessage(MessageKind kind, std::string_view text) {
  QString shown = ToQString(text);
  // "a\rb" is shown on two lines.
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                  MessageTitle(kind), shown, QMessageBox::Ok, QApplication::activeWindow());
  // Without this Qt guesses the format, and a text with "<" in it could be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool AskDaNe(QWidget* parent, const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QStringLiteral("&Da"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.exec();
  // Comparing with the yes button makes closing the box by Escape or its frame count as a no.
  return box.clickedButton() == yes;
}

}  // namespace simpleks
