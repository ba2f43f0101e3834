// The occupation screen's requests: occupying a free land, robbing a held one and buying arena points, and what their
// replies change on the screen and in the player's hold. The screen sends them; the occupation replies call back into it.

#include "battle_view/BattleEntrance.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/OccupationRules.h"
#include "data/TeamManager.h"
#include "data/TimeSyn.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCOccAreaLayer.h"
#include "occupation/CCOccupationLayer.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;

namespace {

constexpr int kConsumeArenaPoints = 104;
constexpr int kRewardItem = 5;
constexpr int kGoldItem = 1;
constexpr int kPotentialItem = 10;

OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
int now() { return TimeSyn::getInstence()->getNowServerTime(); }
bool isInTutorial() { return profile().Enum_NewbieGuideIndex != kGuideFinished; }

/// The price of the next purchase of arena points, or 0 when the player's VIP level allows no more today.
int nextArenaPointsPrice() {
  const VIPConfig* vip = Config::getInstence()->getVipCfg(profile().nVIP);
  // A VIP level without a configuration row counts as no purchases left. The caller can't tell
  // this from a used-up allowance, because both come back as 0.
  if (!vip || profile().nPVPBuyTimes >= vip->buy_arena_times) return 0;
  // Purchases are priced by their ordinal, so the count already made is raised by one: a player
  // who has bought twice today is quoted the row for purchase 3.
  return Config::getInstence()->getConsumeByType(kConsumeArenaPoints, profile().nPVPBuyTimes + 1);
}

}  // namespace

// In the tutorial step kGuideOccupyPlot the press itself occupies the land, without a dialog, and
// the guide moves on to the back button. The Ended event of the same touch then stops at the test
// below as long as the step is short of kGuideFinished, so one tap doesn't go on to the dialog as
// well.
void CCOccupationLayer::OnButtonZhanLing(Widget*, TouchEvent event) {
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  if (event == TouchEvent::Began && step == kGuideOccupyPlot) {
    OnButtonZhanLing(kDialogConfirm);
    guideToWidget(kGuideLeavePlot, *m_root->child("Button_back"));
    return;
  }
  if (event != TouchEvent::Ended || step != kGuideFinished) return;
  const JsonRow row = selectedRow();
  // The question depends on whether the player holds a land already. Only the question for a
  // player without one names the potential and gold of the chosen row.
  const std::string text =
      hold().has_rescal ? lang("OCC_HAVE_LAND_OCC") : lang("OCC_blank_land", row.integer("potential"), row.integer("gold"));
  // The cast picks the overload that takes the dialog's button, since the touch handler has the
  // same name.
  UIDialogLayer::initDialog(this, static_cast<void (CCOccupationLayer::*)(int)>(&CCOccupationLayer::OnButtonZhanLing),
                            lang("title"), text, MB_TWO_BUTTONS);
}

void CCOccupationLayer::OnButtonZhanLing(int button) {
  // m_selectedLand counts from 1 and domainAt from 0, so land 1 is asked for as index 0.
  if (button == kDialogConfirm) OnZhanling(domainAt(m_selectedLand - 1));
}

void CCOccupationLayer::OnZhanling(int domainId) {
  // Too few arena points refuse the request, but the tutorial is exempt, so that its forced
  // occupation can't get stuck here.
  if (profile().nPvpTL <= occupation::kFewestPointsRefused && !isInTutorial()) {
    showMessage("PVP_TL_NO");
    return;
  }
  // The success handler takes no arguments and learns from these two members what was asked for,
  // so they are set before the request leaves.
  m_pendingType = occupation::kOccupyEmpty;
  m_pendingDomain = domainId;
  pro_rascal::COccupy request;
  request.set_domain_id(domainId);
  request.set_type(occupation::kOccupyEmpty);
  GAME_SEND(game_cmd::COccupy, &request, true);
}

void CCOccupationLayer::OnButtonQiangDuo(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // A player without a land has nothing to give up, so the dialog is skipped and the rob goes
  // ahead as if confirmed.
  if (!hold().has_rescal) return OnButtonQiangDuo(kDialogConfirm);
  UIDialogLayer::initDialog(this, static_cast<void (CCOccupationLayer::*)(int)>(&CCOccupationLayer::OnButtonQiangDuo),
                            lang("title"), lang("OCC_HAVE_LAND_OCC"), MB_TWO_BUTTONS);
}

void CCOccupationLayer::OnButtonQiangDuo(int button) {
  if (button != kDialogConfirm) return;
  // The domain and the holder's id come from the same slot, land number minus one, so the request
  // names the player shown on that land.
  OnQiangduo(domainAt(m_selectedLand - 1), m_areaInfo.lands.at(m_selectedLand - 1).player_id);
}

void CCOccupationLayer::OnQiangduo(int domainId, int playerId) {
  // Unlike OnZhanling, this makes no exception for the tutorial.
  if (profile().nPvpTL <= occupation::kFewestPointsRefused) {
    showMessage("PVP_TL_NO");
    return;
  }
  m_pendingType = occupation::kRob;
  m_pendingDomain = domainId;
  // The server fights the rob again with this seed, and the reply replays it.
  srand48(time(nullptr));
  // lrand48 yields 0 to 2^31 - 1, so the cast to int keeps the value and the seed is never
  // negative.
  m_seed = static_cast<int>(lrand48());
  pro_rascal::COccupy request;
  request.set_domain_id(domainId);
  request.set_type(occupation::kRob);
  request.set_player_id(playerId);
  request.set_seed(m_seed);
  // The holder's team comes with the answer; the player's own is known.
  readArenaFightAhead({});
  GAME_SEND(game_cmd::COccupy, &request, true);
}

// Fills a land's record with the player's own name, icon, team and power. The time and the kind of
// holding are copied from hold(), so the hold must be brought up to date before this is called.
void CCOccupationLayer::takeForPlayer(OCCLandInfo& land) {
  land.is_taken = true;
  land.is_occupy = hold().is_occupy;
  land.name = profile().szNickName;
  land.icon_id = profile().nIconID;
  land.player_id = profile().nUserId;
  land.occupy_time = hold().occupy_time;
  land.fight_power = TeamManager::getInstence()->getTeamPower();
  land.pets = ownTeamPets();
}

void CCOccupationLayer::OnZhanlingSucc() {
  // An answer when no occupation or rob was sent would hold a land that is none.
  if (!occupation::isDomain(m_pendingDomain)) return;
  // The overview changes only the player's hold and passes the news to the area map, if that map
  // is open on the area of the land. The land list in m_areaInfo is left alone.
  if (m_isOverview) {
    OccupationState& state = hold();
    state.occupy_time = now();
    state.is_occupy = m_pendingType == occupation::kOccupyEmpty;
    state.do_main = m_pendingDomain;
    state.has_rescal = true;
    if (m_areaMap && occupation::isDomain(m_pendingDomain) && occupation::areaOf(m_pendingDomain) == m_openArea)
      m_areaMap->OnZhanlingSucc(m_pendingDomain);
    return;
  }
  // The old land is released while do_main still names it. After the assignment below, slotOf
  // would give the new land's slot and the old one would stay marked as taken.
  if (isCurMyArea()) m_areaInfo.lands.at(occupation::slotOf(hold().do_main)).is_taken = false;
  OccupationState& state = hold();
  state.occupy_time = now();
  state.is_occupy = m_pendingType == occupation::kOccupyEmpty;
  state.do_main = m_pendingDomain;
  state.has_rescal = true;
  m_lockOn = getisLimitTime();
  if (occupation::isDomain(state.do_main)) takeForPlayer(m_areaInfo.lands.at(occupation::slotOf(state.do_main)));
  OnupdateAllLand();
  OnSeleLand();
  updateTL();
}

// Only queues the rob's gold and potential; ShowReward later puts everything queued into one
// alert.
void CCOccupationLayer::AddQiangDuoReward() {
  // The land that the rob was for, whatever has been chosen since.
  const JsonRow row = occupation::landRow(m_rascalTable, m_pendingDomain);
  m_rewards.push_back({kRewardItem, kGoldItem, row.integer("rob_gold")});
  m_rewards.push_back({kRewardItem, kPotentialItem, row.integer("rob_potential")});
}

void CCOccupationLayer::ShowReward() {
  if (!m_rewards.empty()) RewardAlert::initWithData(m_rewards);
  // Emptying the queue keeps a later call from showing the same rewards again.
  m_rewards.clear();
}

void CCOccupationLayer::OnButtonbuyPVPTL(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  const int price = nextArenaPointsPrice();
  if (price == 0) {
    showMessage("buy_times_over");
    return;
  }
  UIDialogLayer::initDialog(this, &CCOccupationLayer::OnBuyTL, lang("title"), lang("buy_PVP_TL", price), MB_TWO_BUTTONS);
}

void CCOccupationLayer::OnBuyTL(int button) {
  if (button != kDialogConfirm) return;
  // The price is worked out afresh when the dialog is answered, because the VIP level or the
  // number of purchases may differ from when it was asked.
  const int price = nextArenaPointsPrice();
  if (price == 0) return;
  // Diamonds are tested only here, after the player agrees, and a balance equal to the price is
  // enough.
  if (profile().nRMBCoin < price) return VIPAndDiamondAlert::show(false);
  pro_player::CBuyArenaPoint request;
  // This is the number of purchases already made, not the ordinal used for the price: after two
  // purchases the price is that of the third, and 2 is sent. Neither the count nor the diamonds
  // change here.
  request.set_buy_times(profile().nPVPBuyTimes);
  GAME_SEND(game_cmd::CBuyArenaPoint, &request, true);
}
