/*
 * Reads the options, passes them to `randomScenario` and writes the text that it returns to
 * standard output; an option it does not know prints the usage to stderr and ends with 2.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../rules/RandomScenario.h"

/// Prints a generated scenario for battle-trace: the same ones that the battle tests fight.
int main(int argc, char** argv) {
  unsigned seed = 0;
  int battles = 12, teamSize = 0;
  bool wild = false;
  for (int index = 1; index < argc; ++index) {
    const std::string_view option = argv[index];
    // Null for the last argument, so a closing `--seed` without a number falls through to the
    // usage message.
    const char* value = index + 1 < argc ? argv[index + 1] : nullptr;
    if (option == "--wild") {
      wild = true;
    } else if (value && option == "--seed") {
      seed = static_cast<unsigned>(std::strtoul(argv[++index], nullptr, 10));
    } else if (value && option == "--battles") {
      battles = std::atoi(argv[++index]);
    } else if (value && option == "--team") {
      teamSize = std::atoi(argv[++index]);
    } else {
      std::fputs("usage: battle-scenario [--seed N] [--battles N] [--team N] [--wild]\n", stderr);
      return 2;
    }
  }
  std::puts(randomScenario(seed, battles, wild, teamSize).c_str());
}
