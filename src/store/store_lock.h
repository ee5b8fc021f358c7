// One writer at a time in a folder's task store. Every command that reads the
// index (or a task file), changes something and writes it back holds this
// lock from its first read to its last write, so that two copies of the
// program saving, changing or deleting in one folder never lose each other's
// lines. The lock is an advisory flock on a file beside the index, created
// when missing and never deleted. Readers (the lists, the previews) take no
// lock: every write replaces a file whole.
#pragma once

#include <chrono>
#include <optional>

#include "base/message_sink.h"
#include "store/line_list.h"

namespace simpleks {

// The lock file cannot be used; the text is the system's reason.
class LockFileFault : public FileFault {
 public:
  using FileFault::FileFault;
};

class StoreLock {
 public:
  static constexpr const char* kFileName = "imenaZad.lock";
  // How long a command waits for another window to finish its write.
  static constexpr std::chrono::milliseconds kDefaultWait{5000};

  // Waits up to `wait` for the lock of the store in the working directory;
  // nothing when another holder kept it that long. Throws LockFileFault when
  // the lock file cannot be opened or created (a folder that may not be
  // written) or is no regular file.
  static std::optional<StoreLock> Take(std::chrono::milliseconds wait);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&&) = delete;
  ~StoreLock();

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_;
};

// Takes the lock for a command, waiting as long as SetStoreLockWait last
// set (StoreLock::kDefaultWait until then), and removes what an
// earlier writer that was killed mid-write left behind. When the lock cannot
// be had shows "Zadaci se upravo mijenjaju u drugom prozoru; pokusajte
// ponovo." and returns nothing: the command stops with nothing changed. A
// lock file that cannot be opened (a folder that may not be written, a FIFO
// in its place) shows kStoreLockUnusable the same way.
std::optional<StoreLock> LockStore(MessageSink& sink);

// How long LockStore waits from now on (tests shorten it).
void SetStoreLockWait(std::chrono::milliseconds wait);

}  // namespace simpleks
