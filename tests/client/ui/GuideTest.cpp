#include "data/Config.h"
#include "engine/ui/Widgets.h"
#include "net/msg/player.pb.h"
#include "tests/client/shell/ShellTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/MainBgLayer.h"

using namespace engine;
using namespace testing;

namespace {

class Guide : public ShellTest {
protected:
  Button* addButton(Vec2 place) {
    Button* button = Button::create("skin/button_green.png");
    button->setTitleText("Adventure");
    button->setPosition(place);
    button->onTap(scene(), [this] { heard.push_back("button"); });
    MainBgLayer* screen = MainBgLayer::create();
    screen->addWidget(button);
    scene()->addChild(screen);
    return button;
  }
  Rect hole() const { return window<CCNewbieGuideLayer>()->getHole(); }

  std::vector<std::string> heard;
};

TEST_F(Guide, OnlyATouchInTheHoleGetsThrough) {
  const Button* button = addButton({700, 190});
  guideTo(118, button->getPosition(), scene(), [this] { heard.push_back("callback"); });
  advance(0.5);
  shot("tutorial-left");

  const Vec2 corner{hole().maxX(), hole().maxY()};
  ASSERT_TRUE(button->hitTest(corner + Vec2{1, 0}));
  tapAt(corner + Vec2{1, 0});
  EXPECT_THAT(heard, IsEmpty());
  tapAt(corner);
  EXPECT_THAT(heard, ElementsAre("callback", "button"));
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
}

TEST_F(Guide, ATargetThatIsGoneIsNotCalled) {
  addButton({300, 190});
  Node* target = Node::create();
  scene()->addChild(target);
  guideTo(118, {300, 190}, target, [this] { heard.push_back("callback"); });
  advance(0.5);
  shot("tutorial-right");
  target->removeFromParent();
  frame();
  tapAt({300, 190});
  EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Guide, TheHoleFollowsTheCentredFrameExceptOnTheQuickMenu) {
  useScreen({1136, 640});
  for (const auto& [step, x] : {std::pair{119, 270}, {109, 182}, {110, 182}}) {
    guideTo(step, {182, 189});
    EXPECT_EQ(hole().center(), Vec2(x, 189)) << step;
  }
}

TEST_F(Guide, EachOverlayReportsItsStepWithoutWaiting) {
  connect();
  guideTo(118, {100, 100});
  guideTo(119, {100, 100});
  std::vector<int> steps;
  for (const Peer::Frame& frame : server.receive()) {
    pro_player::CGuideStep report;
    if (frame.command == game_cmd::CGuideStep && report.ParseFromString(frame.body)) steps.push_back(report.step());
  }
  EXPECT_THAT(steps, ElementsAre(118, 119));
  EXPECT_FALSE(isSpinning());
}

TEST_F(Guide, EveryHintFitsItsBubbleOnTheSideAwayFromTheHole) {
  int hints = 0;
  for (int step = kGuideFinished; step < 400; ++step) {
    const std::string hint = Config::getInstence()->GetNewDataStr("New_" + std::to_string(step));
    const bool holeIsLeft = step % 2 == 0;
    guideTo(step, {holeIsLeft ? 480 : 481, 100});
    if (const Widget* words = widget("Label_speech")) {
      ++hints;
      advance(kSettleSeconds);
      EXPECT_EQ(textOf("Label_speech"), hint);
      EXPECT_FALSE(words->overflowsBox()) << hint;
      EXPECT_NEAR(centerOf(words).x, holeIsLeft ? 960 - 335 : 335, 0.01);
    }
    EXPECT_EQ(widget("Label_speech") == nullptr, hint.empty());
    scene()->removeAllChildren();
  }
  EXPECT_GT(hints, 40);
}

}  // namespace
