/*
 * Checks that the monkey's random fiddling finds controls that are hard to reach. Each case logs a
 * veteran in, lays a Room over the running scene and lets a monkey with a fixed seed take a
 * limited number of steps. The Room reports through a bool that the test owns, which turns true
 * once a touch ends on the one control that has the listener.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "tests/harness/game/GameTest.h"
#include "tests/monkey/Monkey.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kRoomZOrder = 100;
constexpr int kStepsToFindIt = 200;

/// A window over the town whose one way on is hard to come by: the last of a row of doors far longer than its view, or a touch
/// area that draws nothing, as those that lie on a picture drawn apart do.
class Room : public engine::TouchGroup {
public:
  enum class Way { AtTheEndOfALongRow, UnderAPicture };

  Room(Way way, bool& isFound) {
    setTouchPriority(kModalPriority);
    auto* floor = engine::Panel::create();
    floor->setSize(visibleSize());
    floor->setTouchEnabled(true);
    addWidget(floor);
    // The capture refers to the caller's variable, not to the constructor's parameter, so that
    // variable must outlive the room. With |= a later Began or Moved event cannot clear a find.
    const auto find = [&isFound](engine::Widget*, engine::TouchEvent event) { isFound |= event == engine::TouchEvent::Ended; };
    if (way == Way::UnderAPicture) {
      auto* area = engine::ImageView::create();
      area->setSize({100, 100});
      area->setPosition({700, 200});
      area->setVisible(false);
      area->setTouchEnabled(true);
      area->addTouchEventListener(find);
      addWidget(area);
      return;
    }
    constexpr int kDoors = 16;
    constexpr engine::Size kDoor{100, 80};
    auto* row = engine::ScrollView::create();
    row->setDirection(engine::ScrollDirection::Horizontal);
    row->setTouchEnabled(true);
    row->setSize({4 * kDoor.width, kDoor.height});
    row->setPosition({80, 280});
    // The view is 400 wide and the content 1600, so the last door, centred at 15.5 * 100 = 1550,
    // shows only after the row is scrolled by more than 1100.
    row->setInnerContainerSize({kDoors * kDoor.width, kDoor.height});
    for (int door = 0; door < kDoors; ++door) {
      auto* button = engine::Button::create();
      button->setSize(kDoor);
      button->setPosition({(static_cast<float>(door) + 0.5F) * kDoor.width, kDoor.height / 2});
      button->setTouchEnabled(true);
      // The other doors take touches but report nothing.
      if (door == kDoors - 1) button->addTouchEventListener(find);
      row->addChild(button);
    }
    addWidget(row);
  }
};

class HiddenWays : public GameTest, public testing::WithParamInterface<Room::Way> {};

TEST_P(HiddenWays, AreFoundByAPlayerWhoLooksAround) {
  start(veteran());
  bool isFound = false;
  runningScene()->addChild(engine::create<Room>(GetParam(), isFound), kRoomZOrder);
  Monkey monkey(*this, 1);
  monkey.fiddle(kStepsToFindIt);
  EXPECT_TRUE(isFound);
}

INSTANTIATE_TEST_SUITE_P(, HiddenWays, testing::Values(Room::Way::AtTheEndOfALongRow, Room::Way::UnderAPicture),
                         [](const auto& way) {
                           return way.param == Room::Way::AtTheEndOfALongRow ? "AtTheEndOfALongRow" : "UnderAPicture";
                         });

}  // namespace
