#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/interrupt_stop.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  tessik::InterruptStop interrupt;  // before any other thread starts
  return tessik::RunCli(words, std::cout, std::cerr, interrupt.Token());
}
