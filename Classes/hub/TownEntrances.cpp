#include <algorithm>

#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PurchaseRules.h"
#include "engine/core/Log.h"
#include "hub/CCChampionRoadLayer.h"
#include "hub/CCCollectionLayer.h"
#include "hub/CCCollectionPvpLayer.h"
#include "hub/ClosedDoor.h"
#include "hub/Doors.h"
#include "hub/MidasLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rascal.pb.h"
#include "net/msg/shop.pb.h"
#include "shell/SDKCenter.h"
#include "stages/CCFBLayer.h"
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

bool isSwitchedOn(std::string_view constant) { return Config::getInstence()->getConstDataInt(constant) == 1; }

/// The reply does not name its shop.
void requestShop(ShopId shop) {
  profile().nCurSeleShopId = shop;
  pro_shop::CGetShopItems request;
  request.set_shop_id(shop);
  GAME_SEND(game_cmd::CGetShopItems, &request, true);
}

void openLottery() { showClosedDoor("the lottery"); }

}  // namespace

void RollBackgroundLayer::qianghuaBtnTouch() {
  if (!isGuideAt({kGuideToGrowth, kGuideInGrowth})) OpenQianghua();
}

void RollBackgroundLayer::OpenQianghua() {
  constexpr engine::Vec2 kDevourButton{766, 97};
  if (isGuideAt({kGuideToGrowth})) guideTo(kGuideInGrowth, kDevourButton);
  showClosedDoor("pet growth");
}

void RollBackgroundLayer::qiandaolibaoTouch() {
  if (isGuideAt({kGuideToFirstReward, kGuideOpenFirstTasks, kGuideToSecondReward, kGuideOpenSecondTasks})) return;
  openWelfareHall(WelfareTab::DayActivity);
}

void RollBackgroundLayer::OnClickReward() {
  constexpr engine::Vec2 kTasksTab{415, 538};
  if (isGuideAt({kGuideToFirstReward, kGuideToSecondReward})) ++profile().Enum_NewbieGuideIndex;
  CCNewbieGuideLayer::show(kTasksTab.x, kTasksTab.y);
  openWelfareHall(WelfareTab::DayActivity);
}

void RollBackgroundLayer::craftBtnTouch() {
  if (isGuideAt({kGuideToFirstStage, kGuideInFirstStage, kGuideToSecondStage})) return;
  if (isGuideAt({kGuideInSecondStage})) {
    profile().Enum_NewbieGuideIndex = kGuideFinished;
    if (findWindow<Node>(TAG_STAGE_HUB)) return;
  }
  OpenFB(0, 0);
}

void RollBackgroundLayer::OnClickPvE() {
  constexpr engine::Vec2 kFirstStage{349, 409};
  constexpr engine::Vec2 kSecondStage{199, 381};
  CCFBLayer* hub = addStageHub();
  if (isGuideAt({kGuideToSecondStage})) guideTo(kGuideInSecondStage, kSecondStage, hub, &CCFBLayer::OnNewOpen1);
  if (isGuideAt({kGuideToFirstStage})) guideTo(kGuideInFirstStage, kFirstStage, hub, &CCFBLayer::OnNewOpen1);
}

void RollBackgroundLayer::niudanTouch() {
  if (!isGuideAt({kGuideToLottery, kGuideInLottery})) openLottery();
}

void RollBackgroundLayer::OnClickniuDan() {
  constexpr engine::Vec2 kDrawButton{765, 300};
  guideTo(kGuideInLottery, kDrawButton);
  openLottery();
}

void RollBackgroundLayer::gonhuiTouch() {
  engine::log("guild on touch !");
  if (profile().nLevel < kGuildLevel) {
    showMessage("guild_open_level");
  } else {
    GAME_SEND(game_cmd::CGuildInfo, nullptr, true);
  }
}

void RollBackgroundLayer::OpenMega() {
  if (!isSwitchedOn("mega_mission_open")) {
    showMessage("not_open");
  } else if (profile().nLevel < kMegaLevel) {
    showMessage("Mega_mission_lv_limit", kMegaLevel);
  } else {
    GAME_SEND(game_cmd::CGetCurMission, nullptr, true);
  }
}

void RollBackgroundLayer::OpenOCC() {
  if (profile().nLevel < kOccupationLevel) {
    showMessage("OCC_lv_limit", kOccupationLevel);
    return;
  }
  pro_rascal::CGetRescal request;
  request.set_area(0);
  GAME_SEND(game_cmd::CGetRescal, &request, true);
}

void RollBackgroundLayer::OpenPvp() {
  if (profile().nLevel < kArenaLevel) {
    showMessage("jingji_lv_limit");
  } else {
    GAME_SEND(game_cmd::CPVPInfo, nullptr, true);
  }
}

void RollBackgroundLayer::openkelvadra() {
  if (isSwitchedOn("open_zorvath")) {
    GAME_SEND(game_cmd::CGetZorvathGifeData, nullptr, true);
  } else {
    showMessage("not_open_Ex");
  }
}

void RollBackgroundLayer::arenaBtnTouch() {
  engine::log("arena button on touch !");
  CCCollectionPvpLayer::show();
}

void RollBackgroundLayer::heishiTouch() {
  engine::log("dark shop on touch !");
  requestShop(Enum_Shop_PET);
}

void RollBackgroundLayer::shopTouch() { requestShop(Enum_Shop_PT); }

void RollBackgroundLayer::vipShopTouch() { requestShop(Enum_Shop_VIP); }

void RollBackgroundLayer::youlunTouch() { addChild(CCCollectionLayer::create()); }

void RollBackgroundLayer::OpenChampionRoad() { CCChampionRoadLayer::show(); }

void RollBackgroundLayer::OpenTower() { enterTower(); }

void RollBackgroundLayer::OpenPavileon() { GAME_SEND(game_cmd::CDoKawnTollgate, nullptr, true); }

void RollBackgroundLayer::OpenTB() { LuaLayer::getInstence()->OpenTB(); }

void RollBackgroundLayer::OpenZhuangBei() { showClosedDoor("the forge"); }

void RollBackgroundLayer::mailBtnTouch() { showClosedDoor("the mail"); }

void RollBackgroundLayer::qifuTouch() { showClosedDoor("the prayer draw"); }

void RollBackgroundLayer::OpenDiamond() { showClosedDoor("top-up"); }

void RollBackgroundLayer::openRoleInfo() { showClosedDoor("the profile"); }

void RollBackgroundLayer::addMoneyBtnTouch() { MidasLayer::createAndAddToCurrentScene()->show(); }

void RollBackgroundLayer::addTlBtnTouch() {
  const Config* config = Config::getInstence();
  const tagGlobalUserData& player = profile();
  if (player.nTLBuyTimes >= config->getVipCfg(player.nVIP)->buy_energy_times) {
    showMessage("buy_use_over");
  } else if (player.nTL > player.nMaxTL) {
    showMessage("TL_max_err");
  } else {
    const std::string offer = lang("is_buy_tl", config->getTLConsume(player.nTLBuyTimes + 1), kEnergyPerPurchase);
    UIDialogLayer::initDialog(this, &RollBackgroundLayer::addTLAlertCallback, "", offer, MB_TWO_BUTTONS);
  }
}

void RollBackgroundLayer::addTLAlertCallback(int answer) {
  if (answer == kDialogConfirm) requestEnergyPurchase();
}

void RollBackgroundLayer::huodongTouch() { LuaLayer::getInstence()->runLua(); }

void RollBackgroundLayer::OnButtonDoctor() { LuaLayer::getInstence()->openDoctor(); }

void RollBackgroundLayer::OnButtonCZ() { LuaLayer::getInstence()->openDoctor1(); }

void RollBackgroundLayer::OnButtonQiandao() { openWelfareHall(WelfareTab::SignIn); }

void RollBackgroundLayer::addChatBtnTouch() { GAME_SEND(game_cmd::CGuildID, nullptr, true); }

void RollBackgroundLayer::menuFenXiang() { invitFriends(); }

void RollBackgroundLayer::OnButtonOpenFaceBook() { OnOpenFaceBook(); }
