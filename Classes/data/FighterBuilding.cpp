/*
 * Builds PetData records for battle from seated pets, stage monsters, wild pets and tower records.
 * Pets and monsters go through fighterOf, which copies a pet and its finished attributes, so the
 * attributes must be computed before it runs. Tower records already carry their figures and get
 * only their anger, model and number. Teams, waves and tower camps end in numberedFighters, since
 * fighterOf sets no sole id.
 */
#include "data/FighterBuilding.h"

#include <cstdlib>
#include <utility>

#include "Public/TimeText.h"
#include "data/MonsterItem.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "engine/core/Log.h"

namespace {

constexpr int kWildHpPercentPerLevel = 100;
constexpr int kWildAttackDivisor = 10;

// Ties together a log name, a PetData member and an attribute type. fighterOf and logFighters both
// walk the table of these, so one new row is both filled and logged.
struct Statistic {
  const char* name;
  int PetData::*field;
  AttrType type;
};

/// The fields that are one attribute each. Anger, the one float, is apart.
constexpr Statistic kStatistics[] = {
    {"hp", &PetData::hp, ATTR_HP},
    {"atk", &PetData::atk, ATTR_ATTACK},
    {"def", &PetData::def, ATTR_DEFENSE},
    {"cirt", &PetData::cirt, ATTR_CRIT_RATE},
    {"cirtical_damage", &PetData::cirtical_damage, ATTR_CRIT_DMG},
    {"total_avoidence", &PetData::total_avoidence, ATTR_REDUCE},
    {"add_dmg", &PetData::add_dmg, ATTR_ADD_DMG},
    {"speed", &PetData::speed, ATTR_SPEED},
    {"element_strength", &PetData::element_strength, ATTR_ELMT_VAL},
    {"fire_enhance", &PetData::fire_enhance, ATTR_FIRE_ADD},
    {"water_enhance", &PetData::water_enhance, ATTR_WATER_ADD},
    {"grass_enhance", &PetData::grass_enhance, ATTR_GRASS_ADD},
    {"wind_enhance", &PetData::wind_enhance, ATTR_WIND_ADD},
    {"elect_enhance", &PetData::elect_enhance, ATTR_ELECT_ADD},
    {"ground_enhance", &PetData::ground_enhance, ATTR_GROUND_ADD},
    {"cure_enhance", &PetData::cure_enhance, ATTR_CURE},
    {"residual_anger", &PetData::residual_anger, ATTR_ANGER_REDUCE},
    {"heal_blood", &PetData::heal_blood, ATTR_HP_RECOVER},
    {"heal_anger", &PetData::heal_anger, ATTR_ANGER_RECOVER},
};

constexpr std::pair<const char*, int PetData::*> kIdentityFields[] = {
    {"uu_id", &PetData::uu_id},       {"sole_id", &PetData::sole_id},
    {"model_id", &PetData::model_id}, {"element_attributes", &PetData::element_attributes},
    {"level", &PetData::level},       {"star", &PetData::star},
    {"advance", &PetData::advance},   {"strive", &PetData::strive},
};

PetData fighterOf(const PetItem& pet, const PetAttribute& attributes) {
  PetData fighter;
  for (const Statistic& statistic : kStatistics) fighter.*statistic.field = attributes.getAttr(statistic.type);
  fighter.anger = static_cast<float>(attributes.getAttr(ATTR_ANGER_INIT));

  const PetConfig& row = *pet.getConfig();
  // uu_id takes the config id, so two pets of one kind share it; sole_id tells them apart within a
  // camp.
  fighter.uu_id = pet.config_id;
  fighter.model_id = row.icon_id;
  fighter.element_attributes = row.element;
  fighter.level = pet.level;
  fighter.star = pet.getStar();
  fighter.advance = pet.advance;
  fighter.strive = pet.strive;

  fighter.s_skill = {pet.final_skill.id};
  fighter.normal_skill = {pet.normal_skill.id};
  // A skill with id 0 is left out, so positions in skill_data can differ from those in pet.skills.
  for (const SkillItem& skill : pet.skills) {
    if (skill.id != 0) fighter.skill_data.push_back({skill.id});
  }
  for (const BuffItem& buff : pet.buffs) fighter.speciality.push_back({buff.type, buff.condition, buff.skill_id});
  return fighter;
}

/// Always draws. The lowest levels leave no room for a roll, and get 0.
int rollBelow(int limit) {
  const long roll = lrand48();
  return limit > 0 ? static_cast<int>(roll % limit) : 0;
}

}  // namespace

std::vector<PetData> teamFighters(TeamManager& team) {
  std::vector<PetData> fighters;
  for (TeamMember& member : team.members) {
    // Empty seats are skipped without leaving a gap: with only seats 0 and 2 filled, the fighters
    // are numbered 0 and 1.
    if (!member.pet) continue;
    // Both refreshes come before fighterOf, which copies the attributes and skills; later changes
    // to the member do not reach the record.
    member.fresh(team);
    member.pet->updateSkillInfo(&member);
    fighters.push_back(fighterOf(*member.pet, member.attrs));
  }
  return numberedFighters(std::move(fighters));
}

std::vector<PetData> monsterFighters(const PKStageInfo& stage, int wave) {
  std::vector<PetData> fighters;
  for (const int slot : stage.filledSlots(wave)) {
    // A new item for each slot, so that the bonuses of one monster do not carry over to the next.
    MonsterItem monster;
    SetMonsterItem(monster, stage.monsterRows[wave][slot]);
    fighters.push_back(fighterOf(monster.pet, monster.attrs));
  }
  return numberedFighters(std::move(fighters));
}

PetData wildFighter(int petId, int strive, int playerLevel) {
  MonsterItem wild;
  SetMonsterItemEx(wild, petId, strive, playerLevel);
  return fighterOf(wild.pet, wild.attrs);
}

std::vector<PetData> numberedFighters(std::vector<PetData> records) {
  int soleId = 0;
  for (PetData& record : records) record.sole_id = soleId++;
  return records;
}

WoundedCamp towerFighters(const std::vector<TowerPetC>& records) {
  WoundedCamp camp;
  for (const TowerPetC& record : records) {
    // The fallen are dropped before numbering: hit points of 50, 0 and 30 give fighters 0 and 1,
    // and wounds[1] belongs to the third record.
    if (record.cur_hp <= 0) continue;
    // Copies just the PetData part of the record. The current figures go into the wounds, and the
    // current anger also replaces the fighter's own.
    PetData& fighter = camp.fighters.emplace_back(record);
    fighter.anger = static_cast<float>(record.cur_anger);
    fighter.model_id = PetManager::getInstence()->getPetConfig(record.uu_id)->icon_id;
    camp.wounds.push_back({record.uu_id, record.cur_hp, record.cur_anger});
  }
  camp.fighters = numberedFighters(std::move(camp.fighters));
  return camp;
}

// HP and attack are raised by rates, the rest by plain amounts. computeFinalAttr comes last, after
// every bonus has been added.
void SetMonsterItem(MonsterItem& item, const PKMonsterRow& row) {
  item.setBasicInfo(row.petId, row.advanceLevel, row.level, row.strive);
  item.addAttr({.type = ATTR_HP, .rate = row.hpAddPercent});
  item.addAttr({.type = ATTR_ATTACK, .rate = row.atkAddPercent});
  item.addAttr({ATTR_DEFENSE, row.defenseAdd});
  item.addAttr({ATTR_REDUCE, row.reduceAdd});
  item.addAttr({ATTR_SPEED, row.speedAdd});
  item.addAttr({ATTR_ELMT_VAL, row.elemAdd});
  item.addAttr({ATTR_ANGER_INIT, row.angerAdd});
  item.addAttr({ATTR_ANGER_REDUCE, row.angerReduceAdd});
  item.computeFinalAttr();
}

void SetMonsterItemEx(MonsterItem& item, int petId, int strive, int playerLevel) {
  // Seeding on each call means that the same clock value and level give the same two rolls.
  srand48(static_cast<long>(getNowTime()));
  // At level 20 this is 400: attack rolls a rate of 0 to 39, then defence an amount of 0 to 399.
  // At level 3, 9 / 10 is 0, so attack gets nothing, yet defence still takes the second draw.
  const int levelSquared = playerLevel * playerLevel;
  item.setBasicInfo(petId, 0, playerLevel, strive);
  item.addAttr({.type = ATTR_HP, .rate = kWildHpPercentPerLevel * playerLevel});
  item.addAttr({.type = ATTR_ATTACK, .rate = rollBelow(levelSquared / kWildAttackDivisor)});
  item.addAttr({ATTR_DEFENSE, rollBelow(levelSquared)});
  item.computeFinalAttr();
}

// skill_data and speciality are not written, so a difference in them does not show here.
void logFighters(const std::vector<PetData>& fighters) {
  for (const PetData& fighter : fighters) {
    for (const auto& [name, field] : kIdentityFields) engine::log("%s\t%d", name, fighter.*field);
    for (const Statistic& statistic : kStatistics) engine::log("%s\t%d", statistic.name, fighter.*statistic.field);
    engine::log("anger\t%f", static_cast<double>(fighter.anger));
    engine::log("normal_skill\t%d", fighter.normal_skill.skill_id);
    engine::log("s_skill\t%d", fighter.s_skill.skill_id);
  }
}
