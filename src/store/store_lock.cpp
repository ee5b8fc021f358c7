#include "store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "store/line_list.h"
#include "store/store_messages.h"

namespace simpleks {
namespace {

std::atomic<std::chrono::milliseconds::rep> lock_wait_ms{StoreLock::kDefaultWait.count()};

std::chrono::milliseconds StoreLockWait() { return std::chrono::milliseconds(lock_wait_ms.load()); }

// Read access is all flock needs; write access goes to whoever may write the
// folder, as the folder grants it, whatever the creator's umask: a lock file
// that another user made under umask 077 would lock everyone else out.
mode_t LockFileMode() {
  struct stat folder {};
  mode_t writers = ::stat(".", &folder) == 0 ? (folder.st_mode & 0222) : 0200;
  return 0444 | writers;
}

// The lock file, opened without waiting (a FIFO in its place must not block
// every save), created when missing. -1 with errno when it cannot be opened
// or is no regular file.
int OpenLockFile() {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    fd = ::open(StoreLock::kFileName, kFlags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      if (::fchmod(fd, LockFileMode()) == 0) break;
      int error = errno;
      ::close(fd);
      errno = error;
      return -1;
    }
    if (errno == EEXIST) {
      fd = ::open(StoreLock::kFileName, kFlags);
      if (fd < 0 && errno == ENOENT) continue;  // removed between the two opens
    }
    if (fd < 0 && errno != EINTR) return -1;
  }
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

}  // namespace

std::optional<StoreLock> StoreLock::Take(std::chrono::milliseconds wait) {
  // flock needs no write access: a lock file another user made stays usable.
  int fd = OpenLockFile();
  if (fd < 0) {
    throw LockFileFault(std::string("Fajl \"") + kFileName +
                        "\" nije moguce otvoriti: " + std::strerror(errno));
  }
  // flock has no timeout of its own: try, and wait a little between tries.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return std::nullopt;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(16));
  }
  return StoreLock(fd);
}

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

namespace {

// The lock, or nothing after saying that the lock file cannot be opened
// (without waiting for a busy store: that is said by the caller).
std::optional<StoreLock> TakeOrSay(MessageSink& sink, bool& said) {
  try {
    return StoreLock::Take(StoreLockWait());
  } catch (const LockFileFault&) {
    sink.ShowMessage(MessageKind::Information, msg::kStoreLockUnusable);
    said = true;
    return std::nullopt;
  }
}

}  // namespace

std::optional<StoreLock> LockStore(MessageSink& sink) {
  bool said = false;
  std::optional<StoreLock> lock = TakeOrSay(sink, said);
  if (said) return std::nullopt;
  if (!lock) {
    sink.ShowMessage(MessageKind::Information, msg::kStoreBusy);
    return std::nullopt;
  }
  // Only holders of the lock write, so a temporary file of a writer that no
  // longer runs is left over from a kill or a power loss.
  RemoveStaleTemporaryFiles(".");
  return lock;
}

void SetStoreLockWait(std::chrono::milliseconds wait) { lock_wait_ms = wait.count(); }

}  // namespace simpleks
