// Building blocks of the program's forms: every control sits at a fixed
// position in pixels, relative to its parent, with no layout, so that the
// forms keep the geometry they were designed with.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace simpleks {

// The font of every form: a plain sans-serif at 8 points that keeps each
// caption inside its designed width.
QFont FormFont();

// A title bar with the system menu, minimize and close buttons, and no
// maximize button.
Qt::WindowFlags TitleBarWithoutMaximize(Qt::WindowType type);

// Gives the form its font, its client size and its place on the screen.
void PlaceForm(QWidget* form, QSize client_size, QPoint screen_position);

QGroupBox* AddGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption);
// A label that sizes itself to its caption.
QLabel* AddLabel(QWidget* parent, const char* name, QPoint position, const QString& caption);
// A single-line edit without a length limit.
QLineEdit* AddEdit(QWidget* parent, const char* name, QRect geometry);
// A multi-line text box that never wraps and always shows both scroll bars,
// so that one line of the box is one line of its text. Tab moves the focus.
QPlainTextEdit* AddMemo(QWidget* parent, const char* name, QRect geometry);
QPushButton* AddButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                       const QString& hint = {});

}  // namespace simpleks
