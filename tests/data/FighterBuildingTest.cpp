/*
 * Checks how fighters for a battle are put together from four sources: protobuf records, stage and
 * monster tables, a player's own team, and rolled wild pets. The record tests convert messages
 * directly and need no fixture. The others run on PetWorldTest's tables plus three stage tables
 * written in SetUp, and most compare whole PetData values so that a swapped or forgotten field
 * shows. Stage tests build a StageTables after those writes and pass its stages to
 * monsterFighters, while team tests first fill the shared pet and equipment stores.
 */
#include <set>

#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "net/msg/tower.pb.h"
#include "tests/data/PetWorldTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// The fields that the wire numbers 1 to 25, and then 32.
std::vector<int> numbersOf(const PetData& pet) {
  // The order is that of the wire numbers, so a position here plus one is the number expected
  // there; only add_dmg, at position 26, departs from this with number 32.
  return {pet.level,
          pet.hp,
          pet.atk,
          pet.def,
          pet.fire_enhance,
          pet.water_enhance,
          pet.grass_enhance,
          pet.wind_enhance,
          pet.elect_enhance,
          pet.ground_enhance,
          pet.cure_enhance,
          static_cast<int>(pet.anger),
          pet.residual_anger,
          pet.heal_blood,
          pet.heal_anger,
          pet.speed,
          pet.cirt,
          pet.cirtical_damage,
          pet.total_avoidence,
          pet.element_attributes,
          pet.element_strength,
          pet.uu_id,
          pet.star,
          pet.advance,
          pet.strive,
          pet.add_dmg};
}

/// Each number of the record is its field's own.
template <class Wire>
Wire numberedWire() {
  Wire wire;
  for (int index = 0; index < Wire::descriptor()->field_count(); ++index) {
    const auto* field = Wire::descriptor()->field(index);
    // SetInt32 works on singular int32 fields only, so repeated ones are left empty and a test
    // that needs them adds them by hand.
    if (!field->is_repeated()) Wire::GetReflection()->SetInt32(&wire, field, field->number());
  }
  return wire;
}

TEST(FighterRecords, EveryWireFieldLandsInItsPlace) {
  auto wire = numberedWire<pro_tower::PetData>();
  // The ids run downwards, so the later ElementsAre also fails if the conversion sorts the skills
  // instead of keeping their order.
  for (const int skillId : {9, 8}) {
    wire.add_skill_data()->set_skill_id(skillId);
    wire.mutable_skill_data()->rbegin()->set_skill_level(2);
  }
  *wire.add_speciality() = numberedWire<pro_pvp::Speciality>();

  const TowerPetC pet = FillPetData(wire);
  std::vector<int> expected;
  for (int number = 1; number <= 25; ++number) expected.push_back(number);
  expected.push_back(32);
  EXPECT_EQ(numbersOf(pet), expected);
  // The other message type goes through the same check without skills or specialities, since
  // numberedWire leaves repeated fields empty.
  EXPECT_EQ(numbersOf(FillPetData(numberedWire<pro_pvp::PetData>())), expected);
  EXPECT_THAT(pet.normal_skill, FieldsAre(26, 27));
  EXPECT_THAT(pet.s_skill, FieldsAre(29, 30));
  EXPECT_THAT(pet.skill_data, ElementsAre(FieldsAre(9, 2), FieldsAre(8, 2)));
  EXPECT_THAT(pet.speciality, ElementsAre(FieldsAre(1, 2, 3, 4)));
  EXPECT_THAT(std::pair(pet.cur_hp, pet.cur_anger), FieldsAre(33, 34));
}

TEST(FighterRecords, AnOpponentsPowerIsTheSumOverTheTeam) {
  pro_pvp::DefendInfo info;
  EXPECT_EQ(readDefendInfo(info).fight_power, 0);
  // The reference stays usable when a second pet is added, because a repeated message field keeps
  // its elements in place as it grows.
  pro_pvp::PetData& pet = *info.add_pet_data();
  pet.set_hp(5000);
  pet.set_atk(700);
  pet.set_speed(12000);
  pet.set_def(90);
  pet.set_anger(1000);
  pet.set_residual_anger(50);
  pet.set_advance(3);
  *info.add_pet_data() = pet;
  const tagPVPUserInfo opponent = readDefendInfo(info);
  EXPECT_EQ(opponent.pets.size(), 2u);
  // Both pets are equal, so the sum is twice one pet's power. The arguments put speed before
  // defence, and the values all differ to expose a mix-up.
  EXPECT_EQ(opponent.fight_power, 2 * PetManager::getFightPower(5000, 700, 12000, 90, 1000, 50, 3));
}

class FighterBuilding : public PetWorldTest {
protected:
  void SetUp() override {
    PetWorldTest::SetUp();
    // Two rows share config_id 10001, and the expected gold of 1 rather than 99 shows that the
    // first one counts. Group 7 serves the first and third waves.
    writeTable("st_tollgate", R"([
      {'config_id': 10001, 'gold_coin': 1, 'pet_soul': 2, 'pet_exp': 3, 'use_energy': 4,
       'monster_group1': 7, 'monster_group2': 8, 'monster_group3': 7},
      {'config_id': 10001, 'gold_coin': 99}])");
    // Group 7 leaves gaps between its monsters, and monster 404 of group 8 has no row in
    // st_monster.
    writeTable("st_monster_group", R"([
      {'config_id': 8, 'monster_id1': 404}, {'config_id': 7, 'monster_id2': 1, 'monster_id5': 2, 'is_boss2': 2, 'is_boss5': 1}])");
    writeTable("st_monster", R"([
      {'config_id': 1, 'pet_id': 102, 'level': 2, 'strive': 100},
      {'config_id': 2, 'pet_id': 101, 'level': 2, 'hp_add_percent': 50, 'atk_add_percent': 10, 'defense_add': 11, 'speed_add': 12,
       'reduce_add': 13, 'elem_add': 14, 'anger_add': 15, 'anger_reduce_add': 16}])");
  }
};

TEST_F(FighterBuilding, ReadsAStageATowerFloorAndLooseGroups) {
  const StageTables tables;
  const PKStageInfo stage = tables.stage(10001);
  EXPECT_THAT((std::vector{stage.goldCoin, stage.petSoul, stage.petExp, stage.useEnergy}), ElementsAre(1, 2, 3, 4));
  // Waves and slots count from zero: wave 2 is monster_group3, and monster_id2 and monster_id5 are
  // slots 1 and 4.
  EXPECT_THAT(stage.filledSlots(2), ElementsAre(1, 4));
  // Only the value 1 marks a boss; the 2 in is_boss2 does not.
  EXPECT_FALSE(stage.monsters[2][1].isBoss);
  EXPECT_TRUE(stage.monsters[2][4].isBoss);
  // A wave index one past the last gives an empty list instead of reading beyond the array.
  EXPECT_THAT(stage.filledSlots(kStageWaves), IsEmpty());

  EXPECT_THAT(tables.towerFloor(10001).filledSlots(0), ElementsAre(1, 4));
  EXPECT_THAT(tables.towerFloor(10001).filledSlots(1), IsEmpty());
  // Loose groups keep the order asked for, so index 1 is group 7 although the table lists 8 first.
  EXPECT_EQ(tables.groups({8, 7}).monsterRows[1][4].petId, kCub);
  EXPECT_THAT(monsterFighters(tables.stage(10002), 0), IsEmpty());
}

TEST_F(FighterBuilding, AMonsterIsItsPetWithTheRowsBonuses) {
  const PKStageInfo stage = StageTables().stage(10001);
  const std::vector<PetData> wave = monsterFighters(stage, 0);
  ASSERT_EQ(wave.size(), 2u);
  EXPECT_EQ(wave[0].star, 2);
  // The number is the place among the wave's fighters, not slot 4. In the list below, speed is
  // 1000 + 2 * 10 + 12 = 1032, the reduction 2 + 13 = 15 and the element strength 3 + 14 = 17.
  EXPECT_EQ(wave[1].sole_id, 1);
  // Hit points (333 + 2 * 7) * 150 / 100, attack (101 + 2 * 10) * 110 / 100.
  EXPECT_THAT(numbersOf(wave[1]),
              ElementsAre(2, 520, 133, 11, 0, 0, 0, 0, 0, 0, 0, 15, 16, 0, 0, 1032, 5, 150, 15, kPetFire, 17, kCub, 1, 0, 0, 0));

  // Wave 1 holds only monster 404. The missing row still yields a fighter, but one with pet id 0.
  const std::vector<PetData> withoutRow = monsterFighters(stage, 1);
  ASSERT_EQ(withoutRow.size(), 1u);
  EXPECT_EQ(withoutRow[0].uu_id, 0);
}

TEST_F(FighterBuilding, ATeamClosesItsGapsAndFightsWithItsEquipmentTraitsAndFirstLevelSkills) {
  pro_pet::PetInfo cub = petInfo(1, kCub, 3);
  cub.set_advance(5);
  // The stored skill level of 4 is there to be ignored: the fighter below gets its final skill at
  // level 1.
  pets().addPet(cub)->final_skill.level = 4;
  pets().addPet(petInfo(2, kOtter, 1));
  bag().addEquip(equipInfo(1, kFireClaw, 3));

  const std::vector<PetData> ours = teamFighters(team());
  ASSERT_EQ(ours.size(), 2u);
  // The otter stands on grid 1 and the cub on grid 3, so they become fighters 0 and 1 with no gap
  // between them.
  EXPECT_THAT(std::pair(ours[0].uu_id, ours[0].sole_id), FieldsAre(kOtter, 0));
  EXPECT_THAT(std::pair(ours[1].uu_id, ours[1].sole_id), FieldsAre(kCub, 1));
  // Level 1 gives 333 + 7 = 340, the claw adds 100 and its refinement 10. Attack is 101 + 10 =
  // 111, plus 40 and 2, then raised by the 15 percent of special 1: 153 * 115 / 100 is cut to 175.
  EXPECT_EQ(ours[1].hp, 340 + 100 + 10);
  EXPECT_EQ(ours[1].atk, (111 + 40 + 2) * 115 / 100);
  EXPECT_EQ(ours[1].anger, 200);
  EXPECT_THAT(ours[1].s_skill, FieldsAre(9, 1));
  EXPECT_THAT(ours[1].normal_skill, FieldsAre(1, 1));
  // The cub's row names skill 2 twice, in skill1 and skill3, and both entries are kept.
  EXPECT_EQ(ours[1].skill_data.size(), 2u);
  EXPECT_THAT(ours[1].speciality, ElementsAre(FieldsAre(Speciality::kAtTime, 5000, 40, 1)));
}

TEST_F(FighterBuilding, AnotherPlayersTeamOwesNothingToOurs) {
  pets().addPet(petInfo(1, kCub, 0));
  bag().addEquip(equipInfo(1, kFireClaw, 0));

  PetAttribute training;
  training.addAttr(Attribute{ATTR_HP, 5});
  // The other team gets its training and its handbook answer from these two callbacks. The first
  // refers to training, which must therefore outlive the team.
  TeamManager theirs({[&] { return training; }, [](int, int, int) { return false; }});
  PetItem pet;
  parsePetInfo(pet, petInfo(1, kCub, 0));
  theirs.seat(pet);
  // Our claw on the same grid would add 110 more; only the 5 points of their own training may
  // appear.
  EXPECT_EQ(teamFighters(theirs).at(0).hp, 340 + 5);
}

TEST_F(FighterBuilding, TheTowersSurvivorsBringTheirWoundsAndAnger) {
  // The new st_pet has just the otter, with an icon to look for, and takes effect only once
  // loadTables has read it again.
  writeTable("st_pet", "[{'config_id': 202, 'icon_id': 55}]");
  loadTables();
  TowerPetC fallen;
  TowerPetC wounded;
  wounded.uu_id = kOtter;
  wounded.sole_id = 9;
  wounded.hp = 500;
  wounded.anger = 100;
  wounded.s_skill = {19, 3};
  wounded.cur_hp = 20;
  wounded.cur_anger = 700;

  // The pet left at its defaults drops out and the survivor is renumbered from 9 to 0. Full hit
  // points stay 500, while the current 20 travel separately in wounds; anger starts at the current
  // 700.
  const WoundedCamp camp = towerFighters({fallen, wounded});
  ASSERT_EQ(camp.fighters.size(), 1u);
  const PetData& fighter = camp.fighters[0];
  EXPECT_THAT(std::tuple(fighter.sole_id, fighter.hp, fighter.anger, fighter.model_id, fighter.s_skill.skill_level),
              FieldsAre(0, 500, 700, 55, 3));
  EXPECT_THAT(camp.wounds, ElementsAre(FieldsAre(kOtter, 20, 700)));
}

TEST_F(FighterBuilding, AWildPetGrowsWithThePlayerAndSurvivesTheLowestLevels) {
  // At these low levels attack is exactly 101 + 10 * level, with no roll on top.
  for (int level = 0; level <= 3; ++level) EXPECT_EQ(wildFighter(kCub, 0, level).atk, 101 + 10 * level);

  std::set<int> defenses;
  for (int second = 0; second < 20; ++second) {
    setLocalTime(5, 1, 12, 0, second);
    const PetData wild = wildFighter(kCub, 0, 10);
    // Hit points are not rolled: 333 + 10 * 7 = 403, times 11. Attack starts from 201 and may gain
    // up to 9 percent, so 219 at most.
    EXPECT_EQ(wild.hp, 403 * 11);
    EXPECT_THAT(wild.atk, testing::AllOf(testing::Ge(201), testing::Le(201 * 109 / 100)));
    EXPECT_EQ(wildFighter(kCub, 0, 10).def, wild.def) << "the second decides the rolls";
    defenses.insert(wild.def);
  }
  // One value for all twenty seconds would mean that the clock has no influence on the roll.
  EXPECT_GT(defenses.size(), 1u);
  EXPECT_LT(*defenses.rbegin(), 100);
}

}  // namespace
