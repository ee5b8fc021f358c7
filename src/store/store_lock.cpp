#include "store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace

std::optional<StoreLock> StoreLock::Take(std::chrono::milliseconds wait) {
  int fd;
  do {
    // flock needs no write access: a lock file another user made stays usable.
    fd = ::open(kFileName, O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    throw FileFault(std::string("Fajl \"") + kFileName + "\" nije moguce otvoriti: " +
                    std::strerror(errno));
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

std::optional<StoreLock> LockStore(MessageSink& sink) {
  std::optional<StoreLock> lock = StoreLock::Take(StoreLockWait());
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
