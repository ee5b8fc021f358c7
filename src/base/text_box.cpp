#include "base/text_box.h"

namespace simpleks {
namespace {

constexpr std::string_view kBreak = "\r\n";

// Adds the offsets of the first characters of the lines from `pos` on (a
// line start, or the end of the text); a break at the very end starts none.
void AddLineStarts(std::string_view text, std::size_t pos, std::vector<std::size_t>& starts) {
  if (pos >= text.size()) return;
  while (true) {
    starts.push_back(pos);
    std::size_t next = text.find(kBreak, pos);
    if (next == std::string_view::npos) break;
    pos = next + kBreak.size();
    if (pos == text.size()) break;
  }
}

std::vector<std::size_t> LineStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  AddLineStarts(text, 0, starts);
  return starts;
}

std::string_view WholeLine(std::string_view text, std::size_t start) {
  std::size_t end = text.find(kBreak, start);
  if (end == std::string_view::npos) end = text.size();
  return text.substr(start, end - start);
}

bool IsTrimmable(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string Trim(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsTrimmable(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsTrimmable(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

int LineCountOf(std::string_view text) { return static_cast<int>(LineStarts(text).size()); }

std::string LineOf(std::string_view text, int index) {
  std::vector<std::size_t> starts = LineStarts(text);
  if (index < 0 || index >= static_cast<int>(starts.size())) return {};
  return std::string(WholeLine(text, starts[index]).substr(0, kMaxLineRead));
}

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start : LineStarts(text)) lines.emplace_back(WholeLine(text, start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += kBreak;
    text += lines[i];
  }
  return text;
}

void AppendLineTo(std::string& text, std::string_view line) {
  bool ends_with_break = text.size() >= 2 && text.ends_with(kBreak);
  if (!text.empty() && !ends_with_break) text += kBreak;
  text += line;
  // An empty line needs its break, or it would not count as a line.
  if (line.empty()) text += kBreak;
}

void TextBox::SetText(std::string_view text) {
  text_ = text;
  Index();
}

std::string TextBox::Line(int index) const {
  if (index < 0 || index >= LineCount()) return {};
  return std::string(WholeLine(text_, starts_[index]).substr(0, kMaxLineRead));
}

void TextBox::AppendLine(std::string_view line) {
  // Only the new line needs indexing: the report appends line after line.
  std::size_t start = text_.size();
  if (!text_.empty() && !text_.ends_with(kBreak)) start += kBreak.size();
  AppendLineTo(text_, line);
  AddLineStarts(text_, start, starts_);
}

void TextBox::Index() { starts_ = LineStarts(text_); }

}  // namespace simpleks
