/*
 * Tests the bag's counting, sorting and proposals, then the level-up table of EquipCFGManager. The
 * pieces come from equipInfo with an id, a configuration and, for worn ones, a third number, and
 * the bag returns pointers through which a test adjusts them.
 */
#include "data/EquipCFGManager.h"
#include "tests/data/PetWorldTest.h"

using namespace testing;
using EquipStore = PetWorldTest;

TEST_F(EquipStore, CountsEachPieceOnce) {
  bag().addEquip(equipInfo(1, kFireClaw));
  // The same id again must not raise the count, and deleting the unknown id 2 must not lower it.
  bag().addEquip(equipInfo(1, kFireClaw));
  bag().deleteEquip(2);
  EXPECT_EQ(bag().nEquipCurrt, 1);
  bag().deleteEquip(1);
  EXPECT_EQ(bag().nEquipCurrt, 0);
}

TEST_F(EquipStore, ChipsAreNewsOnceThereAreEnough) {
  bag().setEquipChipNum(1, 19);
  EXPECT_FALSE(bag().hasNewChip);
  bag().setEquipChipNum(1, 20);
  EXPECT_TRUE(bag().hasNewChip);
  // Setting the number to 0 removes the entry instead of keeping an empty one.
  bag().setEquipChipNum(1, 0);
  EXPECT_THAT(bag().tagEquipChip, IsEmpty());
}

TEST_F(EquipStore, ListsFreePiecesOfTheWearersElementFirst) {
  Equip* enhanced = bag().addEquip(equipInfo(1, kWeakFireBoots));
  enhanced->nEnhanceLevel = 5;
  Equip* older = bag().addEquip(equipInfo(2, kWeakFireBoots));
  Equip* newer = bag().addEquip(equipInfo(3, kWeakFireBoots));
  Equip* water = bag().addEquip(equipInfo(4, kWaterBoots));
  Equip* strong = bag().addEquip(equipInfo(5, kFireBoots));
  bag().addEquip(equipInfo(6, kFireBoots, 0));
  Equip* claw = bag().addEquip(equipInfo(7, kFireClaw));

  // The claw is in the list beforehand and must stay in front: found pieces are appended, and only
  // they are sorted.
  std::vector<Equip*> list{claw};
  bag().findEquipsByPart(2, list, kPetFire);
  // The stronger configuration comes before the enhanced weak one, then the newer of two equal
  // pieces. Water comes last for a fire pet, and the worn piece 6 is left out.
  EXPECT_THAT(list, ElementsAre(claw, strong, enhanced, newer, older, water));
}

TEST_F(EquipStore, ProposesOnlyABetterPieceOfTheWearersElement) {
  const Equip* worn = bag().addEquip(equipInfo(1, kFireBoots, 0));
  const Equip* wornWater = bag().addEquip(equipInfo(2, kWaterBoots, 1));
  Equip* spare = bag().addEquip(equipInfo(3, kFireBoots));
  bag().addEquip(equipInfo(4, kWaterBoots));
  bag().addEquip(equipInfo(5, kWeakFireBoots))->nEnhanceLevel = 99;

  // The spare has the same configuration as the worn piece, and equal is not better. Level 99 does
  // not lift the weak boots above it either.
  EXPECT_EQ(bag().findBestEquip(worn, 2, kPetFire), nullptr);
  // Worn water boots give way to the fire spare, as the element counts for a fire pet.
  EXPECT_EQ(bag().findBestEquip(wornWater, 2, kPetFire), spare);
  spare->nSophi = 1;
  EXPECT_EQ(bag().findBestEquip(worn, 2, kPetFire), spare);
}

TEST_F(EquipStore, TheLevelUpTableIsReadOnceUntilItIsCleared) {
  EquipCFGManager tables;
  writeTable("st_equip_levelup", "[{'config_id': 21, 'next_config_id': 22}]");
  tables.loadEquipLevelUpData();
  // The second load must ignore this file. Had it been read, 21 would have lost its successor and
  // 22 could level up.
  writeTable("st_equip_levelup", "[{'config_id': 22}]");
  tables.loadEquipLevelUpData();
  // Clears the other tables but leaves the level-up rows, which have a call of their own below.
  tables.clearMaps();
  EXPECT_EQ(tables.getEquipLvUpConfig(kWeakFireBoots)->next_config_id, kFireBoots);
  EXPECT_FALSE(tables.canLvUp(kFireBoots));

  tables.clearLvUpMap();
  tables.loadEquipLevelUpData();
  EXPECT_TRUE(tables.canLvUp(kFireBoots));
}
