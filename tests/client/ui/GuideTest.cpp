/*
 * Checks the tutorial overlay: a hole that lets touches through to the pointed button, a report of
 * the step to the server and a speech bubble with the step's hint. The touch tests write to one
 * list from both the button and the overlay's callback, which shows who was called and in what
 * order. The layout tests place words around the pointed button, wait for the bubble to settle and
 * compare boxes in world coordinates. They rely on a screen 960 wide and 640 high, except where a
 * test sets another.
 */
#include "data/Config.h"
#include "engine/ui/Widgets.h"
#include "net/msg/player.pb.h"
#include "tests/client/shell/ShellTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/MainBgLayer.h"
#include "ui/Window.h"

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
  // Boxes of nodes under different parents can only be compared in world coordinates.
  static Rect worldBox(const Node* node) { return node->toWorld().apply(node->localBounds()); }

  std::vector<std::string> heard;
};

TEST_F(Guide, OnlyATouchInTheHoleGetsThrough) {
  const Button* button = addButton({700, 190});
  guideTo(118, button->getPosition(), scene(), [this] { heard.push_back("callback"); });
  advance(0.5);
  shot("tutorial-left");

  const Vec2 corner{hole().maxX(), hole().maxY()};
  // The point one unit right of the hole still lies on the button, which proves that the overlay
  // and not the button's own edge stops the touch. The corner itself counts as inside.
  ASSERT_TRUE(button->hitTest(corner + Vec2{1, 0}));
  tapAt(corner + Vec2{1, 0});
  EXPECT_THAT(heard, IsEmpty());
  tapAt(corner);
  // The overlay's callback runs before the button's own handler.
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
  // The target leaves while the overlay is open. The touch must still reach the button, and only
  // the callback is skipped.
  target->removeFromParent();
  frame();
  tapAt({300, 190});
  EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Guide, TheHoleFollowsTheCentredFrameExceptOnTheQuickMenu) {
  useScreen({1136, 640});
  // The 960 wide frame is centred on a screen of 1136, so its left margin is (1136 - 960) / 2 =
  // 88. Step 119 moves from 182 to 182 + 88 = 270, while 109 and 110 keep the x they were given.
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
    // Other commands may arrive on the same connection, so only frames that carry a guide step and
    // parse as one are counted.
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
    // The middle of the screen, 480, still counts as left. Step 118 is even, so its hole is at 480
    // and its bubble is centred at 960 - 335 = 625; an odd step has its hole at 481 and its bubble
    // at 335.
    guideTo(step, {holeIsLeft ? 480 : 481, 100});
    if (const Widget* words = widget("Label_speech")) {
      ++hints;
      advance(kSettleSeconds);
      EXPECT_EQ(textOf("Label_speech"), hint);
      EXPECT_FALSE(words->overflowsBox()) << hint;
      EXPECT_NEAR(centerOf(words).x, holeIsLeft ? 960 - 335 : 335, 0.01);
    }
    EXPECT_EQ(widget("Label_speech") == nullptr, hint.empty());
    // Clears the overlay, so that the label looked up for the next step cannot be this step's.
    scene()->removeAllChildren();
  }
  // If no hints were loaded, each step would pass with an empty text and no bubble; this count
  // keeps the loop from succeeding that way.
  EXPECT_GT(hints, 40);
}

TEST_F(Guide, TheBubbleSettlesWhereItHidesNoWordsOfTheWindowsOverThePointedOne) {
  // A window pops in over the pointed one with words across the middle, where the bubble would come in, just as the finger
  // appears; a full row of words lies behind the pointed window, and does not count.
  auto* behind = TouchGroup::create();
  scene()->addChild(behind, -1);
  // Rows every 40 units from 40 to 600 leave the bubble no clear place, so it could not settle
  // properly if it took these words into account.
  for (float y = 40; y < 640; y += 40) {
    Label* hidden = Label::create("Hidden behind the screen");
    hidden->setPosition({200, y});
    behind->addWidget(hidden);
  }
  const Button* button = addButton({700, 190});
  auto* above = TouchGroup::create();
  Widget* body = Widget::create();
  body->setPosition({200, 260});
  // With the body at y 260 the words lie at 200, 260 and 320, around the height of 320 - 70 = 250
  // where the bubble comes in.
  for (const float y : {-60, 0, 60}) {
    Label* words = Label::create("HP 110  Defence 7");
    words->setPosition({0, y});
    body->addChild(words);
  }
  above->addWidget(body);
  scene()->addChild(above);
  popIn(body);
  guideTo(118, button->getPosition());
  advance(1);
  shot("tutorial-clear-of-words");

  Rect bubble = worldBox(widget("Label_speech"));
  // Widens the label's box by 24 on each side to take in the bubble around the words. The centre
  // stays the same, so the next line still compares the label's own height.
  bubble = {bubble.origin - Vec2{24, 24}, {bubble.size.width + 48, bubble.size.height + 48}};
  EXPECT_NE(bubble.center().y, 320 - 70) << "it did not move";
  for (const Node* words : body->getChildren()) EXPECT_TRUE(worldBox(words).intersection(bubble).isEmpty());
  EXPECT_TRUE(bubble.intersection(hole()).isEmpty());
}

TEST_F(Guide, TheBubbleKeepsClearOfThePointedButtonAndTheWordsBesideItBeforeOthers) {
  // Beside the button lies one short word; above and below, long lines, which hide more of the screen. The bubble would come in
  // over the button's word at the middle.
  const Button* button = addButton({520, 250});
  auto* page = TouchGroup::create();
  Label* beside = Label::create("Go");
  beside->setPosition({410, 250});
  page->addWidget(beside);
  for (const float y : {110, 400, 530}) {
    Label* line = Label::create("A long line of words that the screen shows far from the button", 30);
    line->setPosition({300, y});
    page->addWidget(line);
  }
  scene()->addChild(page);
  guideTo(118, button->getPosition());
  advance(1);
  shot("tutorial-clear-of-the-button");

  Rect bubble = worldBox(widget("Label_speech"));
  bubble = {bubble.origin - Vec2{24, 24}, {bubble.size.width + 48, bubble.size.height + 48}};
  // Only the button and the word beside it must stay uncovered. The long lines are not checked,
  // since the bubble may have to hide some of them.
  EXPECT_TRUE(bubble.intersection(worldBox(button)).isEmpty());
  EXPECT_TRUE(bubble.intersection(worldBox(beside)).isEmpty());
}

TEST_F(Guide, WordsUnderAPopUpsBodyDoNotMoveTheBubble) {
  // The pointed window's own words lie across the middle, where the bubble comes in, but under the body of a pop-up that it has
  // opened; the bubble stays where it comes in.
  auto* window = TouchGroup::create();
  for (const float y : {200, 260, 320}) {
    Label* words = Label::create("Covered by the pop-up");
    words->setPosition({200, y});
    window->addWidget(words);
  }
  scene()->addChild(window);
  auto* popUp = TouchGroup::create();
  ImageView* body = ImageView::create("skin/panel.png");
  // Centred at 240, 300, the body spans x 10 to 470 and y 100 to 500, which covers the centres of
  // all three labels at x 200.
  body->setSize({460, 400});
  body->setPosition({240, 300});
  popUp->addWidget(body);
  Button* button = Button::create("skin/button_green.png");
  button->setTitleText("Adventure");
  button->setPosition({700, 250});
  popUp->addWidget(button);
  // As a child of the window, the pop-up is drawn over the window's own words.
  window->addChild(popUp);
  guideTo(118, button->getPosition());
  advance(1);
  shot("tutorial-under-a-pop-up");

  EXPECT_NEAR(centerOf(widget("Label_speech")).y, 320 - 70, 0.01);
}

}  // namespace
