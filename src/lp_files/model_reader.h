// Reads a CPLEX LP or an MPS file (the kind told by the name's ending) into a
// LinearModel. A file that cannot be read, does not parse, or holds what a
// linear program of real variables cannot (quadratic terms, special ordered
// sets, several objectives) is refused with the reason.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "lp_files/linear_model.h"

#include "store/line_list.h"

namespace simpleks {

enum class ModelFormat { Lp, Mps };

struct ModelRefusal {
  std::string reason;
};

// Why a file the user named is not read: nothing when ReadRegularFile or
// CheckRegularFile said kRead.
std::optional<ModelRefusal> FileRefusal(FileRead::Status kind);

// ".lp" or ".mps", either followed by ".gz", in any case; nothing otherwise.
std::optional<ModelFormat> ModelFormatOf(const std::string& path);

std::variant<LinearModel, ModelRefusal> ReadModelFile(const std::string& path, ModelFormat format);

}  // namespace simpleks
