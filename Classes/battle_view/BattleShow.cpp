/*
 * Turns the events that the battle logic has gathered into pictures: movement, bars, effects,
 * weather and deaths. `OnPK` goes through the list twice, first presenting each event in order,
 * then correcting the power bars for anger that changed without an event of its own. An event
 * finds its view by sole id and camp, and is dropped if there is none. The health and power
 * counted here live in the views, from which the tower's report later takes its wounds. Effects
 * are kept in a list so that freezing, darkening and speed changes can reach them.
 */
#include "battle_view/BattleShow.h"

#include <limits>
#include <optional>

#include "battle/Arithmetic.h"
#include "battle/BattleInterface.h"
#include "battle/PetWarriors.h"
#include "battle_view/BattleDrops.h"
#include "battle_view/BattleHud.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "battle_view/FloatingTexts.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr Vec2 kWeatherCentre{480, 360};
constexpr float kWeatherFadeSeconds = 0.5f;
// The closing movement, which also marks a weather that is already on its way out.
constexpr std::string_view kWeatherEnd = "recast";

/// An attribute change names its fighter by the index that it has in the order of battle.
std::optional<int> soleIdOf(const BattleLogic& logic, const FightPack& event) {
  if (event.type != FP_ATTR_CHANGE) return event.soleId;
  for (const PetWarriors* fighter : logic.GetOurPet(event.camp)) {
    if (fighter->GetId() == event.soleId) return fighter->GetSoleID();
  }
  // No fighter of that camp has the index, and the callers then drop the event.
  return std::nullopt;
}

// For a view 120 high: 120 over the head, 60 on the body, and 0, at the feet, for any other
// position.
float GetBuffHeight(const CCPetLayer& view, const PKBuffData& buff) {
  if (buff.buff_pos == PKBuffData::OverHead) return view.m_height;
  return buff.buff_pos == PKBuffData::OnBody ? view.m_height / 2 : 0;
}

// Dead fighters are included. The action must not add or remove views, since the lists are being
// walked.
void forEachView(const CCGamePKLayer& battle, auto action) {
  for (CCPetLayer* view : battle.m_ourPets) action(*view);
  for (CCPetLayer* view : battle.m_enemyPets) action(*view);
}

}  // namespace

BattleShow::BattleShow(CCGamePKLayer& battle) : m_battle(battle) { m_tables.InitDoc(); }

void BattleShow::loadArmatures(const CCPetLayer& view) const {
  std::vector<std::string> names;
  armaturesOf(view, m_tables, names);
  for (const std::string& name : names) preloadArmature(name);
}

// Appends to `names` without clearing it or filtering duplicates. A model 12 with mega model 34
// gives "pet12", "pet34" and the mega aura; a mega model of 0 means there is none. After them come
// the armatures of its skills.
void BattleShow::armaturesOf(const CCPetLayer& view, const ViewTables& tables, std::vector<std::string>& names) {
  names.push_back("pet" + std::to_string(view.m_modelId));
  if (view.m_megaModelId != 0) {
    names.push_back("pet" + std::to_string(view.m_megaModelId));
    names.push_back(view.m_megaAura);
  }
  for (const SkillInfo& skill : view.m_skillInfos)
    skillArmatures(tables, skill.skillId, skill.kind == SkillInfo::Extra ? skill.showProperty : 0, names);
}

// The second pass must wait for the first. Say the bar is at 100, an event adds 20 and a buff
// silently adds 10: the first pass shows 120, and the second finds 130 in the logic and adds 10.
// Corrected before the event was presented, the bar would get the 20 twice.
void BattleShow::OnPK() {
  const std::vector<FightPack>& events = IEvent::GetInstance()->GetFightDataVec();
  for (const FightPack& event : events) present(event);
  for (const FightPack& event : events) {
    if (changesAngerQuietly(event)) followAnger(event);
  }
}

/// A buff on the anger itself changes it without an anger event, and takes the change back with no event at all.
bool BattleShow::changesAngerQuietly(const FightPack& event) {
  if (event.type == FP_ATTR_CHANGE) return event.payload[0].asInt() == battle::kAnger;
  if (event.type != FP_BUFF_REMOVE) return false;
  // A buff has two effects and either may touch anger, so both are checked. An id without data
  // counts as no change.
  const BuffData* buff = BattleInterface::GetInstance()->GetBuffData(event.payload[0].asInt());
  const auto onAnger = [](int effect, int attribute) {
    return (effect == battle::Effect::AttributeUp || effect == battle::Effect::AttributeDown) && attribute == battle::kAnger;
  };
  return buff && (onAnger(buff->effect_1, buff->effect_1_param_1) || onAnger(buff->effect_2, buff->effect_2_param_1));
}

/// Brings the power bar to the fighter's anger at the end of the frame.
void BattleShow::followAnger(const FightPack& event) {
  const std::optional<int> soleId = soleIdOf(m_battle.m_logic, event);
  const CCPetLayer* view = soleId ? m_battle.GetPetLayer(*soleId, event.camp) : nullptr;
  const Fighters& camp = m_battle.m_logic.GetOurPet(event.camp);
  // The -1 only stands in when no id was found; the view is null then, and nothing is dereferenced
  // below. A fighter no longer in its camp's list leaves the bar as it is.
  const auto fighter = std::ranges::find(camp, soleId.value_or(-1), &PetWarriors::GetSoleID);
  if (view && fighter != camp.end()) OnSetPower(*soleId, event.camp, battle::toInt((*fighter)->GetAnger()) - view->m_power);
}

void BattleShow::present(const FightPack& event) {
  const FightPack::Payload& word = event.payload;
  // Weather and full-screen effects belong to no single fighter, so they are handled before the
  // search for a view, which could drop them.
  if (event.type == FP_WEATHER) return OnChangeWeather(word[0].asBool(), word[1].asInt());
  if (event.type == FP_FULLSCREEN_EFFECT) return OnPlayFullScreenEffect(pointAt(event, 0), word[2].asInt(), event.camp);

  const std::optional<int> soleId = soleIdOf(m_battle.m_logic, event);
  if (CCPetLayer* view = soleId ? m_battle.GetPetLayer(*soleId, event.camp) : nullptr)
    presentOn({*view, *soleId, event.camp}, event);
}

void BattleShow::presentOn(Fighter fighter, const FightPack& event) {
  CCPetLayer& view = fighter.view;
  const FightPack::Payload& word = event.payload;
  const int first = word[0].asInt();
  // Anger arrives as a float and is converted by the same function as in `followAnger`, so that
  // the two agree on rounding.
  const auto anger = [&] { return battle::toInt(word[0].asFloat()); };

  switch (event.type) {
    // Losses come as positive amounts and are negated here; from here on a change carries its
    // sign.
    case FP_HP_LOSS: return changeHp(fighter, -first, word[2].asBool());
    case FP_HP_GAIN: return changeHp(fighter, first, false);
    case FP_ANGER_GAIN: return changeAnger(fighter, anger(), word[2].asInt() == battle::kKillAnger);
    case FP_ANGER_LOSS: return changeAnger(fighter, -anger(), word[1].asBool());
    case FP_MOVE: return OnMovePet(view, pointAt(event, 0), true);
    case FP_STAND: return OnMovePet(view, pointAt(event, 0), false);
    case FP_KNOCKBACK: return view.OnRepel(pointAt(event, 0));
    case FP_RELEASE_END: return view.OnMovePetEx(pointAt(event, 0));
    case FP_STATE_ENTER: return OnChangeStatePet(view, first, word[1].asBool());
    case FP_SKILL_USE: return OnAttackPet(fighter, first, word[1].asInt());
    case FP_ENTITY_LAUNCH: return OnEntityAttackPet(fighter, event);
    case FP_SKILL_HIT: return onSkillAtk(fighter, first);
    case FP_SSKILL_READY: return OnSetCanUesSkill(fighter, word[0].asBool());
    case FP_MISS: return OnPlayMiss(view);
    case FP_DAMAGE_NOTE: return showDamageNote(view, first);
    case FP_ATTR_CHANGE: return OnAttrChange(view, first, word[1].asInt() == 1);
    case FP_BUFF_ADD: return OnAddBuff(view, first);
    case FP_BUFF_REMOVE: return view.RemoveBuff(first, m_tables.buff(first).has_over);
    case FP_MEGA: return OnEvolution(fighter, first == 1);
    case FP_DEATH: return OnDeathPet(fighter);
    default: return;  // The end of an entity needs nothing: its picture goes when it lands.
  }
}

void BattleShow::OnMovePet(CCPetLayer& view, Vec2 place, bool walking) {
  if (view.m_dead) return;
  if (walking) view.keepWalking();
  // The glide lasts exactly one logic tick, so it ends about when the next position arrives. At
  // double speed the tick rate doubles and the glide takes half as long.
  view.glideTo(place, 1 / m_battle.m_tickRate);
}

void BattleShow::OnAllPetStand() {
  for (CCPetLayer* view : m_battle.m_ourPets) {
    // Only a walking pet is stopped, so that any other movement in progress is not cut short.
    if (!view->m_dead && view->isPlaying("walk")) view->PlayStand();
  }
}

void BattleShow::OnChangeStatePet(CCPetLayer& view, int state, bool interrupted) {
  if (view.m_dead) return;
  if (state == AI_STATE_RUN) view.PlayMove();
  if (state == AI_STATE_STAND) view.PlayStand();
  // Of the three states handled, only this one goes on to the hurt movement, and `interrupted`
  // matters in it alone.
  if (state != AI_STATE_CALL) return;
  view.PlayHurt();
  if (interrupted) OnPlaySkillInterrupt(view);
}

void BattleShow::OnPlaySkillInterrupt(const CCPetLayer& view) {
  addEffect(playOnce("TX_doudong", "doudong", m_battle.m_speedScale), view.getPosition(), view.getZOrder());
}

void BattleShow::changeHp(Fighter fighter, int change, bool critical) {
  // The floating number gets the whole change, while the bar below moves only by what fits: a gain
  // of 50 at 80 of 100 passes 50 here and 20 to the bar.
  OnDropBlood(fighter.view, change, critical);
  OnSetBlood(fighter, change);
}

void BattleShow::OnSetBlood(Fighter fighter, int change) {
  CCPetLayer& view = fighter.view;
  if (change < 0) view.OnInjured();
  // The guild boss still flinches, but its health is not counted down in the view.
  if (m_battle.m_startType == PKSTART_GUILD_BOSS && fighter.camp == battle::kPeerCamp) return;
  // Added in 64 bits so that a huge change cannot overflow. The result is capped at the maximum
  // but not at zero, so whoever reads `m_hp` must expect negative values.
  const std::int64_t wanted = std::min<std::int64_t>(std::int64_t{view.m_hp} + change, view.m_maxHp);
  const int hp = static_cast<int>(std::max<std::int64_t>(wanted, std::numeric_limits<int>::min()));
  const std::int64_t before = std::exchange(view.m_hp, hp);
  view.SetPetBlood(static_cast<int>(hp - before));
}

void BattleShow::changeAnger(Fighter fighter, int change, bool earned) {
  OnSetPower(fighter.soleId, fighter.camp, change);
  OnPlayPower(fighter.view, change, earned);
}

// Limits the change so that the power stays between 0 and full: at 30, a change of -50 becomes
// -30. The enemy's power is counted too, but only our side has it passed on to be shown.
void BattleShow::OnSetPower(int soleId, int camp, int change) {
  CCPetLayer* view = m_battle.GetPetLayer(soleId, camp);
  if (!view || view->m_dead) return;
  change = std::max(std::min(change, battle::kFullAnger - view->m_power), -view->m_power);
  view->m_power += change;
  if (camp == battle::kOurCamp) view->SetPetPower(change);
}

void BattleShow::showDamageNote(CCPetLayer& view, int note) {
  const Vec2 hitPoint = m_tables.points(view.m_modelId).end;
  // Any other note shows nothing.
  switch (note) {
    case battle::kDamageAbsorbed: return showAbsorbed(view);
    case battle::kDamageReduced: return view.PlayHurt(hitPoint, "TX_shenyou");
    case battle::kDamageRaised: return view.PlayHurt(hitPoint, "TX_shenfa");
  }
}

void BattleShow::OnAddBuff(CCPetLayer& view, int buffId) {
  const PKBuffData& buff = m_tables.buff(buffId);
  // A buff without a named icon gets no picture, yet its removal still reaches `RemoveBuff`, which
  // therefore meets ids that were never added.
  if (isNamed(buff.buff_icon)) view.AddBuff(buff.buff_icon, buffId, GetBuffHeight(view, buff));
}

void BattleShow::OnEvolution(Fighter fighter, bool mega) { fighter.view.SetEvolution(fighter.camp == battle::kOurCamp, mega); }

void BattleShow::OnDeathPet(Fighter fighter) {
  CCPetLayer& view = fighter.view;
  if (fighter.camp == battle::kOurCamp) {
    --m_battle.m_aliveCount;
    // Empties the bar before `PlayDead`, because `OnSetPower` ignores a dead view.
    OnSetPower(fighter.soleId, fighter.camp, -view.m_power);
    m_readyEffects.hide(fighter.soleId);
  } else {
    // The sole id picks the drop, since a drop's position encodes the wave and the enemy: 23 is
    // enemy 3 of wave 2. The view's position is where the enemy fell.
    m_battle.drops().OnDetectionReward(fighter.soleId, view.getPositionX(), view.getPositionY());
  }
  OnPlayKill(view);
  view.PlayDead();
}

void BattleShow::OnChangeWeather(bool changed, int element) {
  if (!changed) return;
  m_weathers.forEach([](Armature& weather) {
    // A weather already ending is left alone, or a second change would start its closing movement
    // over again.
    if (weather.getCurrentMovement() == kWeatherEnd) return;
    weather.play(kWeatherEnd);
    weather.setMovementListener(AnimationEventHuoqiu);
  });
  // A neutral element only clears the sky: the old weather ends and no new one is loaded.
  if (element <= battle::kNeutral) return;

  Armature* weather = Armature::load("TX_tianqi" + std::to_string(element));
  weather->play("cast");
  weather->setPosition(kWeatherCentre);
  // Starts invisible, so that the fade brings it in while the former weather is still ending.
  weather->setOpacity(0);
  weather->runAction(act::fadeIn(kWeatherFadeSeconds));
  m_battle.addChild(weather);
  m_weathers.add(weather);
}

// The effect is both shown and listed; one added to the battle alone would miss freezing, tinting
// and speed changes. Weathers are listed separately and keep moving through a freeze.
void BattleShow::addEffect(Armature* effect, Vec2 point, int zOrder) {
  effect->setPosition(point);
  m_battle.addChild(effect, zOrder);
  m_effects.add(effect);
}

void BattleShow::OnStopAllArmature(bool stop, bool darken) {
  // Colours are touched only when `darken` is set, so a darkened stop has to be lifted with
  // `darken` as well, or the background and the effects stay dark.
  if (darken) {
    const Color tint = stop ? kDarkened : kWhite;
    m_battle.hud().background()->setColor(tint);
    m_effects.forEach([tint](Armature& effect) { effect.setColor(tint); });
  }
  m_effects.forEach(stop ? freeze : thaw);
  forEachView(m_battle, [=](CCPetLayer& view) { stop ? view.StopAllPetActions(darken) : view.ContinueAllPetActions(); });
}

void BattleShow::setAllSpeedScale(float speed) {
  // Reaches only effects that exist now. One made later must be given the current scale when it is
  // created, as `OnPlaySkillInterrupt` does.
  m_effects.forEach([speed](Armature& effect) { effect.setSpeedScale(speed); });
  forEachView(m_battle, [speed](CCPetLayer& view) { view.setAllSpeedScale(speed); });
}
