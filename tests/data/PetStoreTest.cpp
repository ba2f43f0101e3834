/*
 * Checks the store of owned pets together with the team, which is kept in step with it. Most tests
 * add pets through petInfo and then change the stored PetItem directly, since addPet returns a
 * pointer to it; adding the same id again replaces the pet. They cover bag counts, star and
 * evolution tables, the conditions behind the red dots, the choice of material, and sorting. Grid
 * positions matter throughout, because a pet in the team is protected from removal and from being
 * consumed.
 */
#include <algorithm>

#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "tests/data/PetWorldTest.h"

using namespace testing;
using PetStore = PetWorldTest;

TEST_F(PetStore, CountsEachPetOnceAndKeepsThoseInUse) {
  pets().pack_max_size = 4;
  pets().addPet(petInfo(1, kCub, 0));
  pets().addPet(petInfo(2, kCub))->status = pet_borrow;
  pets().addPet(petInfo(3, kCub))->is_lock = true;
  // The inner call adds pet 4 and the outer one adds a copy with the same id. The bag still holds
  // 4, though each of the five calls sends its event.
  pets().addPet(PetItem(*pets().addPet(petInfo(4, kCub))));
  EXPECT_EQ(pets().pack_used_size, 4);
  EXPECT_TRUE(pets().is_bag_full());
  EXPECT_EQ(m_events, std::vector(5, EVENT_NEW_CONTENT));

  // Pet 1 is in the team, 2 is borrowed and 3 is locked, so only 4 goes. Id 5 does not exist and
  // is passed over.
  for (int petId = 1; petId <= 5; ++petId) pets().removePet(petId);
  EXPECT_THAT(pets().my_pets, ElementsAre(Key(1), Key(2), Key(3)));
  EXPECT_EQ(pets().pack_used_size, 3);
}

TEST_F(PetStore, TheTeamNeverPointsAtWhatIsGone) {
  // Grid 4 is the last place in the team, so 5 is the first one beyond it; neither store may write
  // there.
  for (const int grid : {-2, 5, 1000000}) {
    pets().addPet(petInfo(1, kCub, grid));
    bag().addEquip(equipInfo(1, kFireClaw, grid));
  }
  const auto isVacant = [](const TeamMember& member) { return !member.pet && member.equips == TeamMember().equips; };
  EXPECT_THAT(team().members, Each(Truly(isVacant)));

  const std::function<void()> waysToGo[] = {
      [] {
        // Pets in the team cannot be removed, so the pet is sent once more without a grid, which
        // takes it out of the team first.
        pets().addPet(petInfo(1, kCub));
        pets().removePet(1);
        bag().deleteEquip(1);
      },
      [] {
        pets().clearPets();
        bag().clearEquips();
      },
      [] {
        PetManager::Purge();
        CGlobalEquipInfo::purge();
      },
  };
  // Each round seats pet and claw on grid 4 again. Purging comes last, so no later round depends
  // on the tables it throws away.
  for (const auto& drop : waysToGo) {
    const PetItem* cub = pets().addPet(petInfo(1, kCub, 4));
    ASSERT_EQ(team().findEquiper(bag().addEquip(equipInfo(1, kFireClaw, 4))), &team().members[4]);
    ASSERT_EQ(team().members[4].pet, cub);
    drop();
    EXPECT_THAT(team().members, Each(Truly(isVacant)));
  }
}

TEST_F(PetStore, StarsFollowStriveAndRowsOutOfRangeAreSkipped) {
  // Below the first threshold there is still one star, 299 is one short of the third, and anything
  // past 1500 stays at six.
  for (const auto& [strive, star] : {std::pair(-1, 1), {0, 1}, {299, 2}, {300, 3}, {9999, 6}})
    EXPECT_EQ(pets().getStar(strive), star);

  writeTable("st_pet_star", "[{'star': 2, 'strive': 100}, {'star': 7, 'strive': 1}, {'star': 0, 'strive': 1}]");
  writeTable("st_pet_level_config", "[{'level': 2, 'exp': 30}, {'level': 3, 'exp': 50}]");
  loadTables();
  // The skipped rows are stars 7 and 0 and pet level 3, which therefore reads as 0 experience
  // below.
  EXPECT_THAT(m_log, Contains(HasSubstr("Skipped")).Times(3));
  EXPECT_EQ(pets().getStar(9999), 2);
  EXPECT_EQ(pets().getPetExpByLevel(2), 30);
  EXPECT_EQ(pets().getPetExpByLevel(3), 0);
  EXPECT_EQ(pets().getPetPlay(ATTR_HP, 2), 0);
  EXPECT_EQ(pets().getPetBreak(2), nullptr);
  // The maximum comes from st_pet_break, so the shortened star table does not affect it.
  EXPECT_EQ(pets().getPetMaxStrive(), 2000);
}

TEST_F(PetStore, ChainsLeaveOutMegaFormsAndSpecialPets) {
  const auto chainOf = [](int configId) {
    std::vector<int> ids;
    for (const PetConfig* row : pets().findEvolveGroup(*pets().getPetConfig(configId))) ids.push_back(row->config_id);
    return ids;
  };
  EXPECT_THAT(chainOf(kHunter), ElementsAre(kCub, kHunter, kElder));
  // A mega form appears only in its own chain, where it takes the elder's place as the other form
  // 3.
  EXPECT_THAT(chainOf(kMegaElder), ElementsAre(kCub, kHunter, kMegaElder));
  EXPECT_THAT(chainOf(kOtter), ElementsAre(kOtter));
  EXPECT_THAT(chainOf(6062), ElementsAre(6062));
  EXPECT_EQ(pets().findLowstForm(2), 2);
  // Pet 7100 has form 3 in this family but is a special pet, so the highest form remains 2. An
  // unknown family gives 0.
  EXPECT_EQ(pets().findHighstForm(2), 2);
  EXPECT_EQ(pets().findHighstForm(9), 0);
  EXPECT_EQ(pets().findPetConfigEx(3, 2)->config_id, 6095);
  EXPECT_EQ(pets().findPetConfigEx(2, 3), nullptr);
  // Family 3 has no form 2, so the next form is 3; its only pet there has func set, and the answer
  // below is still no.
  EXPECT_EQ(pets().findNextForm(*pets().getPetConfig(6062)), 3);
  EXPECT_FALSE(pets().hasNextFormPet(*pets().getPetConfig(6062)));

  const PetItem& pet = *pets().addPet(petInfo(1, kCub));
  pets().petEvolve(1);
  EXPECT_EQ(pet.final_skill.id, 19);
  // The first of these two calls reaches the elder, and the second finds no further form and
  // leaves it unchanged.
  pets().petEvolve(1);
  pets().petEvolve(1);
  EXPECT_EQ(pet.config_id, kElder);
}

TEST_F(PetStore, EvolvingAndAdvancingNeedLevelGoldAndItems) {
  PetItem& cub = *pets().addPet(petInfo(1, kCub, 0));
  // Evolving and advancing cost the same in the tables, and each of the first three cases falls
  // short by one in a single condition. propChange sets the amount: added up, the third case would
  // have had enough.
  for (const auto& [level, gold, items, possible] :
       {std::tuple(9, 500, 2, false), {10, 499, 2, false}, {10, 500, 1, false}, {10, 500, 2, true}}) {
    cub.level = level;
    profile().nGameCoin = gold;
    CGlobalPropInfo::GetInstance()->propChange(5001, items);
    EXPECT_EQ(pets().canJinhua(&cub), possible);
    EXPECT_EQ(pets().canJinjie(&cub), possible);
    EXPECT_EQ(team().canStrength(), possible);
  }
  // Step 1 has a special but no cost row, step 7 a cost row but no special.
  for (const int advance : {1, 7}) {
    cub.advance = advance;
    EXPECT_FALSE(pets().canJinjie(&cub));
  }
}

TEST_F(PetStore, DevouringNeedsASpareOfTheFamily) {
  PetItem& hunter = *pets().addPet(petInfo(1, kHunter));
  EXPECT_FALSE(pets().canTunshi(&hunter));
  // Every case spoils a single condition on fresh food. The last one raises the hunter itself to
  // full stars and is not undone, so it has to stay at the end.
  const std::function<void(PetItem&)> obstacles[] = {
      [](PetItem& food) { food.config_id = kElder; },
      [](PetItem& food) { food.config_id = kOtter; },
      [](PetItem& food) { food.grid = 0; },
      [](PetItem& food) { food.advance = 1; },
      [](PetItem& food) { food.is_lock = true; },
      // What the devour tab would not offer as food lights no dot either.
      [](PetItem& food) { food.status = pet_borrow; },
      [&](PetItem&) { hunter.strive = 1500; },
  };
  for (const auto& obstruct : obstacles) {
    PetItem& food = *pets().addPet(petInfo(2, kCub));
    EXPECT_TRUE(pets().canTunshi(&hunter));
    obstruct(food);
    EXPECT_FALSE(pets().canTunshi(&hunter));
  }
}

TEST_F(PetStore, AMegaFormIsNoFoodForTheDot) {
  PetItem& elder = *pets().addPet(petInfo(1, kElder));
  pets().addPet(petInfo(2, kMegaElder));
  EXPECT_FALSE(pets().canTunshi(&elder));
  // A lower form of the same family is accepted, which shows that the elder itself was not the
  // obstacle.
  pets().addPet(petInfo(3, kHunter));
  EXPECT_TRUE(pets().canTunshi(&elder));
}

TEST_F(PetStore, MegaMaterialIsTheLastPetThatIsNotBehindInEverything) {
  const auto give = [](int petId, int level, int strive, int advance) {
    PetItem& pet = *pets().addPet(petInfo(petId, kElder));
    std::tie(pet.level, pet.strive, pet.advance) = std::tuple(level, strive, advance);
  };
  give(1, 10, 5, 1);
  // Pet 1 has level 10, strive 5 and advance 1. Pet 2 loses only when it is behind in all three,
  // as with 8, 3, 0; one lead or one tie is enough to be chosen.
  for (const auto& [level, strive, advance, chosen] : {std::tuple(8, 7, 0, 2), {8, 3, 0, 1}, {8, 3, 1, 2}, {10, 0, 0, 2}}) {
    give(2, level, strive, advance);
    EXPECT_EQ(pets().findMegaPet(kElder), chosen);
    EXPECT_EQ(pets().findPetLvMax(kElder, false)->pet_id, 1);
  }

  // Each failed search returns -1 but opens its own dialog: no such pet, then only a locked one,
  // then one in the team. findPetLvMax opens none.
  EXPECT_EQ(pets().findMegaPet(kCub), -1);
  pets().addPet(petInfo(4, kCub))->is_lock = true;
  EXPECT_EQ(pets().findMegaPet(kCub), -1);
  EXPECT_EQ(pets().findPetLvMax(kCub, true), nullptr);
  pets().addPet(petInfo(3, kCub, 0));
  EXPECT_EQ(pets().findMegaPet(kCub), -1);
  EXPECT_THAT(m_dialogs, ElementsAre("no_pet", "no_pet_Followers", "no_pet_team"));
}

TEST_F(PetStore, ListsAreSortedByStrengthAndBrowsedById) {
  std::vector<PetItem*> list;
  for (int petId = 1; petId <= 7; ++petId) list.push_back(pets().addPet(petInfo(petId, kCub)));
  list[2]->strive = 1;
  list[3]->config_id = kHunter;
  list[4]->advance = 1;
  list[5]->level = 2;
  list[6]->status = pet_fight;
  std::vector<PetItem*> sorted = list;
  std::ranges::sort(sorted, petSortFun);
  // Fighting pets come first, then higher level, advance, form and strive; equal pets go by
  // ascending id.
  EXPECT_THAT(sorted, ElementsAre(list[6], list[5], list[4], list[3], list[2], list[0], list[1]));

  EXPECT_EQ(pets().findNextPosPet(1), list[1]);
  EXPECT_EQ(pets().findLastPosPet(2), list[0]);
  // The id need not exist: looking back from 99 finds pet 7, whereas looking forward from 0 finds
  // nothing.
  EXPECT_EQ(pets().findLastPosPet(99), list[6]);
  EXPECT_THAT((std::vector{pets().findLastPosPet(1), pets().findNextPosPet(7), pets().findNextPosPet(0)}), Each(IsNull()));
}

TEST_F(PetStore, TheTeamsRedPointShowsForANewFamilyOrABetterPiece) {
  pets().addPet(petInfo(1, kCub, 0));
  pets().addPet(petInfo(2, kHunter));
  bag().addEquip(equipInfo(1, kWaterBoots));
  // The hunter is of the family already in the team, and the water boots do not suit the cub.
  EXPECT_FALSE(team().hasNew);

  pets().addPet(petInfo(3, kOtter));
  pets().removePet(3);
  // Updating only ever raises the flag here: the otter is gone, yet it stays set until the test
  // clears it by hand.
  team().updateHasNewValue();
  EXPECT_TRUE(team().hasNew);

  team().hasNew = false;
  bag().addEquip(equipInfo(2, kFireBoots));
  EXPECT_TRUE(team().hasNew);
}
