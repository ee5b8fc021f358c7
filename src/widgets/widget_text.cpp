/*
 * Converts between the bytes the program works with and the UTF-16 text of Qt's widgets. ToQString
 * and ToBytes are the base: they carry bytes that are not UTF-8 through as private-use characters.
 * The memo functions add the change between CR LF and "\n" on top, while the line edit functions
 * use the base directly. Line counting and appending work on the converted bytes, so they follow
 * the line rules of the program, not those of the widget.
 */
#include "widgets/widget_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "base/text_box.h"

namespace simpleks {
namespace {

// Private-use characters U+F780..U+F7FF stand for the bytes 0x80..0xFF that
// are not valid UTF-8. Nobody types these characters, so the mapping back is
// safe.
constexpr char16_t kRawByteBase = 0xF700;

bool IsRawByteChar(char16_t c) { return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF; }

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at `pos`, or 0 when there is none.
std::size_t ValidSequenceLength(std::string_view bytes, std::size_t pos) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[pos + i]); };
  unsigned char lead = at(0);
  std::size_t length;
  char32_t code;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could start only overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, and its bytes are then carried one by
  // one.
  if (pos + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(at(i))) return 0;
    // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (at(i) & 0x3F);
  }
  // E0 80 80 has the right shape but decodes to 0, which is below 0x800, so it is refused as
  // overlong.
  bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

QString ToWidgetText(std::string_view text) {
  QString widget_text = ToQString(text);
  widget_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return widget_text;
}

std::string FromWidgetText(const QString& widget_text) {
  QString text = widget_text;
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return ToBytes(text);
}

}  // namespace

QString ToQString(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t length = ValidSequenceLength(bytes, pos);
    if (length == 0) {
      // The byte 0xE8 becomes U+F7E8. Only one byte is consumed, so the next one gets its own
      // chance to start a valid sequence.
      text += QChar(static_cast<char16_t>(kRawByteBase + static_cast<unsigned char>(bytes[pos])));
      ++pos;
    } else {
      text += QString::fromUtf8(bytes.data() + pos, static_cast<qsizetype>(length));
      pos += length;
    }
  }
  return text;
}

std::string ToBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // Start of the ordinary characters not yet converted. They are converted as a run, which keeps
  // surrogate pairs together.
  qsizetype run_start = 0;
  auto flush = [&](qsizetype end) {
    bytes += text.mid(run_start, end - run_start).toUtf8().toStdString();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text.at(i).unicode();
    if (!IsRawByteChar(c)) continue;
    flush(i);
    bytes += static_cast<char>(c - kRawByteBase);
    run_start = i + 1;
  }
  // The run after the last raw byte, or the whole text when there is none.
  flush(text.size());
  return bytes;
}

std::string BoxText(const QPlainTextEdit& box) { return FromWidgetText(box.toPlainText()); }

void SetBoxText(QPlainTextEdit& box, std::string_view text) {
  box.setPlainText(ToWidgetText(text));
}

int BoxLineCount(const QPlainTextEdit& box) { return LineCountOf(BoxText(box)); }

std::string BoxLine(const QPlainTextEdit& box, int index) { return LineOf(BoxText(box), index); }

void AppendBoxLine(QPlainTextEdit& box, std::string_view line) {
  std::string text = BoxText(box);
  std::size_t old_size = text.size();
  AppendLineTo(text, line);
  // Appending only adds at the end; inserting just that keeps the box's
  // scroll position and avoids re-laying out a long text.
  QTextCursor cursor(box.document());
  // This cursor is separate from the box's own, so no caret has to be saved and put back.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(ToWidgetText(std::string_view(text).substr(old_size)));
}

void MoveCaretToEnd(QPlainTextEdit& box) {
  QTextCursor cursor = box.textCursor();
  cursor.movePosition(QTextCursor::End);
  // textCursor() returns a copy; moving it has no effect on the box until it is set.
  box.setTextCursor(cursor);
}

std::string EditText(const QLineEdit& edit) { return ToBytes(edit.text()); }

void SetEditText(QLineEdit& edit, std::string_view text) { edit.setText(ToQString(text)); }

}  // namespace simpleks
