#pragma once

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "data/Singleton.h"
#include "data/TeamMember.h"
#include "data/TeamRules.h"

/// What strengthens a team from outside its seats.
struct TeamBacking {
  std::function<PetAttribute()> trainerBonus;
  /// Whether the handbook has an activated pet of the family with at least that form and that many stars.
  std::function<bool(int group, int form, int star)> hasActivePet;
};

/// A fight team. The player's lives for the whole run and points into the pet and equipment stores, which unseat what they drop.
///
/// Any other team is a value: `seat` its pets and pieces, then call `member.fresh(team)` and `pet.updateSkillInfo(&member)`.
class TeamManager {
public:
  static TeamManager* getInstence() { return Singleton<TeamManager>::get(); }
  /// A team backed by the player's trainer and handbook.
  TeamManager();
  explicit TeamManager(TeamBacking backing) : m_backing(std::move(backing)) {}

  /// By `grid`.
  std::array<TeamMember, kTeamSize> members;
  /// The red point: something in the team could be better. Screens clear it.
  bool hasNew = false;

  /// Puts a fighting pet or a worn piece where its `grid` says. Any other, and a grid that is no seat, changes nothing.
  void seat(PetItem& pet);
  void seat(Equip& equip);
  void unseat(const PetItem& pet);
  void unseat(const Equip& equip);
  void clearTeamData();

  /// The seated pets in slot order.
  std::vector<PetItem*> pets() const;
  /// Null for none.
  TeamMember* findMember(int petId);
  TeamMember* findEquiper(const Equip* equip);
  /// Whether a pet of the family with at least that form and that many stars is seated.
  bool hasPet(int group, int form, int star) const;
  /// A family has one seat at most.
  bool canFight(int group) const;

  /// Whether the team and the handbook fill all five places of a combination; the long form says which of them are filled.
  bool isGroupWork(int combinationId) const;
  bool isGroupWork(int combinationId, bool& first, bool& second, bool& third, bool& fourth, bool& fifth) const;
  std::set<int> getTeamAuras() const;
  PetAttribute trainerBonus() const { return m_backing.trainerBonus(); }
  /// The enhance levels of all that the seated pets wear.
  int getTeamEquipLevelAll() const;

  // These three are for the player's team: they consult the player's stores.
  int getTeamPower() const;
  /// Whether a seated pet can devour, evolve or advance now.
  bool canStrength() const;
  /// Sets `hasNew` if an empty seat could be filled or a better piece put on; never clears it.
  void updateHasNewValue();

private:
  TeamMember* memberAt(int grid);

  TeamBacking m_backing;
};
