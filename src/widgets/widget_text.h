// The bridge between Qt's text widgets and the program's texts. The program
// keeps a box's text as bytes with CR LF between lines, as the solver and the
// task files see it; the widgets hold "\n" paragraphs. Bytes are UTF-8, and
// a byte that is not valid UTF-8 is carried through the widget unchanged.
#pragma once

#include <string>
#include <string_view>

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace simpleks {

// Each byte that is not part of valid UTF-8 becomes one private-use
// character, which ToBytes turns back into that byte.
QString ToQString(std::string_view bytes);
std::string ToBytes(const QString& text);

// Multi-line boxes, with the line rules of text_box.h.
std::string BoxText(const QPlainTextEdit& box);
void SetBoxText(QPlainTextEdit& box, std::string_view text);
int BoxLineCount(const QPlainTextEdit& box);
std::string BoxLine(const QPlainTextEdit& box, int index);
void AppendBoxLine(QPlainTextEdit& box, std::string_view line);
void MoveCaretToEnd(QPlainTextEdit& box);

std::string EditText(const QLineEdit& edit);
void SetEditText(QLineEdit& edit, std::string_view text);

}  // namespace simpleks
