// The command-line host's input and output, bounded and checked: a task file
// is a few kilobytes, so more than kMaxFileBytes is refused rather than read
// until memory runs out, and every read or write error is reported rather
// than thrown through main() or ignored.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_limits.h"

namespace simpleks {

struct InputRead {
  enum class Status { kRead, kTooLarge, kUnreadable };
  Status status = Status::kRead;
  std::string bytes;  // when read
  std::string error;  // the system's text, when unreadable
};

// At most `limit` bytes; a stream with more is kTooLarge.
InputRead ReadAtMost(std::istream& in, std::size_t limit);
// The same for a file; a folder, a missing file and a read error are
// kUnreadable.
InputRead ReadFileAtMost(const std::string& path, std::size_t limit);

// Whether the task comes from standard input: no file named, or "-".
inline bool ReadsStandardInput(std::optional<std::string_view> file) {
  return !file || *file == "-";
}
inline constexpr const char* kStandardInputName = "standardni ulaz";
// "fajl 'zad1.txt'" or "standardni ulaz": the input named in a message.
std::string InputName(std::optional<std::string_view> file);

// The task's bytes from the file named on the command line, or from `in` when
// there is none or it is "-", at most kMaxFileBytes. Nothing after telling
// `err` why (the caller exits with kExitUsage).
std::optional<std::string> ReadTaskInput(std::optional<std::string_view> file, std::istream& in,
                                         std::ostream& err);

// Flushes standard output and returns `status`, or kExitStopped after telling
// `err` when the output could not be written (closed, a full disk).
int FinishStandardOutput(int status, std::ostream& err);

}  // namespace simpleks
