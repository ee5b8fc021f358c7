// Text files as lists of lines. Reading: a line ends at CR LF, a lone CR or
// a lone LF; a last line without a break still counts; reading stops at the
// first NUL byte. Writing: CR LF after every line, the file replaced whole.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace simpleks {

// A file that cannot be written; its text names the file.
class FileFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<std::string> SplitLines(std::string_view bytes);
// Nothing when the file cannot be opened or read.
std::optional<std::vector<std::string>> LoadLines(const std::filesystem::path& path);
// Writes a temporary file beside the target and renames it over the target,
// so the target is never left half-written. Throws FileFault.
void SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace simpleks
