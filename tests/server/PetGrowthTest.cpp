/*
 * Sends the requests that raise a pet to a server holding a veteran player, and compares the
 * replies with the stored player and with what a client gets after a crash and a new login. Most
 * tests first go through refusals, each made by an edit that spoils one condition, and then play
 * the request that succeeds. Amounts after the refusals count from the full starting stock again,
 * so those edits do not last. The expected numbers are worked out from the starting amounts below
 * and from the sample items, so a change to either has to be followed here.
 */
#include <gmock/gmock.h>

#include <functional>

#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace err_msg;
using namespace pro_pet;

namespace {

// What the veteran starts with, as the sample package and the preset make them.
constexpr int kGold = 6'850'000;
// Rolls for diamonds, and restoring, are paid from these.
constexpr int kDiamonds = 9'000;
// Experience that training draws on and restoring refills.
constexpr int kPool = 120'000;
// Item 30009, used up by cultivation rolls: five for each try.
constexpr int kTonics = 300;
// The first item of the early advancing steps, and the one restoring gives back. The veteran holds
// 120.
constexpr int kCrystal = 30025;
// Worth 2,000 experience, enough to carry a level 60 pet with 8,000 over the 8,440 it needs.
constexpr int kHoneyRoast = 30083;
// The food that can still be given when the day's feedings are used up.
constexpr int kCake = 30087;
constexpr int kBear = 30093;  // 80 bond, tripled up to bond level 80
/// A team pet at level 60 needs this much to reach 61.
constexpr int kLevel60Exp = 8'440;

// Adds ways to find a pet by kind, to change a stored one, and to see it again as a client would
// after a crash.
class PetGrowth : public VeteranOnServer {
protected:
  /// The first pet of this kind.
  PetInfo pet(int configId) {
    // Held in a local so that the pets stay alive while the loop walks them. The pet returned is a
    // copy: its id stays good for requests, but its other fields do not follow later changes.
    const sandbox::Player now = player();
    for (const PetInfo& pet : now.pets())
      if (pet.config_id() == configId) return pet;
    ADD_FAILURE() << "no pet " << configId;
    return {};
  }
  /// Changes the stored pet of this id.
  void editPet(int petId, const std::function<void(PetInfo&)>& change);

  /// The pet as the client holds it after a fresh login.
  PetInfo afterFreshLogin(int petId) {
    // Whatever the server had only in memory is lost here, so the pet returned shows what was
    // really stored. Connections opened before this call cannot be counted on afterwards.
    server.crashAndRestart();
    Caller caller(server, server.gamePort());
    caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, kAccount));
    caller.sendBytes(sandbox::encodeFrame(game_cmd::CPetPack, ""));
    SPetPack pack;
    // The pack is picked out of the frames received, among which the login may have left others.
    // Parsing replaces the earlier content, so the last pack counts.
    for (const sandbox::Frame& frame : caller.frames())
      if (frame.command() == game_cmd::SPetPack) pack.ParsePartialFromString(frame.body());
    for (const PetInfo& pet : pack.pets())
      if (pet.pet_id() == petId) return pet;
    // A pet that is gone comes back empty, with id 0 and its numbers at 0.
    return {};
  }
};

// The count is what the player has left after the change, not the difference: paying 2 of 120
// crystals is matched by 118.
Matcher<const pro_prop::PropChange&> holds(int id, int count) {
  return AllOf(Property(&pro_prop::PropChange::prop_id, id), Property(&pro_prop::PropChange::prop_number, count));
}

Edit playerLevel(int level) {
  // The level is captured by value, because the edit runs after this function has returned. The
  // edits below do the same.
  return [level](sandbox::Player& player) { player.mutable_info()->set_level(level); };
}
Edit gold(int amount) {
  return [amount](sandbox::Player& player) { player.mutable_info()->set_gold_coin(amount); };
}
Edit item(int id, int count) {
  // Adds the item if the player has none. A count of 0 keeps the entry, which must count as having
  // none.
  return [id, count](sandbox::Player& player) { (*player.mutable_items())[id] = count; };
}
// Wraps a change to one pet as an edit of the whole player, so it can stand in the refusal tables.
// An id that no pet has changes nothing and reports nothing.
Edit petField(int petId, std::function<void(PetInfo&)> change) {
  return [petId, change](sandbox::Player& player) {
    for (PetInfo& pet : *player.mutable_pets())
      if (pet.pet_id() == petId) change(pet);
  };
}

void PetGrowth::editPet(int petId, const std::function<void(PetInfo&)>& change) { edit(petField(petId, change)); }

TEST_F(PetGrowth, EvolvingTakesGoldAndMoonseedFromAPetOfTheLevel) {
  const PetInfo young = pet(6002);
  CPetEvolve request;
  request.set_pet_id(young.pet_id());
  // The gold, level and moonseed are each set one below the need: the evolution costs 15,000 gold
  // and 10 moonseed and asks for pet level 22.
  expectRefusals<SPetEvolve>(
      game_cmd::CPetEvolve, request,
      {{"below the opening level", playerLevel(10), PLAYER_LEVEL_NOT_ENOUGH},
       {"gold", gold(14'999), LACK_OF_GOLDCOIN},
       {"pet level", petField(young.pet_id(), [](PetInfo& pet) { pet.set_level(21); }), PET_LEVEL_NOT_ENOUGH},
       {"moonseed", item(kMoonseed, 9), LACK_OF_PROP}});
  // 6003 is the form that 6002 turns into, and it has no further one.
  request.set_pet_id(pet(6003).pet_id());
  EXPECT_EQ(ask<SPetEvolve>(game_cmd::CPetEvolve, request).ret(), CAN_NOT_EVOLVE);
  request.set_pet_id(9999);
  EXPECT_EQ(ask<SPetEvolve>(game_cmd::CPetEvolve, request).ret(), ERROR_PET_ID);

  // Exactly the price, so the reply must still name the item with 0 left.
  edit([](sandbox::Player& player) { (*player.mutable_items())[kMoonseed] = 10; });
  request.set_pet_id(young.pet_id());
  const SPetEvolve reply = ask<SPetEvolve>(game_cmd::CPetEvolve, request);
  EXPECT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(reply.gold_coin(), kGold - 15'000);
  EXPECT_THAT(reply.prop_change(), holds(kMoonseed, 0));
  // Evolving changes the kind but keeps the pet's id, which is why the old id still finds it.
  EXPECT_EQ(afterFreshLogin(young.pet_id()).config_id(), 6003);
}

TEST_F(PetGrowth, AdvancingPaysOneOrTwoItemsAsTheStepAsks) {
  const PetInfo seasoned = pet(6003);  // At step 5, whose row asks for two items.
  CPetAdvance request;
  request.set_pet_id(seasoned.pet_id());
  constexpr int kFireStone = 30012;  // Of its element.
  // Step 5 costs 18,000 gold, 2 radiant crystals and 10 fire stones and asks for pet level 29, so
  // each shortage here is by one. Step 10 is the end.
  expectRefusals<SPetAdvance>(
      game_cmd::CPetAdvance, request,
      {{"gold", gold(17'999), LACK_OF_GOLDCOIN},
       {"pet level", petField(seasoned.pet_id(), [](PetInfo& pet) { pet.set_level(28); }), PET_LEVEL_NOT_ENOUGH},
       {"first item", item(kRadiantCrystal, 1), LACK_OF_PROP},
       {"last step", petField(seasoned.pet_id(), [](PetInfo& pet) { pet.set_advance(10); }), NOT_FIT_ADVANCE}});

  SPetAdvance reply = ask<SPetAdvance>(game_cmd::CPetAdvance, request);
  ASSERT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(reply.advance(), 6);
  EXPECT_EQ(reply.gold_coin(), kGold - 18'000);
  EXPECT_EQ(reply.prop_changes_size(), 2);
  // The order counts: the first item of the row comes first in the reply, then the second.
  EXPECT_THAT(reply.prop_changes(0), holds(kRadiantCrystal, 60 - 2));
  EXPECT_THAT(reply.prop_changes(1), holds(kFireStone, 80 - 10));
  EXPECT_EQ(items(kFireStone), 70);

  // A step that asks for one item must report one change, not a second one with an empty id.
  request.set_pet_id(pet(6001).pet_id());  // At step 0: one item.
  reply = ask<SPetAdvance>(game_cmd::CPetAdvance, request);
  ASSERT_EQ(reply.ret(), SUCCESS);
  EXPECT_THAT(reply.prop_changes(), ElementsAre(holds(kCrystal, 120 - 2)));
  EXPECT_EQ(afterFreshLogin(seasoned.pet_id()).advance(), 6);
}

TEST_F(PetGrowth, DevouringTakesOnlyFreePetsOfTheLineAndNoHigherForm) {
  const PetInfo eater = pet(6003);  // Strive 7.
  std::vector<int> food;
  for (const PetInfo& pet : vera.pets())
    if (pet.config_id() == 6001) food.push_back(pet.pet_id());
  // The rest of the test indexes both pets, so it stops here if the veteran does not own exactly
  // two.
  ASSERT_EQ(food.size(), 2u);
  // Of another line than the eater. It becomes the eater itself in the case of the team pet, so
  // that the refusal there comes from the team and not from the line.
  const int otherLine = pet(6007).pet_id();
  const int teamPet = pet(6009).pet_id();
  const auto devour = [&](int eaterId, std::vector<int> others) {
    CPetDevour request;
    request.set_pet_id(eaterId);
    for (const int id : others) request.add_other_pets(id);
    return ask<SPetDevour>(game_cmd::CPetDevour, request);
  };
  // Kept to put the player back between cases, as the edits would otherwise pile up.
  const sandbox::Player start = server.player("vera");
  // Each case holds its name, the eater, the pets to devour, an edit made beforehand and the
  // expected answer.
  const std::tuple<const char*, int, std::vector<int>, Edit, int> refusals[] = {
      {"none", eater.pet_id(), {}, [](auto&) {}, ERROR_DEVOUR_PET_ID},
      {"twice the same", eater.pet_id(), {food[0], food[0]}, [](auto&) {}, ERROR_DEVOUR_PET_ID},
      {"six", eater.pet_id(), {food[0], food[1], 90, 91, 92, 93}, [](auto&) {}, ERROR_DEVOUR_PET_ID},
      {"unknown", eater.pet_id(), {9999}, [](auto&) {}, ERROR_DEVOUR_PET_ID},
      {"itself", food[0], {food[0]}, [](auto&) {}, ERROR_DEVOUR_PET_ID},
      {"another line", eater.pet_id(), {otherLine}, [](auto&) {}, ERROR_DEVOUR_PET_ID},
      {"in the team", pet(6007).pet_id(), {teamPet}, [](auto&) {}, PET_NOT_IDLE},
      {"lent", eater.pet_id(), {food[0]}, petField(food[0], [](PetInfo& pet) { pet.set_status(3); }), PET_NOT_IDLE},
      {"advanced", eater.pet_id(), {food[0]}, petField(food[0], [](PetInfo& pet) { pet.set_advance(1); }), ERROR_DEVOUR_PET_ID},
      {"locked",
       eater.pet_id(),
       {food[0]},
       petField(food[0], [](PetInfo& pet) { pet.set_is_locked(true); }),
       ERROR_DEVOUR_PET_ID},
      {"higher form", food[0], {pet(6002).pet_id()}, [](auto&) {}, DEVOUR_PET_HIGH_FORM},
      {"full", eater.pet_id(), {food[0]}, petField(eater.pet_id(), [](PetInfo& pet) { pet.set_strive(71); }), PET_IS_FULL},
  };
  for (const auto& [name, eaterId, others, change, ret] : refusals) {
    server.store("vera", start);
    edit(change);
    // Taken after the edit, so the comparison shows what the request did and not what the edit
    // did.
    const sandbox::Player before = server.player("vera");
    EXPECT_EQ(devour(eaterId, others).ret(), ret) << name;
    EXPECT_TRUE(isUnchanged(before)) << name;
  }
  server.store("vera", start);

  // The eater starts at strive 7 and ends at 9, and both devoured pets leave the player.
  const SPetDevour reply = devour(eater.pet_id(), food);
  EXPECT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(reply.strive(), 7 + 1 + 1);  // Each brings its strive and its form.
  EXPECT_THAT(reply.remove_pet_ids(), UnorderedElementsAreArray(food));
  EXPECT_EQ(server.player("vera").pets_size(), vera.pets_size() - 2);
  // A pet already devoured is answered like an id that never existed.
  EXPECT_EQ(devour(eater.pet_id(), {food[0]}).ret(), ERROR_DEVOUR_PET_ID);
  EXPECT_EQ(afterFreshLogin(eater.pet_id()).strive(), 9);
}

TEST_F(PetGrowth, TrainingPaysTheMissingExperienceInPoolAndGold) {
  edit(playerLevel(70));  // Above the team's pets, and at the opening of breaking through.
  const int id = pet(6003).pet_id();
  CPetTrain request;
  request.set_pet_id(id);
  // A pet may not pass its player: at level 70 with a player of level 70 there is nothing left to
  // train.
  expectRefusals<SPetTrain>(
      game_cmd::CPetTrain, request,
      {{"at the player's level", petField(id, [](PetInfo& pet) { pet.set_level(70); }), PET_LEVEL_MAX},
       {"pool", [](sandbox::Player& p) { p.mutable_info()->set_pet_exp_pool(kLevel60Exp - 441); }, LACK_OF_PET_EXP_POOL},
       {"gold", gold(kLevel60Exp - 441), LACK_OF_GOLDCOIN}});

  // With 440 of 8,440 already earned, 8,000 are missing. That sum is taken twice, once from the
  // pool and once in gold, leaving 112,000 and 6,842,000.
  editPet(id, [](PetInfo& pet) { pet.set_exp(440); });
  const SPetTrain reply = ask<SPetTrain>(game_cmd::CPetTrain, request);
  EXPECT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(reply.level(), 61);
  EXPECT_EQ(reply.exp(), 0);
  EXPECT_EQ(reply.gold_coin(), kGold - (kLevel60Exp - 440));
  EXPECT_EQ(reply.pet_exp_pool(), kPool - (kLevel60Exp - 440));
  EXPECT_EQ(afterFreshLogin(id).level(), 61);
}

TEST_F(PetGrowth, RestoringGivesBackLevelsAndTheFirstItemsOfEachStep) {
  const int id = pet(6003).pet_id();  // Level 60, five steps advanced.
  CPetRestore request;
  request.set_pet_id(id);
  // Restoring opens at player level 32 and costs 50 diamonds, so the first two cases are one
  // short.
  expectRefusals<SPetRestore>(game_cmd::CPetRestore, request,
                              {{"below the opening level", playerLevel(31), PLAYER_LEVEL_NOT_ENOUGH},
                               {"diamonds", [](sandbox::Player& p) { p.mutable_info()->set_diamond(49); }, LACK_OF_DIAMOND},
                               {"nothing to restore",
                                petField(id,
                                         [](PetInfo& pet) {
                                           // Both have to be at their start: a pet with a level or
                                           // a step to give back could still be restored.
                                           pet.set_level(1);
                                           pet.set_advance(0);
                                         }),
                                FAILUE}});

  // Experience within the current level is not paid back: the refund below has no share of these
  // 300, and the pet ends with 0.
  editPet(id, [](PetInfo& pet) { pet.set_exp(300); });
  const SPetRestore reply = ask<SPetRestore>(game_cmd::CPetRestore, request);
  ASSERT_EQ(reply.ret(), SUCCESS);
  // Counts the 59 levels gained above level 1. The product, 12,117,361, fits an int, and dividing
  // last drops the fraction only once, giving 3,029,340 for both the gold and the pool.
  constexpr int kRefund = 59 * 59 * 59 * 59 / 4;
  EXPECT_EQ(reply.diamond(), kDiamonds - 50);
  EXPECT_EQ(reply.restore_info().gold_coin(), kGold + kRefund);
  EXPECT_EQ(reply.restore_info().pet_exp_pool(), kPool + kRefund);
  // The five sums are the first items of steps 0 to 4, 40 crystals together, so the player ends
  // with 160. One entry in the list means the crystals are added up and no second item comes back.
  EXPECT_THAT(reply.restore_info().prop_change(), ElementsAre(holds(kCrystal, 120 + 2 + 5 + 8 + 11 + 14)));
  const PetInfo restored = afterFreshLogin(id);
  EXPECT_EQ(restored.level(), 1);
  EXPECT_EQ(restored.exp(), 0);
  EXPECT_EQ(restored.advance(), 0);
}

TEST_F(PetGrowth, BreakingThroughTakesTheMaterialsThenTheStrive) {
  edit(playerLevel(70));              // Above the team's pets, and at the opening of breaking through.
  const int id = pet(6012).pet_id();  // Strive 61, not broken yet.
  CPetBreak request;
  request.set_pet_id(id);
  // Player level 70, 5 sunstones and 50,000 gold are needed, so these cases fall one short. A
  // strive of 38 is too low, and break level 5 is the last.
  expectRefusals<SPetBreak>(game_cmd::CPetBreak, request,
                            {{"below the opening level", playerLevel(69), PLAYER_LEVEL_NOT_ENOUGH},
                             {"first material", item(kSunstone, 4), LACK_OF_PROP},
                             {"gold", gold(49'999), LACK_OF_GOLDCOIN},
                             {"strive", petField(id, [](PetInfo& pet) { pet.set_strive(38); }), FAILUE},
                             {"the last level", petField(id, [](PetInfo& pet) { pet.set_pet_break_level(5); }), PET_LEVEL_MAX}});

  const SPetBreak reply = ask<SPetBreak>(game_cmd::CPetBreak, request);
  ASSERT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(reply.pet_id(), id);
  EXPECT_EQ(reply.pet_break_level(), 1);
  // Gold is reported among the items here, under id 1, and after the sunstones.
  EXPECT_THAT(reply.prop_change(), ElementsAre(holds(kSunstone, 40 - 5), holds(1, kGold - 50'000)));
  EXPECT_EQ(afterFreshLogin(id).pet_break_level(), 1);
}

TEST_F(PetGrowth, ACultivationRollWaitsForItsConfirmationAndANewRollReplacesIt) {
  const int id = pet(6003).pet_id();
  CPetBringUp request;
  request.set_pet_id(id);
  request.set_times(5);
  request.set_consume_type(1);
  // Five tries paid with tonics cost 25 of them and 25,000 gold, that is 5 and 5,000 a try.
  expectRefusals<SPetBringUp>(game_cmd::CPetBringUp, request,
                              {{"below the opening level", playerLevel(39), PLAYER_LEVEL_NOT_ENOUGH},
                               {"tonics", item(30009, 24), LACK_OF_PROP},
                               {"gold", gold(24'999), LACK_OF_GOLDCOIN}});
  // The second way of paying takes diamonds, 25 for five tries.
  request.set_consume_type(2);
  expectRefusals<SPetBringUp>(game_cmd::CPetBringUp, request,
                              {{"diamonds", [](sandbox::Player& p) { p.mutable_info()->set_diamond(24); }, LACK_OF_DIAMOND}});
  // Three is no number of tries on offer, and there is no third way of paying. Both are wrong
  // requests, not shortages.
  for (const auto& [times, type] : {std::pair(3, 1), std::pair(5, 3)}) {
    request.set_times(times);
    request.set_consume_type(type);
    EXPECT_EQ(ask<SPetBringUp>(game_cmd::CPetBringUp, request).ret(), FAILUE) << times << " " << type;
  }
  CPetConfirmBringUp confirm;
  confirm.set_pet_id(id);
  // The refused rolls above must have left nothing to confirm.
  EXPECT_EQ(ask<SPetConfirmBringUp>(game_cmd::CPetConfirmBringUp, confirm).ret(), FAILUE);

  request.set_times(10);
  request.set_consume_type(1);
  // Ten tries cost twice the five above: 50 tonics and 50,000 gold.
  SPetBringUp roll = ask<SPetBringUp>(game_cmd::CPetBringUp, request);
  ASSERT_EQ(roll.ret(), SUCCESS);
  EXPECT_EQ(roll.gold_coin(), kGold - 50'000);
  EXPECT_THAT(roll.prop_change(), holds(30009, kTonics - 50));
  EXPECT_EQ(afterFreshLogin(id).bringup_hp(), 0);  // Only rolled.
  // Opened after the restart that afterFreshLogin caused, and used for the second roll and both
  // confirmations, so these happen within one login.
  Caller caller(server, server.gamePort());
  caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, "vera"));
  request.set_consume_type(2);
  roll = caller.ask<SPetBringUp>(game_cmd::CPetBringUp, request);
  ASSERT_EQ(roll.ret(), SUCCESS);
  EXPECT_EQ(roll.diamond(), kDiamonds - 50);
  // The first roll was never confirmed and is still waiting. Comparing the stored roll with the
  // new reply shows that the new one took its place and was not added to it.
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(server.player("vera").pending_cultivation().at(id),
                                                                 roll.bringup_info()));
  // Ten tries of nothing but gains lift each value from 0 by at most twenty steps, and never below 0.
  const BringUpInfo& change = roll.bringup_info();
  // Rolls are random, so only bounds can be checked: at most 800 for hp, 80 for attack and
  // defence, and 40 for speed.
  for (const auto& [value, step] : {std::pair(change.bringup_hp(), 40), std::pair(change.bringup_atk(), 4),
                                    std::pair(change.bringup_def(), 4), std::pair(change.bringup_speed(), 2)}) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 20 * step);
  }

  const SPetConfirmBringUp kept = caller.ask<SPetConfirmBringUp>(game_cmd::CPetConfirmBringUp, confirm);
  ASSERT_EQ(kept.ret(), SUCCESS);
  EXPECT_EQ(kept.bringup_info().bringup_hp(), change.bringup_hp());
  EXPECT_EQ(kept.bringup_info().bringup_speed(), change.bringup_speed());
  // Confirming uses the roll up, so it cannot be applied twice.
  EXPECT_EQ(caller.ask<SPetConfirmBringUp>(game_cmd::CPetConfirmBringUp, confirm).ret(), FAILUE);
  // The confirmed values are now on the pet itself and survive a crash, unlike after the first
  // roll, when they were still 0.
  EXPECT_EQ(afterFreshLogin(id).bringup_atk(), change.bringup_atk());
}

TEST_F(PetGrowth, TheCultivationGiftIsGivenOnceFromItsOpeningLevel) {
  // Level 39 is the last one below the opening, so the two edits test both sides of the limit.
  edit(playerLevel(39));
  EXPECT_EQ(ask<SGetBringupProp>(game_cmd::CGetBringupProp, CGetBringupProp()).ret(), PLAYER_LEVEL_NOT_ENOUGH);
  edit(playerLevel(40));
  const SGetBringupProp gift = ask<SGetBringupProp>(game_cmd::CGetBringupProp, CGetBringupProp());
  EXPECT_EQ(gift.ret(), SUCCESS);
  EXPECT_EQ(gift.gold_coin(), kGold + 25'000);
  EXPECT_THAT(gift.prop_change(), holds(30009, kTonics + 30));
  // Taken after the gift, so it holds the new gold and tonics and whatever marks the gift as
  // given.
  const sandbox::Player after = server.player("vera");
  for (int visit = 0; visit < 2; ++visit)
    EXPECT_EQ(ask<SGetBringupProp>(game_cmd::CGetBringupProp, CGetBringupProp()).ret(), REWARD_BE_GOT);
  // Compared after a crash, so the gift and its mark must both have been stored, and the two
  // refused visits must have added nothing.
  server.crashAndRestart();
  EXPECT_TRUE(isUnchanged(after));
}

TEST_F(PetGrowth, FeedingRaisesThePetUpToThePlayerAndTheCakeIsOutsideTheDailyLimit) {
  edit(playerLevel(70));              // Above the team's pets, and at the opening of breaking through.
  const int id = pet(6003).pet_id();  // Level 60 of 70, strive 7.
  const auto feed = [&](int food) {
    CFeedPet request;
    request.set_pet_id(id);
    request.set_prop_id(food);
    return ask<SFeedPet>(game_cmd::CFeedPet, request);
  };
  const sandbox::Player start = server.player("vera");
  // Each case holds its name, the food, an edit made beforehand and the expected answer. Feeding
  // opens at level 28, and 26 feedings use up the day.
  const std::tuple<const char*, int, Edit, int> refusals[] = {
      {"below the opening level", kApple, playerLevel(27), PLAYER_LEVEL_NOT_ENOUGH},
      {"a toy", kYarn, [](auto&) {}, ERROR_PROP},
      {"none left", kApple, item(kApple, 0), LACK_OF_PROP},
      {"no feedings left", kApple, [](sandbox::Player& p) { p.mutable_info()->set_pet_feed_times(26); }, NO_BUY_TIMES},
      {"full", kCake,
       petField(id,
                [](PetInfo& pet) {
                  // The pet is full only when nothing can rise: it is at the player's level, one
                  // point short of the next, and at the highest strive. With room in one of them
                  // the cake would still be eaten.
                  pet.set_level(70);
                  pet.set_exp(11'239);
                  pet.set_strive(71);
                }),
       PET_IS_FULL},
  };
  for (const auto& [name, food, change, ret] : refusals) {
    server.store("vera", start);
    edit(change);
    const sandbox::Player before = server.player("vera");
    EXPECT_EQ(feed(food).ret(), ret) << name;
    EXPECT_TRUE(isUnchanged(before)) << name;
  }
  server.store("vera", start);

  // The apple brings 100 experience and one point of strive, and counts as a feeding of the day.
  SFeedPet reply = feed(kApple);
  EXPECT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(std::tuple(reply.level(), reply.exp(), reply.strive()), std::tuple(60, 100, 8));
  EXPECT_EQ(items(kApple), 19);
  EXPECT_EQ(server.player("vera").info().pet_feed_times(), 1);

  // The roast brings the pet to 10,000. Level 60 takes 8,440 of that and 1,560 carry over into
  // level 61.
  editPet(id, [](PetInfo& pet) { pet.set_exp(8'000); });
  reply = feed(kHoneyRoast);
  EXPECT_EQ(std::tuple(reply.level(), reply.exp()), std::tuple(61, 8'000 + 2'000 - kLevel60Exp));

  edit([&](sandbox::Player& player) {
    // The day's feedings are used up, which the table above shows to stop an apple. The cake must
    // still be taken and must leave the count at 26.
    player.mutable_info()->set_pet_feed_times(26);
    for (PetInfo& pet : *player.mutable_pets())
      if (pet.pet_id() == id) pet.set_level(70), pet.set_exp(11'000);
  });
  reply = feed(kCake);
  EXPECT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(std::tuple(reply.level(), reply.exp()), std::tuple(70, 11'239));  // One short of a level it may not reach.
  EXPECT_EQ(server.player("vera").info().pet_feed_times(), 26);
  EXPECT_EQ(items(kCake), 2);
  EXPECT_EQ(afterFreshLogin(id).exp(), 11'239);
}

TEST_F(PetGrowth, PlayIsPlayedAgainStepByStepAndAReportThatCapsDenyChangesNothing) {
  edit(playerLevel(70));  // Above the team's pets, and at the opening of breaking through.
  const int id = pet(6003).pet_id();
  // The client reports which toy was used and how many times, and the server works out the
  // resulting bond from that.
  const auto play = [&](int toy, int count) {
    CPetPlay request;
    request.set_pet_id(id);
    request.set_prop_id(toy);
    request.set_prop_number(count);
    return ask<SPetPlay>(game_cmd::CPetPlay, request);
  };
  const sandbox::Player start = server.player("vera");
  // Each case holds its name, the toy, the count reported, an edit made beforehand and the
  // expected answer. Playing opens at player level 60, and a count of 0 is answered as a lack of
  // the toy.
  const std::tuple<const char*, int, int, Edit, int> refusals[] = {
      {"below the opening level", kYarn, 1, playerLevel(59), PLAYER_LEVEL_NOT_ENOUGH},
      {"food", kApple, 1, [](auto&) {}, ERROR_PROP},
      {"none", kYarn, 0, [](auto&) {}, LACK_OF_PROP},
      {"more than held", kYarn, 41, [](auto&) {}, LACK_OF_PROP},
      {"at the player's level", kYarn, 1, petField(id, [](PetInfo& pet) { pet.set_pet_close_level(70); }), PET_IS_FULL},
      {"a step past the player's level", kYarn, 2,
       petField(id,
                [](PetInfo& pet) {
                  // The first toy brings the bond to the player's level and the second would go
                  // past it. The whole report is then refused, and the unchanged player shows that
                  // not even the first toy is taken or counted.
                  pet.set_pet_close_level(69);
                  pet.set_pet_close(1'595);
                }),
       PET_IS_FULL},
  };
  for (const auto& [name, toy, count, change, ret] : refusals) {
    server.store("vera", start);
    edit(change);
    const sandbox::Player before = server.player("vera");
    EXPECT_EQ(play(toy, count).ret(), ret) << name;
    EXPECT_TRUE(isUnchanged(before)) << name;
  }
  server.store("vera", start);

  // Levels 0, 1 and 2 need 220, 240 and 260; the bear counts triple, 240, up to level 80.
  const SPetPlay reply = play(kBear, 3);
  EXPECT_EQ(reply.ret(), SUCCESS);
  EXPECT_EQ(std::tuple(reply.pet_close_level(), reply.pet_close()), std::tuple(3, 0));
  EXPECT_THAT(reply.prop_change(), holds(kBear, 2));
  // Checks that the bond is stored with the pet and not only named in the reply.
  const PetInfo played = afterFreshLogin(id);
  EXPECT_EQ(std::tuple(played.pet_close_level(), played.pet_close()), std::tuple(3, 0));
}

}  // namespace
