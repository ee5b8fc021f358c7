// Text files as lists of lines, the way every task-store command reads and
// writes its files. Reading: a line ends at CR LF, a lone CR or a lone LF; a
// last line without a break still counts; reading stops at the first NUL
// byte; an empty file has no lines. Writing: CR LF after every line, the file
// replaced whole. Bytes pass through untouched (no encoding is assumed).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_limits.h"

namespace simpleks {

// A file that cannot be written, or that is there but may not be read (a
// FIFO, a device, a file too large); its text names the file. It is a fault,
// not a refusal: let it reach the command boundary (RunCommand), which shows
// it, and the command stops with nothing changed.
class FileFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A whole file read the way nothing can block or flood: it is opened without
// waiting (a FIFO with no writer, a device), and only a regular file of at
// most `limit` bytes is read. A missing file, a folder or one without
// permission is kUnreadable, as it always was; the other two are told apart
// so that the user learns why a file that is there was not read.
struct FileRead {
  enum class Status { kRead, kUnreadable, kNotRegular, kTooLarge };
  Status status = Status::kRead;
  std::string bytes;  // when read
  int error = 0;      // errno, when unreadable
};
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit);
// The descriptor ReadRegularFile reads from, for a reader that reads the file
// itself (a decompressor): opened without waiting and checked by fstat on
// that descriptor, so that the file checked is the file read. The descriptor
// is left open in `fd` (for the caller to close) only when the status is
// kRead; `error` is the errno of a kUnreadable file.
FileRead::Status OpenRegularFile(const std::filesystem::path& path, std::size_t limit, int& fd,
                                 int& error);
// "nije obican fajl" / "veci je od 16 MiB" (for a limit of kMaxFileBytes):
// why a file that is there was not read, to follow its name.
std::string RefusalReason(FileRead::Status status);
// "ima vise od 10000 linija", and the field's name when one is given: why a
// file with more lines than a reader takes was not read.
std::string TooManyLinesReason(std::size_t limit, std::string_view field = {});
// "Fajl "zad1.txt" nije procitan: " + reason + "!".
FileFault NotReadFault(const std::filesystem::path& path, std::string_view reason);

// The lines of a file's bytes, one at a time and without a copy, so that a
// file of millions of line breaks costs nothing per line it holds.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes.substr(0, bytes.find('\0'))) {}
  // The next line, without its break; nothing past the last line.
  std::optional<std::string_view> Next();

 private:
  std::string_view rest_;
};

std::vector<std::string> SplitLines(std::string_view bytes);
// The bytes of a file of these lines: CR LF after each.
std::string BytesOfLines(const std::vector<std::string>& lines);
// The whole file: nothing when it cannot be opened or read (missing, a
// folder, no permission). Throws FileFault for a file that is not a regular
// one or is larger than kMaxFileBytes: the user must learn that it was not
// read.
std::optional<std::string> LoadBytes(const std::filesystem::path& path);
// As LoadBytes, split into lines; a file of more than `max_lines` lines is a
// FileFault too, told before a single line is kept.
std::optional<std::vector<std::string>> LoadLines(const std::filesystem::path& path,
                                                  std::size_t max_lines);
// Writes a temporary file beside the target, syncs it, renames it over the
// target and syncs the folder, so a crash, a kill, a power loss or a full disk
// leaves the old file or the new one, never a half-written one. A kill leaves
// no temporary file behind, or (where the file system has no unnamed files)
// one that RemoveStaleTemporaryFiles recognises. A target that exists but may
// not be written is not replaced. Throws FileFault.
void SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Removes the temporary files of SaveLines whose writer no longer runs. Call
// it only while no other writer can be mid-write (under the store's lock).
void RemoveStaleTemporaryFiles(const std::filesystem::path& directory);
// Deletes one file (never a folder); false when it cannot be deleted.
bool RemoveFile(const std::filesystem::path& path);

}  // namespace simpleks
