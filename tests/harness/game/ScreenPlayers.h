#pragma once

#include <map>
#include <string>

#include "data/BagRules.h"
#include "data/EquipRules.h"
#include "data/ItemIds.h"
#include "data/LegendEvent.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/handbook.pb.h"
#include "tests/harness/game/PlayerSetup.h"
#include "tests/harness/game/SandboxServer.h"

/// The player whose play leads to a screen of the registry: a veteran, unless the row's way needs another.
inline PlayerSetup screenPlayer(const std::string& row) {
  constexpr int kFirstStage = 10001;
  constexpr int kLastOfFirstChapter = 10016;
  constexpr int kRefinable = 20511;
  const PlayerSetup founder = veteran().withDiamonds(1500).withVip(1);
  // Whoever has gathered potential has met practice before, and the tutorial's finger leaves him alone there.
  const PlayerSetup practised = veteran().with([](sandbox::Player& player) { player.mutable_info()->set_potential(100); });
  const auto onEventDay = [](int day) { return veteran().with([day](sandbox::Player& player) { player.set_legend_day(day); }); };
  const std::map<std::string, PlayerSetup> players{
      {"CCStoryLayer", veteran().withStagesPassed(kFirstStage, kFirstStage - 1)},
      {"CCPromptLayer", veteran().withStagesPassed(kFirstStage, kLastOfFirstChapter - 1)},
      {"CCNewbieGuideLayer", newcomer().withLevel(19)},
      {"CCUseTLLayer", veteran().withEnergy(0).withItem(kStaminaPotion, 1)},
      {"CCUpgradeLayer", veteran().withLevel(2, 90)},
      {"PetBagFullAlert", hoarder()},
      {"VIPAndDiamondAlert", veteran().withDiamonds(0)},
      {"PetStrengthTuPo", veteran().withLevel(80)},
      {"GuildLayer", founder},
      {"CCGuildBossLayer", founder},
      {"CCGuildIntegralRankLayer", founder},
      {"CCGuildPKRankLayer", founder},
      {"CCGuildPKRewardLayer", founder},
      {"CCGuildSeleBossLvLayer", founder},
      {"GuildCampLayer", veteran().with([](sandbox::Player& player) {
         player.mutable_items()->clear();
         (*player.mutable_items())[kCampChangeItem] = 1;
       })},
      {"CCKelvadraLayer", onEventDay(kLegendFirstGiftDay + 2)},
      {"CCKelvadraPKLayer", onEventDay(kLegendChallengeDay)},
      {"CCTowerUserLayer", veteran().with([](sandbox::Player& player) {
         player.mutable_tower()->set_floor(4);
         player.mutable_tower()->set_best_floor(10);
       })},
      {"EquipPurifyScucessLayer", veteran()
                                      .withLevel(80)
                                      .withGold(60'000'000)
                                      .withItem(kPurifyMaterialId, 1000)
                                      .with([](sandbox::Player& player) { player.clear_equips(); })
                                      .withLoosePiece(kRefinable, 4)
                                      .withLoosePiece(kRefinable)},
      // Whoever once had a boar and has let its whole family go since keeps its entry in the book.
      {"CCPetReCallLayer", veteran().with([](sandbox::Player& player) {
         constexpr int kLostBoar = 6016;
         pro_handbook::HandBookData& entry = *player.mutable_handbook()->add_hand_book_data();
         entry.set_pet_id(kLostBoar);
         entry.set_can_use(1);
         entry.set_activated(1);
         entry.set_star(3);
       })},
      // Two of the treasure map's three chips, so that the robbery shows owned chips beside the one to rob.
      {"CCRobScene", veteran().with([](sandbox::Player& player) {
         (*player.mutable_item_chips())[1] = 2;
         (*player.mutable_item_chips())[3] = 1;
       })},
      {"CCChampionRoadLayer", practised},
      {"RoleXxDetailLayer", practised},
  };
  const auto found = players.find(row);
  return found == players.end() ? veteran() : found->second;
}

/// What the world must offer, besides the player, for the row's way to lead there.
inline void prepareScreenWorld(SandboxServer& server, const std::string& row) {
  // The answer is held back, so that the spinner stays.
  if (row == "WaitingLayer") server.ignore(game_cmd::CPVPInfo);
  if (row == "CCUpdateLayer") {
    const auto entry = [](const std::string& key, const std::string& value) {
      return "<key>" + key + "</key><string>" + value + "</string>";
    };
    server.content().write("version.xml", "<plist><dict>" + entry("assets_url", server.contentUrl()) + entry("2", "v2") +
                                              entry("size_2", "1") + "</dict></plist>");
  }
}
