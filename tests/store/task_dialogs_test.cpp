#include "store/task_dialogs.h"

#include <gtest/gtest.h>

#include "solver/command_boundary.h"
#include "store/line_list.h"
#include "store_test_support.h"

namespace simpleks {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kTask12 =
    "edit1\r\n12\r\nmemo1\r\n2x1+3x2<=12\r\n\r\nx1<=4\r\nmemo2\r\n opis \r\nedit2\r\nF=5x1+4x2\r\n";

class TaskDialogsTest : public TempWorkDirTest {
 protected:
  // Tasks 1 to 4 listed in order, each with one constraint naming it.
  void WriteFourTasks() {
    for (int i = 1; i <= 4; ++i) {
      std::string n = std::to_string(i);
      WriteBytes("zad" + n + ".txt",
                 "edit1\r\n" + n + "\r\nmemo1\r\nx1<=" + n + "\r\nmemo2\r\nedit2\r\nF=x1\r\n");
    }
    WriteBytes("imenaZad.txt", "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\nzad4.txt\r\n");
  }
  // A task file one folder down, which the entry "q/1" would reach.
  void WriteTaskBehindASlash() {
    std::filesystem::create_directory("zadq");
    WriteBytes("zadq/1.txt", kTask12);
  }

  RecordingSink sink_;
};

TEST_F(TaskDialogsTest, ListsFollowTheIndexByEachDialogsRule) {
  WriteBytes("imenaZad.txt", "zad12.txt\r\n12.txt\r\nbez tacke\r\n\r\nzadd3.txt\nabcd.txt");
  EXPECT_EQ(FillPozoviList(sink_), (Names{"12", "12", "", "", "d3", ""}));
  EXPECT_EQ(FillIzmjenaList(sink_), (Names{"12", "", "", "", "d3", "d"}));
  EXPECT_TRUE(sink_.messages.empty());

  WriteBytes("imenaZad.txt", "");  // an index with no lines is no fault
  EXPECT_EQ(FillPozoviList(sink_), Names{});
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, UnreadableIndexGivesAnEmptyListAndAMessage) {
  EXPECT_EQ(FillPozoviList(sink_), Names{});
  EXPECT_EQ(FillIzmjenaList(sink_), Names{});
  EXPECT_EQ(InformationTexts(sink_),
            (Names{"Nema snimljenih zadataka!", "Nema snimljenih zadataka!"}));
}

TEST_F(TaskDialogsTest, PreviewShowsTheTaskLinesUnchanged) {
  WriteBytes("zad12.txt", kTask12);
  for (auto preview : {&PreviewPozoviTask, &PreviewIzmjenaTask}) {
    TaskFields task = preview("12", sink_);
    EXPECT_EQ(task.constraints, (Names{"2x1+3x2<=12", "", "x1<=4"}));
    EXPECT_EQ(task.description, Names{" opis "});
    EXPECT_EQ(task.objective, "F=5x1+4x2");
  }
  // Empty description and empty objective line preview as empty fields.
  WriteBytes("zad5.txt", "edit1\r\n5\r\nmemo1\r\nx1<=1\r\nmemo2\r\nedit2\r\n\r\n");
  TaskFields bare = PreviewPozoviTask("5", sink_);
  EXPECT_EQ(bare.description, Names{});
  EXPECT_EQ(bare.objective, "");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, PreviewKeepsBytesThatAreNotUtf8) {
  WriteBytes("zad\xe8.txt", "edit1\r\n\xe8\r\nmemo1\r\nx1<=1\r\nmemo2\r\n\xff\xfe o\x9a\r\nedit2\r\nF=x1\xa0\r\n");
  TaskFields task = PreviewPozoviTask("\xe8", sink_);
  EXPECT_EQ(task.description, Names{"\xff\xfe o\x9a"});
  EXPECT_EQ(task.objective, "F=x1\xa0");
  MainWindowTask loaded = TaskFromPreview("\xe8", TextOfLines(task.constraints),
                                          TextOfLines(task.description), task.objective);
  EXPECT_EQ(loaded.edit1, "\xe8");
  EXPECT_EQ(loaded.memo2, "\xff\xfe o\x9a");
  EXPECT_EQ(loaded.edit2, "F=x1\xa0");
}

TEST_F(TaskDialogsTest, PreviewOfNoTaskMissingTaskAndUnsafeName) {
  WriteTaskBehindASlash();
  struct Case {
    const char* name;
    Names pozovi;   // messages
    Names izmjena;
  };
  const Case kCases[] = {
      {"", {}, {}},
      {"77", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},
      {"q/1", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},
      {"q\\1", {"Ne postoji odabrani zadatak!"}, {"Zadatak ne postoji!"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordingSink pozovi, izmjena;
    TaskFields a = PreviewPozoviTask(c.name, pozovi);
    TaskFields b = PreviewIzmjenaTask(c.name, izmjena);
    EXPECT_EQ(InformationTexts(pozovi), c.pozovi);
    EXPECT_EQ(InformationTexts(izmjena), c.izmjena);
    for (const TaskFields* task : {&a, &b}) {
      EXPECT_TRUE(task->constraints.empty() && task->description.empty() && task->objective.empty());
    }
  }
}

TEST_F(TaskDialogsTest, MalformedTaskFileKeepsWhatWasReadAndSaysSo) {
  WriteBytes("zad1.txt", "edit1\r\n1\r\nmemo1\r\nx1<=1\r\nmemo2\r\nopis\r\nedit2");
  WriteBytes("zad2.txt", "edit1\r\n2\r\nmemo1\r\nx1<=2\r\nx2<=2");
  TaskFields one = PreviewPozoviTask("1", sink_);
  EXPECT_EQ(one.constraints, Names{"x1<=1"});
  EXPECT_EQ(one.description, Names{"opis"});
  TaskFields two = PreviewIzmjenaTask("2", sink_);
  EXPECT_EQ(two.constraints, (Names{"x1<=2", "x2<=2"}));
  EXPECT_EQ(InformationTexts(sink_),
            (Names{"Fajl zadatka nije ispravan!", "Fajl zadatka nije ispravan!"}));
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
  EXPECT_EQ(none.edit1 + none.memo1 + none.memo2 + none.edit2, "");
}

TEST_F(TaskDialogsTest, DeleteRemovesTheFileAndRebuildsTheIndexFromTheList) {
  WriteFourTasks();
  Names entries = FillPozoviList(sink_);
  DeleteResult first = DeleteSelectedTask(entries, 1, sink_);
  EXPECT_TRUE(first.task_deleted);
  EXPECT_TRUE(first.index_rewritten);
  EXPECT_FALSE(Exists("zad2.txt"));
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\nzad3.txt\r\nzad4.txt\r\n");

  // A second delete in the same opening works on the list as it now stands.
  entries.erase(entries.begin() + 1);
  DeleteResult second = DeleteSelectedTask(entries, 2, sink_);
  EXPECT_TRUE(second.task_deleted && second.index_rewritten);
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\nzad3.txt\r\n");
  EXPECT_EQ(DirectoryNames(), (Names{"imenaZad.txt", "zad1.txt", "zad3.txt"}));
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, DeletingTheLastTaskLeavesAnEmptyIndex) {
  WriteBytes("zad7.txt", kTask12);
  WriteBytes("imenaZad.txt", "zad7.txt\r\n");
  EXPECT_TRUE(DeleteSelectedTask({"7"}, 0, sink_).index_rewritten);
  EXPECT_TRUE(Exists("imenaZad.txt"));
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "");
  EXPECT_EQ(FillPozoviList(sink_), Names{});
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, DeleteWritesEveryRemainingLineInTheIndexForm) {
  WriteBytes("zad1.txt", kTask12);
  WriteBytes("imenaZad.txt", "zad1.txt\r\nabc.txt\r\nbez tacke\r\n\r\nzadd3.txt\r\n");
  Names entries = FillPozoviList(sink_);
  ASSERT_EQ(entries, (Names{"1", "abc", "", "", "d3"}));
  DeleteSelectedTask(entries, 0, sink_);
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zadabc.txt\r\nzad.txt\r\nzad.txt\r\nzadd3.txt\r\n");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, DeleteRefusalsLeaveFilesAsTheyWere) {
  WriteFourTasks();
  WriteTaskBehindASlash();
  WriteBytes("imenaZad.txt", "zad1.txt\r\nzad9.txt\r\nbez tacke\r\nzadq/1.txt\r\n");
  const Names entries = {"1", "9", "", "q/1"};
  for (int selected : {-1, 1, 2, 3, 4}) {  // none, missing file, empty, unsafe, past the end
    SCOPED_TRACE(selected);
    RecordingSink sink;
    DeleteResult result = DeleteSelectedTask(entries, selected, sink);
    EXPECT_FALSE(result.task_deleted || result.index_rewritten);
    EXPECT_EQ(InformationTexts(sink), Names{"Izaberite zadatak koji zelite obrisati!"});
  }
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\nzad9.txt\r\nbez tacke\r\nzadq/1.txt\r\n");
  EXPECT_EQ(ReadBytes("zadq/1.txt"), kTask12);
}

TEST_F(TaskDialogsTest, DeleteWhenTheIndexIsGoneKeepsItGone) {
  WriteFourTasks();
  Names entries = FillPozoviList(sink_);
  ASSERT_TRUE(RemoveFile("imenaZad.txt"));
  DeleteResult result = DeleteSelectedTask(entries, 0, sink_);
  EXPECT_TRUE(result.task_deleted);
  EXPECT_FALSE(result.index_rewritten);
  EXPECT_FALSE(Exists("zad1.txt"));
  EXPECT_FALSE(Exists("imenaZad.txt"));
  EXPECT_EQ(InformationTexts(sink_),
            Names{"Ili nema snimljenih zadataka ili je fajl \"imenaZad.txt\" obrisan!"});
}

TEST_F(TaskDialogsTest, DeleteAfterAnotherProgramChangedTheIndexLosesNoOtherLine) {
  struct Case {
    const char* name;
    const char* index_now;  // the index as another program left it
    int selected;           // in the list 1, 2, 3, 4
    const char* index_after;
  };
  const Case kCases[] = {
      {"unchanged", "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\nzad4.txt\r\n", 0,
       "zad2.txt\r\nzad3.txt\r\nzad4.txt\r\n"},
      {"task_appended", "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\nzad4.txt\r\nzad9.txt\r\n", 1,
       "zad1.txt\r\nzad3.txt\r\nzad4.txt\r\nzad9.txt\r\n"},
      // The list still shows 3: it is written again, and 4 is not lost.
      {"line_removed", "zad1.txt\r\nzad2.txt\r\nzad4.txt\r\n", 0,
       "zad2.txt\r\nzad3.txt\r\nzad4.txt\r\n"},
      {"rewritten", "zad8.txt\r\nzad4.txt\r\n", 3, "zad1.txt\r\nzad2.txt\r\nzad3.txt\r\nzad8.txt\r\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteFourTasks();
    Names entries = FillPozoviList(sink_);
    WriteBytes("imenaZad.txt", c.index_now);
    EXPECT_TRUE(DeleteSelectedTask(entries, c.selected, sink_).index_rewritten);
    EXPECT_EQ(ReadBytes("imenaZad.txt"), c.index_after);
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, SaveChangesWritesTheChangeCommandsLines) {
  WriteBytes("imenaZad.txt", "zad12.txt\r\n");
  WriteBytes("zad12.txt", kTask12);
  EXPECT_TRUE(SaveTaskChanges("12", " F=x1+x2 ", "x1<=4\r\n\r\n  \r\n 2x1,5+x2<=3 ", "\r\nnovi opis ",
                              sink_));
  EXPECT_EQ(ReadBytes("zad12.txt"),
            "edit1\r\n12\r\nmemo1\r\nx1<=4\r\n\r\n2x1,5+x2<=3\r\nmemo2\r\nnovi opis\r\nedit2\r\n"
            "F=x1+x2\r\n");
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad12.txt\r\n");

  // A task whose file was missing is created under the entry's name.
  EXPECT_TRUE(SaveTaskChanges("d3", "F=x1", "x1<=1", "opis", sink_));
  EXPECT_EQ(ReadBytes("zadd3.txt"),
            "edit1\r\nd3\r\nmemo1\r\nx1<=1\r\nmemo2\r\nopis\r\nedit2\r\nF=x1\r\n");
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad12.txt\r\n");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TaskDialogsTest, SaveChangesRefusals) {
  WriteTaskBehindASlash();
  struct Case {
    const char* name;
    const char* task;
    const char* edit1;
    const char* memo1;
    const char* memo2;
    const char* message;
  };
  const Case kCases[] = {
      {"no_description", "12", "F=x1", "x1<=1", "", "Ne smije biti praznih polja!"},
      {"no_objective", "12", "", "x1<=1", "opis", "Ne smije biti praznih polja!"},
      {"no_constraints", "12", "F=x1", "", "opis", "Ne smije biti praznih polja!"},
      {"nothing_at_all", "", "", "", "", "Ne smije biti praznih polja!"},
      {"no_name", "", "F=x1", "x1<=1", "opis", "Ni jedan zadatak nije odabran!"},
      {"unsafe_name", "q/1", "F=x1", "x1<=1", "opis", "Ni jedan zadatak nije odabran!"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordingSink sink;
    EXPECT_FALSE(SaveTaskChanges(c.task, c.edit1, c.memo1, c.memo2, sink));
    EXPECT_EQ(InformationTexts(sink), Names{c.message});
  }
  EXPECT_EQ(DirectoryNames(), Names{"zadq"});
  EXPECT_EQ(ReadBytes("zadq/1.txt"), kTask12);
}

TEST_F(TaskDialogsTest, SaveChangesThatCannotWriteIsAFault) {
  std::filesystem::create_directory("zad5.txt");
  EXPECT_FALSE(RunCommand(sink_, [&] { SaveTaskChanges("5", "F=x1", "x1<=1", "opis", sink_); }));
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].first, MessageKind::Error);
  EXPECT_NE(sink_.messages[0].second.find("zad5.txt"), std::string::npos);
}

// Save in the main window, list and preview it, load it, change it and see
// the change on the next preview.
TEST_F(TaskDialogsTest, RoundTrip) {
  MainWindowTask typed{"12", "2x1+3x2<=12\r\n\r\nx1<=4", " opis ", "F=5x1+4x2 "};
  ASSERT_TRUE(ZadSnimiClick(typed, sink_));

  Names entries = FillPozoviList(sink_);
  ASSERT_EQ(entries, Names{"12"});
  TaskFields preview = PreviewPozoviTask(SelectedName(entries, 0), sink_);
  MainWindowTask loaded = TaskFromPreview(SelectedName(entries, 0), TextOfLines(preview.constraints),
                                          TextOfLines(preview.description), preview.objective);
  EXPECT_EQ(loaded.edit1, "12");
  EXPECT_EQ(loaded.memo1, typed.memo1);
  EXPECT_EQ(loaded.memo2, "opis");  // the file holds it trimmed
  EXPECT_EQ(loaded.edit2, "F=5x1+4x2");

  Names izmjena = FillIzmjenaList(sink_);
  ASSERT_EQ(izmjena, Names{"12"});
  TaskFields before = PreviewIzmjenaTask(izmjena[0], sink_);
  EXPECT_EQ(before.constraints, preview.constraints);
  ASSERT_TRUE(SaveTaskChanges(izmjena[0], "F=x1", TextOfLines(before.constraints) + "\r\nx2<=1",
                              "opis", sink_));
  EXPECT_EQ(PreviewPozoviTask("12", sink_).constraints, (Names{"2x1+3x2<=12", "x1<=4", "x2<=1"}));
  EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
}  // namespace simpleks
