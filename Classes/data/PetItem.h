#pragma once

#include <set>
#include <vector>

#include "data/Attribute.h"
#include "data/PetConfig.h"
#include "data/PetSkills.h"

namespace pro_pet {
class PetInfo;
}
struct TeamMember;

enum PetStatus : int { pet_free = 1, pet_fight = 2, pet_borrow = 3 };

/// The `grid` of a pet or a piece of equipment that is not in the fight team.
inline constexpr int kNoGrid = -1;

/// A buff that a special gives a pet; in battle it becomes a `Speciality`.
struct BuffItem {
  int skill_id = 0;
  int type = 0;
  int condition = 0;

  bool operator==(const BuffItem&) const = default;
};

/// The player's stock of one kind of pet chip.
struct PetChipItem {
  int chip_id = 0;
  int chip_number = 0;

  const PetChipConfig* getConfig() const;
};

/// One pet: what the server says of it, and what follows from that and the tables. `PetManager` owns the player's;
/// screens make copies to show what a pet would become.
struct PetItem : PetSkills {
  int pet_id = 0;
  int config_id = 0;
  int level = 0;
  int exp = 0;
  int status = 0;   ///< A `PetStatus`.
  int advance = 0;  ///< How many of its kind's specials the pet has.
  int strive = 0;   ///< Decides the stars.
  int grid = 0;     ///< The team slot, or `kNoGrid`.
  bool is_lock = false;
  int bringup_hp = 0;  ///< What cultivation added.
  int bringup_atk = 0;
  int bringup_def = 0;
  int bringup_speed = 0;
  int pet_close_level = 0;  ///< The bond level, and the points towards the next.
  int pet_close = 0;
  int pet_break_level = 0;

  std::vector<Attribute> attrs;  ///< As of the last `updateAttributes`.
  std::vector<BuffItem> buffs;   ///< As of the last `updateSkillInfo`.
  std::set<int> auras;           ///< As of the last `getAura`.

  const PetConfig* getConfig() const;
  int getStar() const;
  bool canMega() const;
  /// What the pet sells for, in pet coins and in gold.
  int getPrice() const;
  int getGoldPrice() const;

  /// From level, stars, limit break and cultivation alone.
  int getHp() const;
  int getAttackPower() const;
  int getSpeed() const;
  /// Rebuilds `attrs`: all that the pet has without a team.
  void updateAttributes();
  void addSpeicalAttr(int specialId);

  /// Rebuilds the skill slots and `buffs`, with the bonus for refined equipment if the pet is in the player's team.
  void updateSkillInfo();
  /// The same for a pet that wears the equipment of `seat`, or none.
  void updateSkillInfo(const TeamMember* seat);
  void changeSkillAndAddBuffBySp(int specialId);
  void addBuff(int condition, int skillId, int type);

  /// Adds the special to `auras` if it is one.
  bool checkAura(int specialId);
  const std::set<int>& getAura();
  bool isHaveAura() const;

  /// The statistics that the pet would fight with: everything the team adds for a seated pet, otherwise its own.
  PetAttribute getFinalAttr();
  int getFightPower();

private:
  /// The specials of the advance steps taken, in order.
  std::vector<int> specials() const;
  void addStarGrowth();
};

/// Fills the record from the server's, and derives its attributes and skills.
void parsePetInfo(PetItem& pet, const pro_pet::PetInfo& info);
