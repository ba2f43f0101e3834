/*
 * Opens the robbing scene through Lua and follows one item from the saved chip counts to the
 * strip, the chip panel and the request for players to rob. An index into robProps ties the steps
 * together: it is the selected item, and 1000 plus it is the tag of the item's icon. Chip cells
 * are tagged from 2000, so the cell for chip n has the tag 1999 + n. Dialogs must be confirmed
 * before the next tap.
 */
#include <fmt/format.h>

#include "activity/LuaLayer.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/msg/rob.pb.h"
#include "occupation/CCRobScene.h"
#include "shell/Hub.h"
#include "tests/harness/game/GameTest.h"
#include "ui/Window.h"

using namespace engine;
using namespace testing;

namespace {

/// The sample package's one item with chips: three scraps of a map.
constexpr int kTreasureMap = 30060;
constexpr int kUnknownChip = 99;

class RobScene : public GameTest {
protected:
  // Null whenever another kind of scene is running.
  CCRobScene* robbing() { return dynamic_cast<CCRobScene*>(runningScene()); }
  void openScene() {
    ASSERT_TRUE(LuaLayer::getInstence()->scripts().executeString("CCRobScene:show()"));
    frame(2);
    ASSERT_TRUE(robbing());
  }
  // Gives the item's place in robProps, or -1 when it is not there; callers must test for that
  // before indexing.
  int indexOf(int propId) {
    const auto& props = robbing()->robProps();
    const auto found = std::ranges::find(props, propId, &RobProp::nPropId);
    return found == props.end() ? -1 : static_cast<int>(found - props.begin());
  }
  Widget* chipPanel() { return robbing()->GetRobLayer(ROB_SCENE_UI)->find("PanelChip"); }
};

TEST_F(RobScene, TheChosenItemShowsItsChipsAndAMissingOneIsAskedFor) {
  // Chip 2 is left out on purpose: with two of chip 1 and one of chip 3, the map's counts come out
  // as 2, 0, 1, and the two unused places of the five stay 0.
  start(veteran().with([](sandbox::Player& player) {
    (*player.mutable_item_chips())[1] = 2;
    (*player.mutable_item_chips())[3] = 1;
    (*player.mutable_item_chips())[kUnknownChip] = 1;
  }));
  openScene();
  ASSERT_TRUE(robbing()->GetRobLayer(ROB_SCENE_UI));
  // A layer that does not exist gives null and also raises a dialog, which has to be confirmed
  // before the scene can be used again.
  EXPECT_EQ(robbing()->GetRobLayer(static_cast<RobScene_UI>(1)), nullptr);
  advance(kSettleSeconds);
  EXPECT_EQ(dialogText(), "not find ui  = 1");
  confirm();
  EXPECT_EQ(robbing()->selectedProp(), 0);
  EXPECT_THAT(chipPanel()->getChildren(), IsEmpty()) << "the first usable item has no chips";

  const int map = indexOf(kTreasureMap);
  ASSERT_GE(map, 0);
  const RobProp& prop = robbing()->robProps()[map];
  EXPECT_EQ(prop.nChipNum, 3);
  EXPECT_THAT(prop.nChipCount, ElementsAre(2, 0, 1, 0, 0));
  EXPECT_EQ(std::ranges::count(robbing()->robProps(), kTreasureMap, &RobProp::nPropId), 1) << "the unknown chip adds nothing";

  // The map lies beyond the four items in view: the player drags the strip to it and taps it.
  Node* strip = widget("ScrollView_equip");
  Widget* mapIcon = dynamic_cast<Widget*>(strip->getChildByTag(1000 + map));
  ASSERT_TRUE(mapIcon);
  const Vec2 stripMiddle = strip->convertToWorldSpace(strip->getContentSize().center());
  // Each drag pulls the strip 300 to the left until the icon can be tapped. The limit of 30 ends
  // the loop if the icon never comes into reach.
  for (int drags = 0; drags < 30 && !canTap(mapIcon); ++drags) dragFrom(stripMiddle, {-300, 0});
  tap(mapIcon);
  ASSERT_EQ(robbing()->selectedProp(), map);
  const float column = chipPanel()->getContentSize().width / 3;
  for (int k = 0; k < 3; ++k) {
    Widget* cell = dynamic_cast<Widget*>(chipPanel()->getChildByTag(2000 + k));
    ASSERT_TRUE(cell) << k;
    // Cells stand in the middle of equal columns: in a panel 300 wide they would be at 50, 150 and
    // 250.
    EXPECT_NEAR(cell->getPosition().x, k * column + column / 2, 2) << k;  // whole points
  }
  EXPECT_EQ(chipPanel()->getChildren().size(), 5u) << "three cells and two owned chips";
  const Widget* ring = widget("Image_selected");
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->getPosition().x, mapIcon->getPosition().x) << "the ring marks the chosen item";
  shot("rob-scene");

  forgetSent();
  // Chip 1 is owned, so a tap only describes it and nothing is sent.
  tap(2000, chipPanel());
  EXPECT_EQ(dialogText(), "describe!");
  confirm();
  EXPECT_THAT(sent(), IsEmpty());

  // Chip 2 is the missing one, so the same tap leads to a request naming the map and chip 2.
  tap(2001, chipPanel());
  EXPECT_EQ(dialogText(), "Rob chip!");
  confirm();
  frame(2);
  const auto asked = lastSent<pro_rob::CGetRobPlayer>(game_cmd::CGetRobPlayer);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->prop_id(), kTreasureMap);
  EXPECT_EQ(asked->chip_id(), 2);
  EXPECT_EQ(dialogText(), "SGetRobPlayer");
  confirm();

  // The size is the first index past the end. It must be reported and ignored, leaving the map
  // selected.
  robbing()->UpdataPropChip(static_cast<int>(robbing()->robProps().size()));
  advance(kSettleSeconds);
  EXPECT_EQ(dialogText(),
            fmt::format("n = {}>=m_tagRobProp.size() = {}", robbing()->robProps().size(), robbing()->robProps().size()));
  confirm();
  EXPECT_EQ(robbing()->selectedProp(), map) << "the selection stays";

  tap("Button_close");
  // The hub is not there at once after the tap, so the test runs on until it is the running scene.
  ASSERT_TRUE(advanceUntil([] { return runningHub() != nullptr; }));
  EXPECT_TRUE(isShown(mainLayer())) << "the way out leads back to the town";
}

}  // namespace
