#include "lp_files/model_reader.h"

#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "base/file_limits.h"
#include "lp_files/model_text.h"

namespace simpleks {

namespace {

// A compressed file whose stream stops before its own end or fails its
// check: never read as the part that was there.
const char* const kDamaged = "fajl je ostecen ili nepotpun";

ModelRefusal Unreadable(int error) {
  return ModelRefusal{std::string("fajl nije moguce procitati: ") + std::strerror(error)};
}

// zlib reads a file that is not compressed as it stands, so a ".gz" name on
// plain text does no harm. It reads from the descriptor that was checked,
// and closes it. Reading stops one byte past the limit.
std::variant<std::string, ModelRefusal> ReadCompressed(int fd) {
  gzFile file = gzdopen(fd, "rb");
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    return Unreadable(error != 0 ? error : ENOMEM);
  }
  std::string text;
  char buffer[1 << 16];
  int count = 0;
  while ((count = gzread(file, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(count));
    if (text.size() > kMaxFileBytes) {
      gzclose(file);
      return ModelRefusal{std::string(kTooLargeReason) + " kad se raspakuje"};
    }
  }
  // The end of the data is the end of the file only when the stream itself
  // said so: zlib reports a stream cut short or a failed check as an error.
  int status = Z_OK;
  gzerror(file, &status);
  const int error = errno;
  gzclose(file);
  if (status == Z_ERRNO) return Unreadable(error);
  if (count < 0 || status != Z_OK) return ModelRefusal{kDamaged};
  return text;
}

}  // namespace

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool ReadFailure::At(int line, const std::string& what) {
  return Refuse(line, "nije ispravan " + format_name_ + " fajl (linija " + std::to_string(line) +
                          ": " + what + ")");
}

bool ReadFailure::Refuse(int line, const std::string& reason) {
  if (refusal_) return false;
  const bool names_line = line <= 0 || reason.find("(linija ") != std::string::npos;
  refusal_ = ModelRefusal{names_line ? reason : reason + " (linija " + std::to_string(line) + ")"};
  return false;
}

std::optional<std::vector<ModelLine>> SplitModelLines(std::string_view text, ReadFailure& failure) {
  std::vector<ModelLine> lines;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxModelLine) {
      failure.At(number, "linija ima vise od " + std::to_string(kMaxModelLine) + " znakova");
      return std::nullopt;
    }
    for (char c : line) {
      const unsigned char code = static_cast<unsigned char>(c);
      if ((code < 32 && c != '\t') || code == 127) {
        failure.At(number, "nedozvoljen kontrolni znak (kod " + std::to_string(code) + ")");
        return std::nullopt;
      }
    }
    lines.push_back({number, line});
  }
  return lines;
}

bool RefuseNonContinuous(const NonContinuous& columns, ReadFailure& failure) {
  constexpr std::size_t kShown = 5;
  std::string list;
  for (std::size_t i = 0; i < columns.names.size() && i < kShown; ++i)
    list += (i ? ", " : "") + columns.names[i];
  if (columns.names.size() > kShown) list += ", ...";
  return failure.Refuse(columns.line, std::string("model ima ") + columns.kind + " promjenljive (" +
                                          list +
                                          "), a simpleks metoda rjesava samo zadatke s realnim "
                                          "promjenljivim");
}

std::optional<ModelRefusal> FileRefusal(FileRead::Status kind, int error) {
  if (kind == FileRead::Status::kRead) return std::nullopt;
  if (kind == FileRead::Status::kUnreadable) return Unreadable(error);
  return ModelRefusal{RefusalReason(kind)};
}

std::optional<ModelFormat> ModelFormatOf(const std::string& path) {
  std::string name = Lowercase(path);
  if (name.ends_with(".gz")) name.resize(name.size() - 3);
  if (name.ends_with(".lp")) return ModelFormat::Lp;
  if (name.ends_with(".mps")) return ModelFormat::Mps;
  return std::nullopt;
}

std::variant<LinearModel, ModelRefusal> ReadModelText(std::string_view text, ModelFormat format) {
  // Editors on Windows often begin a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.empty()) return ModelRefusal{"fajl je prazan"};
  ReadFailure failure(format == ModelFormat::Lp ? "LP" : "MPS");
  std::optional<std::vector<ModelLine>> lines = SplitModelLines(text, failure);
  if (!lines) return failure.Refusal();
  LinearModel model;
  const bool read = format == ModelFormat::Lp ? ReadLpText(*lines, failure, model)
                                              : ReadMpsText(*lines, failure, model);
  if (!read) return failure.Refusal();
  return model;
}

std::variant<LinearModel, ModelRefusal> ReadModelFile(const std::string& path, ModelFormat format) {
  // Only a regular file of a bounded size is read, and from the descriptor
  // whose kind and size were checked: a file opened again by its name could
  // have become a FIFO in between, and the read would block for ever.
  if (!Lowercase(path).ends_with(".gz")) {
    const FileRead read = ReadRegularFile(path, kMaxFileBytes);
    if (std::optional<ModelRefusal> refusal = FileRefusal(read.status, read.error)) return *refusal;
    return ReadModelText(read.bytes, format);
  }
  int fd = -1;
  int error = 0;
  const FileRead::Status status = OpenRegularFile(path, kMaxFileBytes, fd, error);
  if (std::optional<ModelRefusal> refusal = FileRefusal(status, error)) return *refusal;
  std::variant<std::string, ModelRefusal> text = ReadCompressed(fd);
  if (auto* refusal = std::get_if<ModelRefusal>(&text)) return *refusal;
  return ReadModelText(std::get<std::string>(text), format);
}

}  // namespace simpleks
