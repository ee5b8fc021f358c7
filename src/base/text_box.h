// The line rules of a multi-line text box, shared by every host of the
// solver and by the task store: the whole text joins lines with CR LF, a line
// break at the very end does not begin a further line, and a line is read as
// at most its first kMaxLineRead characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace simpleks {

inline constexpr std::size_t kMaxLineRead = 4096;

// Removes the leading and trailing characters of codes 0 to 32.
std::string Trim(std::string_view text);

int LineCountOf(std::string_view text);
// Line `index` (from 0), without its break and cut to kMaxLineRead
// characters; empty at or past the line count.
std::string LineOf(std::string_view text, int index);
// Every line of the text, whole (not cut).
std::vector<std::string> LinesOf(std::string_view text);
std::string JoinLines(const std::vector<std::string>& lines);
// Adds one line, which may be empty, after the last line.
void AppendLineTo(std::string& text, std::string_view line);

// A text box held in memory, for hosts that have no window.
class TextBox {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  void Clear() { SetText({}); }
  int LineCount() const { return static_cast<int>(starts_.size()); }
  std::string Line(int index) const;
  void AppendLine(std::string_view line);

 private:
  void Index();

  std::string text_;
  std::vector<std::size_t> starts_;  // offset of every line's first character
};

}  // namespace simpleks
