/*
 * Checks the text rules of task files and of the index lines that name them, by comparing fixed
 * inputs with the exact output expected. Index lines are tested for the text each dialog takes
 * from them and for the task number they yield; task files for how their lines are split into
 * fields and written back by two writers. Where a test walks a table, SCOPED_TRACE makes a failure
 * name its row. The tests share no state and can run in any order.
 */
#include "store/task_file.h"

#include <gtest/gtest.h>

#include "store/line_list.h"
#include "store_test_support.h"

namespace simpleks {
namespace {

using Lines = std::vector<std::string>;

TEST(IndexFileTest, EntryRulesOfTheTwoDialogs) {
  struct Case {
    const char* line;
    const char* pozovi;
    const char* izmjena;
  };
  // The expected values fit two different cuts, both ending at the first ".". The pozovi text
  // starts after the first "d", or at the start of the line when no "d" comes before the "."; the
  // izmjena text drops the first three characters, whatever they are. So "xdyd.z.txt" gives "yd"
  // by the first and "d" by the second, and the two agree on lines that begin with "zad".
  const Case kCases[] = {
      {"zad12.txt", "12", "12"},
      {"zad.txt", "", ""},
      {"zadd3.txt", "d3", "d3"},
      {"zad1.2.txt", "1", "1"},      // the first "." counts
      {"zad 7 .txt", " 7 ", " 7 "},  // nothing is trimmed
      {"zad\xff\xe9.txt", "\xff\xe9", "\xff\xe9"},
      {"", "", ""},
      {"zad12", "", ""},       // no "."
      {"12.txt", "12", ""},    // "." at position 3
      {"ab5.txt", "ab5", ""},  // "." at position 4
      {"ad5.txt", "5", ""},
      {"abcd.txt", "", "d"},            // nothing follows the "d"
      {"task42.txt", "task42", "k42"},  // the rules differ off the index form
      {"Zad9.txt", "9", "9"},
      {"xdyd.z.txt", "yd", "d"},  // only the first "d" counts
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(IndexFile::PozoviEntryOf(c.line), c.pozovi);
    EXPECT_EQ(IndexFile::IzmjenaEntryOf(c.line), c.izmjena);
  }
}

TEST(TaskFileTest, NamesAndWhichTextsAreTaskNumbers) {
  EXPECT_EQ(TaskFile::NameFor("12"), "zad12.txt");
  EXPECT_EQ(TaskFile::NameFor(" 12 "), "zad 12 .txt");
  EXPECT_EQ(TaskFile::NameFor(""), "zad.txt");

  // Twenty nines do not fit in a 64-bit integer, and "007" would lose its zeros as a number, so
  // the check has to go by the characters and not by a conversion.
  for (const char* number : {"0", "12", "007", "99999999999999999999"}) {
    EXPECT_TRUE(TaskFile::IsTaskNumber(number)) << testing::PrintToString(number);
  }
  // One character other than 0 to 9 is enough to refuse the text, be it a space, a sign, a path
  // separator or a byte outside ASCII; having no characters at all is refused too.
  for (const char* other : {"", " 12", "12 ", "1.5", ".", "..", ".5", "5.", "1/2", "..\\x", "-1",
                            "+1", "1e3", "1,5", "1\t2", "\x01", "\xd9\xa1", "\xff"}) {
    EXPECT_FALSE(TaskFile::IsTaskNumber(other)) << testing::PrintToString(other);
  }
  // The length 2 keeps the zero byte in the string; built from the literal alone, it would end
  // there and equal the accepted "1".
  EXPECT_FALSE(TaskFile::IsTaskNumber(std::string("1\0", 2)));
}

// Only lines of the index form name a task file; the dialogs treat any other
// line as one whose file is missing.
TEST(IndexFileTest, TaskNumberOfALine) {
  struct Case {
    const char* line;
    // No value means that the line names no task file. "zad.txt" must give this and not an empty
    // number, although NameFor("") builds that very name.
    std::optional<std::string> number;
  };
  const Case kCases[] = {
      {"zad12.txt", "12"},          {"zad007.txt", "007"},        {"zad.txt", std::nullopt},
      {"zad1.5.txt", std::nullopt},  // lists as 1 in both dialogs
      {"zad..txt", std::nullopt},   {"zad 12.txt", std::nullopt}, {"zadd3.txt", std::nullopt},
      {"Zad9.txt", std::nullopt},   {"zad9.TXT", std::nullopt},   {"12.txt", std::nullopt},
      {"zad12.txt ", std::nullopt}, {"zadq/1.txt", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(IndexFile::TaskNumberOf(c.line), c.number);
  }
}

TEST(TaskFileTest, ReadTakesFieldsBetweenMarkers) {
  struct Case {
    const char* name;
    Lines file;
    Lines constraints;
    Lines description;
    const char* objective;
    bool marked = true;  // opens with the "edit1" and "memo1" marker lines
  };
  const Case kCases[] = {
      {"example",
       {"edit1", "12", "memo1", "2x1+3x2<=12", "x1<=4", "memo2", "edit2", "F=5x1+4x2"},
       {"2x1+3x2<=12", "x1<=4"},
       {},
       "F=5x1+4x2"},
      {"empty_lines_and_objective",
       {"edit1", "3", "memo1", "x1<=4", "", "memo2", "", " opis ", "edit2", ""},
       {"x1<=4", ""},
       {"", " opis "},
       ""},
      // The first three lines are never looked at.
      {"header_unread", {"x", "y", "memo2", "memo2", "edit2", "F=x1"}, {}, {}, "F=x1", false},
      {"description_cut_by_edit2",
       {"edit1", "1", "memo1", "x1<=1", "memo2", "a", "edit2", "F=x1", "edit2", "b"},
       {"x1<=1"},
       {"a"},
       "F=x1"},
      {"markers_with_case",
       {"edit1", "1", "memo1", "MEMO2", "memo2 ", "memo2", "Edit2", "edit2", "F"},
       {"MEMO2", "memo2 "},
       {"Edit2"},
       "F"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TaskFileRead read = TaskFile::Read(BytesOfLines(c.file));
    EXPECT_TRUE(read.well_formed);
    EXPECT_EQ(read.fields.constraints, c.constraints);
    EXPECT_EQ(read.fields.description, c.description);
    EXPECT_EQ(read.fields.objective, c.objective);
    // A host opening a file by name also wants the header's marker lines.
    TaskFileRead whole = ReadWholeTaskFile(BytesOfLines(c.file));
    EXPECT_EQ(whole.well_formed, c.marked);
    EXPECT_EQ(whole.fields.objective, c.objective);
  }
}

TEST(TaskFileTest, MalformedFileKeepsWhatWasReadBeforeItBrokeOff) {
  struct Case {
    const char* name;
    Lines file;
    Lines constraints;
    Lines description;
  };
  // Until "memo2" is met, each line after the header counts as a constraint, so in no_memo2 even
  // "edit2" and "F" end up there. A file that ends at "edit2" is malformed, unlike one with an
  // empty line after it, whose objective is simply empty.
  const Case kCases[] = {
      {"empty", {}, {}, {}},
      {"header_only", {"edit1", "1", "memo1"}, {}, {}},
      {"no_memo2", {"edit1", "1", "memo1", "x1<=1", "edit2", "F"}, {"x1<=1", "edit2", "F"}, {}},
      {"no_edit2", {"edit1", "1", "memo1", "x1<=1", "memo2", "opis"}, {"x1<=1"}, {"opis"}},
      {"no_objective",
       {"edit1", "1", "memo1", "x1<=1", "memo2", "opis", "edit2"},
       {"x1<=1"},
       {"opis"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TaskFileRead read = TaskFile::Read(BytesOfLines(c.file));
    EXPECT_FALSE(read.well_formed);
    EXPECT_EQ(read.fields.constraints, c.constraints);
    EXPECT_EQ(read.fields.description, c.description);
    EXPECT_EQ(read.fields.objective, "");
    EXPECT_FALSE(ReadWholeTaskFile(BytesOfLines(c.file)).well_formed);
  }
}

TEST(TaskFileTest, TheTwoWritersTreatMemoLinesDifferently) {
  // Four lines go in: text, an empty line, one of spaces, text. Saving trims each and keeps all
  // four. Changing drops the empty line but keeps the one of spaces, trimmed to nothing, so three
  // remain; it also leaves the task number untrimmed.
  const char* memo1 = " x1<=4 \r\n\r\n   \r\n\tx2>=1";
  const char* memo2 = "  prvi\r\n\r\n";  // the break at the very end starts no further line
  EXPECT_EQ(TaskFile::SaveCommandLines(" 12 ", memo1, memo2, "  F=x1+x2 \t"),
            (Lines{"edit1", "12", "memo1", "x1<=4", "", "", "x2>=1", "memo2", "prvi", "", "edit2",
                   "F=x1+x2"}));
  EXPECT_EQ(
      TaskFile::ChangeCommandLines(" 12 ", memo1, memo2, "  F=x1+x2 \t"),
      (Lines{"edit1", " 12 ", "memo1", "x1<=4", "", "x2>=1", "memo2", "prvi", "edit2", "F=x1+x2"}));
  // Nothing in the description: "memo2" is followed by "edit2".
  EXPECT_EQ(TaskFile::SaveCommandLines("1", "x1<=1", "", ""),
            (Lines{"edit1", "1", "memo1", "x1<=1", "memo2", "edit2", ""}));
}

}  // namespace
}  // namespace simpleks
