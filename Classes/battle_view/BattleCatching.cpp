// The catching ball on the field: thrown at a wild pet, or fetching a pet that an enemy has dropped.

#include "battle_view/BattleHud.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCCatchPetPKLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "battle_view/Effects.h"
#include "engine/scene/Actions.h"
#include "shell/Hub.h"

using namespace engine;

namespace {

constexpr const char* kBall = "TX_buzhuo";
constexpr const char* kContestBanner = "TX_zhuochondasai";
constexpr int kBallZOrder = 1000;
constexpr int kOverlayZOrder = 99999;
constexpr Vec2 kFieldCenter{480, 320};
constexpr float kFlightSeconds = 0.5f;
constexpr int kClockUnitsPerSecond = 2 * battle::kFramesPerSecond;

const char* movementOf(ThrowOutcome outcome) {
  if (outcome == ThrowOutcome::CaughtBySpecialBall) return "orbalto";
  return outcome == ThrowOutcome::Caught ? "chenggong" : "shibai";
}

Armature* playThen(Node& field, const char* name, const char* movement, Vec2 point, std::function<void(Armature*)> completed) {
  Armature* armature = Armature::load(name);
  armature->setPosition(point);
  armature->play(movement);
  armature->setMovementListener([completed](Armature* self, MovementEvent event, const std::string&) {
    if (event == MovementEvent::Complete) completed(self);
  });
  field.addChild(armature, kBallZOrder);
  return armature;
}

}  // namespace

void CCGamePKLayer::loadExtraArmatures() {
  preloadArmature("TX_jiesuan");
  preloadArmature(kBall);
  if (m_startType == PKSTART_CATCH) preloadArmature(kContestBanner);
}

void CCGamePKLayer::addCatchOverlay() {
  m_catchLayer = CCCatchPetPKLayer::create(m_catchTarget);
  addChild(m_catchLayer, kOverlayZOrder);
  m_enemyPets.front()->m_catchOverlay = weakCallback(m_catchLayer, &CCCatchPetPKLayer::UpdateBlood);
}

/// Each tick counts for as long as it lasted, so a change of speed leaves the time that has passed alone.
void CCGamePKLayer::updateCatchCooldown() {
  m_catchLayer->UpdateCD(m_catchClock / kClockUnitsPerSecond);
  m_catchClock += kClockUnitsPerSecond / m_logicFps;
}

void CCGamePKLayer::OnPlayCatchPet(ThrowOutcome outcome) {
  m_catchPlaying = true;
  m_show->OnStopAllArmature(true, true);
  m_catchWord = outcome == ThrowOutcome::Escaped ? CatchWord::None : CatchWord::Awaited;
  throwBall(outcome);
}

void CCGamePKLayer::throwBall(ThrowOutcome outcome) {
  if (Armature* earlier = m_ball) earlier->removeFromParent();
  m_ballLanded = false;
  m_ball = playThen(*this, kBall, movementOf(outcome), m_enemyPets.front()->getPosition(), [this, outcome](Armature* ball) {
    if (outcome != ThrowOutcome::Escaped) {
      m_ballLanded = true;
      return settleCatch();
    }
    ball->removeFromParent();
    m_catchPlaying = false;
    m_show->OnStopAllArmature(false, true);
  });
}

void CCGamePKLayer::OnCatchVerdict(bool accepted) {
  if (m_catchWord != CatchWord::Awaited) return;
  m_catchWord = accepted ? CatchWord::Accepted : CatchWord::Refused;
  settleCatch();
}

/// A catch ends the battle once its ball has landed and the server has taken it. One that the server refuses breaks free at
/// once, as from a ball that missed, and the battle goes on.
void CCGamePKLayer::settleCatch() {
  if (m_catchWord == CatchWord::Refused) {
    m_catchWord = CatchWord::None;
    return throwBall(ThrowOutcome::Escaped);
  }
  if (m_catchWord != CatchWord::Accepted || !m_ballLanded) return;
  m_catchWord = CatchWord::None;
  if (Armature* ball = m_ball) ball->removeFromParent();
  OnPlayCatchPetOver(true);
}

/// The banner stands for a second, time enough for the loader to decode the pictures of the town that the catch removed, and
/// for the frames to upload them, which the frame that leads out, and rebuilds the town, would otherwise do.
void CCGamePKLayer::OnPlayCatchPetOver(bool success) {
  prepareTownToRebuildSoon(*this);
  playThen(*this, kContestBanner, success ? "chenggong" : "shibai", kFieldCenter, [this](Armature*) { OnExitPKEx(); });
}

void CCGamePKLayer::OnPlayCatchPet(float x, float y) {
  playThen(*this, kBall, "buzhuo", {x, y}, [this](Armature* ball) {
    ball->runAction(act::sequence({act::moveTo(kFlightSeconds, kDropCounterPosition),
                                   act::call([this] { m_hud->OnRewardIncrease(1); }), act::removeSelf()}));
  });
}
