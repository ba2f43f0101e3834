/*
 * Shows skills from the attack pose to the hit on the target. A launch event first goes to
 * `OnPlaySoraSkill`, which settles skills that strike without a flight; otherwise an armature
 * flies along the path from `aim`, and `OnHit` replaces it with impacts at the landing point. Both
 * ways share `playImpacts`, while `onSkillAtk` shows the effect on the fighter struck. The look
 * comes from the view tables and the rules, such as the release form, from the simulation's skill
 * data.
 */
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Public/view/ViewHelpers.h"
#include "battle/BattleInterface.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

enum ZOrder : int { kOnTheGround = 0, kOverAllFighters = 641, kSuperSkillEntity = 1000 };

constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;
constexpr float kDegreesPerRadian = kHalfTurn / std::numbers::pi_v<float>;
constexpr Vec2 kScreenShake{0, 30};
constexpr Vec2 kShudder{5, 0};
constexpr float kTossHeight = 120;
constexpr float kTossSeconds = 0.6f;

/// The payload of `FP_ENTITY_LAUNCH`.
enum LaunchWord : int { kTargetId, kTargetCamp, kEntityId, kSkillId, kStartPoint, kEndPoint = 6, kSpeed = 8 };

/// A skill that the table lacks has a row of zeros.
const SkillData& skillRow(int skillId) {
  static const SkillData blank;
  const SkillData* row = BattleInterface::GetInstance()->GetSkillData(skillId);
  return row ? *row : blank;
}

float facingOf(int camp) { return camp == battle::kOurCamp ? 1.f : -1.f; }

ActionPtr shake(Vec2 swing) {
  constexpr float kSeconds = 0.06f;
  constexpr int kSwings = 3;
  return act::repeat(act::sequence({act::moveBy(kSeconds, swing), act::moveBy(kSeconds, Vec2{} - swing)}), kSwings);
}

bool flies(const Skill_State& look) {
  return look.movement == Skill_State::Straight || look.movement == Skill_State::Arc || look.movement == Skill_State::RandomArc ||
         look.movement == Skill_State::Slide;
}

/// Turns an entity, which is drawn flying right, for its trajectory, and gives the flight.
ActionPtr aim(Node& entity, int trajectory, Vec2 from, Vec2 to, float seconds) {
  const bool leftwards = from.x > to.x;
  const float span = std::abs(to.x - from.x);
  switch (trajectory) {
    case Skill_State::Arc:
      entity.setRotation(-kQuarterTurn);
      // The entity starts pointing up and turns half a circle to land pointing down, leftwards or
      // rightwards as it flies. Over a span of 600 the arc is 200 high.
      return act::spawn({act::jumpTo(seconds, to, span / 3), act::rotateBy(seconds, leftwards ? -kHalfTurn : kHalfTurn)});
    case Skill_State::RandomArc: {
      // The platform's generator: the battle's own belongs to the simulation.
      const float angle = static_cast<float>(std::rand() % static_cast<int>(kHalfTurn)) - kQuarterTurn;
      entity.setRotation(angle);
      const float height = span / 2 * std::tan(angle / 2 / kDegreesPerRadian);
      return act::spawn({act::jumpTo(seconds, to, height), act::rotateBy(seconds, -2 * angle)});
    }
    // `to` is a copy, so levelling it keeps the slide horizontal without touching the caller's
    // point.
    case Skill_State::Slide: to.y = from.y; break;
    default:
      // Level flight to the right gives 180 - 180 = 0 degrees. Level flight to the left gives 360
      // - 0, a full turn, because the mirroring below already points the entity left.
      entity.setRotation((leftwards ? 2 * kHalfTurn : kHalfTurn) - std::atan2(from.y - to.y, from.x - to.x) * kDegreesPerRadian);
  }
  // Only slides and straight flights get here, as the arcs have returned. `OnHit` hands this scale
  // on to the impacts, which are then mirrored too.
  if (leftwards) entity.setScaleX(-1);
  return act::moveTo(seconds, to);
}

}  // namespace

void BattleShow::OnLoadSkill(int skillId, int circle) const {
  std::vector<std::string> names;
  skillArmatures(m_tables, skillId, circle, names);
  for (const std::string& name : names) preloadArmature(name);
}

// Skill 0 adds nothing. Names are appended without a check for duplicates, so a buff icon shared
// by two skills can be listed twice.
void BattleShow::skillArmatures(const ViewTables& tables, int skillId, int circle, std::vector<std::string>& names) {
  if (skillId == 0) return;
  names.push_back(tables.skill(skillId).name);
  names.push_back(tables.buff(skillRow(skillId).buff_id).buff_icon);
  if (circle != 0) names.push_back(castingCircle(circle));
}

void BattleShow::OnAttackPet(Fighter caster, int skillId, int kind) {
  if (caster.view.m_dead) return;
  // `castSuperSkill` plays the opening sound itself, so the rest must be skipped.
  if (kind == battle::kSuperSkillUse) return castSuperSkill(caster, skillId);
  const Skill_State& look = m_tables.skill(skillId);
  caster.view.PlayAttack(skillId, m_tables.points(caster.view.m_modelId).start, look.castingEffect(), look.ActionChange);
  look.PlayEffect(PKEFFECT_PRE);
}

void BattleShow::OnEntityAttackPet(Fighter caster, const FightPack& launch) {
  const FightPack::Payload& word = launch.payload;
  const int skillId = word[kSkillId].asInt();
  Vec2 from = pointAt(launch, kStartPoint);
  Vec2 to = pointAt(launch, kEndPoint);
  // The end point is passed before the start point. True means the skill needs no entity, even if
  // nothing was shown.
  if (OnPlaySoraSkill(skillId, caster.camp, to, from)) return;

  const Skill_State& look = m_tables.skill(skillId);
  if (!flies(look) || !isNamed(look.name)) return look.PlayEffect(PKEFFECT_SHOOT);
  Armature* entity = Armature::load(look.name);
  if (!isHaveSkillAnimation(entity, skillId, "guiji")) return;

  // From the caster's mouth to the target's body; an entity that ends in an impact lands where the simulation says.
  const CCPetLayer* found = m_battle.GetPetLayer(word[kTargetId].asInt(), word[kTargetCamp].asInt());
  // If the target has no view, the caster's stands in, so that the body point and the drawing
  // order can still be read.
  const CCPetLayer& target = found ? *found : caster.view;
  const float facing = facingOf(caster.camp);
  const Vec2 mouth = m_tables.points(caster.view.m_modelId).start;
  const Vec2 body = m_tables.points(target.m_modelId).end;
  // Offsets are mirrored for the enemy camp. For one of ours at x 100 with a mouth at 40 the
  // flight starts at 140; a target at 700 with a body at 30 and a `skilllength` of 20 ends it at
  // 650.
  from = from + Vec2{facing * mouth.x, mouth.y};
  if (look.GetHit() == Skill_State::NoImpact) to = to + Vec2{-facing * (body.x + static_cast<float>(look.skilllength)), body.y};

  const float speed = word[kSpeed].asFloat();
  // Speed is distance per logic frame: 600 at a speed of 20 and 30 ticks a second takes 1 s. Only
  // the horizontal distance counts, and a speed of zero or less lands the entity without a flight
  // time instead of dividing by it.
  const float seconds = speed > 0 ? std::abs(to.x - from.x) / speed / m_battle.m_tickRate : 0;
  entity->play("guiji");
  entity->setSpeedScale(m_battle.m_speedScale);
  entity->setTag(word[kEntityId].asInt());
  addEffect(entity, from, skillId == caster.view.m_superSkillId ? kSuperSkillEntity : target.getZOrder());
  entity->runAction(
      act::sequence({aim(*entity, look.movement, from, to, seconds), act::call([=, this] { OnHit(*entity, skillId); })}));
  look.PlayEffect(PKEFFECT_SHOOT);
}

/// An entity has landed.
void BattleShow::OnHit(Armature& entity, int skillId) {
  const Skill_State& look = m_tables.skill(skillId);
  entity.removeFromParent();
  if (look.GetHit() == Skill_State::NoImpact) return;
  if (playImpacts(skillId, entity.getPosition(), entity.getScaleX())) look.PlayEffect(PKEFFECT_GROUND);
}

/// Shows a skill that strikes without a flight. False for any other.
bool BattleShow::OnPlaySoraSkill(int skillId, int camp, Vec2 end, Vec2 start) {
  const Skill_State& look = m_tables.skill(skillId);
  const bool atCaster = look.movement == Skill_State::AtCaster;
  if (!atCaster && skillRow(skillId).skill_sora != battle::ReleaseForm::Direct) return false;
  // Still true: the skill is settled, and false would make `OnEntityAttackPet` go on to launch an
  // entity.
  if (look.GetHit() == Skill_State::NoImpact) return true;

  const bool struck = playImpacts(skillId, atCaster ? start : end, facingOf(camp));
  if (struck && (look.GetHit() & Skill_State::GroundImpact) && look.Special == Skill_State::ShakesScreen) PlayVibrationArmature();
  look.PlayEffect(PKEFFECT_GROUND);
  return true;
}

// With one point as both start and end, the impact lands there whether the skill strikes at its
// caster or its target. A skill that flies shows nothing here.
void BattleShow::OnPlayFullScreenEffect(Vec2 point, int skillId, int camp) { OnPlaySoraSkill(skillId, camp, point, point); }

/// The sky's impact, then the ground's. False as soon as the armature lacks one.
bool BattleShow::playImpacts(int skillId, Vec2 point, float scaleX) {
  const Skill_State& look = m_tables.skill(skillId);
  const auto play = [&](Skill_State::Impact impact, const std::string& movement, int zOrder) {
    // An impact that the skill does not have counts as played, so the chain below goes on from the
    // sky to the ground.
    if (!(look.GetHit() & impact)) return true;
    Armature* effect = Armature::load(look.name);
    if (!isHaveSkillAnimation(effect, skillId, movement)) return false;
    playOnce(effect, movement, m_battle.m_speedScale)->setScaleX(scaleX);
    addEffect(effect, point, zOrder);
    return true;
  };
  return isNamed(look.name) && play(Skill_State::SkyImpact, "tiankong", kOverAllFighters) &&
         play(Skill_State::GroundImpact, "dimian", kOnTheGround);
}

/// A shake that is under way is enough: two would add up, and bare the edge of the background.
void BattleShow::PlayVibrationArmature() {
  // The flag falls when the shake's last move is over, so later requests are dropped until then,
  // not queued.
  if (std::exchange(m_shaking, true)) return;
  m_battle.runAction(act::sequence({shake(kScreenShake), act::call([this] { m_shaking = false; })}));
}

void BattleShow::onSkillAtk(Fighter target, int skillId) {
  CCPetLayer& view = target.view;
  const Skill_State& look = m_tables.skill(skillId);
  const int trait = skillRow(skillId).stunt_id;
  const bool staggers =
      trait == battle::Trait::Interrupt || trait == battle::Trait::Repel || look.Special == Skill_State::TossesTarget;
  // Immunity and death hold back the stagger alone; the hit effect and the sound below come
  // regardless.
  if (staggers && !view.m_dead && !m_battle.m_logic.HaveBuffState(target.soleId, target.camp, battle::Effect::Immune))
    view.PlayHurt();

  view.PlayHurt(m_tables.points(view.m_modelId).end, look.others == 0 ? "TX_tongyongmingzhong" : std::string_view(look.name));
  if (look.Special == Skill_State::ShakesTarget) view.runAction(shake(kShudder));
  // A jump with no offset brings the fighter back to where it stood.
  if (look.Special == Skill_State::TossesTarget) view.runAction(act::jumpBy(kTossSeconds, {}, kTossHeight));
  look.PlayEffect(PKEFFECT_HIT);
}
