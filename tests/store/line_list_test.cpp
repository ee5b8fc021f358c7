/*
 * Checks how text files are split into lines, loaded, saved and removed, mostly on real files in a
 * working folder of the test's own. Splitting is tested on bytes alone; the loading tests then
 * expect the same line rules from a file, and tell a file that cannot be read from an empty one.
 * Saves are judged by exact bytes and by the folder's listing, so a temporary file left behind
 * fails the test. Refused reads and failed writes surface as FileFault, whose text names the file.
 */
#include "store/line_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "store_test_support.h"

namespace simpleks {
namespace {

TEST(SplitLinesTest, LineBreaksNulAndLastLine) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A break ends a line and does not separate two, so "a\r\n" gives one line and "\r\n" gives one
  // empty line. The s suffix keeps the bytes after a NUL: a plain literal would be cut there, and
  // those rows would prove nothing.
  const Case kCases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"\r\n", {""}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\r\nb", {"a", "", "b"}},  // the CR ends a line, then CR LF ends an empty one
      {"a\n\rb", {"a", "", "b"}},    // LF CR is two breaks
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\0c\r\nd"s, {"a", "b"}},  // nothing after a NUL is read
      {"\0a\r\n"s, {}},
      {" x \t\r\n", {" x \t"}},  // lines are not trimmed
      {"\xff\xfe\x80\r\n\xe9", {"\xff\xfe\x80", "\xe9"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(SplitLines(c.bytes), c.lines);
  }
}

using LineListTest = TempWorkDirTest;

TEST_F(LineListTest, LoadFailsOnlyWhenTheFileCannotBeRead) {
  EXPECT_FALSE(LoadLines("missing.txt", 10));
  std::filesystem::create_directory("folder");
  EXPECT_FALSE(LoadLines("folder", 10));

  // An empty file gives a result with no lines, where an unreadable one gives no result at all.
  WriteBytes("empty.txt", "");
  ASSERT_TRUE(LoadLines("empty.txt", 10));
  EXPECT_TRUE(LoadLines("empty.txt", 10)->empty());

  WriteBytes("task.txt", "edit1\r\n12\nmemo1\rx");
  EXPECT_EQ(LoadLines("task.txt", 10), (std::vector<std::string>{"edit1", "12", "memo1", "x"}));
}

// Whatever sits in a file's place, the read returns at once and reads at most
// the cap: a FIFO with no writer, a device, a link to /dev/zero, a file
// above the cap. (The test's own timeout catches a read that blocks.)
TEST_F(LineListTest, OnlyRegularFilesUpToTheCapAreRead) {
  ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "zero.txt");
  std::filesystem::create_symlink("/dev/null", "null.txt");
  WriteBytes("large.txt", "");
  // resize_file sets the length without the test writing 16 MiB, and the added bytes read as
  // zeros. One byte above the cap must be refused, exactly the cap accepted.
  std::filesystem::resize_file("large.txt", kMaxFileBytes + 1);
  WriteBytes("at_cap.txt", "");
  std::filesystem::resize_file("at_cap.txt", kMaxFileBytes);
  std::filesystem::create_directory("folder");
  using Status = FileRead::Status;
  struct Case {
    const char* name;
    Status status;
    const char* fault;  // LoadLines' fault, or none
  };
  const Case kCases[] = {
      {"fifo.txt", Status::kNotRegular, "Fajl \"fifo.txt\" nije procitan: nije obican fajl!"},
      {"zero.txt", Status::kNotRegular, "Fajl \"zero.txt\" nije procitan: nije obican fajl!"},
      {"null.txt", Status::kNotRegular, "Fajl \"null.txt\" nije procitan: nije obican fajl!"},
      {"large.txt", Status::kTooLarge, "Fajl \"large.txt\" nije procitan: veci je od 16 MiB!"},
      {"at_cap.txt", Status::kRead, nullptr},
      {"folder", Status::kUnreadable, nullptr},
      {"missing.txt", Status::kUnreadable, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    FileRead read = ReadRegularFile(c.name, kMaxFileBytes);
    EXPECT_EQ(read.status, c.status);
    // A refused file hands back no bytes, not even the part below the cap.
    EXPECT_EQ(read.bytes.size(), c.status == Status::kRead ? kMaxFileBytes : 0u);
    // No fault covers two outcomes: at_cap.txt is read, while the folder and the missing file
    // merely give no result.
    if (c.fault == nullptr) {
      EXPECT_NO_THROW(LoadLines(c.name, 10));
      continue;
    }
    try {
      LoadLines(c.name, 10);
      // ADD_FAILURE lets the loop go on to the next row; FAIL would leave the whole test.
      ADD_FAILURE() << "no fault";
    } catch (const FileFault& fault) {
      EXPECT_STREQ(fault.what(), c.fault);
    }
  }
}

TEST_F(LineListTest, SaveWritesCrLfAfterEveryLineAndReplacesTheFileWhole) {
  SaveLines("out.txt", {"edit1", "", "\xff x "});
  EXPECT_EQ(ReadBytes("out.txt"), "edit1\r\n\r\n\xff x \r\n");

  // Shorter than the first save, so old bytes left behind by an overwrite in place would show
  // here.
  SaveLines("out.txt", {"b"});
  EXPECT_EQ(ReadBytes("out.txt"), "b\r\n");

  SaveLines("out.txt", {});
  EXPECT_TRUE(Exists("out.txt"));
  EXPECT_EQ(ReadBytes("out.txt"), "");

  // The temporary file was renamed away: nothing else is left behind.
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"out.txt"});
}

TEST_F(LineListTest, SaveKeepsTheModeOfAFileItReplaces) {
  WriteBytes("shared.txt", "old\r\n");
  // A save puts a new file in the old one's place, so the old mode lasts only if it is carried
  // over. chmod sets the starting mode exactly, whatever the umask.
  ASSERT_EQ(::chmod("shared.txt", 0640), 0);
  SaveLines("shared.txt", {"new"});
  struct stat info {};
  ASSERT_EQ(::stat("shared.txt", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(LineListTest, SaveThatCannotWriteThrowsAFaultNamingTheFile) {
  // A folder under the target's name makes the save fail for root too, whom permission bits would
  // not stop.
  std::filesystem::create_directory("imenaZad.txt");
  try {
    SaveLines("imenaZad.txt", {"zad1.txt"});
    FAIL() << "no fault";
  } catch (const FileFault& fault) {
    EXPECT_NE(std::string(fault.what()).find("\"imenaZad.txt\""), std::string::npos)
        << fault.what();
  }
  EXPECT_TRUE(std::filesystem::is_directory("imenaZad.txt"));
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"imenaZad.txt"});  // no temporary left

  EXPECT_THROW(SaveLines("no-such-folder/zad1.txt", {"x"}), FileFault);
}

TEST_F(LineListTest, SaveDoesNotReplaceAReadOnlyFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  WriteBytes("zad1.txt", "old\r\n");
  // Renaming over a file needs write permission on the folder, not on the file, so the rename
  // alone would not respect this mode.
  ASSERT_EQ(::chmod("zad1.txt", 0444), 0);
  EXPECT_THROW(SaveLines("zad1.txt", {"new"}), FileFault);
  EXPECT_EQ(ReadBytes("zad1.txt"), "old\r\n");
}

TEST_F(LineListTest, RemoveDeletesFilesButNeverFolders) {
  WriteBytes("zad1.txt", "x");
  EXPECT_TRUE(RemoveFile("zad1.txt"));
  EXPECT_FALSE(Exists("zad1.txt"));
  EXPECT_FALSE(RemoveFile("zad1.txt"));
  // std::filesystem::remove would delete an empty folder such as this one, so RemoveFile has to
  // tell the two apart.
  std::filesystem::create_directory("zad2.txt");
  EXPECT_FALSE(RemoveFile("zad2.txt"));
  EXPECT_TRUE(Exists("zad2.txt"));
}

}  // namespace
}  // namespace simpleks
