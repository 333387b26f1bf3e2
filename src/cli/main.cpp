#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/interrupt_stop.h"

int main(int argc, char** argv) {
  // A report piped or redirected leaves in a few large writes, not one a page.
  if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, nullptr, _IOFBF, size_t{1} << 16);
  std::vector<std::string> words(argv + 1, argv + argc);
  tessik::InterruptStop interrupt;  // before any other thread starts
  return tessik::RunCli(words, std::cout, std::cerr, interrupt.Token());
}
