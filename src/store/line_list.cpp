#include "store/line_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace simpleks {

std::optional<std::string_view> LineReader::Next() {
  if (rest_.empty()) return std::nullopt;
  const std::size_t end = rest_.find_first_of("\r\n");
  const std::string_view line = rest_.substr(0, end);
  if (end == std::string_view::npos) {
    rest_ = {};
    return line;
  }
  const bool cr_lf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
  rest_.remove_prefix(end + (cr_lf ? 2 : 1));
  return line;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  // Counted first, so that the lines are held once, in a list of their size.
  std::size_t count = 0;
  for (LineReader reader(bytes); reader.Next();) ++count;
  std::vector<std::string> lines;
  lines.reserve(count);
  for (LineReader reader(bytes); std::optional<std::string_view> line = reader.Next();)
    lines.emplace_back(*line);
  return lines;
}

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

FileRead::Status OpenRegularFile(const std::filesystem::path& path, std::size_t limit, int& fd,
                                 int& error) {
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error = errno;
    return FileRead::Status::kUnreadable;
  }
  struct stat info {};
  FileRead::Status status = FileRead::Status::kRead;
  if (::fstat(fd, &info) != 0) {
    error = errno;
    status = FileRead::Status::kUnreadable;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
    status = FileRead::Status::kUnreadable;
  } else if (!S_ISREG(info.st_mode)) {
    status = FileRead::Status::kNotRegular;
  } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
    status = FileRead::Status::kTooLarge;
  }
  if (status != FileRead::Status::kRead) {
    ::close(fd);
    fd = -1;
  }
  return status;
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
  FileRead read;
  int fd = -1;
  read.status = OpenRegularFile(path, limit, fd, read.error);
  if (read.status != FileRead::Status::kRead) return read;
  struct stat info {};
  if (::fstat(fd, &info) == 0) read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  // The size was checked, but a file may grow while it is read: the limit
  // holds for the bytes read, too.
  char chunk[kReadChunk];
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      read = {FileRead::Status::kUnreadable, {}, errno};
      break;
    }
    if (got == 0) break;
    if (read.bytes.size() + static_cast<std::size_t>(got) > limit) {
      read = {FileRead::Status::kTooLarge, {}, 0};
      break;
    }
    read.bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return read;
}

std::string RefusalReason(FileRead::Status status) {
  if (status == FileRead::Status::kTooLarge) return kTooLargeReason;
  return "nije obican fajl";
}

std::string TooManyLinesReason(std::size_t limit, std::string_view field) {
  std::string reason = "ima vise od " + std::to_string(limit) + " linija";
  if (!field.empty()) (reason += ' ') += field;
  return reason;
}

FileFault NotReadFault(const std::filesystem::path& path, std::string_view reason) {
  return FileFault("Fajl \"" + path.filename().string() +
                   "\" nije procitan: " + std::string(reason) + "!");
}

std::optional<std::string> LoadBytes(const std::filesystem::path& path) {
  FileRead read = ReadRegularFile(path, kMaxFileBytes);
  switch (read.status) {
    case FileRead::Status::kRead: return std::move(read.bytes);
    case FileRead::Status::kUnreadable: return std::nullopt;
    case FileRead::Status::kNotRegular:
    case FileRead::Status::kTooLarge: break;
  }
  throw NotReadFault(path, RefusalReason(read.status));
}

std::optional<std::vector<std::string>> LoadLines(const std::filesystem::path& path,
                                                  std::size_t max_lines) {
  const std::optional<std::string> bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  std::size_t count = 0;
  for (LineReader reader(*bytes); reader.Next();) {
    if (++count > max_lines) throw NotReadFault(path, TooManyLinesReason(max_lines));
  }
  return SplitLines(*bytes);
}

namespace {

// Temporary files are ".simpleks-" + the writer's process id + "-" + a unique
// part, so that a later writer can tell those of a writer that was killed.
constexpr std::string_view kTemporaryPrefix = ".simpleks-";

[[noreturn]] void ThrowWriteFault(const std::filesystem::path& path, int error) {
  throw FileFault("Fajl \"" + path.filename().string() +
                  "\" nije moguce snimiti: " + std::strerror(error));
}

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Sets the mode, writes and syncs; on failure errno tells why.
bool Fill(int fd, const std::string& bytes, mode_t mode) {
  return ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// The bytes in a new file of `directory` named `prefix` + a unique part.
// First as an unnamed file, linked in under its name only when whole, so that
// a kill during the write leaves nothing; where the file system has no
// unnamed files (or there is no /proc to link one by), a named one that the
// next writer removes if it was left behind. Returns the name, or throws.
std::string WriteTemporaryFile(const std::string& directory, const std::string& prefix,
                               const std::string& bytes, mode_t mode,
                               const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string name;
  int fd = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) {
    name = prefix + std::to_string(counter++);
    std::string by_proc = "/proc/self/fd/" + std::to_string(fd);
    ::unlink(name.c_str());  // a leftover of an earlier process with our id
    if (!Fill(fd, bytes, mode)) {
      int error = errno;
      ::close(fd);
      ThrowWriteFault(target, error);
    }
    bool linked =
        ::linkat(AT_FDCWD, by_proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    ::close(fd);
    if (linked) return name;
  }
  name = prefix + "XXXXXX";
  fd = ::mkstemp(name.data());
  if (fd < 0) ThrowWriteFault(target, errno);
  bool ok = Fill(fd, bytes, mode);
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(name.c_str());
    ThrowWriteFault(target, error);
  }
  return name;
}

// A rename is lasting only once its folder is synced. File systems that
// cannot sync a folder say EINVAL; that is no fault.
void SyncDirectory(const std::string& directory, const std::filesystem::path& target) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowWriteFault(target, errno);
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  int error = errno;
  ::close(fd);
  if (!ok) ThrowWriteFault(target, error);
}

std::string DirectoryOf(const std::filesystem::path& path) {
  std::filesystem::path directory = path.parent_path();
  return (directory.empty() ? std::filesystem::path(".") : directory).string();
}

// Whether the temporary file's writer no longer runs. A name without a
// process id is no temporary file of SaveLines, and is left alone.
bool IsAbandoned(std::string_view name) {
  std::string_view rest = name.substr(kTemporaryPrefix.size());
  std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0) return false;
  pid_t pid = 0;
  for (char c : rest.substr(0, dash)) {
    if (c < '0' || c > '9' || pid > 100'000'000) return false;
    pid = pid * 10 + (c - '0');
  }
  return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string BytesOfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

void SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  const std::string bytes = BytesOfLines(lines);
  // Renaming would replace a read-only file without asking; overwriting it
  // in place would fail, so the replacement fails too.
  struct stat target {};
  bool target_exists = ::stat(path.c_str(), &target) == 0;
  if (target_exists && ::access(path.c_str(), W_OK) != 0) ThrowWriteFault(path, errno);
  mode_t mode = target_exists ? (target.st_mode & 07777) : (0666 & ~CurrentUmask());

  const std::string directory = DirectoryOf(path);
  const std::string prefix =
      directory + "/" + std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-";
  std::string temporary = WriteTemporaryFile(directory, prefix, bytes, mode, path);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    ThrowWriteFault(path, error);
  }
  SyncDirectory(directory, path);
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& directory) {
  const std::string folder = directory.string();
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> abandoned;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name.starts_with(kTemporaryPrefix) && IsAbandoned(name)) abandoned.emplace_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : abandoned) ::unlink((folder + "/" + name).c_str());
}

bool RemoveFile(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace simpleks
