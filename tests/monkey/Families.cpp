/*
 * Groups the registry's rows by family once, then measures what a player has seen against those
 * groups.
 */
#include "tests/monkey/Families.h"

#include <algorithm>
#include <iterator>

#include "shell/ScreenRegistry.h"

const std::vector<ScreenFamily>& screenFamilies() {
  static const std::vector<ScreenFamily> families = [] {
    std::vector<ScreenFamily> all;
    for (const ScreenRow& row : screenRegistry().rows()) {
      // A linear search, so that the families keep the order in which the registry first names
      // them.
      auto family = std::ranges::find(all, row.family, &ScreenFamily::name);
      if (family == all.end()) family = all.insert(all.end(), ScreenFamily{row.family, {}});
      family->screens.insert(row.name);
    }
    return all;
  }();
  return families;
}

Reach reachOf(const Screen& seen) {
  Reach reach;
  for (const ScreenFamily& family : screenFamilies()) {
    const bool isReached = std::ranges::any_of(family.screens, [&](const std::string& name) { return seen.contains(name); });
    (isReached ? reach.reached : reach.missed).push_back(family.name);
    // Needs both sets sorted alike. Names in `seen` that the registry lacks have no effect.
    std::ranges::set_difference(family.screens, seen, std::inserter(reach.unseen, reach.unseen.end()));
  }
  // The look-up always finds a row, because the unseen names come from the registry itself.
  std::ranges::copy_if(reach.unseen, std::inserter(reach.unseenBeyondTaps, reach.unseenBeyondTaps.end()),
                       [](const std::string& name) { return !screenRegistry().find(name)->noTapsBecause.empty(); });
  return reach;
}

std::string describe(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}
