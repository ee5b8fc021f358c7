#include "lp_files/model_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "base/file_limits.h"
#include "lp_files/model_text.h"

namespace simpleks {

namespace {

// zlib reads a file that is not compressed as it stands, so a ".gz" name on
// plain text does no harm. Reading stops one byte past the limit.
std::optional<std::string> ReadCompressed(const std::string& path, bool& too_large) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char buffer[1 << 16];
  int count = 0;
  while ((count = gzread(file, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(count));
    if (text.size() > kMaxFileBytes) {
      too_large = true;
      break;
    }
  }
  const bool failed = count < 0;
  gzclose(file);
  if (failed && !too_large) return std::nullopt;
  return text;
}

std::optional<std::string> ReadPlain(const std::string& path, bool& too_large) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(kMaxFileBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(file.gcount()));
  too_large = text.size() > kMaxFileBytes;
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

bool IsInfiniteValue(const Decimal& value) {
  static const Decimal kFileInfinity = *Decimal::Parse("1e30");
  return value >= kFileInfinity || value <= -kFileInfinity;
}

Limit FileLimit(const Decimal& value) {
  if (IsInfiniteValue(value)) return kNoLimit;
  return value;
}

std::optional<ModelRefusal> FileRefusal(FileRead::Status kind) {
  if (kind == FileRead::Status::kRead) return std::nullopt;
  if (kind == FileRead::Status::kUnreadable) return ModelRefusal{"fajl nije moguce procitati"};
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
  // Only a regular file of a bounded size is opened: a FIFO would block the
  // open, and a device would be read without end.
  if (std::optional<ModelRefusal> refusal = FileRefusal(CheckRegularFile(path, kMaxFileBytes)))
    return *refusal;
  bool too_large = false;
  const bool compressed = Lowercase(path).ends_with(".gz");
  std::optional<std::string> text =
      compressed ? ReadCompressed(path, too_large) : ReadPlain(path, too_large);
  if (!text) return ModelRefusal{"fajl nije moguce procitati"};
  if (too_large)
    return ModelRefusal{std::string(kTooLargeReason) + (compressed ? " kad se raspakuje" : "")};
  return ReadModelText(*text, format);
}

}  // namespace simpleks
