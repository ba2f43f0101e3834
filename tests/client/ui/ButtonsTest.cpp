/*
 * Drives tab groups, an animated button, a scroll bar and the currency bars with simulated touches
 * and stepped time, and checks what they show and report. The controls hang under one touch host
 * that the fixture puts in the scene. Listeners append to lists, so a missing, repeated or
 * misordered report fails the comparison. The tutorial step and the currencies come from the
 * shared profile, which the tests set before they act.
 */
#include "data/GlobalUserInfo.h"
#include "engine/ui/Widgets.h"
#include "tests/client/shell/ShellTest.h"
#include "ui/AnimateButton.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/MainBgLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/QorScrollBar.h"
#include "ui/RadioButton.h"

using namespace engine;
using namespace testing;

namespace {

class Controls : public ShellTest {
protected:
  Controls() { scene()->addChild(host); }

  /// Two tabs, tagged 1 and 2. The first lies where the tutorial's next hole opens.
  RadioButtonGroup* addTabs() {
    RadioButtonGroup* group = RadioButtonGroup::create({tab(1, {480, 460}), tab(2, {640, 460})});
    // A cleared selection arrives as a null button and is recorded as 0, a value that neither tab
    // uses as its tag.
    group->addSelectListener([this](RadioButton* button) { selections.push_back(button ? button->getTag() : 0); });
    host->addWidget(group);
    return group;
  }
  static RadioButton* tab(int tag, Vec2 place) {
    RadioButton* button = RadioButton::create(ImageView::create("skin/tab.png"), ImageView::create("skin/tab_selected.png"));
    button->setTag(tag);
    button->setPosition(place);
    return button;
  }
  std::vector<std::string> shownPictures() const {
    std::vector<std::string> paths;
    for (const ImageView* image : all<ImageView>(host)) {
      if (isShown(image)) paths.push_back(image->getTexturePath());
    }
    return paths;
  }

  TouchGroup* host = TouchGroup::create();
  std::vector<int> selections;
};

TEST_F(Controls, ARadioGroupReportsEachChangeOnce) {
  RadioButtonGroup* group = addTabs();
  EXPECT_THAT(shownPictures(), ElementsAre("skin/tab.png", "skin/tab.png"));
  tap(1);
  // Tab 1 is already selected, so this second tap reports nothing; the drag after it ends off tab
  // 2 and selects nothing either.
  tap(1);
  drag(2, {0, -200});
  EXPECT_THAT(selections, ElementsAre(1));
  tap(2);
  EXPECT_THAT(shownPictures(), ElementsAre("skin/tab.png", "skin/tab_selected.png"));
  // No tab has tag 99, so the group drops its selection and reports null, the trailing 0 below.
  group->setSelectTag(99);
  EXPECT_THAT(shownPictures(), Each("skin/tab.png"));
  EXPECT_THAT(selections, ElementsAre(1, 2, 0));
}

TEST_F(Controls, InTheTutorialATabIsSelectedOnThePressAndThenIsDeaf) {
  RadioButtonGroup* group = addTabs();
  for (const int step : {204, 220}) {
    profile().Enum_NewbieGuideIndex = step;
    selections.clear();
    press({640, 460});
    EXPECT_THAT(selections, ElementsAre(2));
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, step + 1);
    release();

    ASSERT_TRUE(isOpen<CCNewbieGuideLayer>());
    tap(1);
    EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
    EXPECT_THAT(selections, ElementsAre(2));
    // Otherwise tab 2 would still be selected when step 220 begins, and a press on a selected tab
    // reports nothing.
    group->setSelectTarget(nullptr);
  }
}

TEST_F(Controls, AnAnimatedButtonSwellsUnderTheFingerAndReportsOnlyARelease) {
  Panel* area = Panel::create();
  area->setSize({100, 100});
  area->setTouchEnabled(true);
  Armature* figure = Armature::load("TX_xinshouyindao");
  AnimateButton* button = AnimateButton::create(figure, area);
  std::vector<Widget*> senders;
  button->addTouchEventListener([&](Widget* sender, TouchEvent) { senders.push_back(sender); });
  host->addWidget(area);
  host->addWidget(button);
  EXPECT_EQ(figure->getCurrentMovement(), "play");

  press({50, 50});
  EXPECT_FLOAT_EQ(figure->getPartsScale(), 1.2f);
  // The finger lifts outside the 100 by 100 area: the figure shrinks back, but no listener hears
  // of it.
  moveTo({300, 300});
  release();
  EXPECT_EQ(figure->getPartsScale(), 1);
  EXPECT_THAT(senders, IsEmpty());
  tap(area);
  EXPECT_EQ(figure->getPartsScale(), 1);
  EXPECT_THAT(senders, ElementsAre(area));
}

TEST_F(Controls, TheScrollBarShowsTheViewsShareAndPlaceForAMoment) {
  QorScrollBar* scrollBar = QorScrollBar::create();
  host->addChild(scrollBar);
  scrollBar->loadDefaultImages();
  scrollBar->setSize(300, 300);
  scrollBar->showAt(0);
  EXPECT_FALSE(scrollBar->isVisible());

  scrollBar->setSize(300, 900);
  const Node* bar = scrollBar->getChildren().back();
  EXPECT_EQ(bar->getContentSize().height, 100);
  // The bar is 300 * 300 / 900 = 100 high, which leaves 200 to travel, from 100 down to -100. A
  // fraction of 0.25 gives 100 - 0.25 * 200 = 50; -0.5 and 2.0 are clamped to the two ends.
  for (const auto& [fraction, y] : {std::pair{-0.5f, 100}, {0.25f, 50}, {2.0f, -100}}) {
    scrollBar->showAt(fraction);
    EXPECT_EQ(bar->getPositionY(), y);
    advance(0.2);
    EXPECT_GT(scrollBar->getOpacity(), 0);
  }
  advance(0.2);
  EXPECT_EQ(scrollBar->getOpacity(), 0);
}

TEST_F(Controls, EveryOpenCurrencyBarFollowsTheProfile) {
  profile().nGameCoin = 1'000'000'000;
  profile().nRMBCoin = 360;
  profile().nTL = 54;
  MainBgLayer* bars[] = {MainBgLayer::create(), MainBgLayer::create(), MainBgLayer::create()};
  // The profile is already filled, yet the label reads 0: a bar takes its values only once it is
  // in the scene.
  EXPECT_EQ(bars[0]->find<Label>("Label_gold")->getStringValue(), "0");
  for (MainBgLayer* bar : bars) host->addChild(bar, -1);
  EXPECT_THAT(texts(bars[0]), ElementsAre("1000000000", "360", "54"));
  shot("currency-bar");

  // One bar leaves before the event is sent, so the dispatch has to reach the two that remain
  // without it.
  bars[2]->removeFromParent();
  frame();
  profile().nTL = 48;
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  EXPECT_EQ(textOf("Label_tili", bars[0]), "48");
  EXPECT_EQ(textOf("Label_tili", bars[1]), "48");
}

}  // namespace
