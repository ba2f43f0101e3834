/*
 * Drives the stamina potion window and the level-up window by taps, then checks their labels, the
 * requests that reach the server and the windows left open. The fixture connects with the tutorial
 * finished, as the level-up window stays closed until then. Time is part of most level-up tests:
 * the bands come out one after another, and a test has to advance far enough before it taps.
 */
#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PropManger.h"
#include "engine/armature/Armature.h"
#include "engine/audio/Audio.h"
#include "net/msg/prop.pb.h"
#include "tests/client/shell/ShellTest.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/CCUseTLLayer.h"
#include "ui/MainBgLayer.h"
#include "ui/WindowTags.h"

using namespace engine;
using namespace testing;

namespace {

class PopUps : public ShellTest {
protected:
  PopUps() {
    profile().Enum_NewbieGuideIndex = kGuideFinished;
    scene()->addChild(MainBgLayer::create());
    connect();
  }

  void offerPotions(int owned) {
    constexpr int kPotion = 30001;
    // The item tables come first, since the count and the window that follow are both about an
    // item from them.
    PropManger::getInstence()->loadJsonFiles();
    CGlobalPropInfo::GetInstance()->propChange(kPotion, owned);
    CCUseTLLayer::show();
  }
  /// Waits until even two bands are out.
  void celebrate(int oldLevel, int newLevel) {
    CCUpgradeLayer::show(oldLevel, newLevel);
    advance(2.2);
  }
  // Collects the buttons of all bands, which share one name, and keeps the order in which the
  // widgets are found. The test that taps the front one relies on that order.
  std::vector<Widget*> goButtons() const {
    std::vector<Widget*> buttons = all<Widget>();
    std::erase_if(buttons, [](const Widget* widget) { return widget->getName() != "Button_go"; });
    return buttons;
  }
};

TEST_F(PopUps, ThePotionCountStaysBetweenOneAndWhatIsOwned) {
  offerPotions(3);
  // With 3 owned, the first tap down leaves 1 and not 0, and the third tap up stays at 3.
  const std::pair<const char*, const char*> steps[] = {{"Button_down", "1"}, {"Button_up", "2"},   {"Button_up", "3"},
                                                       {"Button_up", "3"},   {"Button_down", "2"}, {"Button_Max", "3"}};
  for (const auto& [button, count] : steps) {
    tap(button);
    EXPECT_EQ(textOf("Label_Num2"), count) << button;
  }
  tap("Button_guanbi");
  EXPECT_FALSE(isOpen<CCUseTLLayer>());
  // Closing the window without drinking sends nothing.
  EXPECT_THAT(server.receive(), IsEmpty());
}

TEST_F(PopUps, AtMostTenPotionsAreDrunkAndNoReplyIsAwaited) {
  offerPotions(25);
  tap("Button_Max");
  shot("stamina-potion");
  EXPECT_EQ(textOf("Label_Num"), "25");
  // Of the 25 owned, Max picks 10. The label of the stock still says 25, so the limit applies to
  // the choice alone.
  EXPECT_EQ(textOf("Label_zi1"), lang("useTLpotion", 10));
  tap("Button_shiyong");

  pro_prop::CUseEnergyProp request;
  request.set_number(10);
  EXPECT_EQ(server.receive(), (Frames{{game_cmd::CUseEnergyProp, request.SerializeAsString()}}));
  EXPECT_FALSE(isOpen<CCUseTLLayer>() || isSpinning());
  // One second past the time allowed for a reply: a request that was waiting for one would have
  // run out by now and raised a dialog.
  passSeconds(MsgPool::kReplyTimeoutSeconds + 1);
  EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(PopUps, OnlyARiseAfterTheTutorialIsCelebrated) {
  // Three reasons to stay closed: the level is the same, it falls, or it rises while the tutorial
  // is still at step 118.
  CCUpgradeLayer::show(5, 5);
  CCUpgradeLayer::show(6, 5);
  profile().Enum_NewbieGuideIndex = 118;
  CCUpgradeLayer::show(5, 6);
  EXPECT_FALSE(isOpen<CCUpgradeLayer>());

  profile().Enum_NewbieGuideIndex = kGuideFinished;
  profile().nLevel = 1;
  profile().nTL = 64;
  // The rise comes from experience this time, exactly as much as level 1 needs, so the profile
  // itself has to open the window.
  profile().addExp(Config::getInstence()->getExpByLevel(1), true);
  advance(kSettleSeconds);
  shot("level-up");
  EXPECT_EQ(textOf("Label_tili"), "64");
  EXPECT_THAT(goButtons(), IsEmpty());
  tap("Button_guanbi");
  EXPECT_FALSE(isOpen<CCUpgradeLayer>());
}

TEST_F(PopUps, TheLevelUpCountsTheEnergyOfEveryLevelGained) {
  struct Case {
    int from, to, energy, granted, before;
  };
  // The energy given is already in the total, so the window works back to what there was before:
  // 50 - 10 = 40. From 9 to 11 the grants of two levels add up to 40. For 15 with 20 granted the
  // result stops at 0 and does not go negative.
  for (const Case& rise : {Case{8, 9, 50, 10, 40}, {9, 11, 50, 40, 10}, {11, 12, 15, 20, 0}, {998, 999, 1200, 1000, 200}}) {
    profile().nTL = rise.energy;
    celebrate(rise.from, rise.to);
    EXPECT_EQ(textOf("AtlasLabel_Num"), std::to_string(rise.from));
    EXPECT_EQ(textOf("AtlasLabel_Num2"), std::to_string(rise.to));
    EXPECT_EQ(textOf("AtlasLabel_Num1"), std::to_string(rise.before));
    EXPECT_EQ(textOf("AtlasLabel_Num_2"), std::to_string(rise.energy));
    EXPECT_EQ(textOf("Label_zi1"), lang("add_TL", rise.granted));
    tap("Button_guanbi");
  }
}

TEST_F(PopUps, TheButtonsWaitForTheLastBand) {
  profile().nTL = 126;
  CCUpgradeLayer::show(9, 10);
  advance(1.3);
  // Too early, so this tap must do nothing: the bands are still there afterwards, and the window
  // closes only through the button tapped at the end.
  tap("Button_guanbi");
  advance(0.6);
  shot("level-up-bands");
  EXPECT_THAT(texts(), Contains("Daily dungeons"));
  EXPECT_THAT(all<Armature>(), IsEmpty());
  // Ends the test if the buttons are missing, because front may not be called on an empty list.
  ASSERT_THAT(goButtons(), SizeIs(2));

  // The function's band is the lower one, and is drawn first.
  tap(goButtons().front());
  EXPECT_EQ(server.receive(), (Frames{{game_cmd::CRaiderTollgate}}));
  EXPECT_FALSE(isOpen<CCUpgradeLayer>());
}

TEST_F(PopUps, GoingToANewFunctionAsksForItAndWaits) {
  const std::pair<int, game_cmd::GameCmd> openings[] = {{15, game_cmd::CPVPInfo},
                                                        {16, game_cmd::CGetTowerInfo},
                                                        {18, game_cmd::CDoKawnTollgate},
                                                        {25, game_cmd::CGuildInfo},
                                                        {32, game_cmd::CGetPetGird}};
  for (const auto& [level, command] : openings) {
    // Each level is reached from the one just below, so that only its own function is announced.
    celebrate(level - 1, level);
    tap("Button_go");
    EXPECT_EQ(server.receive(), (Frames{{command}}));
    EXPECT_TRUE(isSpinning());
    // No reply is sent, so the request is dropped by hand. Otherwise it would still be pending in
    // the next pass, and the spinner seen there would prove nothing.
    pool().abandonRequests();
  }
}

TEST_F(PopUps, GoingFromABattlesResultLeavesTheBattleAndTheStages) {
  const int tags[] = {TAG_STAGE_HUB, TAG_BATTLE_LAYER, TAG_BATTLE_RESULT};
  // Empty nodes will do for the windows, since it is by these tags that they are looked up and
  // removed.
  for (const int tag : tags) addWindow(Node::create(), tag);
  // Set to a thirtieth beforehand, so that the return to a sixtieth below can be told from a rate
  // that was never touched.
  director().setAnimationInterval(1.0 / 30);
  celebrate(2, 3);
  tap("Button_go");
  for (const int tag : tags) EXPECT_FALSE(scene()->getChildByTag(tag)) << tag;
  EXPECT_EQ(director().getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(audio::backgroundMusic(), "Music/Music_main.mp3");
}

}  // namespace
