/*
 * Drives a scrolling list and a paged view with simulated fingers, then checks where the content
 * comes to rest and which events are reported. Both fixtures create their view in a member
 * initializer, which runs after WidgetStage has made its group and before the constructor body
 * wires the listeners. The tests compare inner positions with numbers that follow from the layout.
 */
#include "tests/engine/WidgetStage.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A view of 200 by 200 at (100, 100) on a list 1000 high, whose first cell fills the top half of the view.
class Scrolling : public WidgetStage {
protected:
  static constexpr Vec2 kOnCell{200, 250};
  // The inner y that shows the top of the list, 200 of view less 1000 of content. It puts the
  // middle of the cell at 100 - 800 + 950 = 250, which is kOnCell.
  static constexpr float kTop = -800;

  Scrolling() {
    // Takes off the recorder that add() put on the view, so heard() holds the cell's events alone.
    view->addTouchEventListener(nullptr);
    view->setInnerContainerSize({0, 1000});
    view->addEventListener([this](ScrollView*, ScrollEvent event) { events.push_back(event); });
  }
  /// The finger rests before it lifts, so nothing is flung.
  void pull(Vec2 offset) {
    press(kOnCell);
    moveTo(kOnCell + offset);
    advance(0.2);
    release();
  }

  ScrollView* view = add<ScrollView>(group, "view", {100, 100}, {200, 200});
  Widget* cell = add(view, "cell", {100, 950}, {200, 100});
  std::vector<ScrollEvent> events;
};

TEST_F(Scrolling, TheInnerAreaIsNeverSmallerThanTheViewAndKeepsItsDistanceFromTheTop) {
  EXPECT_EQ(view->getInnerContainerSize(), Size(200, 1000));
  EXPECT_EQ(view->getInnerPosition(), Vec2(0, kTop));
  // 50 away from the top at height 1000 must still be 50 away at height 1200: 200 - 1200 + 50 =
  // -950.
  view->setInnerPosition({0, kTop + 50});
  view->setInnerContainerSize({0, 1200});
  EXPECT_EQ(view->getInnerPosition().y, -950);
  view->jumpToBottom();
  EXPECT_EQ(view->getInnerPosition().y, 0);
  view->jumpToTop();
  EXPECT_EQ(view->getInnerPosition().y, -1000);
  view->setInnerContainerSize({});
  EXPECT_EQ(view->getInnerPosition(), Vec2{});
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Scrolling, ADragCancelsTheCellButATrembleOrASidewaysMoveDoesNot) {
  pull({60, 5});
  EXPECT_EQ(heard(), "cell:began cell:ended ");
  pull({0, 30});
  EXPECT_EQ(heard(), "cell:began cell:cancelled ");
  EXPECT_EQ(cell->convertToWorldSpace({}), kOnCell + Vec2(0, 30));
  // After scrolling by 30 the cell spans 230 to 330, but the view ends at 300.
  EXPECT_EQ(heardAfterTap({200, 320}), "") << "that part of the cell is clipped";

  view->setTouchEnabled(false);
  pull({0, 30});
  EXPECT_EQ(heard(), "cell:began cell:ended ");
  EXPECT_EQ(view->getInnerPosition().y, kTop + 30);
}

TEST_F(Scrolling, ACellThatIsATouchGroupOfItsOwnStillScrollsTheList) {
  auto* card = TouchGroup::create();
  view->addChild(card);
  card->addChild(cell);
  press(kOnCell);
  moveTo(kOnCell + Vec2(0, 30));
  EXPECT_EQ(view->getInnerPosition().y, kTop + 30);
  EXPECT_EQ(heard(), "cell:began cell:cancelled ");
}

TEST_F(Scrolling, EachEndIsReportedAfterTheScrollingItself) {
  const struct {
    ScrollDirection direction;
    Vec2 offset;
    ScrollEvent reached, bounced;
  } ends[] = {{ScrollDirection::Vertical, {0, 2000}, ScrollEvent::ScrollToBottom, ScrollEvent::BounceBottom},
              {ScrollDirection::Vertical, {0, -2000}, ScrollEvent::ScrollToTop, ScrollEvent::BounceTop},
              {ScrollDirection::Horizontal, {-2000, 0}, ScrollEvent::ScrollToRight, ScrollEvent::BounceRight},
              {ScrollDirection::Horizontal, {2000, 0}, ScrollEvent::ScrollToLeft, ScrollEvent::BounceLeft}};
  // The horizontal rows need content wider than the view; x then runs from -800 to 0. A pull of
  // 2000 passes the end wherever the previous row stopped.
  view->setInnerContainerSize({1000, 1000});
  for (const auto& end : ends) {
    view->setDirection(end.direction);
    view->setBounceEnabled(false);
    pull(end.offset);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(ScrollEvent::Scrolling, end.reached));
    const Vec2 limit = view->getInnerPosition();

    view->setBounceEnabled(true);
    pull(end.offset);
    EXPECT_NE(view->getInnerPosition(), limit);
    advance(1);
    EXPECT_EQ(view->getInnerPosition(), limit);
    EXPECT_EQ(events.back(), end.reached);
    EXPECT_THAT(std::exchange(events, {}), Contains(end.bounced));
  }
}

TEST_F(Scrolling, AFlingRunsOnUntilItIsCaughtOrComesToRestInside) {
  view->setBounceEnabled(true);
  dragFrom(kOnCell, {0, 100});
  advance(0.1);
  press(kOnCell);
  const float caught = view->getInnerPosition().y;
  // The drag itself accounts for 100, so at least 30 must come from the fling.
  EXPECT_GT(caught, kTop + 130);
  release();
  advance(1);
  EXPECT_EQ(view->getInnerPosition().y, caught);

  dragFrom(kOnCell, {0, 380});
  advance(2);
  EXPECT_EQ(view->getInnerPosition().y, 0);
}

TEST_F(Scrolling, ItDrawsOnlyInsideItself) {
  auto* paint = add<Panel>(view, "paint", {}, {200, 1000});
  paint->setBackGroundColor(kWhite);
  EXPECT_EQ(colorAt({200, 105}), kWhite);
  EXPECT_EQ(colorAt({200, 95}), kBlack);
}

class Paging : public WidgetStage {
protected:
  static constexpr Vec2 kMiddle{300, 200};

  Paging() {
    for (int page = 0; page < 4; ++page) view->addPage(Panel::create());
    view->addEventListener([this](PageView* sender, PageEvent) { turns.push_back(sender->getCurPageIndex()); });
  }
  // A rest before the release makes a slow pull, no rest a flick. The last second lets the slide
  // finish.
  void swipe(float distance, double restSeconds) {
    press(kMiddle);
    moveTo(kMiddle + Vec2(distance, 0));
    advance(restSeconds);
    release();
    advance(1);
  }

  PageView* view = add<PageView>(group, "view", {100, 100}, {400, 200});
  std::vector<int> turns;
};

TEST_F(Paging, ALongPullOrAFlickTurnsThePageAndAShortPullOrAnEndDoesNot) {
  swipe(150, 0.2);
  swipe(-50, 0.2);
  swipe(-150, 0.2);
  swipe(-50, 0);
  swipe(150, 0.2);
  tapAt(kMiddle);
  // A swipe is reported even when the page stays, as the first two show: one pulls beyond page 0,
  // the other is short and slow. The final tap adds nothing.
  EXPECT_THAT(turns, ElementsAre(0, 0, 1, 2, 1));
  EXPECT_EQ(view->getPage(1)->convertToWorldSpace({}), Vec2(100, 100));
}

TEST_F(Paging, ASlideThatCodeStartedEndsOnItsPageEvenWhenTapped) {
  view->scrollToPage(3);
  // Pages count from 0 to 3, so 4 is ignored. The index is already 3 before the slide has moved;
  // the slide ends at 3 * -400 = -1200.
  view->scrollToPage(4);
  EXPECT_EQ(view->getCurPageIndex(), 3);
  frame();
  tapAt(kMiddle);
  EXPECT_THAT(turns, ElementsAre(3));
  EXPECT_EQ(view->getInnerPosition().x, -1200);

  view->removeAllPages();
  swipe(-150, 0);
  EXPECT_EQ(view->getInnerPosition().x, 0);
  EXPECT_EQ(view->getPage(0), nullptr);
}

}  // namespace
