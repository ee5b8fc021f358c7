/*
 * Reads a task whole into memory under a byte limit, from a stream or a file, and at the end
 * checks that standard output was really written. ReadTaskInput picks the reader by the file name
 * and turns a failed InputRead into a message on `err`; both readers hand a failure back as a
 * status, without the bytes read so far.
 */
#include "cli/cli_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <istream>
#include <ostream>

#include "cli/cli_host.h"

namespace simpleks {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

InputRead Unreadable(int error) {
  return {InputRead::Status::kUnreadable, {}, std::strerror(error)};
}

}  // namespace

InputRead ReadAtMost(std::istream& in, std::size_t limit) {
  InputRead read;
  try {
    char chunk[kChunk];
    while (in) {
      in.read(chunk, sizeof chunk);
      const std::size_t got = static_cast<std::size_t>(in.gcount());
      // Tested before appending, so `bytes` never passes the limit; an input of exactly `limit`
      // bytes is still accepted.
      if (read.bytes.size() + got > limit) return {InputRead::Status::kTooLarge, {}, {}};
      read.bytes.append(chunk, got);
    }
    // The end of the input sets eofbit and failbit, which end the loop normally; only badbit means
    // a read error.
    if (in.bad()) return Unreadable(errno != 0 ? errno : EIO);
  } catch (const std::exception& fault) {  // a stream that throws on errors
    return {InputRead::Status::kUnreadable, {}, fault.what()};
  }
  return read;
}

InputRead ReadFileAtMost(const std::string& path, std::size_t limit) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Unreadable(errno);
  struct stat info {};
  // A folder can be opened for reading, so it is told apart here. `info` starts zeroed: when fstat
  // fails, S_ISDIR is false and errno is taken, before close can change it.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return Unreadable(error);
  }
  InputRead read;
  // The size only saves reallocations: a pipe has none and a file may grow, so the loop still
  // counts the bytes.
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= limit)
    read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[kChunk];
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int error = errno;
      ::close(fd);
      return Unreadable(error);
    }
    if (got == 0) break;
    if (read.bytes.size() + static_cast<std::size_t>(got) > limit) {
      ::close(fd);
      return {InputRead::Status::kTooLarge, {}, {}};
    }
    read.bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return read;
}

std::string InputName(std::optional<std::string_view> file) {
  return ReadsStandardInput(file) ? kStandardInputName : "fajl '" + std::string(*file) + "'";
}

std::optional<std::string> ReadTaskInput(std::optional<std::string_view> file, std::istream& in,
                                         std::ostream& err) {
  const std::string name = InputName(file);
  InputRead read = ReadsStandardInput(file) ? ReadAtMost(in, kMaxFileBytes)
                                            : ReadFileAtMost(std::string(*file), kMaxFileBytes);
  switch (read.status) {
    case InputRead::Status::kRead: return std::move(read.bytes);
    case InputRead::Status::kTooLarge:
      err << "simpleks-cli: " << name << " nije procitan: " << kTooLargeReason << "\n";
      return std::nullopt;
    case InputRead::Status::kUnreadable:
      err << "simpleks-cli: " << name << " nije moguce procitati: " << read.error << "\n";
      return std::nullopt;
  }
  return std::nullopt;
}

int FinishStandardOutput(int status, std::ostream& err) {
  // std::cout writes through stdout's buffer: both are flushed and checked.
  errno = 0;
  std::cout.flush();
  // ferror and good also catch a write that failed earlier, when this flush has nothing left to
  // write; errno may then be 0, and the message gives no reason.
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
  if (written) return status;
  const int error = errno;
  err << "simpleks-cli: izlaz nije moguce zapisati"
      << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
  return kExitStopped;
}

}  // namespace simpleks
