/*
 * Changes the weather, or clears it when its caster falls, and reports each attempt at a change,
 * even a refused one, as an event.
 */
#include "battle/Wather.h"

#include "battle/DamageCalc.h"
#include "battle/IEvent.h"
#include "battle/RandomUtil.h"

bool Wather::ChangeWather(int element, int casterId, int casterCamp, int casterLevel, int boost) {
  // The present element holds out if it restrains the new one and yields if it is restrained;
  // between unrelated elements the coin decides, unless the sky is clear.
  const auto relation = DamageCalc::IsPropertyRestraint(m_element, element);
  // The coin is tossed under a clear sky too.
  const bool refused =
      relation == DamageCalc::Restrains || (relation == DamageCalc::Unrelated && battle::drawCoin() && m_element != kNoElement);
  if (!refused) {
    m_element = element;
    m_casterId = casterId;
    m_casterCamp = casterCamp;
    m_boost = boost;
  }
  IEvent::GetInstance()->SetFightData({FP_WEATHER, casterId, casterCamp, {!refused, element, casterLevel, boost}});
  return !refused;
}

void Wather::PetDie(int camp, int id) {
  if (camp != m_casterCamp || id != m_casterId) return;
  ReSetWather();
  IEvent::GetInstance()->SetFightData({FP_WEATHER, id, camp, {true, kNoElement, kNobody, 0}});
}
