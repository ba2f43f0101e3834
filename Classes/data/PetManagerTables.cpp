/*
 * Loads the tables that describe pets and answers questions about kinds, stars, bonds, limit
 * breaks, evolution chains, mega skills and fight power. `loadJsonFiles` has to run before the
 * lookups. `loadPets` stores each row in `pet_configs` and enters those that `joinsChain` accepts
 * in `evolve_chains`, under a key made of group and form. The chain holds pointers to the stored
 * rows, so the two tables must be filled and cleared together. The form searches all rest on
 * `findPetConfig`, which gives null for a form that the chain lacks.
 */
#include <algorithm>

#include "battle/PetData.h"
#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "engine/core/Log.h"

namespace {

constexpr int kMegaFunc = 1;
constexpr int kLastChainedPet = 6999;
/// Two pets that belong to their family's chain whatever their row says, and one that never evolves.
constexpr int kAlwaysChainedPets[] = {6095, 6097};
constexpr int kUnevolvingPet = 6062;
constexpr int kLastSkillChangingAdvance = 20;

constexpr int kPowerPerStrength = 8;
constexpr int kPowerPerAnger = 5;
constexpr int kPowerPerAdvanceSquared = 100;
constexpr int kPowerDivisor = 25;

bool joinsChain(const PetConfig& row) {
  if (std::ranges::count(kAlwaysChainedPets, row.config_id) > 0) return true;
  // Kinds with a special function, such as mega forms, stay out of the chain, so that ordinary
  // evolution does not lead to them.
  return row.form != 0 && row.config_id <= kLastChainedPet && row.func == 0;
}

/// Reads a table of one number for each step from 1 to `lastStep`.
ConfigTable<int> readSteps(const DataTable& table, const char* stepColumn, int lastStep, const char* valueColumn) {
  ConfigTable<int> steps;
  for (const JsonRow& row : table) {
    const int step = row.integer(stepColumn);
    // A row outside the range is logged and left out, and the rest still load; a star table with a
    // row for star 7 keeps its rows up to 6.
    if (step >= 1 && step <= lastStep) {
      steps.set(step, row.integer(valueColumn));
    } else {
      engine::log("Skipped a pet table's row: its \"%s\" is %d, outside 1 to %d", stepColumn, step, lastStep);
    }
  }
  return steps;
}

PetSkillInfo battleSkill(const SkillItem& slot) { return {slot.id, slot.level}; }

}  // namespace

void PetManager::loadJsonFiles() {
  loadPets();
  chip_configs.add(DataTable("AllData/st_pet_chip.json", "st_pet_chip.json load failed!"), "config_id", readPetChipConfig);
  star_strive = readSteps(DataTable("AllData/st_pet_star.json", "st_pet_star.json load failed!"), "star", kMaxPetStar, "strive");
  const DataTable levels("AllData/st_pet_level_config.json", "st_pet_level_config.json load failed !");
  // The row count serves as the highest level, so levels must run from 1 without gaps: of three
  // rows for levels 1, 2 and 5, the last would be skipped.
  level_exp = readSteps(levels, "level", levels.size(), "exp");
  pet_play = DataTable("AllData/st_pet_play.json", "st_pet_play.json load failed !");
  pet_breaks.add(DataTable("AllData/st_pet_break.json", "st_pet_break.json load failed !"), "level", readPetBreak);
}

void PetManager::loadPets() {
  for (const JsonRow& row : DataTable("AllData/st_pet.json", "st_pet.json load failed!")) {
    const PetConfig& pet = pet_configs.set(row.integer("config_id"), readPetConfig(row));
    // The pointer is to the row inside `pet_configs`, not to the one just read, which is gone
    // after this pass of the loop.
    if (joinsChain(pet)) evolve_chains.set(createEvolveKey(pet.evolve_group_id, pet.form), &pet);
  }
}

void PetManager::clearMaps() {
  // The chain goes first, because its pointers lead into `pet_configs`.
  evolve_chains.clear();
  pet_configs.clear();
  chip_configs.clear();
  level_exp.clear();
}

const PetConfig* PetManager::getPetConfig(int configId) const {
  if (const PetConfig* row = pet_configs.find(configId)) return row;
  engine::log("getPetConfig  I donot have pet_config_id:%d", configId);
  // Gives the blank row, so callers can read fields without testing for null; the log line above
  // is the one sign that the kind is missing.
  return pet_configs.get(configId);
}

bool PetManager::canMega(int configId) const { return getPetConfig(configId)->func == kMegaFunc; }

// Tries the stars from the top and takes the first whose threshold is met. If star 2 needs 10 and
// star 3 needs 30, a strive of 25 fails at 3 and gives 2, and a strive of 5 gives 1. A star
// without a row is passed over.
int PetManager::getStar(int strive) const {
  for (int star = kMaxPetStar; star > 1; --star) {
    if (const int* threshold = star_strive.find(star); threshold && *threshold <= strive) return star;
  }
  return 1;
}

int PetManager::getPetPlay(int type, int bondLevel) const {
  // Rows are read by position, counted from 0, and row `i` tells what level `i` + 1 gives: bond
  // level 5 reads row 4.
  const JsonRow bond = pet_play[bondLevel - 1];
  switch (type) {
    case ATTR_HP: return bond.integer("add_hp");
    case ATTR_ATTACK: return bond.integer("add_atk");
    case ATTR_DEFENSE: return bond.integer("add_def");
    case ATTR_CRIT_RATE: return bond.integer("add_crit_rate");
    case ATTR_CRIT_DMG: return bond.integer("add_crit_dmg");
    default: return 0;
  }
}

const tagPetBreak* PetManager::getPetBreak(int level) const {
  // The highest level is the number of rows, so break levels must be numbered from 1 without gaps.
  return level >= 1 && level <= getPetBreakMaxLv() ? pet_breaks.get(level) : nullptr;
}

float PetManager::getPetBreakGrow(int level) const { return level > 0 ? pet_breaks.get(level)->add_grow : 0.0f; }

// For an absent key the table gives a blank entry, here a null pointer. Reading the entry is
// therefore fine, but the result must be tested. Group 12 with form 3 has the key 1203; forms must
// stay below 100 to keep keys apart.
const PetConfig* PetManager::findPetConfig(int group, int form) const { return *evolve_chains.get(createEvolveKey(group, form)); }

const PetConfig* PetManager::findPetConfigEx(int group, int form) const {
  const std::optional<int> present = firstFormFrom(group, form);
  return present ? findPetConfig(group, *present) : nullptr;
}

// Passes over gaps: with forms 1 and 3 present, a search from 2 finds 3. A negative start counts
// as 0, and a start above `kMaxPetForm` finds nothing. The optional keeps "none" apart from a real
// form 0.
std::optional<int> PetManager::firstFormFrom(int group, int form) const {
  for (form = std::max(form, 0); form <= kMaxPetForm; ++form) {
    if (findPetConfig(group, form)) return form;
  }
  return std::nullopt;
}

bool PetManager::hasNextFormPet(const PetConfig& config) const {
  return config.config_id != kUnevolvingPet && findNextForm(config) != 0;
}

int PetManager::findNextForm(const PetConfig& config) const {
  // Here 0 can mean "none", since the search starts above the pet's own form. A pet of form 0 has
  // no successor.
  return config.form == 0 ? 0 : firstFormFrom(config.evolve_group_id, config.form + 1).value_or(0);
}

int PetManager::findHighstForm(int group) const {
  // Ends at 0 when forms 1 to 3 are all absent, without looking whether a form 0 exists.
  int form = kMaxPetForm;
  while (form > 0 && !findPetConfig(group, form)) --form;
  return form;
}

int PetManager::findLowstForm(int group) const { return firstFormFrom(group, 1).value_or(0); }

// Unlike `findNextForm`, this stops at the first gap: with forms 1 and 3 present, a pet of form 1
// gets a chain of itself alone. The given row is part of the result without a lookup, so the list
// is never empty.
std::vector<const PetConfig*> PetManager::findEvolveGroup(const PetConfig& config) const {
  const int group = config.evolve_group_id;
  std::vector<const PetConfig*> chain{&config};
  for (int form = config.form - 1; form >= 1 && findPetConfig(group, form); --form) {
    // Walking downwards, each lower form goes to the front, which keeps the lowest first.
    chain.insert(chain.begin(), findPetConfig(group, form));
  }
  for (int form = config.form + 1; form <= kMaxPetForm && findPetConfig(group, form); ++form) {
    chain.push_back(findPetConfig(group, form));
  }
  return chain;
}

void PetManager::getPetSkill(int configId, int advance, PetSkills& slots) const {
  const PetConfig& row = *getPetConfig(configId);
  slots.setSkills(row);
  // At 20 all twenty steps are applied; above that, the slots keep the kind's plain skills.
  if (advance > kLastSkillChangingAdvance) return;
  // Steps run upwards because a later change works on the slots that the earlier ones left.
  for (int step = 1; step <= advance; ++step) {
    const PetSpecialConfig& special = *PetSpecialManager::getInstence()->getPetSpecialConfig(row.special(step));
    if (special.special_type == kSpecialSkillChange) slots.changeSkill(special.param1, special.param2);
  }
}

void PetManager::GetMegaSkill(int configId, int advance, MegaSkillInfo& info) const {
  PetSkills slots;
  getPetSkill(configId, advance, slots);
  info.s_skill = battleSkill(slots.final_skill);
  info.normal_skill = battleSkill(slots.normal_skill);
  for (const SkillItem& slot : slots.skills) {
    // Empty slots are dropped, so positions in `skill_data` need not match the slots. The list is
    // added to and not cleared, so the caller should pass an empty one.
    if (slot.id != 0) info.skill_data.push_back(battleSkill(slot));
  }
}

// Say `spd / kSpeedScale` comes to 120. Then attack 500 and defence 50 give a strength of 500 *
// 120 / 100 + 50 = 650. With 30 anger in all, 4000 hp and `advance` 3, the sum is 5200 + 150 +
// 4000 + 900 = 10250, and the power is 10250 / 25 = 410. The last division drops the remainder, so
// a small gain may not show.
int PetManager::getFightPower(int hp, int atk, int spd, int def, int initAnger, int reduceAnger, int advance) {
  const int strength = atk * (spd / kSpeedScale) / 100 + def;
  const int anger = initAnger + reduceAnger;
  return (strength * kPowerPerStrength + anger * kPowerPerAnger + hp + advance * advance * kPowerPerAdvanceSquared) /
         kPowerDivisor;
}
