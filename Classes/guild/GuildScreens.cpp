#include "data/BagRules.h"
#include "guild/GuildCampLayer.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildLayer.h"
#include "guild/GuildRankLayer.h"
#include "shell/ScreenRegistry.h"

namespace {

/// A little longer than the quick menu takes to rise.
constexpr double kMenuSeconds = 1;

/// A player without a guild meets the join window at the town's guild hall.
void openGuildHall(ScreenHand& hand) { hand.tapBuilding("Panel_gh"); }

/// Founds a guild on the join window's second tab, whose window then opens.
void foundAGuild(ScreenHand& hand) {
  openGuildHall(hand);
  hand.tap("CheckBox_3");
  hand.tap("TextField_mingcheng");
  hand.type("Sunrise");
  hand.tap("Button_chuangjian");
  (void)hand.advanceUntil(isShowing<GuildLayer>, 2);
  hand.settle();
}

/// The boss window, from the guild window's boss button.
void openBossWindow(ScreenHand& hand) {
  foundAGuild(hand);
  hand.tap("Button_3");
  hand.settle();
}

std::function<void(ScreenHand&)> fromBoss(const char* button) {
  return [button](ScreenHand& hand) {
    openBossWindow(hand);
    hand.tap(button);
    hand.settle();
  };
}

/// The bag's first item, which is the row's player's letter of passage, and its use button.
void useTheLetterOfPassage(ScreenHand& hand) {
  hand.tap("Button_FastOpen");
  (void)hand.advanceUntil([] { return false; }, kMenuSeconds);
  hand.tap("Button_Item");
  (void)hand.advanceUntil([&] { return hand.widget(0, hand.widget("ScrollView_bag")) != nullptr; }, kMenuSeconds);
  hand.tap(0, hand.widget("ScrollView_bag"));
  hand.tap("Button_shiyong");
  (void)hand.advanceUntil(isShowing<GuildCampLayer>, 2);
}

}  // namespace

void addGuildScreens(ScreenRegistry& registry) {
  registry.add({.name = "GuildJoinCreateLayer", .tag = GuildJoinCreateLayer::kTag, .open = openGuildHall});
  registry.add({.name = "GuildRankLayer", .open = [](ScreenHand& hand) {
                  openGuildHall(hand);
                  hand.tap("Button_paihang");
                }});
  // The row's player has the diamonds to found a guild of his own, and then chairs it.
  registry.add({.name = "GuildLayer", .tag = GuildLayer::kTag, .open = foundAGuild});
  registry.add({.name = "CCGuildBossLayer", .open = openBossWindow});
  registry.add({.name = "CCGuildIntegralRankLayer", .open = fromBoss("Button_geren")});
  registry.add({.name = "CCGuildPKRankLayer", .open = fromBoss("Button_gonghui")});
  registry.add({.name = "CCGuildPKRewardLayer", .open = fromBoss("Button_jiangli")});
  registry.add({.name = "CCGuildSeleBossLvLayer", .open = fromBoss("Button_dengji")});
  // The letter of passage, used from the bag, lets the player choose a camp again.
  registry.add({.name = "GuildCampLayer", .open = useTheLetterOfPassage});
}
