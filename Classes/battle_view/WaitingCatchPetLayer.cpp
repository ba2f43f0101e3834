/*
 * Plays the grass-search animation a capped number of times on a modal layer over the running
 * scene, then takes the layer away and runs the callback. The movement listener does the counting,
 * and searchTheGrass is a free function that leads into show.
 */
#include "battle_view/WaitingCatchPetLayer.h"

#include <algorithm>
#include <utility>

#include "battle_view/BattleKinds.h"
#include "engine/armature/Armature.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

void WaitingCatchPetLayer::show(int loops, std::function<void()> searched) {
  constexpr int kMostLoops = 8;
  constexpr int kZOrder = 10001;
  runningScene()->addChild(engine::create<WaitingCatchPetLayer>(std::min(loops, kMostLoops), std::move(searched)), kZOrder);
}

void searchTheGrass(int loops, std::function<void()> searched) { WaitingCatchPetLayer::show(loops, std::move(searched)); }

WaitingCatchPetLayer::WaitingCatchPetLayer(int loops, std::function<void()> searched)
    : m_loopsLeft(loops), m_searched(std::move(searched)) {
  setTouchPriority(kModalPriority);
  Armature* search = Armature::load("UITX_zhuachong");
  search->setPosition(visibleSize().center());
  search->play("action1");
  search->setMovementListener([this](Armature*, MovementEvent event, const std::string&) {
    // With 2 loops the first completion leaves 1 and returns, the second leaves 0 and goes on.
    // Other movement events leave the count alone.
    if (event != MovementEvent::LoopComplete || --m_loopsLeft > 0) return;
    removeFromParent();
    if (m_searched) m_searched();
  });
  addChild(search);
}
