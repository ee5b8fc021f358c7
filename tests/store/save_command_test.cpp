/*
 * Runs the save command on the window's four fields and checks the files, the messages and the
 * fields it leaves. A save passes the field checks, then the duplicate and size checks, writes the
 * task file, trims the one-line fields and last of all adds the file's name to the index
 * imenaZad.txt. A refusal returns false with one information message and changes nothing. A failed
 * write is thrown instead, so those tests go through RunCommand, which turns it into an error
 * message.
 */
#include "store/save_command.h"

#include <gtest/gtest.h>

#include "base/command_boundary.h"
#include "store/line_list.h"
#include "store_test_support.h"

namespace simpleks {
namespace {

using SaveCommandTest = TempWorkDirTest;
using Names = std::vector<std::string>;

TEST_F(SaveCommandTest, FirstSaveCreatesTaskFileAndIndexAndTrimsTheFields) {
  // Blanks sit at the ends of the fields and inside memo2, before its line break. In the file each
  // memo line is trimmed by itself, so " Opis \r\ndrugi" is stored as "Opis" and "drugi", and the
  // empty line between the constraints is kept.
  MainWindowTask task{" 12 ", "  2x1+3x2<=12\r\n\r\nx1<=4  ", " Opis \r\ndrugi", "  F=5x1+4x2 "};
  MessageRecord sink;
  EXPECT_TRUE(SaveTask(task, sink));
  EXPECT_TRUE(sink.messages.empty());
  // The file is named by the trimmed number, so that the dialogs reach it.
  EXPECT_EQ(ReadBytes("zad12.txt"),
            "edit1\r\n12\r\nmemo1\r\n2x1+3x2<=12\r\n\r\nx1<=4\r\nmemo2\r\nOpis\r\ndrugi\r\n"
            "edit2\r\nF=5x1+4x2\r\n");
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad12.txt\r\n");
  EXPECT_EQ(task.edit1, "12");
  EXPECT_EQ(task.edit2, "F=5x1+4x2");
  EXPECT_EQ(task.memo1, "  2x1+3x2<=12\r\n\r\nx1<=4  ");  // the memos keep their texts
  EXPECT_EQ(task.memo2, " Opis \r\ndrugi");
}

TEST_F(SaveCommandTest, LaterSavesAppendToTheIndex) {
  WriteBytes("imenaZad.txt", "zad1.txt\nzad2.txt");  // any line breaks are read
  MainWindowTask task{"3", "x1<=1", "", "F=x1"};
  MessageRecord sink;
  EXPECT_TRUE(SaveTask(task, sink));
  // The old last line had no break, yet the new name gets a line of its own, because the index is
  // written out again with CR LF after every line.
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\n");
  // An empty description: "memo2" is followed directly by "edit2".
  EXPECT_EQ(ReadBytes("zad3.txt"), "edit1\r\n3\r\nmemo1\r\nx1<=1\r\nmemo2\r\nedit2\r\nF=x1\r\n");
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SaveCommandTest, RefusalsWriteNothingAndLeaveTheFields) {
  struct Case {
    const char* name;
    MainWindowTask task;
    const char* message;
  };
  // The number "  " passes the test for empty fields, as it holds characters, and fails only as a
  // number, since trimming leaves no digit. The "control" row splits its literal because \x1b2
  // would be read as a single escape.
  const Case kCases[] = {
      {"no_number", {"", "x1<=1", "", "F=x1"}, "Unesite parametre zadatka!"},
      {"no_objective", {"1", "x1<=1", "opis", ""}, "Unesite parametre zadatka!"},
      {"no_constraints", {"1", "", "opis", "F=x1"}, "Unesite parametre zadatka!"},
      // A task number is decimal digits only, however it got into the field.
      {"slash", {"1/2", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"decimal_point", {"1.5", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"dot", {".", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"dot_dot", {"..", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"leading_dot", {".5", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"inner_blank", {"1 2", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"sign", {"-1", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"letter", {"1a", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"blanks_only", {"  ", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"not_ascii_digit",
       {"\xd9\xa1", "x1<=1", "", "F=x1"},
       "Broj zadatka sadrzi nedozvoljen znak!"},
      {"climbs_out",
       {"/../../tmp/x", "x1<=1", "", "F=x1"},
       "Broj zadatka sadrzi nedozvoljen znak!"},
      {"backslash", {"..\\1", "x1<=1", "", "F=x1"}, "Broj zadatka sadrzi nedozvoljen znak!"},
      {"control",
       {"1\x1b"
        "2",
        "x1<=1", "", "F=x1 "},
       "Broj zadatka sadrzi nedozvoljen znak!"},
      // The field test comes first.
      {"unsafe_and_empty", {"1/2", "", "", "F=x1"}, "Unesite parametre zadatka!"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // SaveTask may change the fields it is given, so it works on a copy and the row keeps the
    // originals to compare with.
    MainWindowTask task = c.task;
    MessageRecord sink;
    EXPECT_FALSE(SaveTask(task, sink));
    EXPECT_EQ(InformationTexts(sink), Names{c.message});
    // Not even the lock file imenaZad.lock appears, so these refusals come before the store is
    // locked.
    EXPECT_EQ(DirectoryNames(), Names{});
    EXPECT_EQ(task.edit1, c.task.edit1);
    // The blank after "F=x1 " in the "control" row would be gone if the fields were trimmed before
    // the number was checked.
    EXPECT_EQ(task.edit2, c.task.edit2);
  }
}

// The store writes no file that it would refuse to read back: a field of more
// lines than a task file may hold, or a line past a full index.
TEST_F(SaveCommandTest, NothingIsSavedThatTheStoreWouldNotReadBack) {
  std::string many;
  std::string lf_lines;
  // One line more than the 10000 a field may have.
  for (int i = 0; i < 10'001; ++i) {
    many += "x1<=1\r\n";
    lf_lines += "a\n";
  }
  struct Case {
    const char* name;
    MainWindowTask task;
    const char* message;  // nullptr: saved
  };
  // The last row cuts off 7 bytes, one "x1<=1\r\n", which leaves exactly 10000 lines. The break
  // that still ends the text does not count as the start of another line.
  const Case kCases[] = {
      {"constraints_past_the_bound",
       {"1", many, "", "F=x1"},
       "Zadatak nije snimljen: ima vise od 10000 linija ogranicenja!"},
      {"description_past_the_bound",
       {"1", "x1<=1", many, "F=x1"},
       "Zadatak nije snimljen: ima vise od 10000 linija opisa zadatka!"},
      // A lone LF inside a line is a line break once the file is read.
      {"breaks_inside_lines",
       {"1", "x1<=1", lf_lines, "F=x1"},
       "Zadatak nije snimljen: ima vise od 10000 linija opisa zadatka!"},
      {"at_the_bound", {"1", many.substr(0, many.size() - 7), "", "F=x1"}, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Both files go before each row: a listed zad1.txt would turn the next save into a duplicate,
    // and a file left over would spoil the Exists check.
    std::filesystem::remove("zad1.txt");
    std::filesystem::remove("imenaZad.txt");
    MainWindowTask task = c.task;
    MessageRecord sink;
    EXPECT_EQ(SaveTask(task, sink), c.message == nullptr);
    EXPECT_EQ(InformationTexts(sink), c.message ? Names{c.message} : Names{});
    EXPECT_EQ(Exists("zad1.txt"), c.message == nullptr);
  }

  std::filesystem::remove("zad1.txt");
  std::string index;
  // The names start at zad10.txt, so zad1.txt is not among them and the refusal cannot be the one
  // for duplicates. The million lines take 14,888,950 bytes, below the 16 MiB cap on reading, so
  // it is the line count that stops the save.
  for (int i = 0; i < 1'000'000; ++i) index += "zad" + std::to_string(i + 10) + ".txt\r\n";
  WriteBytes("imenaZad.txt", index);
  MainWindowTask task{"1", "x1<=1", "", "F=x1"};
  MessageRecord sink;
  EXPECT_FALSE(SaveTask(task, sink));
  EXPECT_EQ(InformationTexts(sink),
            Names{"Zadatak nije snimljen: fajl \"imenaZad.txt\" vec ima 1000000 linija!"});
  // The room in the index is checked before the task file is written; otherwise a task that can
  // never be listed would stay in the folder.
  EXPECT_FALSE(Exists("zad1.txt"));
  EXPECT_EQ(ReadBytes("imenaZad.txt"), index);
}

TEST_F(SaveCommandTest, BlankFieldsCountAsFilled) {
  MainWindowTask task{"5", " ", "", "  "};
  MessageRecord sink;
  EXPECT_TRUE(SaveTask(task, sink));
  // The blank memo1 is one line that trims to nothing, so an empty line is written, while the
  // empty memo2 has no lines and writes none.
  EXPECT_EQ(ReadBytes("zad5.txt"), "edit1\r\n5\r\nmemo1\r\n\r\nmemo2\r\nedit2\r\n\r\n");
  EXPECT_EQ(task.edit2, "");
}

TEST_F(SaveCommandTest, DuplicatesAreFoundByExactFileName) {
  MainWindowTask first{"12", "x1<=4", "", "F=x1"};
  MessageRecord sink;
  ASSERT_TRUE(SaveTask(first, sink));
  const std::string task_bytes = ReadBytes("zad12.txt");

  // Same number, other constraints: refused, both files as they were.
  MainWindowTask again{"12", "x1<=9", "", " F=x2 "};
  EXPECT_FALSE(SaveTask(again, sink));
  EXPECT_EQ(InformationTexts(sink), Names{"Vec postoji zadatak sa ovim imenom!"});
  EXPECT_EQ(ReadBytes("zad12.txt"), task_bytes);
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad12.txt\r\n");
  // A duplicate is refused before the fields are trimmed, so the blanks the user typed are still
  // there.
  EXPECT_EQ(again.edit2, " F=x2 ");

  // Blanks around the number name the same task.
  sink.messages.clear();
  MainWindowTask padded{" 12\t", "x1<=2", "", "F=x1"};
  EXPECT_FALSE(SaveTask(padded, sink));
  EXPECT_EQ(InformationTexts(sink), Names{"Vec postoji zadatak sa ovim imenom!"});
  EXPECT_EQ(ReadBytes("zad12.txt"), task_bytes);
  // Letter case counts.
  sink.messages.clear();
  WriteBytes("imenaZad.txt", "ZAD7.txt\r\n");
  MainWindowTask seven{"7", "x1<=2", "", "F=x1"};
  EXPECT_TRUE(SaveTask(seven, sink));
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "ZAD7.txt\r\nzad7.txt\r\n");
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SaveCommandTest, AnUnlistedTaskFileIsOverwritten) {
  // Only the index decides what is a duplicate, and there is none here, so the file on disk does
  // not stop the save. The old text is there to show up if the file were not replaced whole.
  WriteBytes("zad4.txt", "stari sadrzaj koji je mnogo duzi od novog\r\n");
  MainWindowTask task{"4", "x1<=1", "", "F=x1"};
  MessageRecord sink;
  EXPECT_TRUE(SaveTask(task, sink));
  EXPECT_EQ(ReadBytes("zad4.txt"), "edit1\r\n4\r\nmemo1\r\nx1<=1\r\nmemo2\r\nedit2\r\nF=x1\r\n");
}

TEST_F(SaveCommandTest, BytesThatAreNotUtf8AreWrittenUnchanged) {
  // The literal is split after \xe8 because the letter a is a hex digit too and would be taken
  // into the escape.
  MainWindowTask task{"8", "x1<=1",
                      "\xe8"
                      "a\xff\r\n\x80",
                      "F=x1"};
  MessageRecord sink;
  EXPECT_TRUE(SaveTask(task, sink));
  EXPECT_EQ(ReadBytes("zad8.txt"),
            "edit1\r\n8\r\nmemo1\r\nx1<=1\r\nmemo2\r\n\xe8"
            "a\xff\r\n\x80\r\nedit2\r\nF=x1\r\n");
}

TEST_F(SaveCommandTest, TaskFileThatCannotBeWrittenIsAFaultAndNothingChanges) {
  WriteBytes("imenaZad.txt", "zad1.txt\r\n");
  std::filesystem::create_directory("zad2.txt");
  MainWindowTask task{" 2", "x1<=1", "", " F=x1"};
  MessageRecord sink;
  // The lambda drops SaveTask's result, so the false here comes from the fault that RunCommand
  // caught, not from a refusal.
  EXPECT_FALSE(RunCommand(sink, [&] { SaveTask(task, sink); }));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].first, MessageKind::Error);
  EXPECT_NE(sink.messages[0].second.find("zad2.txt"), std::string::npos) << sink.messages[0].second;
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\n");
  // The fields are trimmed only once the task file is written, so a failed write leaves them as
  // typed.
  EXPECT_EQ(task.edit1, " 2");
  EXPECT_EQ(task.edit2, " F=x1");
}

TEST_F(SaveCommandTest, IndexThatCannotBeWrittenLeavesTheTaskSavedButUnlisted) {
  std::filesystem::create_directory("imenaZad.txt");  // unreadable and unwritable
  MainWindowTask task{"3", "x1<=1", "", " F=x1 "};
  MessageRecord sink;
  // The unreadable index does not stop the save at the duplicate check; the fault comes only when
  // the index is written, after the task file.
  EXPECT_FALSE(RunCommand(sink, [&] { SaveTask(task, sink); }));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].first, MessageKind::Error);
  EXPECT_NE(sink.messages[0].second.find("imenaZad.txt"), std::string::npos);
  // The task file is not taken back. As zad3.txt is unlisted, a later save under number 3 may
  // overwrite it, as in the test of unlisted files above.
  EXPECT_TRUE(Exists("zad3.txt"));
  EXPECT_EQ(task.edit2, "F=x1");  // trimmed before the index was written
}

}  // namespace
}  // namespace simpleks
