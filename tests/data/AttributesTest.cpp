/*
 * Checks how the attributes of pets, monsters, equipment and team seats are put together, against
 * totals worked out by hand. Sample pets and a sample claw are built as server messages, added to
 * the managers, and read back as maps of the amounts that are not 0. The tests go from a bare
 * table through single pets and pieces to whole teams, where equipment, combinations and auras
 * join in. Where a test changes a field by hand, derived data such as skills or a seat's
 * attributes must be refreshed before it is read.
 */
#include <limits>

#include "battle/PetData.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "data/MonsterItem.h"
#include "tests/data/PetWorldTest.h"

using namespace testing;

namespace {

using Amounts = std::map<int, int>;

/// Every attribute that is not 0.
Amounts amounts(const PetAttribute& table) {
  Amounts found;
  for (int type = ATTR_HP; type <= kAttrTypeCount; ++type) {
    if (const int amount = table.getAttr(type)) found[type] = amount;
  }
  return found;
}

// Puts the piece's rows through an empty table, so that rows of the same type are added up before
// the comparison.
Amounts amounts(const Equip& equip) {
  PetAttribute table;
  table.addAttr(equip.attrs);
  return amounts(table);
}

class Attributes : public PetWorldTest {
protected:
  /// Level 33, four stars, bond level 1 and seven specials:
  ///   hit points  333 x 1.3 + 231 x 1.6 + 5 = 807, star growth 138, bond 50    995
  ///   attack      101 x 1.3 + 330 x 1.6 + 7 = 666, star growth 198, bond 6     870, and 15 %
  ///   defence     11, star growth 6, bond 4                                    21
  static pro_pet::PetInfo grownCub(int grid = kNoGrid) {
    pro_pet::PetInfo info = petInfo(1, kCub, grid);
    info.set_level(33);
    info.set_strive(600);
    info.set_advance(7);
    info.set_bringup_hp(5);
    info.set_bringup_atk(7);
    info.set_bringup_def(11);
    info.set_bringup_speed(20);
    info.set_pet_close_level(1);
    return info;
  }

  /// Completes the cub's combination and has the same aura.
  static pro_pet::PetInfo companion() {
    pro_pet::PetInfo info = petInfo(2, kOtter, 3);
    info.set_strive(300);
    info.set_advance(1);
    return info;
  }

  ///   hit points  100 + 3 x 20, enchant 9, refine 10 + 15 + 20    214
  ///   attack      40 + 3 x 12, enchant 8, refine 2 + 3 + 4        93
  ///   defence     enchant 7, refine 1 + 1 + 1                     10
  static pro_equip::EquipInfo forgedClaw(int grid = kNoGrid) {
    pro_equip::EquipInfo info = equipInfo(1, kFireClaw, grid);
    info.set_enhance_level(3);
    info.set_sophi(7);
    info.set_sophi_hp(9);
    info.set_sophi_attack(8);
    info.set_sophi_defense(7);
    info.set_refine_level(2);
    return info;
  }
};

}  // namespace

TEST_F(Attributes, RatesAreSummedAndAppliedOnReading) {
  PetAttribute table;
  table.addAttr({{ATTR_HP, 200, -40}, {ATTR_HP, 50, 10}, {ATTR_ANGER_RECOVER, 7, 50}, {0, 9, 9}, {21, 9, 9}});
  // Hit points are (200 + 50) x (100 - 40 + 10) % = 175, and anger is 7 x 150 % = 10.5, cut to 10.
  // Types 0 and 21 lie outside the table and leave no trace.
  EXPECT_EQ(amounts(table), (Amounts{{ATTR_HP, 175}, {ATTR_ANGER_RECOVER, 10}}));
  EXPECT_EQ(table.getAttr(21), 0);
}

TEST_F(Attributes, OfAPetAlone) {
  PetItem& cub = *pets().addPet(grownCub());
  // The attack is 870 x 115 % = 1000.5, and the fraction is dropped.
  EXPECT_EQ(amounts(cub.getFinalAttr()), (Amounts{{ATTR_HP, 995},
                                                  {ATTR_ATTACK, 1000},
                                                  {ATTR_DEFENSE, 21},
                                                  {ATTR_CRIT_RATE, 6},
                                                  {ATTR_CRIT_DMG, 152},
                                                  {ATTR_REDUCE, 2},
                                                  {ATTR_SPEED, 1350},
                                                  {ATTR_ELMT_VAL, 3},
                                                  {ATTR_ANGER_INIT, 200}}));
  // ((1000 x 13 / 100 + 21) x 8 + 200 x 5 + 995 + 7 x 7 x 100) / 25
  EXPECT_EQ(cub.getFightPower(), 324);
  EXPECT_EQ(cub.getPrice(), 12020);
  EXPECT_EQ(cub.getGoldPrice(), 296680);
  EXPECT_EQ(PetItem().getPrice(), 5);
  EXPECT_EQ(PetManager::getFightPower(1900, 620, 350, 40, 10, 5, 2), 113);
}

TEST_F(Attributes, GrowthIsRoundedToSinglePrecisionAtEveryStep) {
  PetItem& hunter = *pets().addPet(petInfo(1, kHunter));
  // The fields are written directly and no refresh follows, as the hit points are worked out from
  // them on each call.
  hunter.level = 10;
  hunter.strive = 300;
  EXPECT_EQ(hunter.getHp(), 1900);

  // 1000 x 1.4 + 2600 x (1.8 + 0.3) is 6860 on paper and in double precision, and just below it in single.
  hunter.level = 52;
  hunter.strive = 1000;
  hunter.pet_break_level = 1;
  EXPECT_EQ(hunter.getHp(), 6859);
}

TEST_F(Attributes, SpecialsChangeSkillsAndAddBuffsAndAurasStepByStep) {
  PetItem& cub = *pets().addPet(grownCub());
  const auto activeSkills = [&] { return std::vector{cub.skills[0].id, cub.skills[1].id, cub.skills[2].id}; };
  EXPECT_THAT(activeSkills(), ElementsAre(3, 0, 3));
  EXPECT_THAT(cub.buffs, ElementsAre(BuffItem{.skill_id = 40, .type = 2, .condition = 5000}));
  EXPECT_THAT(cub.getAura(), ElementsAre(7));
  EXPECT_TRUE(cub.isHaveAura());

  cub.advance = 3;
  // Skills, buffs and auras are derived from the advance and change only when this is called. The
  // lists must be built anew and not added to, or the buff of the higher advance would remain.
  cub.updateSkillInfo();
  EXPECT_THAT(activeSkills(), ElementsAre(2, 0, 2));
  EXPECT_THAT(cub.buffs, IsEmpty());
  EXPECT_THAT(cub.getAura(), IsEmpty());
  EXPECT_FALSE(cub.isHaveAura());
}

TEST_F(Attributes, AMegaFormsSkillsFollowTheAdvanceUpToTwenty) {
  // The stronger skill holds from advance 4 to 20, so both borders are tested from either side. A
  // fresh result is used in each round, so nothing carries over from the last.
  for (const auto& [advance, skill] : {std::pair(3, 2), {4, 3}, {20, 3}, {21, 2}}) {
    MegaSkillInfo info;
    pets().GetMegaSkill(kCub, advance, info);
    EXPECT_EQ(info.normal_skill.skill_id, 1);
    EXPECT_EQ(info.s_skill.skill_id, 9);
    EXPECT_THAT(info.skill_data, AllOf(SizeIs(2), Each(FieldsAre(skill, 1)))) << advance;
  }
}

TEST_F(Attributes, AMonstersBonusesMultiplyItsOwn) {
  MonsterItem monster;
  monster.setBasicInfo(kHunter, 0, 10, 300);
  monster.addAttr({.type = ATTR_HP, .rate = 10});
  monster.addAttr({.type = ATTR_HP, .rate = 20});
  monster.computeFinalAttr();
  // The rates are added before they are applied: 1900 x (100 + 10 + 20) % = 2470. Applied one
  // after the other they would give 2508.
  EXPECT_EQ(monster.getAttr(ATTR_HP), 2470);
  EXPECT_EQ(monster.pet.final_skill.id, 19);
}

TEST_F(Attributes, EnchantBonusesNeedTheStonesAndAWearerOfTheSameElement) {
  const EquipCFGManager& tables = *EquipCFGManager::getInstence();
  Equip& claw = *bag().addEquip(forgedClaw());
  Amounts expected{{ATTR_HP, 214}, {ATTR_ATTACK, 93}, {ATTR_DEFENSE, 10}};
  // The claw has 7 stones, enough for the first bonus at 5, but without a wearer, or with one of
  // another element, it gets none. The repeated calls also show that the rows are replaced and do
  // not pile up.
  tables.getAttr(&claw);
  EXPECT_EQ(amounts(claw), expected);
  tables.getAttr(&claw, kPetWater);
  EXPECT_EQ(amounts(claw), expected);

  int star = 0;
  for (const auto& [stones, type, bonus] : {std::tuple(5, ATTR_CRIT_RATE, 3), {19, ATTR_ADD_DMG, 4}, {20, ATTR_CURE, 5}}) {
    claw.nSophi = stones;
    // Earlier bonuses stay as later ones are reached, so the expected amounts grow from round to
    // round, and the star count rises by one each time.
    expected[type] = bonus;
    tables.getAttr(&claw, kPetFire);
    EXPECT_EQ(amounts(claw), expected);
    EXPECT_EQ(tables.getSophiStar(claw), ++star);
  }

  // A threshold of 0 is a star without a bonus.
  Equip& boots = *bag().addEquip(equipInfo(2, kWeakFireBoots));
  tables.getAttr(&boots, kPetFire);
  EXPECT_THAT(amounts(boots), IsEmpty());
  EXPECT_EQ(tables.getSophiStar(boots), 1);
}

TEST_F(Attributes, ARefineLevelPastTheTopCountsAsTheTop) {
  const EquipCFGManager& tables = *EquipCFGManager::getInstence();
  Equip& claw = *bag().addEquip(forgedClaw());
  claw.nRefineLevel = kPurifyMaxLevel;
  tables.getAttr(&claw);
  const Amounts atTheTop = amounts(claw);
  const std::size_t rows = claw.attrs.size();
  claw.nRefineLevel = std::numeric_limits<int>::max();
  tables.getAttr(&claw);
  EXPECT_EQ(amounts(claw), atTheTop);
  // The map leaves out amounts of 0, so the number of rows is compared as well; extra empty rows
  // for the levels past the top would otherwise go unnoticed.
  EXPECT_EQ(claw.attrs.size(), rows);
}

TEST_F(Attributes, OfThePlayersTeam) {
  PetItem& cub = *pets().addPet(grownCub(0));
  pets().addPet(companion());
  bag().addEquip(forgedClaw(0));
  // Hit points (995 + 214) x 110 %; attack (870 + 93 + the aura's 30, once) x 120 %.
  EXPECT_EQ(amounts(cub.getFinalAttr()), (Amounts{{ATTR_HP, 1329},
                                                  {ATTR_ATTACK, 1191},
                                                  {ATTR_DEFENSE, 31},
                                                  {ATTR_CRIT_RATE, 9},
                                                  {ATTR_CRIT_DMG, 152},
                                                  {ATTR_REDUCE, 6},
                                                  {ATTR_SPEED, 1350},
                                                  {ATTR_ELMT_VAL, 9},
                                                  {ATTR_ANGER_INIT, 200}}));
  // ((1191 x 13 / 100 + 31) x 8 + 1000 + 1329 + 4900) / 25 = 348, and the otter's (600 + 100) / 25 = 28.
  EXPECT_EQ(team().getTeamPower(), 376);

  // A changed copy shows what an upgrade would bring. Its defence is the 31 from above plus 100,
  // so the claw on the seat still counts although the copy is marked free, and the seat must go on
  // pointing at the original.
  PetItem preview = cub;
  preview.status = pet_free;
  preview.bringup_def += 100;
  EXPECT_EQ(preview.getFinalAttr().getAttr(ATTR_DEFENSE), 131);
  EXPECT_EQ(team().members[0].pet, &cub);

  team().members[0].clear();
  // Emptying a seat is not enough on its own for this check; the refresh works the attributes out
  // again, now with no pet to take them from.
  team().members[0].fresh();
  EXPECT_THAT(amounts(team().members[0].attrs), IsEmpty());
}

TEST_F(Attributes, AnotherTeamHasItsOwnTrainerAndHandbook) {
  PetAttribute trainer;
  trainer.addAttr(Attribute{ATTR_ATTACK, 50});
  // The team gets its trainer bonus and its handbook through these two functions instead of from
  // the player's data. The first one refers to the local table, which therefore has to outlive the
  // team.
  TeamManager other(
      {[&] { return trainer; }, [](int group, int form, int star) { return group == 2 && form == 1 && star == 3; }});
  PetItem cub;
  parsePetInfo(cub, grownCub(4));
  other.seat(cub);
  TeamMember& seat = other.members[4];
  seat.fresh(other);
  EXPECT_EQ(seat.attrs.getAttr(ATTR_ATTACK), 1140);  // (870 + 50 + 30) x 120 %

  // The seat refers to this very pet, so the lower value reaches the team without seating it
  // again. At 299 the cub no longer fills its place in the combination, and after a refresh the
  // group's bonus is gone.
  cub.strive = 299;
  std::array<bool, 5> filled{};
  EXPECT_FALSE(other.isGroupWork(1, filled[0], filled[1], filled[2], filled[3], filled[4]));
  EXPECT_THAT(filled, ElementsAre(false, true, true, true, true));
  seat.fresh(other);
  EXPECT_THAT(seat.group_attrs, IsEmpty());
}

TEST_F(Attributes, EveryFiveRefineLevelsOfAPieceCountTowardsTheSetBonus) {
  PetItem& hunter = *pets().addPet(petInfo(1, kHunter, 0));
  std::array<Equip, 4> pieces;
  // Full steps of five are counted for each piece: levels 4, 5, 9 and 10 give 0 + 1 + 1 + 2 = 4,
  // whereas their sum of 28 would give 5.
  for (EquipPart part = 1; const int refineLevel : {4, 5, 9, 10}) {
    pieces[part - 1].nRefineLevel = refineLevel;
    team().members[0].setEquip(part, &pieces[part - 1]);
    ++part;
  }
  // Parts are numbered from 1 but not stored in that order: parts 2, 3 and 4 take the first three
  // places and part 1 the last.
  EXPECT_THAT(team().members[0].equips, ElementsAre(&pieces[1], &pieces[2], &pieces[3], &pieces[0]));
  // Called after the pieces are on, since the set's buff is worked out here from what the seat
  // wears.
  hunter.updateSkillInfo();
  EXPECT_THAT(hunter.buffs, ElementsAre(BuffItem{.skill_id = 41, .type = 5, .condition = 30}));
}
