// The arena's replies. Each finds the arena screen by its tag; a reply that comes when it is closed changes only the player.

#include "battle_view/BattleEntrance.h"
#include "data/ArenaRules.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalPVP.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "engine/core/Settings.h"
#include "hub/HubRoutes.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/pvp.pb.h"
#include "pvp/CCPvPLayer.h"
#include "shell/Hub.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace pro_pvp;

namespace {

// The player's own row leaves the diamonds at their default and has no pets, so its power comes
// from TeamManager, not from a list of fighters.
tagPVPUserInfo ownEntry(const CCPvPLayer& arenaScreen) {
  const auto& player = profile();
  return {
      .player_id = player.nUserId,
      .level = player.nLevel,
      .icon = player.nIconID,
      .rank = arenaScreen.GetRank(),
      .best_rank = arenaScreen.GetHistoryRank(),
      .awarding = CCPvPLayer::GetAwarding(arenaScreen.GetRank()),
      .fight_power = TeamManager::getInstence()->getTeamPower(),
      .name = player.szNickName,
      .pets = {},
  };
}

/// An opponent or a ranking row, with what its rank is worth to the player.
template <class Wire>
tagPVPUserInfo rankedEntry(const Wire& wire, const CCPvPLayer& arenaScreen) {
  // The initializers below run in the order written, so fightPowerOf reads the team before the
  // last one moves it away. player_id is left to the callers, which get it in different ways.
  std::vector<::PetData> team = readFighters(wire.pet_data());
  return {
      .level = wire.level(),
      .icon = wire.icon(),
      .rank = wire.rank(),
      .diamond = CCPvPLayer::GetDiamond(arenaScreen.GetHistoryRank(), wire.rank()),
      .awarding = CCPvPLayer::GetAwarding(wire.rank()),
      .fight_power = fightPowerOf(team),
      .name = wire.name(),
      .pets = std::move(team),
  };
}

void OnSPVPInfo(const char* data, int len) {
  const auto reply = parseReply<SPVPInfo>(data, len);
  if (!reply) return;
  // The key ends in the user id, so accounts sharing a device keep separate records. Its spelling
  // is part of the stored data: with another one, the values already saved would no longer be
  // found.
  engine::settings().setInt("highst_rank_" + std::to_string(profile().nUserId), reply->high_rank());
  // A second answer brings the open screen up to date rather than laying another under the same tag.
  if (CCPvPLayer* open = CCPvPLayer::running()) {
    open->SetRank(reply->rank());
  } else {
    // Under the battle screen, which covers it during its fights.
    runningScene()->addChild(CCPvPLayer::create(reply->high_rank(), reply->rank()), 0, CCPvPLayer::kTag);
  }
  // Asked for only once the screen is in place, because OnSGetDefendList drops its answer when it
  // finds none.
  GAME_SEND(game_cmd::CGetDefendList, nullptr, true);
}

void OnSGetDefendList(const char* data, int len) {
  const auto reply = parseReply<SGetDefendList>(data, len);
  CCPvPLayer* arenaScreen = CCPvPLayer::running();
  if (!reply || !arenaScreen) return;
  auto& list = arenaScreen->m_userList;
  // The ranking reply fills this same list, so each of the two clears it first and then calls its
  // own SetInfo method to show what it put there.
  list.clear();
  bool ownPlaced = false;
  for (const DefendInfo& opponent : reply->defend_info()) {
    // The player goes before the first opponent with a larger rank number, which relies on the
    // opponents coming in ascending order. With rank 50 among 40, 45 and 60, the own row lands
    // between 45 and 60. ownPlaced keeps it from being added again before later opponents.
    if (!ownPlaced && arenaScreen->GetRank() < opponent.rank()) {
      list.push_back(ownEntry(*arenaScreen));
      ownPlaced = true;
    }
    tagPVPUserInfo entry = rankedEntry(opponent, *arenaScreen);
    entry.player_id = opponent.player_id();
    list.push_back(std::move(entry));
  }
  // Reached when no opponent ranks below the player, and also when the reply lists none: the own
  // row then closes the list or is all of it.
  if (!ownPlaced) list.push_back(ownEntry(*arenaScreen));
  arenaScreen->SetInfoPK();
}

void OnSGetRichList(const char* data, int len) {
  const auto reply = parseReply<SGetRichList>(data, len);
  CCPvPLayer* arenaScreen = CCPvPLayer::running();
  if (!reply || !arenaScreen) return;
  auto& list = arenaScreen->m_userList;
  list.clear();
  for (const RichPack& row : reply->rich_pack_list()) {
    tagPVPUserInfo entry = rankedEntry(row, *arenaScreen);
    // The id is not taken from the row. The row whose rank equals the player's is marked as their
    // own, and the others get 0.
    entry.player_id = row.rank() == arenaScreen->GetRank() ? profile().nUserId : 0;
    list.push_back(std::move(entry));
  }
  arenaScreen->SetInfoRank();
}

/// A repeated reply must not lay a second battle under the first.
void startFight(CCPvPLayer& arenaScreen, const SDefendPK& reply) {
  if (battleUnderway()) return;
  Battle* battle = battles::arena(arenaScreen.m_seed, readFighters(reply.self_petdata_list()),
                                  readFighters(reply.defend_pet_date_list()), true);
  // When the battle is not entered, the arena stays visible and the main layer stays in place.
  if (!enterBattle(battle)) return;
  RemoveMainLayer();
  // Hidden, not removed: the screen keeps its rank and list, and later replies still find it.
  arenaScreen.setVisible(false);
}

void OnSDefendPK(const char* data, int len) {
  const auto reply = parseReply<SDefendPK>(data, len);
  if (!reply) return;
  CCPvPLayer* arenaScreen = CCPvPLayer::running();
  // Without a new rank the screen keeps the one that it has.
  if (arenaScreen && reply->has_now_rank() && (arena::startsFight(reply->result()) || reply->result() == arena::kListOutOfDate))
    arenaScreen->SetRank(reply->now_rank());

  if (arena::startsFight(reply->result())) {
    // The task and the friendship count for the fight even when the arena has been closed. Only
    // the battle itself needs the screen, whose seed it takes.
    TaskManager::getInstence()->taskProcessChange(Enum_Task_ArenaFight, 1, 0);
    profile().nFriendship += arena::kFriendshipPerFight;
    if (arenaScreen) startFight(*arenaScreen, *reply);
    return;
  }
  if (reply->result() == arena::kListOutOfDate) {
    // Any new rank has been set above by now, so when the fresh opponent list arrives the own row
    // is placed by it.
    if (arenaScreen) arenaScreen->SendUpdate();
    showMessage("update_PVP");
  } else if (reply->result() == arena::kNoPoints) {
    showMessage("PVP_TL_NO");
  }
}

void OnSGetHistory(const char* data, int len) {
  const auto reply = parseReply<SGetHistory>(data, len);
  CCPvPLayer* arenaScreen = CCPvPLayer::running();
  if (!reply || !arenaScreen) return;
  // The packs go into the shared store before the screen is told to open its history.
  for (const PVPHistoryPack& pack : reply->pvp_history_pack_list())
    CGlodalPVP::GetInstance()->AddHistoryInfo(readHistoryInfo(pack), true);
  arenaScreen->OnOpenHistory();
}

void OnSRePlayerInfoPack(const char* data, int len) {
  const auto reply = parseReply<SRePlayerInfoPack>(data, len);
  CCPvPLayer* arenaScreen = CCPvPLayer::running();
  if (!reply || !arenaScreen || battleUnderway()) return;
  // Much like startFight, but the attacking team comes from the reply and the last argument is
  // false. Rank, task progress and friendship are left alone.
  Battle* battle = battles::arena(arenaScreen->m_seed, readFighters(reply->attack_pet_date_list()),
                                  readFighters(reply->defend_pet_date_list()), false);
  if (!enterBattle(battle)) return;
  RemoveMainLayer();
  arenaScreen->setVisible(false);
}

void OnSBuyArenaPoint(const char* data, int len) {
  const auto reply = parseReply<pro_player::SBuyArenaPoint>(data, len);
  if (reply && reply->ret() == 0) {
    auto& player = profile();
    ++player.nPVPBuyTimes;
    // A balance that the reply leaves out keeps its old value and is not set to 0.
    if (reply->has_diamond()) player.nRMBCoin = reply->diamond();
    if (reply->has_arena_point()) player.nPvpTL = reply->arena_point();
  }
  // This and the event below also run after a refusal, so the displays are brought in line with
  // whatever the profile holds.
  if (CCPvPLayer* arenaScreen = CCPvPLayer::running()) arenaScreen->OnUpdateTL();
  // The occupation screen sells arena points too, and shows them.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

}  // namespace

// Inside this function the using-declaration makes names such as SPVPInfo stand for the commands,
// hiding the pro_pvp message types of the same name that the handlers parse.
void addArenaReplies(HubRoutes& routes) {
  using game_cmd::SPVPInfo, game_cmd::SGetDefendList, game_cmd::SGetRichList, game_cmd::SDefendPK, game_cmd::SGetHistory,
      game_cmd::SRePlayerInfoPack, game_cmd::SBuyArenaPoint;
  routes.on(SPVPInfo, OnSPVPInfo);
  routes.on(SGetDefendList, OnSGetDefendList);
  routes.on(SGetRichList, OnSGetRichList);
  routes.on(SDefendPK, OnSDefendPK);
  routes.on(SGetHistory, OnSGetHistory);
  routes.on(SRePlayerInfoPack, OnSRePlayerInfoPack);
  routes.on(SBuyArenaPoint, OnSBuyArenaPoint, HubRoutes::kRefresh);
}
