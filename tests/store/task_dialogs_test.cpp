/*
 * Drives the load, delete and change commands of the task store against real files in the current
 * directory and checks three things: what they return, what they tell the message sink, and which
 * bytes they leave on disk. A test writes an index, "imenaZad.txt", and task files, gets a
 * TaskList from the index or from ListOf, and passes it with a selected position to a preview,
 * delete or save. Refusals arrive as Information messages from the command itself, while faults
 * end the command and are seen through RunCommand, which then returns false. Entries and lines of
 * a list are parallel, so one position serves both.
 */
#include "store/task_dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "base/command_boundary.h"
#include "store/delete_scenarios.h"
#include "store/line_list.h"
#include "store/save_command.h"
#include "store_test_support.h"

namespace simpleks {
namespace {

using Names = std::vector<std::string>;

// A complete file for task 12: each marker line is followed by its field. The empty line between
// the constraints and the blanks around "opis" are there on purpose, so that a reader which trims
// or drops lines is caught.
constexpr const char* kTask12 =
    "edit1\r\n12\r\nmemo1\r\n2x1+3x2<=12\r\n\r\nx1<=4\r\nmemo2\r\n opis \r\nedit2\r\nF=5x1+4x2\r\n";

// The sink is shared by all commands of one test and collects their messages in order, so a final
// check for an empty sink covers the whole test. Tests that need the messages of a single command
// use a local sink instead.
class TaskDialogsTest : public TempWorkDirTest {
 protected:
  // Tasks 1 to 4 listed in order, each with one constraint naming it.
  void WriteFourTasks() {
    for (int i = 1; i <= 4; ++i) {
      std::string n = std::to_string(i);
      // Nothing stands between memo2 and edit2, so these tasks have an empty description.
      WriteBytes("zad" + n + ".txt",
                 "edit1\r\n" + n + "\r\nmemo1\r\nx1<=" + n + "\r\nmemo2\r\nedit2\r\nF=x1\r\n");
    }
    WriteBytes("imenaZad.txt", "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\nzad4.txt\r\n");
  }
  // A task file one folder down, which the entry "q/1" would reach.
  void WriteTaskBehindASlash() {
    // "zad" + "q/1" + ".txt" is a valid relative path into this folder, so a command that merely
    // joined the parts would find a real file there.
    std::filesystem::create_directory("zadq");
    WriteBytes("zadq/1.txt", kTask12);
  }

  MessageRecord sink_;
};

TEST_F(TaskDialogsTest, ListsFollowTheIndexByEachDialogsRule) {
  // Lines end in CRLF, in LF alone, or at the end of the file, and each of the three must count as
  // one line.
  WriteBytes("imenaZad.txt", "zad12.txt\r\n12.txt\r\nbez tacke\r\n\r\nzadd3.txt\nabcd.txt");
  TaskList pozovi = ListTasksToLoad(sink_);
  // A line without a usable number still takes a place as an empty entry. Six lines give six
  // entries, which keeps a selected position valid for both vectors.
  EXPECT_EQ(pozovi.entries, (Names{"12", "12", "", "", "d3", ""}));
  EXPECT_EQ(pozovi.lines, (Names{"zad12.txt", "12.txt", "bez tacke", "", "zadd3.txt", "abcd.txt"}));
  // The two rules part on two lines. "12.txt" is 12 for loading but empty here, and "abcd.txt" is
  // empty for loading but "d" here, which is what remains before the dot once three characters are
  // dropped, whatever they are.
  EXPECT_EQ(ListTasksToChange(sink_).entries, (Names{"12", "", "", "", "d3", "d"}));
  EXPECT_TRUE(sink_.messages.empty());

  WriteBytes("imenaZad.txt", "");  // an index with no lines is no fault
  EXPECT_EQ(ListTasksToLoad(sink_).entries, Names{});
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, UnreadableIndexGivesAnEmptyListAndAMessage) {
  // No index has been written in this folder. Unlike an index with no lines, a missing one is
  // reported, once for each opening.
  EXPECT_EQ(ListTasksToLoad(sink_).entries, Names{});
  EXPECT_EQ(ListTasksToChange(sink_).entries, Names{});
  EXPECT_EQ(InformationTexts(sink_),
            (Names{"Nema snimljenih zadataka!", "Nema snimljenih zadataka!"}));
}

// An index or task file that is no regular file, or is above the cap, stops
// the command at once with a fault naming the file; nothing is written.
TEST_F(TaskDialogsTest, AnIndexOrTaskFileThatMayNotBeReadStopsTheCommand) {
  struct Case {
    const char* name;
    bool reads_task_file;  // only the preview does; the others read the index
    std::function<void(MessageSink&)> command;
  };
  // The lists are built by ListOf and not read from the index, so that a fault can only come from
  // the command under test and not from filling its list.
  const Case kCases[] = {
      {"list", false, [](MessageSink& sink) { ListTasksToLoad(sink); }},
      {"preview", true,
       [](MessageSink& sink) { PreviewPozoviTask(ListOf({"zad1.txt"}), 0, sink); }},
      {"delete", false,
       [](MessageSink& sink) { DeleteSelectedTask(ListOf({"zad1.txt"}), 0, sink); }},
      {"change", false,
       [](MessageSink& sink) {
         // All three texts are filled, because an empty one is a refusal of its own and would hide
         // the fault wanted here.
         SaveTaskChanges(ListOf({"zad1.txt"}), 0, "F=x1", "x1<=1", "opis", sink);
       }},
      {"save", false,
       [](MessageSink& sink) {
         // Number 2 is not in the index, so a save that went ahead would create "zad2.txt", the
         // file whose absence is checked below.
         MainWindowTask task{"2", "x1<=2", "", "F=x1"};
         SaveTask(task, sink);
       }},
  };
  // Two files times two kinds of bad file give four set-ups. The index set-ups run four commands
  // each and the task file set-ups only the preview, ten runs in all.
  for (const char* replaced : {"imenaZad.txt", "zad1.txt"}) {
    for (bool fifo : {true, false}) {
      // A FIFO left from the turn before must go first: opening it for writing in WriteBytes would
      // block, as nobody reads from the other end.
      for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
      WriteBytes("imenaZad.txt", "zad1.txt\r\n");
      WriteBytes("zad1.txt", kTask12);
      // mkfifo fails when the name already exists, so the regular file has to be removed before
      // it.
      std::filesystem::remove(replaced);
      if (fifo) {
        ASSERT_EQ(::mkfifo(replaced, 0600), 0);
      } else {
        WriteBytes(replaced, "");
        // Growing the empty file sets its size to one byte above the cap without the test having
        // to write 16 MiB.
        std::filesystem::resize_file(replaced, kMaxFileBytes + 1);
      }
      const std::string fault = std::string("Fajl \"") + replaced + "\" nije procitan: " +
                                (fifo ? "nije obican fajl!" : "veci je od 16 MiB!");
      for (const Case& c : kCases) {
        // Runs a command only when the replaced file is the one it reads. The string_view makes
        // this a comparison of the text, not of two pointers.
        if (c.reads_task_file != (std::string_view(replaced) == "zad1.txt")) continue;
        SCOPED_TRACE(std::string(replaced) + (fifo ? " fifo " : " large ") + c.name);
        MessageRecord sink;
        // The same sink goes to the command and to RunCommand, so the single message checked next
        // proves that the command said nothing of its own before the fault.
        EXPECT_FALSE(RunCommand(sink, [&] { c.command(sink); }));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].second, fault);
        EXPECT_FALSE(Exists("zad2.txt"));
        // The bad file must still be there as it was: still a FIFO, or still one byte above the
        // cap. Reading it back to compare would block on the FIFO.
        EXPECT_TRUE(fifo ? std::filesystem::is_fifo(replaced)
                         : std::filesystem::file_size(replaced) == kMaxFileBytes + 1);
      }
    }
  }
}

TEST_F(TaskDialogsTest, PreviewShowsTheTaskLinesUnchanged) {
  WriteBytes("zad12.txt", kTask12);
  // Both previews have the same signature, so a loop over function pointers holds them to the same
  // result.
  for (auto preview : {&PreviewPozoviTask, &PreviewIzmjenaTask}) {
    TaskFields task = preview(ListOf({"zad12.txt"}), 0, sink_);
    EXPECT_EQ(task.constraints, (Names{"2x1+3x2<=12", "", "x1<=4"}));
    EXPECT_EQ(task.description, Names{" opis "});
    EXPECT_EQ(task.objective, "F=5x1+4x2");
  }
  // Empty description and empty objective line preview as empty fields.
  WriteBytes("zad5.txt", "edit1\r\n5\r\nmemo1\r\nx1<=1\r\nmemo2\r\nedit2\r\n\r\n");
  // An empty description is no lines at all, not one empty line. The objective differs: its line
  // is present in the file but empty, which is well formed and brings no message.
  TaskFields bare = PreviewPozoviTask(ListOf({"zad5.txt"}), 0, sink_);
  EXPECT_EQ(bare.description, Names{});
  EXPECT_EQ(bare.objective, "");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, PreviewKeepsBytesThatAreNotUtf8) {
  // The bytes ff, fe, 9a and a0 do not form valid UTF-8 here. They must come through the preview
  // and the copy to the main window as they are, neither replaced nor trimmed, even at the end of
  // a line.
  WriteBytes("zad8.txt",
             "edit1\r\n8\r\nmemo1\r\nx1<=1\r\nmemo2\r\n\xff\xfe o\x9a\r\nedit2\r\nF=x1\xa0\r\n");
  TaskFields task = PreviewPozoviTask(ListOf({"zad8.txt"}), 0, sink_);
  EXPECT_EQ(task.description, Names{"\xff\xfe o\x9a"});
  EXPECT_EQ(task.objective, "F=x1\xa0");
  MainWindowTask loaded = TaskFromPreview("8", TextOfLines(task.constraints),
                                          TextOfLines(task.description), task.objective);
  EXPECT_EQ(loaded.edit1, "8");
  EXPECT_EQ(loaded.memo2, "\xff\xfe o\x9a");
  EXPECT_EQ(loaded.edit2, "F=x1\xa0");
}

// Only a line "zad" + digits + ".txt" opens a file; every other line is
// taken for a missing task, even where its entry reads as a stored number.
TEST_F(TaskDialogsTest, PreviewOfNoTaskMissingTaskAndLinesThatNameNoTask) {
  // The files that a loose reading of the lines below could reach really exist. "zad1.5.txt" lists
  // as 1 and "12.txt" as 12, so without these files a wrong opening would look the same as a
  // missing task.
  WriteTaskBehindASlash();
  WriteBytes("zad1.txt", kTask12);
  WriteBytes("zad12.txt", kTask12);
  struct Case {
    const char* line;
    Names pozovi;  // messages
    Names izmjena;
  };
  // An empty entry is passed over in silence, while an entry that names no stored task gets the
  // dialog's own message. That is why "12.txt" is reported by one dialog and not by the other.
  const Case kCases[] = {
      {"bez tacke", {}, {}},  // an empty entry
      {"zad77.txt", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},
      {"zadq/1.txt", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},
      {"zadq\\1.txt", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},
      {"zad1.5.txt", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},  // lists as 1
      {"zad 12.txt", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},
      {"12.txt", {"Ne postoji odabrani zadatak!"}, {}},  // 12 here, empty there
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    WriteBytes("imenaZad.txt", std::string(c.line) + "\r\n");
    MessageRecord pozovi, izmjena;
    // Each list is filled by its own dialog's rule. ListOf knows only the loading rule and would
    // give "12.txt" the entry 12 in both.
    TaskFields a = PreviewPozoviTask(ListTasksToLoad(pozovi), 0, pozovi);
    TaskFields b = PreviewIzmjenaTask(ListTasksToChange(izmjena), 0, izmjena);
    EXPECT_EQ(InformationTexts(pozovi), c.pozovi);
    EXPECT_EQ(InformationTexts(izmjena), c.izmjena);
    // The returned fields are empty in all cases, with or without a message.
    for (const TaskFields* task : {&a, &b}) {
      EXPECT_TRUE(task->constraints.empty() && task->description.empty() &&
                  task->objective.empty());
    }
  }
  // Nothing selected.
  EXPECT_TRUE(PreviewPozoviTask(ListOf({"zad1.txt"}), -1, sink_).constraints.empty());
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, MalformedTaskFileKeepsWhatWasReadAndSaysSo) {
  // The first file stops at the edit2 marker, with no objective line after it. The second stops
  // inside the constraints, before memo2. What came before the break is still returned, together
  // with one message per preview.
  WriteBytes("zad1.txt", "edit1\r\n1\r\nmemo1\r\nx1<=1\r\nmemo2\r\nopis\r\nedit2");
  WriteBytes("zad2.txt", "edit1\r\n2\r\nmemo1\r\nx1<=2\r\nx2<=2");
  TaskFields one = PreviewPozoviTask(ListOf({"zad1.txt"}), 0, sink_);
  EXPECT_EQ(one.constraints, Names{"x1<=1"});
  EXPECT_EQ(one.description, Names{"opis"});
  TaskFields two = PreviewIzmjenaTask(ListOf({"zad2.txt"}), 0, sink_);
  EXPECT_EQ(two.constraints, (Names{"x1<=2", "x2<=2"}));
  EXPECT_EQ(InformationTexts(sink_),
            (Names{"Fajl zadatka nije ispravan!", "Fajl zadatka nije ispravan!"}));
}

// A field with more lines than any task has is refused whole, by name, as the
// dialogs' preview and the hosts that load a task file by name read it;
// one line fewer reads. An index may hold a million lines, and no more.
TEST_F(TaskDialogsTest, LinesOfAFieldAndOfTheIndexAreBounded) {
  struct Case {
    const char* name;
    std::size_t constraints;  // lines "x1<=1"
    std::size_t description;  // empty lines
    const char* line_end;
    const char* refusal;  // nullptr: read
  };
  // Each bound is tried at 10,000 lines and at one more, and a lone CR counts as a line end too.
  // When both fields are too long the constraints are named, the field that comes first in the
  // file.
  const Case kCases[] = {
      {"constraints_at_the_bound", 10'000, 0, "\r\n", nullptr},
      {"constraints_past_it", 10'001, 0, "\r\n", "ima vise od 10000 linija ogranicenja"},
      {"description_at_the_bound", 1, 10'000, "\n", nullptr},
      {"description_past_it", 1, 10'001, "\n", "ima vise od 10000 linija opisa zadatka"},
      {"cr_line_ends_past_it", 1, 10'001, "\r", "ima vise od 10000 linija opisa zadatka"},
      {"both_past_it", 10'001, 10'001, "\r\n", "ima vise od 10000 linija ogranicenja"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string end = c.line_end;
    std::string bytes = "edit1" + end + "1" + end + "memo1" + end;
    // At 7 bytes a line, 10,001 constraints come to about 70 KB, far below the size cap, so only
    // the line bound can refuse the file.
    for (std::size_t i = 0; i < c.constraints; ++i) bytes += "x1<=1" + end;
    bytes += "memo2" + end;
    for (std::size_t i = 0; i < c.description; ++i) bytes += end;
    bytes += "edit2" + end + "F=x1" + end;
    WriteBytes("zad1.txt", bytes);

    // This call takes the bytes themselves and gives the bare reason in its refusal, empty when
    // the text was accepted. The dialogs turn the same reason into a fault with the file name in
    // front and "!" behind.
    const TaskFileRead by_name = ReadWholeTaskFile(bytes);
    EXPECT_EQ(by_name.refusal, c.refusal ? c.refusal : "");
    EXPECT_EQ(by_name.well_formed, c.refusal == nullptr);
    for (auto preview : {&PreviewPozoviTask, &PreviewIzmjenaTask}) {
      MessageRecord sink;
      TaskFields shown;
      const bool read = RunCommand(sink, [&] { shown = preview(ListOf({"zad1.txt"}), 0, sink); });
      EXPECT_EQ(read, c.refusal == nullptr);
      if (c.refusal != nullptr) {
        EXPECT_EQ(sink.Take(),
                  Names{std::string("Fajl \"zad1.txt\" nije procitan: ") + c.refusal + "!"});
        EXPECT_TRUE(by_name.fields.constraints.empty() && by_name.fields.description.empty());
        continue;
      }
      EXPECT_TRUE(sink.messages.empty());
      // Both ways of reading must agree on the counts. Empty description lines are counted like
      // others, so 10,000 of them give 10,000 entries.
      for (const TaskFields& fields : {shown, by_name.fields}) {
        EXPECT_EQ(fields.constraints.size(), c.constraints);
        EXPECT_EQ(fields.description.size(), c.description);
        EXPECT_EQ(fields.objective, "F=x1");
      }
    }
  }

  std::string index;
  // A million lines of 9 bytes are 9,000,000 bytes, still under the 16 MiB cap, so the line bound
  // is what gets tested. Repeated names are not merged: each line gives an entry.
  for (int i = 0; i < 1'000'000; ++i) index += "zad1.txt\n";
  WriteBytes("imenaZad.txt", index);
  EXPECT_EQ(ListTasksToLoad(sink_).entries.size(), 1'000'000u);
  // The extra line is empty and still counts, making 1,000,001. The refusal is checked through the
  // change dialog, so both dialogs are seen to meet the bound.
  WriteBytes("imenaZad.txt", index + "\n");
  EXPECT_FALSE(RunCommand(sink_, [&] { ListTasksToChange(sink_); }));
  EXPECT_EQ(sink_.Take(),
            Names{"Fajl \"imenaZad.txt\" nije procitan: ima vise od 1000000 linija!"});
}

TEST_F(TaskDialogsTest, LoadCopiesThePreviewTextsLineByLine) {
  MainWindowTask task = TaskFromPreview("12", "2x1+3x2<=12\r\n\r\nx1<=4", " opis ", "F=5x1+4x2");
  EXPECT_EQ(task.edit1, "12");
  EXPECT_EQ(task.memo1, "2x1+3x2<=12\r\n\r\nx1<=4");
  EXPECT_EQ(task.memo2, " opis ");
  EXPECT_EQ(task.edit2, "F=5x1+4x2");
  // An empty last line survives the copy.
  EXPECT_EQ(TaskFromPreview("1", TextOfLines({"x1<=1", ""}), "", "").memo1, "x1<=1\r\n\r\n");
  // Nothing selected: the main window ends up empty.
  MainWindowTask none = TaskFromPreview("", "", "", "");
  // The joined text is empty only if all four fields are.
  EXPECT_EQ(none.edit1 + none.memo1 + none.memo2 + none.edit2, "");
}

TEST_F(TaskDialogsTest, DeleteRemovesTheIndexLineAndTheFile) {
  WriteFourTasks();
  TaskList list = ListTasksToLoad(sink_);
  int entries_removed = 0;
  // Position 1 is task 2. The callback must run exactly once; here it only counts, so the test
  // takes the entry out of its own list afterwards.
  DeleteResult first = DeleteSelectedTask(list, 1, sink_, [&] { ++entries_removed; });
  EXPECT_TRUE(first.task_deleted);
  EXPECT_TRUE(first.index_rewritten);
  EXPECT_EQ(entries_removed, 1);
  EXPECT_FALSE(Exists("zad2.txt"));
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\nzad3.txt\r\nzad4.txt\r\n");

  // A second delete in the same opening works on the list as it now stands.
  list.entries.erase(list.entries.begin() + 1);
  // Lines must shrink together with entries. Position 2 in what remains, 1, 3, 4, is then task 4.
  list.lines.erase(list.lines.begin() + 1);
  DeleteResult second = DeleteSelectedTask(list, 2, sink_);
  EXPECT_TRUE(second.task_deleted && second.index_rewritten);
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\nzad3.txt\r\n");
  // The lock file stays behind after the deletes, so it belongs in the expected listing.
  EXPECT_EQ(DirectoryNames(), (Names{"imenaZad.lock", "imenaZad.txt", "zad1.txt", "zad3.txt"}));
  EXPECT_TRUE(sink_.messages.empty());
}

// The scenarios the dialog's test drives through its button too.
TEST_F(TaskDialogsTest, DeleteScenarios) {
  for (const testing::DeleteScenario& c : testing::DeleteScenarios()) {
    SCOPED_TRACE(c.name);
    // The scenarios share one test and therefore one folder, so the files of the one before must
    // be cleared.
    for (const auto& entry : std::filesystem::directory_iterator("."))
      std::filesystem::remove_all(entry.path());
    testing::WriteDeleteScenario(c);
    MessageRecord sink;
    const TaskList list = ListTasksToLoad(sink);
    // The index goes only after the list was filled, as when it disappears while the dialog is
    // open.
    if (c.index_removed) {
      ASSERT_TRUE(RemoveFile("imenaZad.txt"));
    }
    const DeleteResult result = DeleteSelectedTask(list, c.selected, sink);
    EXPECT_EQ(result.task_deleted, c.task_deleted);
    EXPECT_EQ(result.index_rewritten, c.index_rewritten);
    EXPECT_EQ(InformationTexts(sink), c.message ? Names{c.message} : Names{});
    // An index_after without a value means that no index may exist afterwards, which differs from
    // an index with no lines.
    EXPECT_EQ(Exists("imenaZad.txt"), c.index_after.has_value());
    if (c.index_after) {
      EXPECT_EQ(ReadBytes("imenaZad.txt"), testing::LinesBytes(*c.index_after));
      // The next opening lists what is left, without a message.
      MessageRecord next;
      EXPECT_EQ(ListTasksToLoad(next).lines.size(), c.index_after->size());
      EXPECT_TRUE(next.messages.empty());
    }
    for (const std::string& name : c.kept) EXPECT_TRUE(Exists(name)) << name;
    for (const std::string& name : c.deleted) EXPECT_FALSE(Exists(name)) << name;
  }
}

// The delete works on the index as it stands, not on the list: what another
// window added stays, and what it deleted is not brought back.
TEST_F(TaskDialogsTest, DeleteAfterAnotherWindowChangedTheIndex) {
  struct Case {
    const char* name;
    const char* index_now;  // the index as another window left it
    int selected;           // in the list 1, 2, 3, 4
    const char* index_after;
  };
  // The line is found by its text, not by its position: in "rewritten" task 4 is fourth in the
  // list but second in the index. In "already_deleted" the index has no line for task 1, so its
  // content stays the same, yet the result still reports it as rewritten and the task file is
  // removed.
  const Case kCases[] = {
      {"unchanged", "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\nzad4.txt\r\n", 0,
       "zad2.txt\r\nzad3.txt\r\nzad4.txt\r\n"},
      {"task_appended", "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\nzad4.txt\r\nzad9.txt\r\n", 1,
       "zad1.txt\r\nzad3.txt\r\nzad4.txt\r\nzad9.txt\r\n"},
      {"line_removed", "zad1.txt\r\nzad2.txt\r\nzad4.txt\r\n", 0, "zad2.txt\r\nzad4.txt\r\n"},
      {"rewritten", "zad8.txt\r\nzad4.txt\r\n", 3, "zad8.txt\r\n"},
      {"already_deleted", "zad2.txt\r\nzad3.txt\r\n", 0, "zad2.txt\r\nzad3.txt\r\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Puts back the task files and the full index that the turn before changed. The list has to be
    // read before index_now is written, or it would not be out of date.
    WriteFourTasks();
    TaskList list = ListTasksToLoad(sink_);
    WriteBytes("imenaZad.txt", c.index_now);
    EXPECT_TRUE(DeleteSelectedTask(list, c.selected, sink_).index_rewritten);
    EXPECT_EQ(ReadBytes("imenaZad.txt"), c.index_after);
    EXPECT_FALSE(Exists(TaskFile::NameFor(list.entries[c.selected])));
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, SaveChangesWritesTheChangeCommandsLines) {
  WriteBytes("imenaZad.txt", "zad12.txt\r\nzad3.txt\r\n");
  WriteBytes("zad12.txt", kTask12);
  const TaskList list = ListTasksToChange(sink_);
  // The empty second line is dropped, but the line of two blanks is kept and trimmed to an empty
  // one, so exactly one empty line remains between the constraints. Blanks around the other texts
  // go as well.
  EXPECT_TRUE(SaveTaskChanges(list, 0, " F=x1+x2 ", "x1<=4\r\n\r\n  \r\n 2x1,5+x2<=3 ",
                              "\r\nnovi opis ", sink_));
  EXPECT_EQ(ReadBytes("zad12.txt"),
            "edit1\r\n12\r\nmemo1\r\nx1<=4\r\n\r\n2x1,5+x2<=3\r\nmemo2\r\nnovi opis\r\nedit2\r\n"
            "F=x1+x2\r\n");

  // A listed task whose file was missing is created under the entry's name.
  EXPECT_TRUE(SaveTaskChanges(list, 1, "F=x1", "x1<=1", "opis", sink_));
  EXPECT_EQ(ReadBytes("zad3.txt"),
            "edit1\r\n3\r\nmemo1\r\nx1<=1\r\nmemo2\r\nopis\r\nedit2\r\nF=x1\r\n");
  // Saving changes leaves the index alone, even when it had to create the task file.
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad12.txt\r\nzad3.txt\r\n");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, SaveChangesRefusals) {
  WriteTaskBehindASlash();
  // The odd lines are listed in the index on purpose: their refusal must come from the name, not
  // from a failed search in the index.
  WriteBytes("imenaZad.txt", "zad12.txt\r\nzadq/1.txt\r\nzad1.5.txt\r\n");
  struct Case {
    const char* name;
    const char* line;
    int selected;
    const char* edit1;
    const char* memo1;
    const char* memo2;
    const char* message;
  };
  std::string many;  // the change command drops empty lines: these are not
  // The case below keeps only a pointer into this string, so it must not be changed or destroyed
  // before the loop is done.
  for (int i = 0; i < 10'001; ++i) many += "opis\r\n";
  // The order of checks shows in "nothing_at_all": with no text and no selection, the empty fields
  // are reported first. The index is consulted for names that passed, as task 13 shows.
  const Case kCases[] = {
      {"no_description", "zad12.txt", 0, "F=x1", "x1<=1", "", "Ne smije biti praznih polja!"},
      {"no_objective", "zad12.txt", 0, "", "x1<=1", "opis", "Ne smije biti praznih polja!"},
      {"no_constraints", "zad12.txt", 0, "F=x1", "", "opis", "Ne smije biti praznih polja!"},
      {"nothing_at_all", "zad12.txt", -1, "", "", "", "Ne smije biti praznih polja!"},
      {"no_name", "zad12.txt", -1, "F=x1", "x1<=1", "opis", "Ni jedan zadatak nije odabran!"},
      {"unsafe_name", "zadq/1.txt", 0, "F=x1", "x1<=1", "opis", "Ni jedan zadatak nije odabran!"},
      {"not_digits", "zad1.5.txt", 0, "F=x1", "x1<=1", "opis", "Ni jedan zadatak nije odabran!"},
      // Deleted in another window since the list was filled.
      {"no_longer_listed", "zad13.txt", 0, "F=x1", "x1<=1", "opis", "Zadatak ne postoji!"},
      // A file the dialogs would refuse to preview is not written.
      {"description_past_the_bound", "zad12.txt", 0, "F=x1", "x1<=1", many.c_str(),
       "Zadatak nije snimljen: ima vise od 10000 linija opisa zadatka!"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MessageRecord sink;
    EXPECT_FALSE(SaveTaskChanges(ListOf({c.line}), c.selected, c.edit1, c.memo1, c.memo2, sink));
    EXPECT_EQ(InformationTexts(sink), Names{c.message});
  }
  // No "zad12.txt" was created by any refusal. The lock file is there all the same, although no
  // task was saved.
  EXPECT_EQ(DirectoryNames(), (Names{"imenaZad.lock", "imenaZad.txt", "zadq"}));
  EXPECT_EQ(ReadBytes("zadq/1.txt"), kTask12);
}

TEST_F(TaskDialogsTest, SaveChangesThatCannotWriteIsAFault) {
  WriteBytes("imenaZad.txt", "zad5.txt\r\n");
  // A folder with the task's file name makes the write fail although the task is listed and its
  // fields are valid.
  std::filesystem::create_directory("zad5.txt");
  EXPECT_FALSE(RunCommand(
      sink_, [&] { SaveTaskChanges(ListOf({"zad5.txt"}), 0, "F=x1", "x1<=1", "opis", sink_); }));
  ASSERT_EQ(sink_.messages.size(), 1u);
  // A failed write is an Error and ends the command, unlike the refusals above, which are
  // Information and return false. Of the text, only the file name is checked.
  EXPECT_EQ(sink_.messages[0].first, MessageKind::Error);
  EXPECT_NE(sink_.messages[0].second.find("zad5.txt"), std::string::npos);
}

// Save in the main window, list and preview it, load it, change it and see
// the change on the next preview.
TEST_F(TaskDialogsTest, RoundTrip) {
  // The empty constraint line must survive this save, while the blanks around the description and
  // after the objective are trimmed.
  MainWindowTask typed{"12", "2x1+3x2<=12\r\n\r\nx1<=4", " opis ", "F=5x1+4x2 "};
  ASSERT_TRUE(SaveTask(typed, sink_));

  TaskList list = ListTasksToLoad(sink_);
  ASSERT_EQ(list.entries, Names{"12"});
  TaskFields preview = PreviewPozoviTask(list, 0, sink_);
  MainWindowTask loaded =
      TaskFromPreview(SelectedName(list.entries, 0), TextOfLines(preview.constraints),
                      TextOfLines(preview.description), preview.objective);
  EXPECT_EQ(loaded.edit1, "12");
  EXPECT_EQ(loaded.memo1, typed.memo1);
  EXPECT_EQ(loaded.memo2, "opis");  // the file holds it trimmed
  EXPECT_EQ(loaded.edit2, "F=5x1+4x2");

  TaskList izmjena = ListTasksToChange(sink_);
  ASSERT_EQ(izmjena.entries, Names{"12"});
  TaskFields before = PreviewIzmjenaTask(izmjena, 0, sink_);
  EXPECT_EQ(before.constraints, preview.constraints);
  // The preview's lines go back as text with one constraint added. This save drops the empty line
  // that the main window's save had kept, so four lines go in and three are expected.
  ASSERT_TRUE(SaveTaskChanges(izmjena, 0, "F=x1", TextOfLines(before.constraints) + "\r\nx2<=1",
                              "opis", sink_));
  // The list from the first opening still works, because a preview reads the task file anew and
  // the list holds only names.
  EXPECT_EQ(PreviewPozoviTask(list, 0, sink_).constraints,
            (Names{"2x1+3x2<=12", "x1<=4", "x2<=1"}));
  EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
}  // namespace simpleks
