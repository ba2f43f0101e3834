#pragma once

#include "engine/ui/Widgets.h"
#include "tests/harness/StageTest.h"

/// The fixture for widgets: a touch group on the scene, and a record of the touch events that its widgets hear.
class WidgetStage : public StageTest {
protected:
  WidgetStage() { scene()->addChild(group); }

  /// A touchable widget that writes its events into the record, as "name:began ".
  template <class T = engine::Widget>
  T* add(engine::Node* parent, const std::string& name, engine::Vec2 position, engine::Size size = {100, 100}) {
    T* added = T::create();
    added->setName(name);
    added->setPosition(position);
    added->setSize(size);
    added->setTouchEnabled(true);
    added->addTouchEventListener([this, name](engine::Widget*, engine::TouchEvent event) {
      constexpr const char* kNames[] = {"began", "moved", "ended", "cancelled"};
      if (event != engine::TouchEvent::Moved) record += name + ':' + kNames[static_cast<int>(event)] + ' ';
    });
    parent->addChild(added);
    return added;
  }

  std::string heard() { return std::exchange(record, {}); }
  std::string heardAfterTap(engine::Vec2 point) {
    tapAt(point);
    return heard();
  }

  engine::TouchGroup* group = engine::TouchGroup::create();
  std::string record;
};
