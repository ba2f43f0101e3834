#include "battle_view/WaitingCatchPetLayer.h"

#include <algorithm>

#include "engine/armature/Armature.h"
#include "hub/Doors.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

void WaitingCatchPetLayer::show(int loops) {
  constexpr int kMostLoops = 8;
  constexpr int kZOrder = 10001;
  runningScene()->addChild(engine::create<WaitingCatchPetLayer>(std::min(loops, kMostLoops)), kZOrder);
}

WaitingCatchPetLayer::WaitingCatchPetLayer(int loops) : m_loopsLeft(loops) {
  setTouchPriority(kModalPriority);
  Armature* search = Armature::load("UITX_zhuachong");
  search->setPosition(visibleSize().center());
  search->play("action1");
  search->setMovementListener([this](Armature*, MovementEvent event, const std::string&) {
    if (event != MovementEvent::LoopComplete || --m_loopsLeft > 0) return;
    noteUnbuilt(Feature::CatchingContest);
    removeFromParent();
  });
  addChild(search);
}
