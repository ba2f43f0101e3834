// The camp team battle's replies and pushes. Each acts on the map, found by its tag; with no map open they are dropped, apart
// from the dialogs of a refused move.

#include "battle_view/BattleEntrance.h"
#include "data/FighterRecords.h"
#include "data/Language.h"
#include "data/TeamBattleRules.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/team_fight.pb.h"
#include "shell/Hub.h"
#include "teambattle/CCTeamBattleLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace pro_team_fight;

namespace {

CCTeamBattleLayer* battleMap() { return CCTeamBattleLayer::running(); }

void showTeamBattleDialog(const char* key) { showMessage(key); }

/// An area outside 1 to 6 is ignored rather than written past the map's six.
void storeArea(CCTeamBattleLayer& map, const AreaData& wire) {
  if (!teambattle::isArea(wire.area_id())) return;
  // The server counts areas from 1 and the map from 0, so area 6 lands at index 5.
  TBAreaInfo& area = map.area(wire.area_id() - 1);
  // An area without a part is stored under a value of its own, which the redraw checks to hide the
  // area's bar.
  area.state = wire.state() == teambattle::kNoPart ? teambattle::kStoredNoPart : wire.state();
  area.black_num = wire.black_num();
  area.white_num = wire.white_num();
  area.their = wire.their();
}

// Copies one record field by field and unpacks both teams. Designated initialisers must follow the
// order in which the struct declares its fields.
TBVideoInfo readVideoInfo(const ReplayerData& wire) {
  return {
      .attack_player_id = wire.attack_player_id(),
      .attack_player_level = wire.attack_player_level(),
      .attack_player_name = wire.attack_player_name(),
      .defend_player_id = wire.defend_player_id(),
      .defend_player_level = wire.defend_player_level(),
      .defend_player_name = wire.defend_player_name(),
      .attack_camp = wire.attack_camp(),
      .defend_camp = wire.defend_camp(),
      .seed = wire.seed(),
      .result = wire.result(),
      .attack_pet_data = readFighters(wire.attack_pet_data()),
      .defend_pet_data = readFighters(wire.defend_pet_data()),
  };
}

// Opens the map or refreshes the open one. A new map is filled completely before it joins the
// scene, because entering the scene draws it.
void OnSGetTeamFight(const char* data, int len) {
  const auto reply = parseReply<SGetTeamFight>(data, len);
  if (!reply) return;
  // A second answer brings the open map up to date rather than laying another under the same tag.
  CCTeamBattleLayer* map = battleMap();
  const bool fresh = !map;
  if (fresh) map = CCTeamBattleLayer::create();
  if (!map) return;

  map->m_petList = readFighters(reply->self_pet_data());
  // With no fighters in the answer, the player's present team is used, unwounded.
  if (map->m_petList.empty()) map->OnResetPet();
  // Clears what the map held before, so an area that this answer leaves out does not keep its old
  // state.
  for (int i = 0; i < teambattle::kAreas; ++i) map->area(i) = {};
  for (const AreaData& wire : reply->area_data()) storeArea(*map, wire);
  for (int i = 0; i < teambattle::kAreas; ++i) {
    TBAreaInfo& area = map->area(i);
    // State 0 is what the clearing above leaves behind, so it means that no usable record came. If
    // the answer lists only areas 2 and 5, both in play, the other four are marked as taking no
    // part, with nobody in them and their default holders.
    if (area.state != 0 && area.state != teambattle::kStoredNoPart) continue;
    area = {.white_num = 0, .black_num = 0, .state = teambattle::kStoredNoPart, .their = teambattle::defaultHolder(i + 1)};
  }
  map->m_selfRank = reply->self_rank();
  // The same member takes the server's time when a move succeeds and 0 after a paid reset, so this
  // value is read on those terms: a moment, not a number of seconds left.
  map->m_moveTime = reply->cd();
  // An unknown place counts as the base, so the member always holds a valid place.
  map->m_curMove = teambattle::isPlace(reply->cur_move()) ? reply->cur_move() : 0;
  map->m_killNum = reply->kill_num();
  if (fresh) {
    // The tag is how `battleMap` finds the map again for each later reply.
    runningScene()->addChild(map, 0, CCTeamBattleLayer::kTag);
  } else {
    map->OnUpdataTBMain();
  }
}

void OnSMove(const char* data, int len) {
  const auto reply = parseReply<SMove>(data, len);
  if (!reply) return;
  switch (reply->result()) {
    case teambattle::kMoved:
      if (CCTeamBattleLayer* map = battleMap()) map->OnMoveSucc(reply->area_id());
      return;
    case teambattle::kCoolingDown: return showTeamBattleDialog("TB_CDING");
    case teambattle::kBattleOver: return showTeamBattleDialog("TB_OVER");
    default: return;
  }
}

void OnSResetCD(const char* data, int len) {
  const auto reply = parseReply<SResetCD>(data, len);
  if (!reply) return;
  // A refusal is passed on as well, since the map has to drop its pending mark either way.
  if (CCTeamBattleLayer* map = battleMap()) map->OnResetTime(reply->result() == 1);
}

void OnSTeamFightInfo(const char* data, int len) {
  const auto reply = parseReply<STeamFightInfo>(data, len);
  CCTeamBattleLayer* map = battleMap();
  if (!reply || !map) return;
  map->OnOpenStatistics(reply->white_win_num(), reply->black_win_num(), reply->white_loss_num(), reply->black_loss_num());
}

void OnSGetReplayerList(const char* data, int len) {
  const auto reply = parseReply<SGetReplayerList>(data, len);
  CCTeamBattleLayer* map = battleMap();
  if (!reply || !map) return;
  std::vector<TBVideoInfo> list;
  for (const ReplayerData& wire : reply->replayer_data()) list.push_back(readVideoInfo(wire));
  // An empty list is passed on too and opens the pop-up without rows.
  map->OnOpenVideo(std::move(list));
}

void OnSUpdateArea(const char* data, int len) {
  const auto reply = parseReply<SUpdateArea>(data, len);
  CCTeamBattleLayer* map = battleMap();
  if (!reply || !map) return;
  // Unlike the full answer, this push clears nothing first: an area that it does not mention keeps
  // its last state.
  for (const AreaData& wire : reply->area_data()) storeArea(*map, wire);
  map->m_selfRank = reply->has_rank() ? reply->rank() : 0;
  // Drawn before the check for visibility, so a hidden map is already up to date when the battle
  // screen gives way to it.
  map->OnUpdataTBMain();
  // While a fight is on the screen the counts change and nothing else happens.
  if (!map->isVisible() || battleUnderway()) return;
  // A push without a recorded fight has nothing to replay, so the player gets a message instead.
  if (!reply->has_replayer_data()) return showTeamBattleDialog("TB_NO_PK");

  const ReplayerData& fight = reply->replayer_data();
  Battle* battle =
      battles::woundedReplay(fight.seed(), readFighters(fight.attack_pet_data()), readFighters(fight.defend_pet_data()));
  // The map is hidden only once the battle has been entered; if that fails it stays in view, with
  // its areas already updated.
  if (!enterBattle(battle)) return;
  battle->setTouchEnabled(true);
  RemoveMainLayer();
  map->setVisible(false);
}

void OnSMoveArea(const char* data, int len) {
  const auto reply = parseReply<SMoveArea>(data, len);
  CCTeamBattleLayer* map = battleMap();
  if (!reply || !map) return;
  // The places go through unchecked, as `OnMoveOtherArmature` itself drops a move whose source or
  // destination is unknown.
  map->OnMoveOtherArmature(reply->camp(), reply->area_src(), reply->area_dest(), reply->name());
}

void OnSKillBroadCast(const char* data, int len) {
  const auto reply = parseReply<SKillBroadCast>(data, len);
  CCTeamBattleLayer* map = battleMap();
  if (!reply || !map) return;
  map->OnKillBroadCast(reply->player_name_a(), reply->camp_a(), reply->player_name_b(), reply->camp_b(), reply->kill_num(),
                       reply->flag());
}

void OnSKillTop(const char* data, int len) {
  const auto reply = parseReply<SKillTop>(data, len);
  CCTeamBattleLayer* map = battleMap();
  if (!reply || !map) return;
  // The rows are given no player id, only 0. The player's own rank is not taken from here either:
  // `OnOpenRank` adds the one last stored by the full answer or an area push.
  std::vector<CatchPetRank> rows;
  for (const KillTopData& row : reply->kill_top_data())
    rows.push_back({.player_id = 0, .name = row.name(), .score = row.score(), .rank = row.rank()});
  map->OnOpenRank(std::move(rows));
}

}  // namespace

// The handlers are local to this file, so this registration is the only way to reach them: a new
// reply needs its line here as well as its function.
void addTeamBattleReplies(HubRoutes& routes) {
  namespace cmd = game_cmd;
  routes.on(cmd::SGetTeamFight, OnSGetTeamFight);
  routes.on(cmd::SGetReplayerList, OnSGetReplayerList);
  routes.on(cmd::SMove, OnSMove);
  // The one route here registered with `kRefresh`; its handler is also the one that takes diamonds
  // from the player's profile.
  routes.on(cmd::SResetCD, OnSResetCD, HubRoutes::kRefresh);
  routes.on(cmd::SUpdateArea, OnSUpdateArea);
  routes.on(cmd::SMoveArea, OnSMoveArea);
  routes.on(cmd::STeamFightInfo, OnSTeamFightInfo);
  routes.on(cmd::SKillBroadCast, OnSKillBroadCast);
  routes.on(cmd::SKillTop, OnSKillTop);
}
