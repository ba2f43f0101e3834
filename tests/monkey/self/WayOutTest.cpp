#include <gtest/gtest-spi.h>

#include "activity/LuaLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "occupation/CCOccAreaLayer.h"
#include "tests/harness/game/GameTest.h"
#include "tests/monkey/Monkey.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kRoomZOrder = 100;

/// One of two windows over the town that open each other, as a screen and its pop-up do. The second may also have a door.
template <int kNumber>
class Room : public engine::TouchGroup {
public:
  explicit Room(bool hasDoor) {
    setTouchPriority(kModalPriority);
    auto* floor = engine::Panel::create();
    floor->setSize(visibleSize());
    floor->setTouchEnabled(true);
    addWidget(floor);
    addButton("Button_other", {480, 320}, [this, hasDoor] {
      removeFromParent();
      runningScene()->addChild(engine::create<Room<1 - kNumber>>(hasDoor), kRoomZOrder);
    });
    if (hasDoor && kNumber == 1) addButton("Button_close", {480, 160}, [this] { removeFromParent(); });
  }

private:
  void addButton(const char* name, engine::Vec2 place, std::function<void()> pressed) {
    auto* button = engine::Button::create();
    button->setName(name);
    button->setSize({200, 80});
    button->setPosition(place);
    button->setTouchEnabled(true);
    button->addTouchEventListener([pressed](engine::Widget*, engine::TouchEvent event) {
      if (event == engine::TouchEvent::Ended) pressed();
    });
    addWidget(button);
  }
};

/// Whether the monkey calls two windows that only lead to each other a trap, and the same two with a door none.
class WayOut : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(WayOut, ALoopWithoutADoorIsATrap) {
  const bool hasDoor = GetParam();
  start(veteran());
  runningScene()->addChild(engine::create<Room<0>>(hasDoor), kRoomZOrder);
  Monkey monkey(*this, 1);

  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    monkey.findTheWayOut();
  }
  if (hasDoor) {
    EXPECT_EQ(failures.size(), 0);
    EXPECT_TRUE(monkey.windowsSeen().contains("(anonymous namespace)::Room<1>"));
    return;
  }
  ASSERT_GT(failures.size(), 0);
  EXPECT_THAT(failures.GetTestPartResult(0).message(),
              testing::HasSubstr("no way back to the town from (anonymous namespace)::Room<0>, (anonymous namespace)::Room<1>"));
}

INSTANTIATE_TEST_SUITE_P(, WayOut, testing::Bool(), [](const auto& room) { return room.param ? "WithADoor" : "Closed"; });

/// The area overview opens a map for each area, all alike, and each of its lands opens a pop-up. A search for the town that
/// has closed one map closes the next one too, before it tries the lands of it.
class WayOutOfTheAreas : public GameTest {
protected:
  void openArea(int area) {
    ASSERT_TRUE(LuaLayer::getInstence()->scripts().executeString("CCOccupationLayer:showOverview()"));
    frame();
    tap("Button_" + std::to_string(area));
    frame(2);
    ASSERT_TRUE(isOpen<CCOccAreaLayer>());
  }
};

TEST_F(WayOutOfTheAreas, EveryMapIsClosedBeforeItsLandsAreTried) {
  start(veteran());
  Monkey monkey(*this, 1);
  for (const int area : {6, 5, 4}) {
    ASSERT_NO_FATAL_FAILURE(openArea(area));
    monkey.findTheWayOut();
    ASSERT_FALSE(HasFailure()) << "from area " << area;
  }
  EXPECT_TRUE(monkey.windowsSeen().contains("CCOccAreaLayer"));
  for (const char* landPopup : {"CCOccMinLayer", "CCOccMyLandMinLayer", "CCOccOtherLandMinLayer"}) {
    EXPECT_FALSE(monkey.windowsSeen().contains(landPopup)) << landPopup;
  }
}

}  // namespace
