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

namespace simpleks {

// A file that cannot be written; its text names the file. It is a fault, not
// a refusal: let it reach the command boundary (RunCommand), which shows it.
class FileFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<std::string> SplitLines(std::string_view bytes);
// The bytes of a file of these lines: CR LF after each.
std::string BytesOfLines(const std::vector<std::string>& lines);
// Nothing when the file cannot be opened or read (missing, a folder, no
// permission).
std::optional<std::vector<std::string>> LoadLines(const std::filesystem::path& path);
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
