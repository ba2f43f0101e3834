#include "guild/GuildJoinCreateLayer.h"
#include "shell/ScreenRegistry.h"

void addGuildScreens(ScreenRegistry& registry) {
  // A player without a guild meets the join window at the town's guild hall.
  registry.add({.name = "GuildJoinCreateLayer",
                .tag = GuildJoinCreateLayer::kTag,
                .open = [](ScreenHand& hand) { hand.tapBuilding("Panel_gh"); }});
}
