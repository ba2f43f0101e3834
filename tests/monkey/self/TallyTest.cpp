#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "tests/harness/game/GameTest.h"
#include "tests/monkey/Monkey.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kRoomZOrder = 100;
constexpr int kStepsToTryTheDoor = 6;

/// A window over the town whose one button answers with a message dialog, as a refusal does.
class LockedRoom : public engine::TouchGroup {
public:
  LockedRoom() {
    setTouchPriority(kModalPriority);
    auto* floor = engine::Panel::create();
    floor->setSize(visibleSize());
    floor->setTouchEnabled(true);
    addWidget(floor);
    auto* door = engine::Button::create();
    door->setSize({200, 80});
    door->setPosition({480, 320});
    door->setTouchEnabled(true);
    door->addTouchEventListener([this](engine::Widget*, engine::TouchEvent event) {
      if (event == engine::TouchEvent::Ended) UIDialogLayer::initDialog(this, {}, "Door", "It is locked.", MB_ONE_BUTTON);
    });
    addWidget(door);
  }
};

class WindowsSeen : public GameTest {};

// The dialog is left out of the screen that the monkey stands on, since it comes and goes over any screen, but a player who
// has been refused has seen it all the same.
TEST_F(WindowsSeen, HoldTheDialogThatARefusalOpens) {
  start(veteran());
  runningScene()->addChild(engine::create<LockedRoom>(), kRoomZOrder);
  Monkey monkey(*this, 1);
  monkey.fiddle(kStepsToTryTheDoor);
  EXPECT_TRUE(monkey.windowsSeen().contains("(anonymous namespace)::LockedRoom"));
  EXPECT_TRUE(monkey.windowsSeen().contains("UIDialogLayer"));
}

}  // namespace
