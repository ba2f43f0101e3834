/*
 * Turns a pet's server record and the config tables into statistics, skills, buffs, auras, prices
 * and fight power. `parsePetInfo` copies the fields and then runs `updateAttributes` and
 * `updateSkillInfo`; these two and `getAura` walk `specials`, the ids unlocked by the advance
 * steps taken. `attrs`, `buffs` and `auras` are snapshots, so a change of level, kind or strive
 * does not show in them until they are rebuilt. `getFinalAttr` refreshes before it answers,
 * through the team member if the pet has a seat and from the pet alone otherwise.
 */
#include "data/PetItem.h"

#include <algorithm>

#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "data/TeamManager.h"
#include "engine/core/Log.h"
#include "net/msg/pet.pb.h"

namespace {

// The server computes with the same precision: single for a pet's own growth, double for the star-growth special.
constexpr float kBasePerStar = 0.1f;
constexpr float kGrowthPerStar = 0.2f;
constexpr double kSpecialGrowthPerStar = 0.2;
constexpr double kSpecialDefensePerStar = 0.01;

constexpr int kCoinsPerGrade = 20;
constexpr int kLeastCoins = 5;
constexpr int kGoldPerForm = 200;

/// The specials 1001, 1002, ... are the bonuses for a refined set of equipment.
constexpr int kRefineSetSpecials = 1000;

const PetSpecialConfig& specialRow(int specialId) { return *PetSpecialManager::getInstence()->getPetSpecialConfig(specialId); }

bool isAura(int specialId) { return specialRow(specialId).special_type == kSpecialAura; }

// The base grows by a tenth per star above the first, the level growth by a fifth plus the limit
// break's share. With 3 stars, level 20, no break, `initial` 100, `perLevel` 10 and 50 cultivated:
// 100 * 1.2 + 200 * 1.4 + 50 = 450. The cast cuts off the fraction, so regrouping the terms or
// changing their precision can move a result by one and part it from the server's.
int grownStat(const PetItem& pet, int initial, int perLevel, int cultivated) {
  const auto extraStars = static_cast<float>(pet.getStar() - 1);
  const float breakGrowth = PetManager::getInstence()->getPetBreakGrow(pet.pet_break_level);
  const float base = static_cast<float>(initial) * (extraStars * kBasePerStar + 1.0f);
  const float growth = static_cast<float>(pet.level * perLevel) * ((extraStars * kGrowthPerStar + 1.0f) + breakGrowth);
  return static_cast<int>((base + growth) + static_cast<float>(cultivated));
}

}  // namespace

const PetChipConfig* PetChipItem::getConfig() const { return PetManager::getInstence()->getPetChipConfig(chip_id); }

const PetConfig* PetItem::getConfig() const { return PetManager::getInstence()->getPetConfig(config_id); }

int PetItem::getStar() const { return PetManager::getInstence()->getStar(strive); }

bool PetItem::canMega() const { return PetManager::getInstence()->canMega(config_id); }

// Form 1 with strive 3 sells for (1 + 3) * 20 = 80; form 0 with strive 0 would come to nothing and
// is lifted to 5.
int PetItem::getPrice() const { return std::max((getConfig()->form + strive) * kCoinsPerGrade, kLeastCoins); }

// The fourth power is divided last and the fraction dropped: form 2 at level 3 gives 400 + 81 / 4
// = 420.
int PetItem::getGoldPrice() const { return getConfig()->form * kGoldPerForm + level * level * level * level / 4; }

int PetItem::getHp() const {
  const PetConfig& row = *getConfig();
  return grownStat(*this, row.init_hp, row.hp_grow, bringup_hp);
}

int PetItem::getAttackPower() const {
  const PetConfig& row = *getConfig();
  return grownStat(*this, row.init_attack, row.attack_grow, bringup_atk);
}

// Stars and limit break do not raise speed, so this stays in whole numbers and does not go through
// `grownStat`.
int PetItem::getSpeed() const {
  const PetConfig& row = *getConfig();
  return row.init_speed + row.speed_grow * level + bringup_speed;
}

void PetItem::updateAttributes() {
  const PetConfig& row = *getConfig();
  // The assignment drops the old entries, so repeated calls do not pile up. What follows appends,
  // and one type may then occur several times.
  attrs = {
      {ATTR_HP, getHp()},
      {ATTR_ATTACK, getAttackPower()},
      {ATTR_CRIT_RATE, row.crit_rate},
      {ATTR_CRIT_DMG, row.crit_damage},
      {ATTR_REDUCE, row.reduce},
      {ATTR_SPEED, getSpeed()},
      {ATTR_ELMT_VAL, row.element_value},
      {ATTR_DEFENSE, bringup_def},
  };
  for (const int specialId : specials()) addSpeicalAttr(specialId);
  // These are the five types for which `getPetPlay` has a column; it answers 0 for others.
  for (const AttrType type : {ATTR_HP, ATTR_ATTACK, ATTR_CRIT_RATE, ATTR_CRIT_DMG, ATTR_DEFENSE}) {
    attrs.push_back({type, PetManager::getInstence()->getPetPlay(type, pet_close_level)});
  }
}

void PetItem::addSpeicalAttr(int specialId) {
  // Id 0 stands for a step without a special, so no row is looked up.
  if (specialId == 0) return;
  const PetSpecialConfig& special = specialRow(specialId);
  switch (special.special_type) {
    case kSpecialAttribute:
      // A bonus whose type lies below `ATTR_HP` is no attribute and is left out.
      if (const Attribute bonus = PetSpecialManager::getAttr(special.param1, special.param2); bonus.type >= ATTR_HP) {
        attrs.push_back(bonus);
      }
      break;
    case kSpecialInitialAnger: attrs.push_back({ATTR_ANGER_INIT, special.param1}); break;
    case kSpecialStarGrowth: addStarGrowth(); break;
  }
}

// Adds the star share of the level growth once more, as separate entries. At level 20 with 3 stars
// and an `hp_grow` of 10, that is 200 * 0.4 = 80 hp and 200 * 0.02 = 4 defence. With one star, all
// three entries are 0. Each product is cut to a whole number before it is added.
void PetItem::addStarGrowth() {
  const PetConfig& row = *getConfig();
  const double extraStars = getStar() - 1;
  const auto grown = [&](int perLevel, double perStar) { return static_cast<int>((level * perLevel) * (extraStars * perStar)); };
  attrs.push_back({ATTR_HP, grown(row.hp_grow, kSpecialGrowthPerStar)});
  attrs.push_back({ATTR_ATTACK, grown(row.attack_grow, kSpecialGrowthPerStar)});
  // Pets have no defence growth of their own.
  attrs.push_back({ATTR_DEFENSE, grown(row.hp_grow, kSpecialDefensePerStar)});
}

// The seat is found by pet id, so a copy of a seated pet also gets the bonus of that seat's
// equipment.
void PetItem::updateSkillInfo() { updateSkillInfo(TeamManager::getInstence()->findMember(pet_id)); }

void PetItem::updateSkillInfo(const TeamMember* seat) {
  // Start again from the kind's own skills; the specials then change them in step order, and the
  // refine special comes last. Grade 2 applies special 1002, while no seat or grade 0 applies
  // none.
  setSkills(*getConfig());
  buffs.clear();
  for (const int specialId : specials()) changeSkillAndAddBuffBySp(specialId);
  if (const int grade = seat ? seat->refineSetGrade() : 0; grade > 0) changeSkillAndAddBuffBySp(kRefineSetSpecials + grade);
}

void PetItem::changeSkillAndAddBuffBySp(int specialId) {
  if (specialId == 0) return;
  const PetSpecialConfig& special = specialRow(specialId);
  // The cases here and in `addSpeicalAttr` do not overlap, so a special passed through both takes
  // effect in one of them at most. For the two buff types, `param1` is the condition and `param2`
  // the skill.
  switch (special.special_type) {
    case kSpecialSkillChange: changeSkill(special.param1, special.param2); break;
    case kSpecialTimedBuff:
    case kSpecialLowHpBuff: addBuff(special.param1, special.param2, special.special_type); break;
  }
}

// The parameters come in another order than the fields of `BuffItem`.
void PetItem::addBuff(int condition, int skillId, int type) { buffs.push_back({skillId, type, condition}); }

bool PetItem::checkAura(int specialId) {
  if (!isAura(specialId)) return false;
  auras.insert(specialId);
  return true;
}

// The reference is to the member itself: the next call empties and refills the set that an earlier
// caller may still hold.
const std::set<int>& PetItem::getAura() {
  auras.clear();
  for (const int specialId : specials()) checkAura(specialId);
  return auras;
}

// Asks the table directly and leaves `auras` as it was.
bool PetItem::isHaveAura() const { return std::ranges::any_of(specials(), isAura); }

PetAttribute PetItem::getFinalAttr() {
  TeamMember* member = TeamManager::getInstence()->findMember(pet_id);
  if (!member) {
    updateAttributes();
    PetAttribute own;
    own.addAttr(attrs);
    return own;
  }

  // A copy of a seated pet that is marked as not fighting is a preview: it borrows the seat.
  PetItem* const seated = member->pet;
  // A copy marked as fighting does not borrow the seat, so it gets the numbers of the pet that
  // sits there.
  if (status != pet_fight) member->pet = this;
  member->fresh();
  // The seat must get its own pet back, because the copy may not outlive the screen that made it.
  // The member's `attrs` still hold the preview's numbers until its next `fresh`.
  member->pet = seated;
  return member->attrs;
}

// Critical values and damage reduction do not enter the power. The call is not const because
// `getFinalAttr` rebuilds `attrs` or refreshes the seat.
int PetItem::getFightPower() {
  const PetAttribute table = getFinalAttr();
  const int hp = table.getAttr(ATTR_HP);
  const int attack = table.getAttr(ATTR_ATTACK);
  const int speed = table.getAttr(ATTR_SPEED);
  const int defense = table.getAttr(ATTR_DEFENSE);
  const int initialAnger = table.getAttr(ATTR_ANGER_INIT);
  const int angerReduction = table.getAttr(ATTR_ANGER_REDUCE);
  engine::log("hp:%d\tatk:%d\tspd:%d\tdef:%d\tinit_ang:%d\tredec_ang:%d\tadvance:%d", hp, attack, speed, defense, initialAnger,
              angerReduction, advance);
  return PetManager::getFightPower(hp, attack, speed, defense, initialAnger, angerReduction, advance);
}

std::vector<int> PetItem::specials() const {
  std::vector<int> ids;
  for (const auto& [step, specialId] : getConfig()->sp_attr) {
    // With `advance` 2, steps 1 and 2 pass and step 3 does not. An id may be 0, which the callers
    // that apply specials skip.
    if (step <= advance) ids.push_back(specialId);
  }
  return ids;
}

void parsePetInfo(PetItem& pet, const pro_pet::PetInfo& info) {
  pet.pet_id = info.pet_id();
  pet.config_id = info.config_id();
  pet.level = info.level();
  pet.exp = info.exp();
  pet.status = info.status();
  pet.advance = info.advance();
  pet.strive = info.strive();
  pet.grid = info.grid();
  pet.is_lock = info.is_locked();
  pet.bringup_hp = info.bringup_hp();
  pet.bringup_atk = info.bringup_atk();
  pet.bringup_def = info.bringup_def();
  pet.bringup_speed = info.bringup_speed();
  pet.pet_close = info.pet_close();
  pet.pet_close_level = info.pet_close_level();
  pet.pet_break_level = info.pet_break_level();
  // Deriving comes last: the attributes read level, strive, cultivation, bond and break, and the
  // skills read the kind, the advance and, through the pet id, the seat.
  pet.updateAttributes();
  pet.updateSkillInfo();
}
