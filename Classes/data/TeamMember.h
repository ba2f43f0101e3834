#pragma once

#include <array>
#include <set>
#include <vector>

#include "data/Equip.h"
#include "data/PetItem.h"

class TeamManager;

/// The part that each of a member's equipment slots holds.
inline constexpr std::array<EquipPart, 4> kSlotParts = {2, 3, 4, 1};

/// One seat of a fight team: a pet and its equipment, which their stores own, and the statistics that they come to.
struct TeamMember {
  PetItem* pet = nullptr;
  std::array<Equip*, kSlotParts.size()> equips{};
  PetAttribute attrs;                  ///< As of the last `fresh`.
  std::vector<Attribute> group_attrs;  ///< The share of `attrs` that combinations gave.

  /// Recomputes `attrs` from the pet, its equipment, its combinations, the trainer and the auras of the player's team.
  void fresh();
  /// The same for a seat of any team.
  void fresh(const TeamManager& team);
  /// Appends the combination's bonuses to `group_attrs` if it is complete.
  void addGroupAttr(int combinationId, const TeamManager& team);
  static void addAuraAttr(const std::set<int>& specialIds, PetAttribute& table);
  /// One for every five refine levels of a piece, summed over the pieces.
  int refineSetGrade() const;

  /// Puts the piece into the slot of its part.
  void setEquip(Equip* equip);
  /// Null empties the slot; an unknown part changes nothing.
  void setEquip(EquipPart part, Equip* equip);
  void clear();
};
