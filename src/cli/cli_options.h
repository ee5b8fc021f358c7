// The command line's options: what each asks for, read from the arguments
// (--help and --version answered there, a wrong argument with the usage).
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/methods.h"
#include "solver/solver_state.h"
#include "solver/what_if.h"

namespace simpleks {

// What the command line asks for.
struct CliOptions {
  Sense sense = Sense::Max;
  bool sense_given = false;
  bool steps = false;
  bool explain = false;
  bool sensitivity = false;
  bool exact = false;
  bool write_lp = false;
  Method method = Method::BigM;
  std::vector<TaskChange> changes;  // --change and --add, in order
  std::optional<std::string_view> file, import_file, output, method_name, change, added;
  std::optional<std::string_view> transport_file, assignment_file;
};

// The options, or the exit status once --help, --version or a usage error
// has been answered.
std::variant<CliOptions, int> ParseArguments(std::span<const std::string_view> args,
                                             std::ostream& out, std::ostream& err);

}  // namespace simpleks
