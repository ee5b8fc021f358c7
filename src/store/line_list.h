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
// Nothing when the file cannot be opened or read (missing, a folder, no
// permission).
std::optional<std::vector<std::string>> LoadLines(const std::filesystem::path& path);
// Writes a temporary file beside the target and renames it over the target,
// so a crash or a full disk never leaves it half-written. A target that
// exists but may not be written is not replaced. Throws FileFault.
void SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Deletes one file (never a folder); false when it cannot be deleted.
bool RemoveFile(const std::filesystem::path& path);

}  // namespace simpleks
