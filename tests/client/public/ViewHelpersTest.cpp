/*
 * Checks the small view helpers on a live stage: where a tip is placed, how a head is drawn and
 * greyed, and what a missing skill animation reports.
 */
#include "Public/view/ViewHelpers.h"
#include "data/Upcalls.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "tests/harness/StageTest.h"

namespace {

using ViewHelpers = StageTest;

TEST_F(ViewHelpers, ATipOpensTowardsTheMiddleOfTheScreen) {
  // The place lies half the tip's size plus 20 from the point: 479 + 100 + 20 = 599 and 320 - 50 -
  // 20 = 250. From x 480, or below y 320, the side flips.
  EXPECT_EQ(getTipPos({479, 320}, {200, 100}), engine::Vec2(599, 250));
  EXPECT_EQ(getTipPos({480, 319}, {200, 100}), engine::Vec2(360, 389));
}

TEST_F(ViewHelpers, AvatarsSitInTheirFramesAndCanBeGreyed) {
  engine::ImageView* head = nullptr;
  for (int icon = 0; icon < 20; ++icon) {
    head = GetUserHead(icon + 1);
    head->setPosition({240 + icon % 5 * 120, 500 - icon / 5 * 120});
    scene()->addChild(head);
  }
  shot("avatars");

  engine::Node* avatar = head->getChildren().front();
  // By now head is the last one made, at (720, 140); the sample point lies 32 to its left.
  const engine::Vec2 backdrop = head->getPosition() + engine::Vec2(-32, 0);
  const engine::Color inColor = colorAt(backdrop);
  setUIGray(avatar);
  EXPECT_EQ(colorAt(backdrop).r, colorAt(backdrop).b);
  EXPECT_NE(colorAt(backdrop), inColor);
  setUINormal(avatar);
  EXPECT_EQ(colorAt(backdrop), inColor);
}

TEST_F(ViewHelpers, AMissingSkillMovementIsNamedInADialog) {
  engine::addArmatureFile(home().write("ghost.ExportJson", R"({"name": "ghost", "parts": [],
    "movements": [{"name": "attack01", "seconds": 1, "tracks": {}}]})"));
  const engine::Armature* ghost = engine::Armature::create("ghost");
  std::vector<std::string> dialogs;
  upcalls().showDialog = [&](const std::string&, const std::string& text) { dialogs.push_back(text); };

  EXPECT_TRUE(isHaveSkillAnimation(ghost, 7, "attack01"));
  EXPECT_FALSE(isHaveSkillAnimation(ghost, 7, "attack02"));
  EXPECT_THAT(dialogs, testing::ElementsAre("Skill 7 has no animation \"attack02\"."));
  // The handler refers to the local dialogs, so it has to go before the test ends.
  upcalls() = {};
}

}  // namespace
