#include "tests/monkey/Families.h"

#include <algorithm>
#include <iterator>

#include "shell/ScreenRegistry.h"

namespace {

struct Adder {
  const char* family;
  void (*add)(ScreenRegistry&);
};

/// A feature that adds a new file of rows adds its line here, or the test of the families fails.
constexpr Adder kAdders[] = {
    {"shell", addShellScreens},
    {"kit", addKitScreens},
    {"login", addLoginScreens},
    {"hub", addHubScreens},
    {"stages", addStagesScreens},
    {"tower", addTowerScreens},
    {"battle", addBattleScreens},
    {"forge", addForgeScreens},
    {"refine", addRefineScreens},
    {"bag", addBagScreens},
    {"pet hub", addPetHubScreens},
    {"pet care", addPetCareScreens},
    {"pet detail", addPetDetailScreens},
    {"team", addTeamScreens},
    {"pet raising", addPetRaiseScreens},
    {"profile", addProfileScreens},
    {"collection", addCollectionScreens},
    {"shop", addShopScreens},
    {"welfare", addWelfareScreens},
    {"activity", addActivityScreens},
    {"arena", addArenaScreens},
    {"chat", addChatScreens},
    {"mail", addMailScreens},
    {"legend", addLegendScreens},
    {"guild", addGuildScreens},
    {"occupation", addOccupationScreens},
    {"team battle", addTeamBattleScreens},
};

}  // namespace

const std::vector<ScreenFamily>& screenFamilies() {
  static const std::vector<ScreenFamily> families = [] {
    std::vector<ScreenFamily> all;
    for (const Adder& adder : kAdders) {
      ScreenRegistry rows;
      adder.add(rows);
      ScreenFamily& family = all.emplace_back(ScreenFamily{adder.family, {}});
      for (const ScreenRow& row : rows.rows()) family.screens.insert(row.name);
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
    std::ranges::set_difference(family.screens, seen, std::inserter(reach.unseen, reach.unseen.end()));
  }
  return reach;
}

std::string describe(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}
