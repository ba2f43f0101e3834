#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "guild/GuildCampLayer.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildLayer.h"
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
  // The town's player has no guild; the window shows him as the chairman of a small one of his own.
  const auto guildWindow = byHelper([] {
    const tagGlobalUserData& player = profile();
    GuildManger& guild = *GuildManger::getInstence();
    guild.hasGuild = true;
    guild.ginfo = {.id = 1001,
                   .name = "Sunrise",
                   .lv = 1,
                   .notice = "Welcome!",
                   .num = 2,
                   .master_name = player.szNickName,
                   .master_id = player.nUserId,
                   .camp = player.nCamp,
                   .boss_id = 100013,
                   .boss_level = 1,
                   .next_boss_level = 1};
    guild.myInfo = {.nMyScore = 120, .nFight_boss_times = 3, .nGet_reward = 0};
    guild.gMaster = {.icon_id = player.nIconID, .id = player.nUserId, .lv = player.nLevel, .name = player.szNickName};
    guild.gmems = {{.icon_id = 2, .id = 9'000'101, .lv = 12, .gx = 40, .name = "Wren"}};
    GuildLayer::createAndAddToCurrentScene();
  });
  registry.add({.name = "GuildLayer", .tag = GuildLayer::kTag, .open = guildWindow});
  // The boss window and its pop-ups, from the guild window's boss button.
  const auto bossWindow = [guildWindow](ScreenHand& hand) {
    guildWindow(hand);
    hand.tap("Button_3");
  };
  registry.add({.name = "CCGuildBossLayer", .open = bossWindow});
  const auto fromBoss = [bossWindow](const char* button) {
    return [bossWindow, button](ScreenHand& hand) {
      bossWindow(hand);
      hand.tap(button);
    };
  };
  registry.add({.name = "CCGuildIntegralRankLayer", .open = fromBoss("Button_geren")});
  registry.add({.name = "CCGuildPKRankLayer", .open = fromBoss("Button_gonghui")});
  registry.add({.name = "CCGuildPKRewardLayer", .open = fromBoss("Button_jiangli")});
  registry.add({.name = "CCGuildSeleBossLvLayer", .open = fromBoss("Button_dengji")});
  // Only the camp-change item leads there, and using it changes the player.
  registry.add({.name = "GuildCampLayer", .open = byHelper([] { addWindow(GuildCampLayer::create(1), 10); })});
}
