// simpleks-cli: solves a stored task without the window and prints what the
// window's result fields would show.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_host.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return simpleks::RunCli(args, std::cin, std::cout, std::cerr);
}
