// simpleks-cli: solves a stored task without the window and prints what the
// window's result fields would show.
#include <exception>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_host.h"
#include "cli/cli_input.h"
#include "cli/terminal_progress.h"

#include <unistd.h>

int main(int argc, char** argv) {
  int status;
  try {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::optional<simpleks::TerminalProgress> progress;
    if (::isatty(STDERR_FILENO) == 1) progress.emplace(stderr);
    status =
        simpleks::RunCli(args, std::cin, std::cout, std::cerr, progress ? &*progress : nullptr);
  } catch (const std::exception& fault) {  // out of memory, say: never an abort
    // A fault, as --help says: the calculation stopped.
    std::cerr << "simpleks-cli: " << fault.what() << "\n";
    status = simpleks::kExitStopped;
  }
  return simpleks::FinishStandardOutput(status, std::cerr);
}
