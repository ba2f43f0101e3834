/*
 * Carries the server's occupation replies to the open occupation screen, or opens one for a list
 * of lands. The screen is looked up by tag anew for each reply that needs it, since it may have
 * closed in the meantime, and a reply that does not parse leaves it alone. Wire records are turned
 * into plain ones before they are handed over. Payouts are put into the screen's rewards() before
 * it is told to show them.
 */
#include "battle_view/BattleEntrance.h"
#include "data/FighterRecords.h"
#include "data/GlodalOCC.h"
#include "data/OccupationRules.h"
#include "data/TeamManager.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCOccupationLayer.h"
#include "shell/Hub.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

namespace {

OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
CCOccupationLayer* screen() { return findWindow<CCOccupationLayer>(CCOccupationLayer::kTag); }

/// The slot that a record takes on the open screen; -1 for a land that is no domain or lies in another area.
int slotOnScreen(const CCOccupationLayer& lands, const pro_rascal::RescalData& land) {
  const int domain = land.domain_id();
  if (!occupation::isDomain(domain)) return -1;
  const int slot = occupation::slotOf(domain);
  // Lands of different areas share slot numbers, so the slot is turned back into a domain and
  // compared; slot 2 of another area would otherwise overwrite slot 2 here.
  return lands.domainOfSlot(slot) == domain ? slot : -1;
}

void refreshLand(CCOccupationLayer& lands, const pro_rascal::RescalData& land) {
  if (const int slot = slotOnScreen(lands, land); slot >= 0) lands.OnupdataArea(FillOccLandInfo(land), slot);
}

void OnSGetRescal(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SGetRescal>(data, len);
  if (!reply) return;
  // Begins with nine lands not taken; slots that the reply does not mention stay so.
  OCCAreaLayerInfo area;
  for (const pro_rascal::RescalData& wire : reply->rescal_data()) {
    if (!occupation::isDomain(wire.domain_id())) continue;
    OCCLandInfo& land = area.lands[occupation::slotOf(wire.domain_id())];
    land = FillOccLandInfo(wire);
    if (wire.domain_id() == occupation::kOwnTeamDomain) {
      // The tutorial's land is fought over with the player's own team.
      land.fight_power = TeamManager::getInstence()->getTeamPower();
      land.pets = ownTeamPets();
    }
  }
  // The area overview asked for the lands of one area: they open on its map.
  CCOccupationLayer* open = screen();
  if (open && open->awaitsArea()) return open->openArea(std::move(area));
  // A second answer brings the open land list up to date rather than laying another under the same tag.
  if (open && !open->isOverview()) {
    // Empty slots are passed on too, so a land that has lost its holder is brought up to date as
    // well.
    for (int slot = 0; slot < occupation::kLandsPerArea; ++slot) open->OnupdataArea(std::move(area.lands[slot]), slot);
    return;
  }
  if (CCOccupationLayer* lands = CCOccupationLayer::create(std::move(area)))
    runningScene()->addChild(lands, 0, CCOccupationLayer::kTag);
}

void startRobBattle(CCOccupationLayer& lands, const pro_rascal::SOccupy& reply) {
  Battle* battle = battles::arena(lands.getSeed(), readFighters(reply.attack_pet()), readFighters(reply.defend_pet()), true);
  // When the battle cannot be entered the land screen stays in view; otherwise it is only hidden,
  // not removed.
  if (!enterBattle(battle)) return;
  battle->setTouchEnabled(true);
  RemoveMainLayer();
  lands.setVisible(false);
}

void OnSOccupy(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SOccupy>(data, len);
  CCOccupationLayer* lands = screen();
  if (!reply || !lands) return;
  // Cleared first, or a reply without a settlement would leave the last one's payout to be shown
  // again.
  lands->rewards().clear();
  if (reply->has_balance_data()) lands->rewards() = settlementRewards(reply->balance_data());
  switch (reply->result()) {
    case occupation::kOccupied:
      lands->OnZhanlingSucc();
      lands->ShowReward();
      return;
    case occupation::kChangedHands:
    case occupation::kChangedHandsAgain:
      if (reply->has_new_rescal_data()) refreshLand(*lands, reply->new_rescal_data());
      lands->ShowReward();
      showMessage("OCC_land_change");
      return;
    case occupation::kRobWon:
      lands->AddQiangDuoReward();
      // The outcome came with the reply, so the land is taken over before the battle is shown.
      lands->OnZhanlingSucc();
      return startRobBattle(*lands, *reply);
    case occupation::kRobLost: return startRobBattle(*lands, *reply);
    default: return;
  }
}

void OnSClientClear(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SClientClear>(data, len);
  if (!reply || reply->result() != 1) return;
  // Needs no occupation screen; a settlement without a payout still calls up the alert, with an
  // empty list.
  RewardAlert::initWithData(reply->has_balance_data() ? settlementRewards(reply->balance_data()) : std::vector<RewardItem>{});
}

void OnSUpdaterescal(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SUpdaterescal>(data, len);
  // Stands before the parse check, so even an unreadable reply ends the hold; from then on
  // OnButtonMyLand opens nothing.
  hold().has_rescal = false;
  if (!reply || !reply->has_data()) return;
  if (CCOccupationLayer* lands = screen()) refreshLand(*lands, reply->data());
}

void OnSPractice(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SPractice>(data, len);
  CCOccupationLayer* lands = screen();
  if (!reply || !lands || reply->result() != 1) return;
  lands->rewards().clear();
  if (reply->has_balance_data()) lands->rewards() = settlementRewards(reply->balance_data());
  // Counts and charges the harvest only if one was asked for; the payout is passed on to be shown
  // either way.
  lands->OnHarvestSucc();
  lands->ShowReward();
}

void OnSGetRescalPlayer(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SGetRescalPlayer>(data, len);
  CCOccupationLayer* lands = screen();
  if (!reply || !lands) return;
  if (reply->has_rescal_data()) return lands->OpenOtherLand(FillOccOtherInfo(reply->rescal_data()));
  lands->OpenOtherLandFailure();
}

/// The replay list has no screen of its own.
void OnSGetReplayer(const char* data, int len) { (void)parseReply<pro_rascal::SGetReplayer>(data, len); }

}  // namespace

// The handlers above are reached only through these lines, so a new one does nothing until it is
// listed here.
void addOccupationReplies(HubRoutes& routes) {
  using enum HubRoutes::Afterwards;
  routes.on(game_cmd::SGetRescal, OnSGetRescal, kRefresh);
  routes.on(game_cmd::SOccupy, OnSOccupy, kRefresh);
  routes.on(game_cmd::SGetReplayer, OnSGetReplayer);
  routes.on(game_cmd::SPractice, OnSPractice, kRefresh);
  routes.on(game_cmd::SGetRescalPlayer, OnSGetRescalPlayer);
  routes.on(game_cmd::SClientClear, OnSClientClear, kRefresh);
  routes.on(game_cmd::SUpdaterescal, OnSUpdaterescal);
}
