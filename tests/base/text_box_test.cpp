/*
 * Checks how text is split into lines at CR LF and how blanks are trimmed from its ends. A TextBox
 * takes its text whole through SetText or line by line through AppendLine, and its answers are
 * held against those of LineCountOf, LineOf and LinesOf, which work on the bare text. The two must
 * agree however the text came in.
 */
#include "base/text_box.h"

#include <gtest/gtest.h>

namespace simpleks {
namespace {

TEST(TextBoxTest, LineRules) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A closing CR LF ends the last line and opens no new one: "a\r\n" is one line, "a\r\n\r\n" two.
  const Case kCases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\nb\rc", {"a\nb\rc"}},  // only CR LF breaks a line
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    TextBox box;
    box.SetText(c.text);
    // Fatal on a mismatch, since the loop below indexes c.lines by the box's count.
    ASSERT_EQ(box.LineCount(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(LineCountOf(c.text), box.LineCount());
    for (int i = 0; i < box.LineCount(); ++i) {
      EXPECT_EQ(box.Line(i), c.lines[i]);
      EXPECT_EQ(LineOf(c.text, i), c.lines[i]);
    }
    EXPECT_EQ(box.Line(box.LineCount()), "");
    EXPECT_EQ(box.Line(-1), "");
  }
}

TEST(TextBoxTest, ReadsAtMostTheFirst4096CharactersOfALine) {
  TextBox box;
  box.SetText(std::string(5000, 'x') + "\r\nb");
  EXPECT_EQ(box.Line(0), std::string(4096, 'x'));
  // The limit is that of Line alone: the text keeps all 5000 characters.
  EXPECT_EQ(LinesOf(box.Text())[0].size(), 5000u);
}

TEST(TextBoxTest, AppendedLinesCountEvenWhenEmpty) {
  TextBox box;
  box.AppendLine("");
  EXPECT_EQ(box.LineCount(), 1);
  box.AppendLine("a");
  box.AppendLine("");
  box.AppendLine("b");
  EXPECT_EQ(LinesOf(box.Text()), (std::vector<std::string>{"", "a", "", "b"}));
  // The lines as indexed while appending are the lines of the whole text.
  ASSERT_EQ(box.LineCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(box.Line(i), LineOf(box.Text(), i));
  // The text already ends in a line break, so AppendLine must not add a second one before "y".
  box.SetText("x\r\n");
  box.AppendLine("y");
  EXPECT_EQ(box.Text(), "x\r\ny");
}

TEST(TextBoxTest, TrimRemovesControlCharactersAndBlanksAtBothEnds) {
  EXPECT_EQ(Trim(" \t\r\n x1 + x2\r\n\r\n \x01"), "x1 + x2");
  EXPECT_EQ(Trim(" \r\n "), "");
  EXPECT_EQ(Trim("\xC5\xA1"), "\xC5\xA1");  // bytes above 127 are text, not blanks
}

}  // namespace
}  // namespace simpleks
