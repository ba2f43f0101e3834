// How a pet grows by what the player spends: evolving, advancing, devouring other pets, training, restoring and breaking through.

#include "sandbox/server/handlers/PetGrowth.h"

#include <algorithm>
#include <set>

#include "data/Config.h"
#include "data/PetAdvanceManager.h"
#include "data/PetEvolveManger.h"
#include "data/PetGrowthRules.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "net/msg/pet.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {

// Answers the requests that raise, merge or reset a pet, and holds the helpers shared with other
// handlers. A handler finds the pet by a linear search, which yields a pointer into the player's
// own list, so writes through it change the player and it must not be used once the list has
// shrunk. Most checks read a `growthView` snapshot or a price row, and their order decides which
// error the client sees. Once they pass, the handler pays, writes the pet and replies with totals
// read after the change.
pro_pet::PetInfo* findPet(Player& player, int petId) {
  for (pro_pet::PetInfo& pet : *player.mutable_pets())
    if (pet.pet_id() == petId) return &pet;
  return nullptr;
}

// The view is a snapshot: later writes to the pet do not show in it. `advance` and `restore` rely
// on this when they work from the old level or stage after paying.
PetItem growthView(const pro_pet::PetInfo& pet) {
  PetItem view;
  view.pet_id = pet.pet_id();
  view.config_id = pet.config_id();
  view.level = pet.level();
  view.exp = pet.exp();
  view.status = pet.status();
  view.advance = pet.advance();
  view.strive = pet.strive();
  view.grid = pet.grid();
  view.is_lock = pet.is_locked();
  view.bringup_hp = pet.bringup_hp();
  view.bringup_atk = pet.bringup_atk();
  view.bringup_def = pet.bringup_def();
  view.bringup_speed = pet.bringup_speed();
  view.pet_close = pet.pet_close();
  view.pet_close_level = pet.pet_close_level();
  view.pet_break_level = pet.pet_break_level();
  return view;
}

// The opening level itself is enough: a function that opens at 20 is open to a player of level 20.
bool isOpened(const Turn& turn, int function) { return turn.player.info().level() >= Config::getInstence()->getOpenLv(function); }

// The number is a total, not a difference, and is read at the moment of the call, so a handler has
// to call this after it has spent or credited.
pro_prop::PropChange holding(const Player& player, int itemId) {
  pro_prop::PropChange change;
  change.set_prop_id(itemId);
  change.set_prop_number(balance(player, itemId));
  return change;
}

namespace {

using namespace pro_pet;
using err_msg::Result;

/// The first shortfall of a price in gold and up to two items, or success.
Result shortfall(const Player& player, int gold, std::initializer_list<std::pair<int, int>> items) {
  // Gold comes first, so a player short of both gold and items is told about the gold.
  if (balance(player, MONEY_GOLD) < gold) return err_msg::LACK_OF_GOLDCOIN;
  // An id of 0 marks an empty slot in a price and is skipped. An item slot may also name gold
  // itself, which then gets the gold error instead of the one for items.
  for (const auto& [id, count] : items)
    if (id != 0 && balance(player, id) < count) return id == MONEY_GOLD ? err_msg::LACK_OF_GOLDCOIN : err_msg::LACK_OF_PROP;
  return err_msg::SUCCESS;
}

// Results of `spend` are dropped, so a caller must first have had success from `shortfall` for the
// same price. Slots with id 0 are skipped here as they are there.
void pay(Player& player, int gold, std::initializer_list<std::pair<int, int>> items) {
  (void)spend(player, MONEY_GOLD, gold);
  for (const auto& [id, count] : items)
    if (id != 0) (void)spend(player, id, count);
}

SPetEvolve evolve(Turn& turn, const CPetEvolve& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetEvolve>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensEvolution)) return answer<SPetEvolve>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  const PetManager& pets = *PetManager::getInstence();
  const PetConfig& kind = *pets.getPetConfig(pet->config_id());
  // The price row and the next form are looked up and used directly further down, so a pet at the
  // end of its line has to leave here.
  if (!pets.hasNextFormPet(kind)) return answer<SPetEvolve>(err_msg::CAN_NOT_EVOLVE);
  const PetEvolveConfig& cost = *PetEvolveManger::getInstence()->getPecEvolveConfig(pet->config_id());
  // In the screen's order: gold, the pet's level, the items.
  if (balance(turn.player, MONEY_GOLD) < cost.gold_coin) return answer<SPetEvolve>(err_msg::LACK_OF_GOLDCOIN);
  if (pet->level() < cost.level) return answer<SPetEvolve>(err_msg::PET_LEVEL_NOT_ENOUGH);
  // The condition works because success is the zero value of `Result`: a non-zero code is a
  // refusal. Gold passed above already, so in effect this tests the item.
  if (const Result ret = shortfall(turn.player, cost.gold_coin, {{cost.prop_id, cost.prop_number}}))
    return answer<SPetEvolve>(ret);

  pay(turn.player, cost.gold_coin, {{cost.prop_id, cost.prop_number}});
  // The next form is another config of the same evolve group. Only the config id changes; the pet
  // keeps its id, level and other growth. `cost` still refers to the row of the old form, so the
  // reply names the item that was paid.
  pet->set_config_id(pets.findPetConfig(kind.evolve_group_id, pets.findNextForm(kind))->config_id);
  auto reply = answer<SPetEvolve>(err_msg::SUCCESS);
  reply.set_gold_coin(turn.info().gold_coin());
  if (cost.prop_id != 0) *reply.mutable_prop_change() = holding(turn.player, cost.prop_id);
  return reply;
}

SPetAdvance advance(Turn& turn, const CPetAdvance& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetAdvance>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensAdvance)) return answer<SPetAdvance>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  const PetItem view = growthView(*pet);
  if (!growth::canAdvance(view)) return answer<SPetAdvance>(err_msg::NOT_FIT_ADVANCE);
  const PetConfig& kind = *view.getConfig();
  // The row is chosen by the stage the pet is leaving: a pet at stage 2 pays the price listed for
  // 2 and becomes 3.
  const PetAdvanceConfig& cost =
      *PetAdvanceManager::getInstence()->getPetAdvanceConfig(kind.form, static_cast<int>(kind.element), view.advance);
  // The screen names gold before the pet's level; both come before the items.
  if (balance(turn.player, MONEY_GOLD) < cost.gold_coin_use) return answer<SPetAdvance>(err_msg::LACK_OF_GOLDCOIN);
  if (view.level < cost.pet_level) return answer<SPetAdvance>(err_msg::PET_LEVEL_NOT_ENOUGH);
  // The array behind this list lives as long as `items` does, so one list can serve the check, the
  // payment and the reply.
  const auto items = {std::pair(cost.prop_id1, cost.prop_number1), std::pair(cost.prop_id2, cost.prop_number2)};
  if (const Result ret = shortfall(turn.player, cost.gold_coin_use, items)) return answer<SPetAdvance>(ret);

  pay(turn.player, cost.gold_coin_use, items);
  pet->set_advance(view.advance + 1);
  auto reply = answer<SPetAdvance>(err_msg::SUCCESS);
  reply.set_advance(pet->advance());
  reply.set_gold_coin(turn.info().gold_coin());
  for (const auto& [id, count] : items)
    if (id != 0) *reply.add_prop_changes() = holding(turn.player, id);
  return reply;
}

/// Why `food` cannot be devoured by `eater`, or success.
Result refusalOfFood(const PetItem& food, const PetItem& eater) {
  // The order gives the most telling error: a pet that is in use is reported as such even if its
  // form is too high as well, and what remains falls to the general rule.
  if (food.status != pet_free || food.grid != kNoGrid) return err_msg::PET_NOT_IDLE;
  if (food.getConfig()->form > eater.getConfig()->form) return err_msg::DEVOUR_PET_HIGH_FORM;
  return growth::canBeFoodFor(food, eater) ? err_msg::SUCCESS : err_msg::ERROR_DEVOUR_PET_ID;
}

// The eaten pets are the whole price; no gold or item is spent.
SPetDevour devour(Turn& turn, const CPetDevour& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetDevour>(err_msg::ERROR_PET_ID);
  const PetItem eater = growthView(*pet);
  if (!growth::canDevour(eater)) return answer<SPetDevour>(err_msg::PET_IS_FULL);
  // The set is compared in size with the request to catch repeated ids: 7, 7, 9 makes a set of two
  // against three sent and is refused. Otherwise one pet could add its strive twice.
  const std::set<int> foodIds(request.other_pets().begin(), request.other_pets().end());
  if (foodIds.empty() || foodIds.size() > growth::kMostFoodPets || std::ssize(foodIds) != request.other_pets_size())
    return answer<SPetDevour>(err_msg::ERROR_DEVOUR_PET_ID);
  // Summed in a wider type, so that several large values cannot overflow before the cap is
  // applied.
  long long strive = eater.strive;
  // This loop only reads and adds up. If the last food pet is refused, the eater and the earlier
  // ones are still as they were.
  for (const int foodId : foodIds) {
    const PetInfo* food = findPet(turn.player, foodId);
    if (!food) return answer<SPetDevour>(err_msg::ERROR_DEVOUR_PET_ID);
    const PetItem view = growthView(*food);
    if (const Result ret = refusalOfFood(view, eater)) return answer<SPetDevour>(ret);
    strive += growth::striveOf(view);
  }

  // Strive beyond the maximum is lost: with a maximum of 1000, an eater at 900 that gains 300 ends
  // at 1000.
  pet->set_strive(static_cast<int>(std::min<long long>(strive, PetManager::getInstence()->getPetMaxStrive())));
  auto reply = answer<SPetDevour>(err_msg::SUCCESS);
  reply.set_strive(pet->strive());
  // `pet` points into the list that shrinks now.
  auto& pets = *turn.player.mutable_pets();
  pets.erase(std::remove_if(pets.begin(), pets.end(), [&](const PetInfo& food) { return foodIds.contains(food.pet_id()); }),
             pets.end());
  // The eaten pets' unconfirmed cultivation rolls go with them, so no entry stays behind for a pet
  // that is gone.
  for (const int foodId : foodIds) {
    turn.player.mutable_pending_cultivation()->erase(foodId);
    reply.add_remove_pet_ids(foodId);
  }
  return reply;
}

SPetTrain train(Turn& turn, const CPetTrain& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetTrain>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensTraining)) return answer<SPetTrain>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  // A pet cannot outgrow its player. With a player at level 40 and a maximum of 60, a pet of 39
  // may train to 40 and is then refused until the player rises.
  const int top = std::min(turn.info().level(), Config::getInstence()->getConstDataInt("player_max_level"));
  if (pet->level() >= top) return answer<SPetTrain>(err_msg::PET_LEVEL_MAX);
  // The same amount is charged twice, once from the exp pool and once in gold: a cost of 500 takes
  // 500 of each. It is worked out before the level rises.
  const int cost = growth::trainingCost(growthView(*pet));
  if (balance(turn.player, MONEY_PET_EXP_POOL) < cost) return answer<SPetTrain>(err_msg::LACK_OF_PET_EXP_POOL);
  if (balance(turn.player, MONEY_GOLD) < cost) return answer<SPetTrain>(err_msg::LACK_OF_GOLDCOIN);

  (void)spend(turn.player, MONEY_PET_EXP_POOL, cost);
  (void)spend(turn.player, MONEY_GOLD, cost);
  pet->set_level(pet->level() + 1);
  // Exp gathered in the old level does not carry over to the new one.
  pet->set_exp(0);
  auto reply = answer<SPetTrain>(err_msg::SUCCESS);
  reply.set_gold_coin(turn.info().gold_coin());
  reply.set_pet_exp_pool(turn.info().pet_exp_pool());
  reply.set_level(pet->level());
  reply.set_exp(pet->exp());
  return reply;
}

SPetRestore restore(Turn& turn, const CPetRestore& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetRestore>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensRestore)) return answer<SPetRestore>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  const PetItem view = growthView(*pet);
  // A pet at level 1 can still be restored if it has been advanced; one at level 1 and stage 0 has
  // nothing to give back.
  if (view.getConfig()->form == 0 || (view.level <= 1 && view.advance == 0)) return answer<SPetRestore>(err_msg::FAILUE);
  // Here `spend` is both check and payment, so it must stay the last refusal: a later one would
  // keep the diamonds.
  if (!spend(turn.player, MONEY_DIAMOND, Config::getInstence()->getConstDataInt("pet_restore")))
    return answer<SPetRestore>(err_msg::LACK_OF_DIAMOND);

  // The refund is reckoned from the level before the reset and paid in full to both gold and the
  // exp pool.
  const int refund = growth::restoreRefund(view.level);
  credit(turn.player, MONEY_GOLD, refund);
  credit(turn.player, MONEY_PET_EXP_POOL, refund);
  auto reply = answer<SPetRestore>(err_msg::SUCCESS);
  for (const auto& [id, count] : growth::restoredItems(view)) {
    credit(turn.player, id, count);
    *reply.mutable_restore_info()->add_prop_change() = holding(turn.player, id);
  }
  // Only level, exp and stage are reset. Strive, closeness, break level and cultivation stay, and
  // so does a pending roll, which `keepCultivation` later fits to the lower caps.
  pet->set_level(1);
  pet->set_exp(0);
  pet->set_advance(0);
  reply.set_diamond(turn.info().diamond());
  reply.mutable_restore_info()->set_gold_coin(turn.info().gold_coin());
  reply.mutable_restore_info()->set_pet_exp_pool(turn.info().pet_exp_pool());
  return reply;
}

SPetBreak breakThrough(Turn& turn, const CPetBreak& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetBreak>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensBreakThrough)) return answer<SPetBreak>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  // Rows are keyed by the level to be reached: a pet at break level 2 needs row 3. No row means
  // that it has reached the top.
  const tagPetBreak* row = PetManager::getInstence()->getPetBreak(pet->pet_break_level() + 1);
  if (!row) return answer<SPetBreak>(err_msg::PET_LEVEL_MAX);
  // Only items and currencies can be spent.
  if (row->prop_type1 != reward_type_prop || row->prop_type2 != reward_type_prop) return answer<SPetBreak>(err_msg::FAILUE);
  const auto materials = {std::pair(row->prop_id1, row->prop_number1), std::pair(row->prop_id2, row->prop_number2)};
  if (const Result ret = shortfall(turn.player, 0, materials)) return answer<SPetBreak>(ret);
  // Strive is a threshold and is not used up; only the materials are paid.
  if (pet->strive() < row->strive) return answer<SPetBreak>(err_msg::FAILUE);

  pay(turn.player, 0, materials);
  pet->set_pet_break_level(pet->pet_break_level() + 1);
  auto reply = answer<SPetBreak>(err_msg::SUCCESS);
  reply.set_pet_id(pet->pet_id());
  reply.set_pet_break_level(pet->pet_break_level());
  for (const auto& [id, count] : materials)
    if (id != 0) *reply.add_prop_change() = holding(turn.player, id);
  return reply;
}

}  // namespace

// The care routes are added from here as well, so a caller needs just this one call for the whole
// of pet growth.
void addPetGrowthRoutes(Routes& routes) {
  routes.on(game_cmd::CPetEvolve, evolve);
  routes.on(game_cmd::CPetAdvance, advance);
  routes.on(game_cmd::CPetDevour, devour);
  routes.on(game_cmd::CPetTrain, train);
  routes.on(game_cmd::CPetRestore, restore);
  routes.on(game_cmd::CPetBreak, breakThrough);
  addPetCareRoutes(routes);
}

}  // namespace sandbox
