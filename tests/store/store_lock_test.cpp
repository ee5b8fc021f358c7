// The store shared by several processes: the lock keeps out a second writer,
// processes that save, change and delete in one folder at once lose nothing,
// and a process killed in the middle of its writes leaves whole files and no
// temporary ones.
#include "store/store_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "store/line_list.h"
#include "store/save_command.h"
#include "store/store_messages.h"
#include "store/task_dialogs.h"
#include "store_test_support.h"

namespace simpleks {
namespace {

using Names = std::vector<std::string>;

class StoreLockTest : public TempWorkDirTest {
 protected:
  void TearDown() override {
    SetStoreLockWait(StoreLock::kDefaultWait);
    TempWorkDirTest::TearDown();
  }

  // Runs `body` in a child process, which ends with its result as status.
  static pid_t Spawn(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
  }
  static int ExitStatus(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  static Names TemporaryFiles() {
    Names found;
    for (const std::string& name : DirectoryNames())
      if (name.starts_with(".simpleks-")) found.push_back(name);
    return found;
  }
  static MainWindowTask TaskNumbered(int number, const std::string& description) {
    return {std::to_string(number), "x1<=" + std::to_string(number), description, "F=x1"};
  }
  static std::string SavedBytes(int number, const std::string& description) {
    return "edit1\r\n" + std::to_string(number) + "\r\nmemo1\r\nx1<=" + std::to_string(number) +
           "\r\nmemo2\r\n" + description + "\r\nedit2\r\nF=x1\r\n";
  }
  // A dialog opened now, its task chosen, and its button pressed.
  static bool ChangeTask(int number, const std::string& description, MessageSink& sink) {
    TaskList list = ListTasksToChange(sink);
    return SaveTaskChanges(list, EntryOf(list, number), "F=x1", "x1<=" + std::to_string(number),
                           description, sink);
  }
  static bool DeleteTask(int number, MessageSink& sink) {
    TaskList list = ListTasksToLoad(sink);
    return DeleteSelectedTask(list, EntryOf(list, number), sink).task_deleted;
  }
  static int EntryOf(const TaskList& list, int number) {
    auto found =
        std::find(list.lines.begin(), list.lines.end(), TaskFile::NameFor(std::to_string(number)));
    return found == list.lines.end() ? -1 : static_cast<int>(found - list.lines.begin());
  }
};

TEST_F(StoreLockTest, ABusyStoreStopsEveryWriterWithNothingChanged) {
  WriteBytes("imenaZad.txt", "zad1.txt\r\n");
  WriteBytes("zad1.txt", SavedBytes(1, "opis"));
  SetStoreLockWait(std::chrono::milliseconds(50));
  std::optional<StoreLock> other_window = StoreLock::Take(std::chrono::milliseconds(0));
  ASSERT_TRUE(other_window);

  struct Case {
    const char* name;
    std::function<bool(MessageSink&)> command;
  };
  const Case kCases[] = {
      {"save",
       [](MessageSink& sink) {
         MainWindowTask task = TaskNumbered(2, "novi");
         return SaveTask(task, sink);
       }},
      {"delete",
       [](MessageSink& sink) {
         return DeleteSelectedTask(ListOf({"zad1.txt"}), 0, sink).task_deleted;
       }},
      {"change",
       [](MessageSink& sink) {
         return SaveTaskChanges(ListOf({"zad1.txt"}), 0, "F=x2", "x2<=1", "opis", sink);
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MessageRecord sink;
    EXPECT_FALSE(c.command(sink));
    EXPECT_EQ(InformationTexts(sink),
              Names{"Zadaci se upravo mijenjaju u drugom prozoru; pokusajte ponovo."});
    EXPECT_EQ(DirectoryNames(), (Names{"imenaZad.lock", "imenaZad.txt", "zad1.txt"}));
    EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\n");
    EXPECT_EQ(ReadBytes("zad1.txt"), SavedBytes(1, "opis"));
  }

  other_window.reset();
  MessageRecord sink;
  MainWindowTask task = TaskNumbered(2, "novi");
  EXPECT_TRUE(SaveTask(task, sink));
  EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\nzad2.txt\r\n");
}

// A lock file that cannot be opened (here a FIFO in its place, which must
// not block) stops every writer with the store's message, nothing changed.
TEST_F(StoreLockTest, ALockFileThatCannotBeOpenedStopsEveryWriter) {
  WriteBytes("imenaZad.txt", "zad1.txt\r\n");
  ASSERT_EQ(::mkfifo("imenaZad.lock", 0600), 0);
  const std::function<bool(MessageSink&)> kCommands[] = {
      [](MessageSink& sink) {
        MainWindowTask task = TaskNumbered(2, "novi");
        return SaveTask(task, sink);
      },
      [](MessageSink& sink) { return DeleteTask(1, sink); },
      [](MessageSink& sink) { return ChangeTask(1, "opis", sink); },
  };
  for (const auto& command : kCommands) {
    MessageRecord sink;
    EXPECT_FALSE(command(sink));
    EXPECT_EQ(InformationTexts(sink),
              Names{"Zadaci u ovom folderu se ne mogu mijenjati: fajl \"imenaZad.lock\" nije "
                    "moguce otvoriti!"});
    EXPECT_EQ(DirectoryNames(), (Names{"imenaZad.lock", "imenaZad.txt"}));
    EXPECT_EQ(ReadBytes("imenaZad.txt"), "zad1.txt\r\n");
  }
}

// Made under a umask of 077, the lock file stays readable by everyone and
// writable by whoever may write the folder, so no other user is locked out.
TEST_F(StoreLockTest, TheLockFileIsReadableWhateverTheUmask) {
  ASSERT_EQ(::chmod(".", 0770), 0);
  const mode_t previous = ::umask(077);
  std::optional<StoreLock> lock = StoreLock::Take(std::chrono::milliseconds(0));
  ::umask(previous);
  ASSERT_TRUE(lock);
  struct stat info {};
  ASSERT_EQ(::stat(StoreLock::kFileName, &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0664u);
}

// Temporary files of writers that no longer run go when the next command
// takes the lock; those of a running writer stay, and so do files whose
// name carries no process id, however old: SaveLines never writes one.
TEST_F(StoreLockTest, TakingTheLockRemovesTemporaryFilesOfGoneWriters) {
  pid_t gone = Spawn([] { return 0; });
  ASSERT_EQ(ExitStatus(gone), 0);
  const std::string dead = ".simpleks-" + std::to_string(gone) + "-0";
  const std::string dead_named = ".simpleks-" + std::to_string(gone) + "-Ab12cD";
  const std::string living = ".simpleks-" + std::to_string(::getppid()) + "-1";
  WriteBytes(dead, "zad1.txt\r\n");
  WriteBytes(dead_named, "zad1.txt\r\n");
  WriteBytes(living, "zad1.txt\r\n");
  WriteBytes(".simpleks-aB3dEf", "recent, without a process id\r\n");
  WriteBytes(".simpleks-Zx9QwE", "old, without a process id\r\n");
  const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(".simpleks-Zx9QwE", an_hour_ago);
  WriteBytes("zad.simpleks-1-0", "no temporary file\r\n");

  MessageRecord sink;
  ASSERT_TRUE(LockStore(sink));
  EXPECT_EQ(TemporaryFiles(), (Names{living, ".simpleks-Zx9QwE", ".simpleks-aB3dEf"}));
  EXPECT_TRUE(Exists("zad.simpleks-1-0"));
}

// Several processes save, change and delete in one folder at once, each its
// own tasks, and all of them the same shared numbers. Afterwards the index
// lists every task saved and not deleted, once, and nothing else; each shared
// number was accepted once, and its file is the one saved by that process.
TEST_F(StoreLockTest, ProcessesWritingAtOnceLoseNothing) {
  constexpr int kProcesses = 4;
  constexpr int kRounds = 25;
  std::filesystem::create_directory("store");
  int start[2];
  ASSERT_EQ(::pipe(start), 0);

  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    children.push_back(Spawn([&, p] {
      ::close(start[1]);
      char go;
      if (::read(start[0], &go, 1) < 0) return 3;  // all start when the pipe closes
      std::filesystem::current_path("store");
      SetStoreLockWait(std::chrono::minutes(1));
      std::ofstream log("../log" + std::to_string(p), std::ios::binary);
      MessageRecord sink;
      for (int r = 0; r < kRounds; ++r) {
        const int own = 1000 * (p + 1) + r;
        MainWindowTask task = TaskNumbered(own, "p" + std::to_string(p));
        if (SaveTask(task, sink)) log << "saved " << own << "\n";
        MainWindowTask shared = TaskNumbered(r, "p" + std::to_string(p));
        if (SaveTask(shared, sink)) log << "won " << r << "\n";
        if (r >= 1 && ChangeTask(own - 1, "izmijenjen", sink)) log << "changed " << own - 1 << "\n";
        if (r % 3 == 2 && DeleteTask(own - 2, sink)) log << "deleted " << own - 2 << "\n";
        log.flush();
      }
      // The only refusal expected is a shared number already taken.
      for (const auto& [kind, text] : sink.messages)
        if (text != msg::kTaskExists) log << "message " << text << "\n";
      return 0;
    }));
  }
  ::close(start[0]);
  ::close(start[1]);
  for (pid_t child : children) ASSERT_EQ(ExitStatus(child), 0);

  std::set<std::string> expected;  // index lines
  std::set<int> deleted;
  std::map<int, std::string> expected_bytes;
  std::map<int, int> winners;  // shared number: how many processes were told it is saved
  int operations = 0;
  for (int p = 0; p < kProcesses; ++p) {
    std::ifstream log("log" + std::to_string(p));
    std::string what;
    int number;
    while (log >> what) {
      if (what == "message") {
        std::string text;
        std::getline(log, text);
        ADD_FAILURE() << "process " << p << " was shown" << text;
        continue;
      }
      log >> number;
      ++operations;
      const std::string line = TaskFile::NameFor(std::to_string(number));
      if (what == "saved" || what == "won") {
        expected.insert(line);
        expected_bytes[number] = SavedBytes(number, "p" + std::to_string(p));
      }
      if (what == "won") ++winners[number];
      if (what == "changed") expected_bytes[number] = SavedBytes(number, "izmijenjen");
      if (what == "deleted") {
        expected.erase(line);
        expected_bytes.erase(number);
        deleted.insert(number);
      }
    }
  }
  std::filesystem::current_path("store");
  const Names index = IndexFile::Load().value_or(Names{});
  int lost = 0;
  for (const std::string& line : expected)
    lost += std::count(index.begin(), index.end(), line) == 0 ? 1 : 0;
  int taken_twice = 0;
  for (const auto& [number, count] : winners) taken_twice += count > 1 ? 1 : 0;
  std::cout << kProcesses << " processes, " << operations << " operations done, " << index.size()
            << " index lines, " << lost << " lost, " << taken_twice << " of " << kRounds
            << " shared numbers accepted more than once\n";
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(std::set<std::string>(index.begin(), index.end()), expected);
  EXPECT_EQ(index.size(), expected.size()) << "a line listed twice";
  for (int r = 0; r < kRounds; ++r) EXPECT_EQ(winners[r], 1) << "shared number " << r;
  for (const auto& [number, bytes] : expected_bytes)
    EXPECT_EQ(ReadBytes(TaskFile::NameFor(std::to_string(number))), bytes) << number;
  for (int number : deleted) EXPECT_FALSE(Exists(TaskFile::NameFor(std::to_string(number))));
  EXPECT_EQ(TemporaryFiles(), Names{});
}

// A process that saves and changes tasks without pause is killed at many
// moments. After each kill every task file in the folder is whole (its old
// or its new bytes), every listed task has its file, and once the next
// command took the lock no temporary file is left.
TEST_F(StoreLockTest, AProcessKilledMidWriteLeavesWholeFilesAndNoTemporaryOnes) {
  constexpr int kKills = 40;
  WriteBytes("zad1.txt", SavedBytes(1, "A"));
  WriteBytes("imenaZad.txt", "zad1.txt\r\n");
  const std::set<std::string> task1_versions = {SavedBytes(1, "A"), SavedBytes(1, "B")};
  int strays_at_kill = 0;
  int strays_after = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = Spawn([&] {
      ::close(ready[0]);
      MessageRecord sink;
      for (int i = 0;; ++i) {
        ChangeTask(1, i % 2 == 0 ? "B" : "A", sink);
        MainWindowTask task = TaskNumbered(100 * (kill + 1) + i, "novi");
        SaveTask(task, sink);
        if (i == 0 && ::write(ready[1], "r", 1) != 1) return 3;
      }
    });
    ::close(ready[1]);
    char r;
    ASSERT_EQ(::read(ready[0], &r, 1), 1);
    ::close(ready[0]);
    // Kill at a different moment of the write cycle each time.
    std::this_thread::sleep_for(std::chrono::microseconds(173 * (kill % 29)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(ExitStatus(child), 128 + SIGKILL);

    SCOPED_TRACE("kill " + std::to_string(kill));
    strays_at_kill += static_cast<int>(TemporaryFiles().size());
    for (const std::string& name : DirectoryNames()) {
      if (!name.starts_with("zad")) continue;
      const std::string bytes = ReadBytes(name);
      if (name == "zad1.txt") {
        EXPECT_TRUE(task1_versions.contains(bytes)) << bytes;
      } else {
        const int number = std::stoi(name.substr(3));
        EXPECT_EQ(bytes, SavedBytes(number, "novi")) << name;
      }
    }
    const std::optional<Names> index = IndexFile::Load();
    ASSERT_TRUE(index);
    for (const std::string& line : *index) EXPECT_TRUE(Exists(line)) << line;

    MessageRecord sink;
    MainWindowTask next = TaskNumbered(99 - kill, "novi");
    ASSERT_TRUE(SaveTask(next, sink));
    strays_after += static_cast<int>(TemporaryFiles().size());
    EXPECT_EQ(TemporaryFiles(), Names{});
  }
  std::cout << kKills << " kills, " << strays_at_kill << " temporary files right after a kill, "
            << strays_after << " after the next command\n";
}

}  // namespace
}  // namespace simpleks
