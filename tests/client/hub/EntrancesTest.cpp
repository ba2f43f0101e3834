/*
 * Drives the town's buildings, buttons, menus and tutorial finger by touch and checks what each
 * one opens, refuses or sends to the server. A test starts a player, taps widgets by name and
 * reads the outcome from the open windows, the dialog text, the sent commands or the tutorial
 * index in profile(). Several tests write to profile() directly, which changes a level or a
 * tutorial step without a server reply and lasts until it is overwritten. Between cases
 * backToTown() rebuilds the scene, which lets one login serve a whole table of cases.
 */
#include "activity/LuaLayer.h"
#include "bag/TeamLayer.h"
#include "collection/CCPetMapLayer.h"
#include "data/Config.h"
#include "data/GlobalEquipInfo.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "engine/scene/Sprite.h"
#include "hub/CCChampionRoadLayer.h"
#include "hub/CCCollectionLayer.h"
#include "hub/CCCollectionPvpLayer.h"
#include "hub/FastButtonLayer.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "net/msg/shop.pb.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "welfare/GiftLayer.h"

using namespace engine;
using namespace testing;

namespace {

/// Long enough for the last shortcut of the quick menu to arrive.
constexpr double kSlideSeconds = 0.9;

class Entrances : public GameTest {
protected:
  /// Closes whatever an entrance has opened, and stops waiting for the server.
  void backToTown() {
    // The order matters: entering the town sends requests of its own, so forgetSent() has to come
    // last or they would count as sent by the next entrance. Nothing in profile() is reset here.
    director().replaceScene(MainUIScene::create());
    frame(4);
    forgetSent();
  }

  // Centre of the opening that the current guide leaves for the finger, read anew on each call
  // because the guide moves from step to step. With no guide open the result is {0, 0}.
  Vec2 hole() const {
    const auto* guide = window<CCNewbieGuideLayer>();
    return guide ? guide->getHole().center() : Vec2{};
  }

  // The red point is the button's child with tag 1. No step of the lookup is checked for null, so
  // the quick menu must be in the scene and the button must carry that child.
  bool hasRedPoint(const char* button) const {
    return window<FastButtonLayer>()->find(button)->getChildByTag<Sprite>(1)->isVisible();
  }
};

TEST_F(Entrances, EveryBuildingAndButtonAnswers) {
  start(veteran());
  // Meant to run right after a tap. An answer means that no request is still pending and that
  // something now covers Button_FastOpen, which can be tapped whenever the town is bare.
  // Rebuilding the town afterwards keeps the names independent of each other.
  const auto expectAnswer = [this](const char* name) {
    EXPECT_FALSE(isWaiting()) << name;
    EXPECT_FALSE(canTap("Button_FastOpen")) << "nothing opened for " << name;
    backToTown();
  };
  // These plots turn with the town and go through tapBuilding(); the controls in the second list
  // stay fixed and take a plain tap().
  for (const char* building :
       {"Panel_cwqh", "Panel_yx", "Panel_kbs", "Panel_hhyl", "Panel_sd", "Panel_mx", "Panel_ndj", "Panel_gh", "Panel_zbqh",
        "Panel_jjc", "Panel_cwsd", "Panel_bqt", "Panel_qf", "Panel_mega", "Panel_gate", "Panel_kelvadra"}) {
    tapBuilding(building);
    expectAnswer(building);
  }
  for (const char* button :
       {"Button_MoneyAdd", "Button_DiamondAdd", "Button_EnergyAdd", "Button_chongzhi", "ImageView_touxiang", "Button_huodong",
        "Button_doctor", "Button_qiandao", "Button_dali", "Button_liaotian", "Button_vipshop"}) {
    tap(button);
    expectAnswer(button);
  }
}

TEST_F(Entrances, EachGateOpensAtItsLevel) {
  start(newcomer());
  // Builds the action for one card of the voyages menu. The returned lambda runs long after this
  // call has ended, so it holds the card name by value.
  const auto voyage = [this](const char* card) {
    return [this, card] {
      tapBuilding("Panel_hhyl");
      // The shade must cover the card exactly below its gate. The table visits only a gate's level
      // and the one before it, so listing the four gates is enough: 9, 15, 17 and 31 are not in
      // the list and expect a shade, while 10, 16, 18 and 32 expect none. A new card needs its
      // level added here.
      EXPECT_EQ(widget(card)->child("Image_zhezhao")->isVisible(), !Value(profile().nLevel, AnyOf(10, 16, 18, 32)));
      tap("Button_50", widget(card));
      EXPECT_EQ(isOpen<CCCollectionLayer>(), sent().empty()) << "only a refusal leaves the menu open";
    };
  };
  // Unlike the voyages menu, this one must be gone after the tap at either level, refused or not.
  const auto arena = [this] {
    tapBuilding("Panel_jjc");
    tap("Button_50", widget("Image_jingjichang"));
    EXPECT_FALSE(isOpen<CCCollectionPvpLayer>());
  };
  // Enters through the script interpreter instead of a touch. The name is pasted into a method
  // call on m_mainui_layer, so "OpenOCC" must be a method that scripts can reach there.
  const auto script = [this](const std::string& entrance) {
    return [this, entrance] {
      LuaLayer::getInstence()->scripts().executeString("director():getRunningScene().m_mainui_layer:" + entrance + "()");
      frame(2);
    };
  };
  // Each row holds the action, the first level that is let in, the refusal below it and the
  // command sent from it on. Where the refusal takes the level as an argument, both numbers in the
  // row have to change together.
  const std::tuple<std::function<void()>, int, std::string, int> gates[] = {
      {[this] { tapBuilding("Panel_gh"); }, 25, lang("guild_open_level"), game_cmd::CGuildInfo},
      {[this] { tapBuilding("Panel_mega"); }, 35, lang("Mega_mission_lv_limit", 35), game_cmd::CGetCurMission},
      {script("OpenOCC"), 19, lang("OCC_lv_limit", 19), game_cmd::CGetRescal},
      {script("OpenPvp"), 15, lang("jingji_lv_limit"), game_cmd::CPVPInfo},
      {arena, 15, lang("jingji_lv_limit"), game_cmd::CPVPInfo},
      {voyage("Image_youlun"), 10, lang("youlun_lv_limit"), game_cmd::CRaiderTollgate},
      {voyage("Image_daoguan"), 18, lang("daoguan_lv_limit", 18), game_cmd::CDoKawnTollgate},
      {voyage("Image_zhuochong"), 32, lang("Catch_Pet_lv_limit", 32), game_cmd::CGetPetGird},
      {voyage("Image_belqunta"), 16, lang("belqunta_lv_limit", 16), game_cmd::CGetTowerInfo},
  };
  for (const auto& [enter, level, refusal, request] : gates) {
    SCOPED_TRACE(refusal);
    // Both sides of each gate are tried. For the guild, level 24 must give the refusal and send
    // nothing, and level 25 must send CGuildInfo.
    profile().nLevel = level - 1;
    enter();
    EXPECT_EQ(dialogText(), refusal);
    EXPECT_THAT(sent(), IsEmpty());
    backToTown();

    profile().nLevel = level;
    enter();
    // Contains() allows an entrance to send other commands besides the one named in the row.
    EXPECT_THAT(sent(), Contains(request));
    backToTown();
  }
}

TEST_F(Entrances, EachShopIsRememberedForItsReply) {
  start(newcomer());
  for (const auto& [door, shop] : {std::pair{"Panel_sd", 1}, {"Panel_cwsd", 3}, {"Button_vipshop", 5}}) {
    // The VIP shop has a fixed button, while the other two shops are buildings on the turning
    // town.
    shop == Enum_Shop_VIP ? tap(door) : tapBuilding(door);
    EXPECT_EQ(profile().nCurSeleShopId, shop);
    // The remembered id and the requested id must agree: Panel_cwsd has to leave 3 both in
    // nCurSeleShopId and in the request.
    EXPECT_EQ(lastSent<pro_shop::CGetShopItems>(game_cmd::CGetShopItems).value().shop_id(), shop);
    backToTown();
  }
}

TEST_F(Entrances, TheMenusShowTheirCardsAndCloseAgain) {
  // At level 16 the voyages menu has cards of both kinds to show: those with gates at 10 and 16
  // are open, those at 18 and 32 are still shaded.
  start(newcomer().withLevel(16));
  const std::tuple<const char*, const char*, const char*> menus[] = {{"Panel_hhyl", "Button_close", "menu-voyages"},
                                                                     {"Panel_jjc", "Button_close", "menu-arena"},
                                                                     {"Panel_bqt", "Button_back", "menu-champion-road"}};
  for (const auto& [building, close, picture] : menus) {
    tapBuilding(building);
    shot(picture);
    // Switched off while the menu is up, so the final canTap() holds only if closing the menu
    // switches the town on again.
    SetMainLayerEnabled(false);
    tap(close);
    EXPECT_FALSE(isOpen<HubMenu>());
    EXPECT_TRUE(canTap(building));
  }
}

/// A battle in a dungeon leaves the town switched off for the menu that its screen closes into.
TEST_F(Entrances, ACardThatLeadsNowhereGivesTheTownBack) {
  start(veteran());
  // The pet-PvP card leads to a script that the sample package does not have, which says so.
  tapBuilding("Panel_jjc");
  // This has to follow the tap on the building, because a town that is switched off takes no
  // touch.
  SetMainLayerEnabled(false);
  tap("Button_50", widget("Image_zhengba"));
  EXPECT_EQ(dialogText(), lang("script_not_available"));
  confirm();
  EXPECT_TRUE(canTap("Panel_jjc"));
}

TEST_F(Entrances, TheChampionRoadGuidesToPracticeOnceItOpens) {
  // Level 18 is one short of the gate of 19, so the first tap on the practice card is refused.
  start(newcomer().withLevel(18), {1280, 720});
  const auto tapPractice = [this] { tap("Button_01", widget("Image_xiuxing")); };
  tapBuilding("Panel_bqt");
  tapPractice();
  EXPECT_EQ(dialogText(), lang("OCC_lv_limit", 19));
  confirm();
  // With another tutorial step active the same card does nothing at all. The confirm() above has
  // to clear the first refusal, or its text would still be there to read.
  profile().Enum_NewbieGuideIndex = 204;
  tapPractice();
  EXPECT_EQ(dialogText(), "") << "dead during another chapter of the tutorial";
  tap("Button_back");

  profile().nLevel = 19;
  tapBuilding("Panel_bqt");
  // Step 204 was still set when the road was opened, so reaching the level replaces it with the
  // road's own guide.
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, 300);
  shot("menu-champion-road-guide");
  // Pressed without a release: the road must already be closed when the finger goes down, not when
  // it lifts.
  press(hole());
  EXPECT_FALSE(isOpen<CCChampionRoadLayer>());
  release();

  backToTown();
  // The level is still 19, but with nPotential at 1 the road opens without its guide.
  profile().nPotential = 1;
  tapBuilding("Panel_bqt");
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
}

TEST_F(Entrances, TheTutorialsFingerFindsItsBuildings) {
  // One tutorial step: the wheel's angle and the finger's point, which together must hit the
  // building, then the callback that the finger runs and the step that must be current afterwards.
  struct Stop {
    Enum_NewbieGuide step;
    float angle;
    Vec2 point;
    const char* building;
    void (RollBackgroundLayer::*callback)();
    Enum_NewbieGuide next;  ///< The tutorial ends at a door that is closed.
  };
  const Stop stops[] = {
      {102, -50, {500, 260}, "Panel_ndj", &RollBackgroundLayer::OnClickniuDan, kGuideInLottery},
      {118, -1, {610, 113}, "Panel_mx", &RollBackgroundLayer::OnClickPvE, 119},
      {214, -1, {610, 113}, "Panel_mx", &RollBackgroundLayer::OnClickPvE, 215},
      {203, -35, {588, 400}, "Panel_kbs", &RollBackgroundLayer::OnClickReward, kGuideOpenFirstTasks},
      {223, -1, {225, 92}, "Panel_cwqh", &RollBackgroundLayer::OpenQianghua, kGuideInGrowth},
  };
  // The points in the table belong to this screen size; on another one the finger could point past
  // its building.
  start(newcomer(), {1280, 720});
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.building);
    profile().Enum_NewbieGuideIndex = stop.step;
    // The step is set but no finger is shown yet, and in that state a plain tap on the building
    // must open nothing.
    tapBuilding(stop.building);
    EXPECT_TRUE(canTap("Button_FastOpen")) << "an ordinary touch is ignored";

    mainLayer()->m_earth->setRotation(stop.angle);
    guideTo(stop.step, stop.point, mainLayer(), stop.callback);
    // Checked before the tap, so that a misplaced finger can be told from a callback that does the
    // wrong thing.
    EXPECT_EQ(mainLayer()->widgetAt(hole()), widget(stop.building));
    tapAt(hole());
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, stop.next);
    EXPECT_EQ(isOpen<CCNewbieGuideLayer>(), stop.next != kGuideFinished) << "a finger points into a closed door";
    backToTown();
  }
}

TEST_F(Entrances, TheQuickMenuRisesInTurnAndShowsWhatIsNew) {
  start(newcomer());
  TaskManager::getInstence()->clearMaps();
  TeamManager::getInstence()->hasNew = false;
  // New equipment alone must not light the point. It is left on here so that hasNewChip is what
  // makes the difference below.
  CGlobalEquipInfo::GetInstance()->hasNew = true;
  refreshHub();
  EXPECT_FALSE(hasRedPoint("Button_FastOpen"));
  CGlobalEquipInfo::GetInstance()->hasNewChip = true;
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  frame();
  EXPECT_TRUE(hasRedPoint("Button_FastOpen"));
  EXPECT_TRUE(hasRedPoint("Button_Arm"));
  EXPECT_FALSE(hasRedPoint("Button_team"));

  tap("Button_FastOpen");
  EXPECT_TRUE(canTap("Button_Pet"));
  // The shortcuts arrive one after another: Button_Pet takes a tap at once, Button_kefu only when
  // the slide is over.
  EXPECT_FALSE(canTap("Button_kefu"));
  advance(kSlideSeconds);
  shot("quick-menu");
  tap("Button_kefu");
  EXPECT_EQ(dialogText(), lang("support_contact_120"));
  confirm();
  // On this platform number the same button makes a Java call instead of showing the contact
  // dialog.
  Config::getInstence()->setSDK_platform(39);
  tap("Button_kefu");
  EXPECT_EQ(java().calls().back().method, "runService");

  window<FastButtonLayer>()->enableModal(true);
  // A touch beside the row, which lowers it because the layer was made modal just before. The
  // height of -61 below is where Button_Pet rests when the row is down.
  tapAt({480, 400});
  advance(kSlideSeconds);
  EXPECT_EQ(widget("Button_Pet")->getPositionY(), -61);
  EXPECT_TRUE(canTap("Panel_jjc"));
}

TEST_F(Entrances, TheTutorialLeadsThroughTheQuickMenu) {
  start(newcomer(), {1280, 720});
  guideTo(109, {62, 62});
  tapAt(hole());
  // The shortcuts are still sliding until now, so the finger and Button_team can only be compared
  // after this wait.
  advance(kSlideSeconds);
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, 110);
  EXPECT_EQ(window<FastButtonLayer>()->widgetAt(hole()), widget("Button_team"));

  // The team screen opens over the menu, which stays up, and points on at its second seat.
  tapAt(hole());
  advance(kSlideSeconds);
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideInTeam);
  EXPECT_TRUE(isOpen<TeamLayer>());
  EXPECT_TRUE(isOpen<CCNewbieGuideLayer>());
}

TEST_F(Entrances, TheQuickMenuTakesNoTouchWhileTheFingerPointsAtTheTown) {
  // On a wide screen the row, still up from the team's step, reaches under the finger on the stage building.
  start(newcomer(), {1136, 640});
  tap("Button_FastOpen");
  advance(kSlideSeconds);
  for (const int step : {kGuideToFirstStage, kGuideToSecondStage}) {
    // Setting the step is enough to block the shortcut; no finger has to be on the screen.
    profile().Enum_NewbieGuideIndex = step;
    tap("Button_tujian");
    frame();
    EXPECT_FALSE(isOpen<CCPetMapLayer>()) << step;
  }
  // The same tap on the same button now works, which shows that the step was what held it back.
  profile().Enum_NewbieGuideIndex = kGuideFinished;
  tap("Button_tujian");
  frame();
  EXPECT_TRUE(isOpen<CCPetMapLayer>());
}

TEST_F(Entrances, TheTownTakesNoTapThatReachesItUnderTheStageHub) {
  // The finger's step opens the stage hub as the touch begins; the touch then goes on to the town control below the hole.
  start(veteran());
  const Vec2 signIn = centerOf(widget("Button_qiandao"));
  // The hole lies exactly over the sign-in button, so a touch that went on past the guide would
  // open GiftLayer.
  CCNewbieGuideLayer::show(signIn.x, signIn.y, {}, window<RollBackgroundLayer>(), [] { openFeature(Feature::Stages); });
  frame();
  tapAt(signIn);
  frame(2);
  EXPECT_TRUE(findWindow<Node>(TAG_STAGE_HUB));
  EXPECT_FALSE(isOpen<GiftLayer>());

  backToTown();
  // The counterpart: with neither guide nor stage hub in the way, this button does open GiftLayer.
  tap("Button_qiandao");
  frame();
  EXPECT_TRUE(isOpen<GiftLayer>());
}

}  // namespace
