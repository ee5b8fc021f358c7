// Shared by the command-line host's tests: a task file's text, and one run
// of the host on it with what it printed and its exit status.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_host.h"

namespace simpleks::testing {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun RunWith(std::vector<std::string_view> args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  int status = RunCli(args, in, out, err);
  return {status, out.str(), err.str()};
}

inline std::string TaskFile(const std::string& constraints, const std::string& objective) {
  return "edit1\r\n7\r\nmemo1\r\n" + constraints + "\r\nmemo2\r\nopis\r\nedit2\r\n" + objective +
         "\r\n";
}

}  // namespace simpleks::testing
