#include "guild/GuildCampLayer.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildRankLayer.h"
#include "shell/ScreenRegistry.h"

void addGuildScreens(ScreenRegistry& registry) {
  // A player without a guild meets the join window at the town's guild hall.
  const auto guildHall = [](ScreenHand& hand) { hand.tapBuilding("Panel_gh"); };
  registry.add({.name = "GuildJoinCreateLayer", .tag = GuildJoinCreateLayer::kTag, .open = guildHall});
  registry.add({.name = "GuildRankLayer", .open = [guildHall](ScreenHand& hand) {
                  guildHall(hand);
                  hand.tap("Button_paihang");
                }});
  // Only the camp-change item leads there, and using it changes the player.
  registry.add({.name = "GuildCampLayer", .open = byHelper([] { addWindow(GuildCampLayer::create(1), 10); })});
}
