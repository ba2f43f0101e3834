/*
 * Rebuilds a seat's statistics from nothing on each `fresh`, and keeps track of the pieces that
 * the seat wears. Setting a piece or clearing the seat only changes pointers, so `attrs` shows the
 * change only after the next `fresh`. Combination bonuses are gathered in `group_attrs` first and
 * then added to the total as one share.
 */
#include "data/TeamMember.h"

#include "data/EquipCFGManager.h"
#include "data/PetGroupManager.h"
#include "data/PetSpecialManager.h"
#include "data/TeamManager.h"

namespace {

constexpr int kRefineLevelsPerGrade = 5;

}  // namespace

void TeamMember::fresh() { fresh(*TeamManager::getInstence()); }

void TeamMember::fresh(const TeamManager& team) {
  // Comes before the null check, so that a seat without a pet ends with blank totals rather than
  // those of its last pet.
  attrs.reset();
  if (!pet) return;
  pet->updateAttributes();
  attrs.addAttr(pet->attrs);

  const PetConfig& row = *pet->getConfig();
  for (Equip* equip : equips) {
    if (!equip) continue;
    EquipCFGManager::getInstence()->getAttr(equip, row.element);
    attrs.addAttr(equip->attrs);
  }

  group_attrs.clear();
  for (const int combinationId : row.combinations()) addGroupAttr(combinationId, team);
  attrs.addAttr(group_attrs);

  attrs.add(team.trainerBonus());
  addAuraAttr(team.getTeamAuras(), attrs);
}

void TeamMember::addGroupAttr(int combinationId, const TeamManager& team) {
  if (combinationId == 0 || !team.isGroupWork(combinationId)) return;
  const PetGroupConfig& combination = *PetGroupManager::getInstence()->getPetGroupConfig(combinationId);
  group_attrs.push_back({.type = ATTR_HP, .rate = combination.hp_percent});
  group_attrs.push_back({.type = ATTR_ATTACK, .rate = combination.attack_percent});
  group_attrs.push_back({.type = ATTR_REDUCE, .value = combination.reduce});
  group_attrs.push_back({.type = ATTR_ELMT_VAL, .value = combination.element_value});
}

void TeamMember::addAuraAttr(const std::set<int>& specialIds, PetAttribute& table) {
  for (const int specialId : specialIds) {
    const PetSpecialConfig& special = *PetSpecialManager::getInstence()->getPetSpecialConfig(specialId);
    // For an aura, `param1` is the attribute's type and `param2` its amount; specials of other
    // kinds add nothing here.
    if (special.special_type == kSpecialAura) table.addAttr(Attribute{special.param1, special.param2});
  }
}

int TeamMember::refineSetGrade() const {
  int grade = 0;
  for (const Equip* equip : equips) {
    // Divided piece by piece before summing: levels 9 and 4 give 1 + 0 = 1, not 13 / 5 = 2.
    if (equip) grade += equip->nRefineLevel / kRefineLevelsPerGrade;
  }
  return grade;
}

void TeamMember::setEquip(Equip* equip) {
  if (equip) setEquip(equip->getConfig()->part, equip);
}

void TeamMember::setEquip(EquipPart part, Equip* equip) {
  for (size_t slot = 0; slot < equips.size(); ++slot) {
    // The part decides the slot, not its number: part 1 goes into the last slot, index 3.
    if (kSlotParts[slot] == part) equips[slot] = equip;
  }
}

void TeamMember::clear() {
  pet = nullptr;
  equips.fill(nullptr);
}
