#pragma once

#include <string>
#include <vector>

#include "tests/monkey/Screen.h"

/// The screens of one feature: the rows that one `FEATUREScreens.cpp` adds to the registry, under the family that its folder
/// names for them.
struct ScreenFamily {
  std::string name;
  Screen screens;
};

/// Every family, in the registry's order. Together they hold every row of the registry.
const std::vector<ScreenFamily>& screenFamilies();

/// What a player has seen, told by family.
struct Reach {
  std::vector<std::string> reached;
  std::vector<std::string> missed;
  /// The rows of the registry that were never shown.
  Screen unseen;
  /// Those of them that no taps lead to, as their rows say: only a script, the server, another channel or a developer opens
  /// them, or nothing does.
  Screen unseenBeyondTaps;
};
Reach reachOf(const Screen& seen);
std::string describe(const std::vector<std::string>& names);
