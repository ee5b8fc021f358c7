// Reads a CPLEX LP or an MPS file (the kind told by the name's ending, either
// followed by ".gz") into a LinearModel, every number kept as the exact
// decimal the file writes. A file that cannot be read, is too large, does not
// parse, or holds what a linear program of real variables cannot (integer,
// binary or semi-continuous columns, quadratic terms, special ordered sets)
// is refused with the reason and, where one line is at fault, its number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lp_files/linear_model.h"

#include "store/line_list.h"

namespace simpleks {

enum class ModelFormat { Lp, Mps };

struct ModelRefusal {
  std::string reason;
};

// Bounds on what is read at all: a file larger than kMaxFileBytes (before or
// after decompression), a longer line or a longer name is refused.
inline constexpr std::size_t kMaxModelLine = 64u << 10;
inline constexpr std::size_t kMaxModelName = 255;

// Why a file the user named is not read, the system's reason (`error`, an
// errno) when it could not be opened: nothing when ReadRegularFile or
// OpenRegularFile said kRead.
std::optional<ModelRefusal> FileRefusal(FileRead::Status kind, int error);

// ".lp" or ".mps", either followed by ".gz", in any case; nothing otherwise.
std::optional<ModelFormat> ModelFormatOf(const std::string& path);

std::variant<LinearModel, ModelRefusal> ReadModelFile(const std::string& path, ModelFormat format);

// The text of a model file, already decompressed.
std::variant<LinearModel, ModelRefusal> ReadModelText(std::string_view text, ModelFormat format);

}  // namespace simpleks
