#include "widgets/form_widgets.h"

#include <limits>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace simpleks {
namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

QFont FormFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

Qt::WindowFlags TitleBarWithoutMaximize(Qt::WindowType type) {
  return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void PlaceForm(QWidget* form, QSize client_size, QPoint screen_position) {
  form->setFont(FormFont());
  form->resize(client_size);
  form->move(screen_position);
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
  auto* box = Named(new QGroupBox(caption, parent), name);
  box->setGeometry(geometry);
  // The caption sits on the frame's top line, so the controls placed just
  // below it stay inside the frame.
  box->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
      " left: 7px; padding: 0px 2px; }"
      // A style sheet stops the form's font from reaching the box's
      // controls, so it names the font again.
      "QGroupBox, QGroupBox * { font-family: \"Liberation Sans\", sans-serif;"
      " font-size: 8pt; }"));
  return box;
}

QLabel* AddLabel(QWidget* parent, const char* name, QPoint position, const QString& caption) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->move(position);
  label->adjustSize();
  return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, QRect geometry) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setGeometry(geometry);
  return edit;
}

QPlainTextEdit* AddMemo(QWidget* parent, const char* name, QRect geometry) {
  auto* memo = Named(new QPlainTextEdit(parent), name);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setTabChangesFocus(true);
  memo->setGeometry(geometry);
  return memo;
}

QPushButton* AddButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                       const QString& hint) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setGeometry(geometry);
  button->setToolTip(hint);
  // Enter in a form's edits does not press a button behind the user's back.
  button->setAutoDefault(false);
  return button;
}

}  // namespace simpleks
