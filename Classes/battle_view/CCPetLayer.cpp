/*
 * Draws one fighter as a view that moves over the field with a figure inside it, and keeps the
 * pose, place, tint and effects of the two in step. Passing poses end in AnimationEvent, which
 * returns the figure to standing; a dead one it fades out. Glides are reckoned from m_destination,
 * where the last move ends, rather than from the present position. Effects go through addEffect
 * into m_effects, so that pausing, speed changes and cleaning reach them.
 */
#include "battle_view/CCPetLayer.h"

#include <array>
#include <utility>

#include "Public/view/ViewHelpers.h"
#include "engine/scene/Actions.h"
#include "shell/Sound.h"

using namespace engine;

namespace {

constexpr std::string_view kStand = "stand";
constexpr std::string_view kWalk = "walk";
constexpr std::string_view kHurt = "hurt";
constexpr std::string_view kDead = "dead";
constexpr std::string_view kDash = "attack04";
constexpr std::string_view kSuperSkill = "skill01";
// Poses cut back to standing after one round; walking and standing go on looping until another
// pose is taken.
constexpr std::array<std::string_view, 6> kPassingPoses{"attack01", "attack02", "attack03", kSuperSkill, kHurt, "mega"};
constexpr std::string_view kBuffEnd = "buffover";

enum ZOrder : int { kUnderFigure = 0, kWithFigure = 1, kAura = 2, kBuffIcons = 10, kHits = 20 };

constexpr float kEnlarged = 1.3f;  ///< A boss, and a fighter in its cut-in.
constexpr int kDashLength = 350;
constexpr float kKnockBackSeconds = 0.2f;
constexpr float kFadeSeconds = 2;
constexpr int kHurtTintFrames = 15;

/// How far back in its view a boss's figure and aura stand. The battle puts a boss where it puts any fighter, and its foes
/// come up to an ordinary figure's front; the enlarged figure grows back from that front, and so never draws over them.
float bossSetBack(const Armature& figure) { return figure.getContentSize().width / 2 * (1 - 1 / kEnlarged); }

// Green and blue climb from 100 to white as the frames run out: 15 left gives 100, 5 left gives
// 100 + 155 * 10 / 15 = 203, and 0 gives 255.
Color hurtTint(int framesLeft) {
  constexpr int kDeepest = 100;
  const auto rest =
      static_cast<std::uint8_t>(kDeepest + (kWhite.g - kDeepest) * (kHurtTintFrames - framesLeft) / kHurtTintFrames);
  return {kWhite.r, rest, rest};
}

/// An effect that plays its first movement until it is removed.
Armature* playLasting(std::string_view name, float speed) {
  Armature* effect = Armature::load(name);
  effect->playByIndex(0);
  effect->setSpeedScale(speed);
  return effect;
}

/// Removes the effect that is in the slot, and puts the next one there.
void replace(WeakPtr<Armature>& slot, Armature* next = nullptr) {
  // The slot is weak: an effect that has already gone leaves it empty, and there is nothing to
  // remove.
  if (slot) slot->removeFromParent();
  slot = next;
}

}  // namespace

bool CCPetLayer::init() {
  setTouchEnabled(false);
  setAnchorPoint({0, 0});
  return TouchGroup::init();
}

void CCPetLayer::SetPetArmature(bool ours, float speed) {
  Armature* aura = nullptr;
  if (m_isBoss) {
    aura = addEffect(playLasting("TX_boss", speed), {}, kUnderFigure);
    SetScaleAll(kEnlarged);
  }
  buildFigure(speed);
  // A boss's figure stands back by an amount that depends on its width, so the aura can be lined
  // up with it only once it is built.
  if (aura) aura->setPositionX(m_armature->getPositionX());
  buildHpBar(ours);
  m_dashOffset = ours ? kDashLength : -kDashLength;
}

void CCPetLayer::buildFigure(float speed) {
  if (m_armature) m_armature->removeFromParent();
  m_armature = Armature::load("pet" + std::to_string(m_modelId));
  m_armature->play(kStand);
  m_armature->setSpeedScale(speed);
  m_armature->setMovementListener(weakCallback(this, &CCPetLayer::AnimationEvent));
  m_height = m_armature->getContentSize().height;
  // A figure 260 wide is set back 130 * (1 - 1 / 1.3) = 30. Its front, then 100 from the view's
  // origin, is scaled by 1.3 to 130, where an ordinary figure of that width has it.
  if (m_isBoss) m_armature->setPositionX(-bossSetBack(*m_armature));
  addChild(m_armature, kWithFigure);
}

void CCPetLayer::AnimationEvent(Armature* figure, MovementEvent event, const std::string& movement) {
  const bool dashEnded = event == MovementEvent::Complete && movement == kDash;
  const bool roundEnded = event == MovementEvent::LoopComplete;
  // The view has to jump before standing puts the figure back at the view's origin, or the fighter
  // would snap to where its dash began.
  if (dashEnded) landDash();
  if (dashEnded || (roundEnded && std::ranges::count(kPassingPoses, movement) > 0)) {
    figure->stopAllActions();
    figure->play(kStand);
  } else if (roundEnded && movement == kDead) {
    figure->pauseAnimation();
    figure->runAction(act::fadeOut(kFadeSeconds));
  }
}

bool CCPetLayer::isInSuperSkillPose() const { return isPlaying(kSuperSkill); }

void CCPetLayer::glideTo(Vec2 place, float seconds) {
  // The first place is taken at once, as there is nowhere to glide from.
  if (!std::exchange(m_placed, true)) return placeAt(place);
  // From where the last step ends, so that a step during a toss or a knock-back still ends on the ground.
  const Vec2 step = place - std::exchange(m_destination, place);
  // Steps add up: with 20 still to go to 100, a step to 130 adds 30, and the two together end at
  // 130.
  runAction(act::moveBy(seconds, step));
  if (step.y != 0) setZOrder(depthAt(place.y));
}

void CCPetLayer::OnRepel(Vec2 place) {
  if (m_dead) return;
  stopAllActions();
  // The next glide is measured from here, since the knock-back has stopped the steps that led to
  // the old destination.
  m_destination = place;
  runAction(act::moveTo(kKnockBackSeconds, place));
}

void CCPetLayer::OnMovePetEx(Vec2 place) {
  if (!isPlaying(kDash)) return;
  // Standing cuts the dash short, so its end never reaches landDash and the jump is not added to
  // the given place.
  PlayStand();
  placeAt(place);
}

void CCPetLayer::placeAt(Vec2 place) {
  stopAllActions();
  m_destination = place;
  setPosition(place);
  sortByHeight();
}

/// The dash only moves the figure within the view.
void CCPetLayer::landDash() {
  const Vec2 jump{static_cast<float>(m_dashOffset), 0};
  // Destination and position shift by the same jump, so a glide under way still ends where
  // m_destination says.
  m_destination = m_destination + jump;
  setPosition(getPosition() + jump);
}

void CCPetLayer::sortByHeight() { setZOrder(depthAt(getPositionY())); }

void CCPetLayer::takePose(std::string_view movement) {
  if (!isCanPlay()) return;
  // Undoes the enlargement of a cut-in; a boss keeps its size.
  SetScaleAll(1);
  m_armature->play(movement);
}

void CCPetLayer::PlayMove() { takePose(kWalk); }

void CCPetLayer::keepWalking() {
  if (isCanPlay() && !isPlaying(kWalk)) m_armature->play(kWalk);
}

void CCPetLayer::PlayStand() { takePose(kStand); }

void CCPetLayer::PlayWin() {
  if (!m_dead) takePose("win");
}

void CCPetLayer::PlayHurt() {
  if (!isCanPlay() || isPlaying(kHurt)) return;
  takePose(kHurt);
  replace(m_superSkillEffect);
  replace(m_attackEffect);
}

void CCPetLayer::PlayDead() {
  if (!isCanPlay()) return;
  // Set before CleanAllState, which would otherwise put the figure back on its feet.
  m_dead = true;
  if (m_hasIcon && m_icon) m_icon->setGray();
  takePose(kDead);
  CleanAllState();
}

void CCPetLayer::PlayAttack(int skillId, Vec2 point, std::string_view effect, const std::string& replacement) {
  const std::string movement = isNamed(replacement) ? replacement : "attack01";
  if (!isCanPlay() || !isHaveSkillAnimation(m_armature, skillId, movement)) return;
  takePose(movement);
  if (isNamed(effect)) replace(m_attackEffect, addEffect(playOnce(effect, "gongji", animationSpeed()), point, kWithFigure));

  const auto isThisExtra = [skillId](const SkillInfo& skill) {
    return skill.kind == SkillInfo::Extra && skill.skillId == skillId;
  };
  const auto extra = std::ranges::find_if(m_skillInfos, isThisExtra);
  if (extra == m_skillInfos.end() || extra->showProperty == 0) return;
  replace(m_castCircle, addEffect(playOnce(castingCircle(extra->showProperty), "shifa", animationSpeed()), {}, kUnderFigure));
}

void CCPetLayer::PlayBigRecruit(Vec2 point, std::string_view effect, float speed) {
  if (!isCanPlay()) return;
  // A tint still running would colour the figure again on its next frame, over the white set
  // below.
  stopHurtTint();
  m_armature->play(kSuperSkill);
  tintBody(kWhite);
  SetScaleAll(kEnlarged);
  ZV_PlayEffectMusic("Music/Effect_dazhao.mp3");
  replace(m_cutIn, addEffect(playOnce("TX_dazhao", "dazhao", speed), {0, point.y}, kWithFigure));
  if (isNamed(effect)) replace(m_superSkillEffect, addEffect(playOnce(effect, "gongji", speed), point, kWithFigure));
}

void CCPetLayer::SetEvolution(bool changeIcon, bool mega) {
  // The swaps below exchange the two forms' ids, so the same code leads there and back. A repeated
  // call for the form already shown has to stop here, or it would swap the ids the wrong way
  // round.
  if (m_megaModelId == 0 || !isCanPlay() || mega == m_isMega) return;
  m_isMega = mega;
  std::swap(m_modelId, m_megaModelId);
  std::swap(m_petId, m_megaPetId);
  std::swap(m_superSkillId, m_megaSuperSkillId);
  if (changeIcon && m_icon) m_icon->changeIcon(m_modelId);
  buildFigure(animationSpeed());
  const bool hasAura = mega && isNamed(m_megaAura);
  replace(m_megaAuraArmature, hasAura ? addEffect(playLasting(m_megaAura, animationSpeed()), {}, kAura) : nullptr);
}

Armature* CCPetLayer::addEffect(Armature* effect, Vec2 point, int zOrder) {
  effect->setPosition(point);
  addChild(effect, zOrder);
  m_effects.add(effect);
  return effect;
}

void CCPetLayer::PlayHurt(Vec2 point, std::string_view effect) {
  if (isNamed(effect)) addEffect(playOnce(effect, "mingzhong", animationSpeed()), point, kHits);
}

void CCPetLayer::AddBuff(std::string_view icon, int buffId, float height) {
  if (!m_dead) addEffect(playLasting(icon, animationSpeed()), {0, height}, kBuffIcons)->setTag(buffId);
}

void CCPetLayer::RemoveBuff(int buffId, bool hasEndMovement) {
  Armature* icon = m_effects.findByTag(buffId);
  if (!icon) return;
  if (!hasEndMovement) return icon->removeFromParent();
  // Without its tag, the next removal of the same buff finds the next icon.
  icon->setTag(kNoTag);
  icon->play(kBuffEnd);
  icon->setMovementListener(AnimationEventHuoqiu);
}

void CCPetLayer::OnInjured() {
  // A hit during the tint does not start it afresh.
  if (!isCanPlay() || m_dead || m_hurtTint > 0) return;
  m_hurtTint = kHurtTintFrames;
  m_armature->setColor(hurtTint(m_hurtTint));
  schedule(&CCPetLayer::OnInjuredOver);
}

void CCPetLayer::OnInjuredOver(float) {
  m_armature->setColor(hurtTint(--m_hurtTint));
  if (m_hurtTint == 0) stopHurtTint();
}

void CCPetLayer::stopHurtTint() {
  m_hurtTint = 0;
  unschedule(&CCPetLayer::OnInjuredOver);
}

void CCPetLayer::tintBody(Color tint) {
  m_armature->setColor(tint);
  m_board->setColor(tint);
  m_hpBar->setColor(tint);
}

void CCPetLayer::StopAllPetActions(bool darken) {
  if (!isCanPlay()) return;
  pauseActions();
  PauseAllActions(m_dead || (darken && !isInSuperSkillPose()));
}

void CCPetLayer::PauseAllActions(bool darken) {
  if (!isCanPlay()) return;
  if (darken) {
    stopHurtTint();  // It would end in white.
    m_armature->setColor(kDarkened);
  }
  // A dead figure is darkened but not frozen, so its fall and fade can run on.
  if (m_dead) return;
  freeze(*m_armature);
  m_effects.forEach(freeze);
  if (!darken) return;
  m_effects.forEach([](Armature& effect) { effect.setColor(kDarkened); });
  tintBody(kDarkened);
}

void CCPetLayer::ContinueAllPetActions() {
  if (!isCanPlay()) return;
  SetScaleAll(1);
  resumeActions();
  tintBody(kWhite);
  if (m_dead) return;
  thaw(*m_armature);
  m_effects.forEach([](Armature& effect) {
    effect.setColor(kWhite);
    thaw(effect);
  });
}

void CCPetLayer::SetScaleAll(float scale) {
  if (m_isBoss) scale = kEnlarged;
  // The sign of the x scale is the way the fighter faces, so it is kept: an ordinary fighter at
  // -1.3 that is set to 1 becomes -1.
  setScaleX(getScaleX() > 0 ? scale : -scale);
  setScaleY(scale);
}

void CCPetLayer::setAllSpeedScale(float speed) {
  if (!isCanPlay() || m_dead) return;
  m_armature->setSpeedScale(speed);
  m_effects.forEach([speed](Armature& effect) { effect.setSpeedScale(speed); });
}

void CCPetLayer::CleanAllState() {
  if (m_armature && !m_dead) {
    // A dash cut off by cleaning still lands, so the view ends where the figure was heading.
    if (isPlaying(kDash)) landDash();
    m_armature->play(kStand);
  }
  m_effects.removeAll();
}

void CCPetLayer::CleanAllArmature() {
  if (!isCanPlay()) return;
  CleanAllState();
  // OnInjuredOver uses m_armature, so it has to be unscheduled before the figure goes.
  stopHurtTint();
  m_armature->removeFromParent();
  m_armature = nullptr;
}
