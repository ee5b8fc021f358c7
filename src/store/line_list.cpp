#include "store/line_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace simpleks {

std::vector<std::string> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

std::optional<std::vector<std::string>> LoadLines(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return SplitLines(bytes);
}

namespace {

[[noreturn]] void ThrowWriteFault(const std::filesystem::path& path, int error) {
  throw FileFault("Fajl \"" + path.filename().string() + "\" nije moguce snimiti: " +
                  std::strerror(error));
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

}  // namespace

void SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  // Renaming would replace a read-only file without asking; overwriting it
  // in place would fail, so the replacement fails too.
  struct stat target {};
  bool target_exists = ::stat(path.c_str(), &target) == 0;
  if (target_exists && ::access(path.c_str(), W_OK) != 0) ThrowWriteFault(path, errno);
  mode_t mode = target_exists ? (target.st_mode & 07777) : (0666 & ~CurrentUmask());

  std::filesystem::path directory = path.parent_path();
  std::string pattern =
      (directory.empty() ? std::filesystem::path(".") : directory).string() + "/.simpleks-XXXXXX";
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) ThrowWriteFault(path, errno);
  ::fchmod(fd, mode);  // mkstemp creates it private
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(pattern.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(pattern.c_str());
    ThrowWriteFault(path, error);
  }
}

bool RemoveFile(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace simpleks
