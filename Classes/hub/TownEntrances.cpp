/*
 * Turns taps in the town into feature windows, going through openFeature except for a few that go
 * to the Lua layer, a layer added to the town or a helper. Some entrances first check the player's
 * level or a server constant and answer with a message when the check fails. During the tutorial
 * several buildings have two ways in: the plain tap, ignored at the guide steps it lists, and a
 * second method that opens the same feature for the guide. Both read the step from the profile, so
 * a step added to the guide may have to be added to these lists as well.
 */
#include <algorithm>

#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PurchaseRules.h"
#include "engine/core/Log.h"
#include "hub/CCCollectionLayer.h"
#include "hub/Doors.h"
#include "hub/RollBackgroundLayer.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/SDKCenter.h"
#include "stages/StageGuide.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/EnergyPurchase.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kArenaLevel = 15;
constexpr int kOccupationLevel = 19;
constexpr int kGuildLevel = 25;
constexpr int kMegaLevel = 35;

// Just the value 1 counts as on; any other number leaves the feature closed.
bool isSwitchedOn(std::string_view constant) { return Config::getInstence()->getConstDataInt(constant) == 1; }

void openLottery() { openFeature(Feature::Lottery); }

}  // namespace

// At the two growth steps a plain tap does nothing. OpenQianghua has no such check, so it still
// opens the window then.
void RollBackgroundLayer::qianghuaBtnTouch() {
  if (!isGuideAt({kGuideToGrowth, kGuideInGrowth})) OpenQianghua();
}

void RollBackgroundLayer::OpenQianghua() {
  constexpr engine::Vec2 kDevourButton{766, 97};
  // The guide moves on just from the step that leads here, so opening the window again at
  // kGuideInGrowth does not repeat the move.
  if (isGuideAt({kGuideToGrowth})) guideTo(kGuideInGrowth, kDevourButton);
  openFeature(Feature::PetGrowth);
}

void RollBackgroundLayer::qiandaolibaoTouch() {
  if (isGuideAt({kGuideToFirstReward, kGuideOpenFirstTasks, kGuideToSecondReward, kGuideOpenSecondTasks})) return;
  openFeature(Feature::Tasks);
}

void RollBackgroundLayer::OnClickReward() {
  constexpr engine::Vec2 kTasksTab{415, 538};
  // Adding one serves both steps, so it relies on the order of the guide's steps: a step inserted
  // right after either of them would become the one reached here.
  if (isGuideAt({kGuideToFirstReward, kGuideToSecondReward})) ++profile().Enum_NewbieGuideIndex;
  CCNewbieGuideLayer::show(kTasksTab.x, kTasksTab.y);
  openFeature(Feature::Tasks);
}

void RollBackgroundLayer::craftBtnTouch() {
  // These steps swallow the tap, while kGuideInSecondStage is handled apart below because a tap
  // there can end the tutorial.
  if (isGuideAt({kGuideToFirstStage, kGuideInFirstStage, kGuideToSecondStage})) return;
  if (isGuideAt({kGuideInSecondStage})) {
    // The finger on this building opens the stage hub as its touch begins, and the touch then ends here: that is the
    // tutorial going on in the hub, not a player leaving it. Only a touch with the hub closed ends the tutorial.
    if (findWindow<Node>(TAG_STAGE_HUB)) return;
    profile().Enum_NewbieGuideIndex = kGuideFinished;
  }
  openFeature(Feature::Stages);
}

void RollBackgroundLayer::OnClickPvE() { openStagesInGuide(); }

void RollBackgroundLayer::niudanTouch() {
  if (!isGuideAt({kGuideToLottery, kGuideInLottery})) openLottery();
}

void RollBackgroundLayer::OnClickniuDan() {
  constexpr engine::Vec2 kDrawButton{765, 300};
  // Unlike OpenQianghua, this does not look at the current step first, so the caller decides when
  // it may run.
  guideTo(kGuideInLottery, kDrawButton);
  openLottery();
}

void RollBackgroundLayer::gonhuiTouch() {
  engine::log("guild on touch !");
  // The level itself is enough: 24 gets the message, 25 opens the guild.
  if (profile().nLevel < kGuildLevel) {
    showMessage("guild_open_level");
  } else {
    openFeature(Feature::Guild);
  }
}

void RollBackgroundLayer::OpenMega() {
  // The switch comes before the level, so while the feature is off a player of level 20 is told
  // that it is closed, not that level 35 is needed.
  if (!isSwitchedOn("mega_mission_open")) {
    showMessage("not_open");
  } else if (profile().nLevel < kMegaLevel) {
    showMessage("Mega_mission_lv_limit", kMegaLevel);
  } else {
    openFeature(Feature::MegaEvolution);
  }
}

void RollBackgroundLayer::OpenOCC() {
  if (profile().nLevel < kOccupationLevel) {
    showMessage("OCC_lv_limit", kOccupationLevel);
    return;
  }
  openFeature(Feature::Occupation);
}

void RollBackgroundLayer::OpenPvp() {
  if (profile().nLevel < kArenaLevel) {
    // No level is passed along with this text, so a change to kArenaLevel does not reach the
    // message, unlike in OpenOCC and OpenMega.
    showMessage("jingji_lv_limit");
  } else {
    openFeature(Feature::Arena);
  }
}

void RollBackgroundLayer::openkelvadra() {
  if (isSwitchedOn("open_zorvath")) {
    openFeature(Feature::LegendaryEvent);
  } else {
    showMessage("not_open_Ex");
  }
}

void RollBackgroundLayer::arenaBtnTouch() {
  engine::log("arena button on touch !");
  openFeature(Feature::PvpMenu);
}

void RollBackgroundLayer::heishiTouch() {
  engine::log("dark shop on touch !");
  // The shops share one feature, and the second argument picks which of them is shown.
  openFeature(Feature::Shops, Enum_Shop_PET);
}

void RollBackgroundLayer::shopTouch() { openFeature(Feature::Shops, Enum_Shop_PT); }

void RollBackgroundLayer::vipShopTouch() { openFeature(Feature::Shops, Enum_Shop_VIP); }

void RollBackgroundLayer::youlunTouch() { addChild(CCCollectionLayer::create()); }

void RollBackgroundLayer::OpenChampionRoad() { openFeature(Feature::ChampionRoad); }

void RollBackgroundLayer::OpenTower() { openFeature(Feature::Tower); }

void RollBackgroundLayer::OpenPavileon() { openFeature(Feature::Gyms); }

void RollBackgroundLayer::OpenTB() { openFeature(Feature::TeamBattles); }

void RollBackgroundLayer::OpenZhuangBei() { openFeature(Feature::Forge); }

void RollBackgroundLayer::mailBtnTouch() { openFeature(Feature::Mail); }

void RollBackgroundLayer::qifuTouch() { openFeature(Feature::PrayerDraw); }

void RollBackgroundLayer::OpenDiamond() { openFeature(Feature::TopUp); }

void RollBackgroundLayer::openRoleInfo() { openFeature(Feature::Profile); }

void RollBackgroundLayer::addMoneyBtnTouch() { openFeature(Feature::GoldExchange); }

void RollBackgroundLayer::addTlBtnTouch() {
  const Config* config = Config::getInstence();
  const tagGlobalUserData& player = profile();
  // The limit depends on the VIP level and is reached at equality: with 3 purchases allowed, a
  // player who has made 3 is refused. It is checked before the energy, so its message wins when
  // both apply.
  if (player.nTLBuyTimes >= config->getVipCfg(player.nVIP)->buy_energy_times) {
    showMessage("buy_use_over");
  } else if (player.nTL > player.nMaxTL) {
    showMessage("TL_max_err");
  } else {
    // The price asked for is that of the coming purchase: after 2 purchases the offer quotes the
    // third.
    const std::string offer = lang("is_buy_tl", config->getTLConsume(player.nTLBuyTimes + 1), kEnergyPerPurchase);
    UIDialogLayer::initDialog(this, &RollBackgroundLayer::addTLAlertCallback, "", offer, MB_TWO_BUTTONS);
  }
}

void RollBackgroundLayer::addTLAlertCallback(int answer) {
  // Nothing is requested until the player confirms; any other answer just ends the matter.
  if (answer == kDialogConfirm) requestEnergyPurchase();
}

void RollBackgroundLayer::huodongTouch() { LuaLayer::getInstence()->runLua(); }

void RollBackgroundLayer::OnButtonDoctor() { LuaLayer::getInstence()->openDoctor(); }

void RollBackgroundLayer::OnButtonCZ() { LuaLayer::getInstence()->openDoctor1(); }

void RollBackgroundLayer::OnButtonQiandao() { openFeature(Feature::SignIn); }

void RollBackgroundLayer::addChatBtnTouch() { openFeature(Feature::Chat); }

void RollBackgroundLayer::menuFenXiang() { invitFriends(); }

void RollBackgroundLayer::OnButtonOpenFaceBook() { OnOpenFaceBook(); }
