// How a pet grows by care: cultivation with its first visit's gift, food and toys.

#include <algorithm>

#include "data/PetGrowthRules.h"
#include "data/PropManger.h"
#include "net/msg/pet.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/handlers/PetGrowth.h"

namespace sandbox {
namespace {

using namespace pro_pet;
using growth::Cultivation;

// Answers the requests for cultivating, feeding and playing with a pet, and for the one gift of
// tonics and gold. Each handler makes its checks first and answers with an error code before
// anything has changed; only then does it spend or credit, write the pet or the player, and fill
// the reply from the new state. Cultivation takes two requests: `cultivate` charges for a roll and
// stores it in the player's `pending_cultivation`, and `keepCultivation` applies the stored roll
// and removes it. Feeding and play finish in one request, with the results worked out by the
// `growth` rules.
constexpr int kGiftTonics = 30;
constexpr int kGiftGold = 25'000;

/// What one try may move each value by: from one step down to two steps up.
constexpr Cultivation kCultivationSteps = {40, 4, 4, 2};

// The braces fill `Cultivation` by position, so the order hp, attack, defence, speed matters here,
// in `kCultivationSteps` and in the result of `rollCultivation`.
Cultivation cultivationOf(const PetInfo& pet) {
  return {pet.bringup_hp(), pet.bringup_atk(), pet.bringup_def(), pet.bringup_speed()};
}

// The message carries two meanings: `cultivate` fills it with changes, which may be negative,
// while `keepCultivation` replies with the pet's new totals.
BringUpInfo bringUpInfo(int petId, const Cultivation& values) {
  BringUpInfo info;
  info.set_pet_id(petId);
  info.set_bringup_hp(values.hp);
  info.set_bringup_atk(values.attack);
  info.set_bringup_def(values.defence);
  info.set_bringup_speed(values.speed);
  return info;
}

/// A value with its change, within 0 and its cap.
int kept(int value, long long change, int cap) { return static_cast<int>(std::clamp<long long>(value + change, 0, cap)); }

/// Consumes randomness: four rolls for each try.
Cultivation rollCultivation(Turn& turn, const PetInfo& pet, int tries) {
  // The result is the change to each value, not the new value; `keepCultivation` adds it later.
  const Cultivation now = cultivationOf(pet);
  const Cultivation caps = growth::cultivationCaps(pet.level());
  const auto roll = [&](int value, int step, int cap) {
    long long change = 0;
    // One try with a step of 4 rolls 0 to 12 and takes off 4, so it moves the value by -4 to +8.
    // The tries are summed before the limits apply, so a passing dip below 0 between tries is not
    // cut off.
    for (int n = 0; n < tries; ++n) change += turn.roll(3 * step + 1) - step;
    // Gives the change that really fits. A value of 10 with a rolled change of -16 stops at 0 and
    // yields -10; a value of 95 under a cap of 100 with +8 yields +5. A value already above its
    // cap, as a restore can leave it, yields a negative change even on a good roll.
    return kept(value, change, cap) - value;
  };
  // A braced list is evaluated from left to right, so the random numbers go to hp first, then
  // attack, defence and speed. Changing this order changes what a given sequence of rolls
  // produces.
  return {roll(now.hp, kCultivationSteps.hp, caps.hp), roll(now.attack, kCultivationSteps.attack, caps.attack),
          roll(now.defence, kCultivationSteps.defence, caps.defence), roll(now.speed, kCultivationSteps.speed, caps.speed)};
}

/// The roll waits for its confirmation; a new roll of the same pet replaces it.
SPetBringUp cultivate(Turn& turn, const CPetBringUp& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetBringUp>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensCultivation)) return answer<SPetBringUp>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  // The number of tries and the way of paying come from the request. A pair that has no price ends
  // here, so `request.times()` drives the roll only once it has been priced.
  const auto cost = growth::cultivationCost(request.times(), request.consume_type());
  if (!cost) return answer<SPetBringUp>(err_msg::FAILUE);
  // The three balances are checked before the first `spend`, because the results of the spends
  // below are ignored. Checking between them could take the tonics and then refuse for lack of
  // gold.
  if (balance(turn.player, growth::kGrowthTonic) < cost->tonics) return answer<SPetBringUp>(err_msg::LACK_OF_PROP);
  if (balance(turn.player, MONEY_GOLD) < cost->gold) return answer<SPetBringUp>(err_msg::LACK_OF_GOLDCOIN);
  if (balance(turn.player, MONEY_DIAMOND) < cost->diamonds) return answer<SPetBringUp>(err_msg::LACK_OF_DIAMOND);

  (void)spend(turn.player, growth::kGrowthTonic, cost->tonics);
  (void)spend(turn.player, MONEY_GOLD, cost->gold);
  (void)spend(turn.player, MONEY_DIAMOND, cost->diamonds);
  // Only the stored roll changes here; the pet keeps its old values until the player confirms. A
  // player who dislikes the roll simply does not confirm it, but the price stays paid.
  const BringUpInfo pending = bringUpInfo(pet->pet_id(), rollCultivation(turn, *pet, request.times()));
  (*turn.player.mutable_pending_cultivation())[pet->pet_id()] = pending;

  auto reply = answer<SPetBringUp>(err_msg::SUCCESS);
  *reply.mutable_bringup_info() = pending;
  reply.set_gold_coin(turn.info().gold_coin());
  reply.set_diamond(turn.info().diamond());
  *reply.mutable_prop_change() = holding(turn.player, growth::kGrowthTonic);
  return reply;
}

// Applies the stored roll to the pet. It costs nothing, since `cultivate` has already charged for
// it.
SPetConfirmBringUp keepCultivation(Turn& turn, const CPetConfirmBringUp& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  auto& pendings = *turn.player.mutable_pending_cultivation();
  const auto pending = pendings.find(request.pet_id());
  // This also answers a confirmation sent twice: the first one erases the roll, so the second
  // finds none and cannot add the change again.
  if (!pet || pending == pendings.end()) return answer<SPetConfirmBringUp>(err_msg::FAILUE);

  // The caps of the pet's level now: a restore since the roll lowers them.
  const Cultivation caps = growth::cultivationCaps(pet->level());
  // A reference into the map entry, so the entry may be erased only after the last of the four
  // values has been read.
  const BringUpInfo& change = pending->second;
  // The change is clamped again because the pet may differ from what it was at the roll. With 500
  // hp, a stored change of +80 and a cap that is now 300, the pet ends at 300, below where it
  // began.
  pet->set_bringup_hp(kept(pet->bringup_hp(), change.bringup_hp(), caps.hp));
  pet->set_bringup_atk(kept(pet->bringup_atk(), change.bringup_atk(), caps.attack));
  pet->set_bringup_def(kept(pet->bringup_def(), change.bringup_def(), caps.defence));
  pet->set_bringup_speed(kept(pet->bringup_speed(), change.bringup_speed(), caps.speed));
  pendings.erase(pending);

  auto reply = answer<SPetConfirmBringUp>(err_msg::SUCCESS);
  *reply.mutable_bringup_info() = bringUpInfo(pet->pet_id(), cultivationOf(*pet));
  return reply;
}

/// The screen asks on every visit until its first try; only the first ask is granted.
SGetBringupProp giveCultivationGift(Turn& turn) {
  // The flag is tested before the level, so a player who has had the gift gets this answer
  // whatever their level.
  if (turn.player.has_cultivation_gift()) return answer<SGetBringupProp>(err_msg::REWARD_BE_GOT);
  // A refusal for level leaves the flag unset, so the gift can still be claimed once cultivation
  // opens.
  if (!isOpened(turn, growth::kOpensCultivation)) return answer<SGetBringupProp>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);

  turn.player.set_has_cultivation_gift(true);
  credit(turn.player, growth::kGrowthTonic, kGiftTonics);
  credit(turn.player, MONEY_GOLD, kGiftGold);
  auto reply = answer<SGetBringupProp>(err_msg::SUCCESS);
  reply.set_gold_coin(turn.info().gold_coin());
  *reply.mutable_prop_change() = holding(turn.player, growth::kGrowthTonic);
  return reply;
}

/// The client takes the food and counts the feeding by itself; so does the server, silently.
SFeedPet feed(Turn& turn, const CFeedPet& request) {
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SFeedPet>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensFeeding)) return answer<SFeedPet>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  const PropConfig& food = *PropManger::getInstence()->getPropConfig(request.prop_id());
  if (food.effect != growth::kFoodEffect) return answer<SFeedPet>(err_msg::ERROR_PROP);
  if (balance(turn.player, request.prop_id()) < 1) return answer<SFeedPet>(err_msg::LACK_OF_PROP);
  login::PlayerInfo& info = turn.info();
  // The birthday cake stands outside the daily limit: it can be fed when the day's feedings are
  // used up, and it does not use one.
  const bool counts = request.prop_id() != growth::kBirthdayCake;
  if (counts && info.pet_feed_times() >= growth::feedingsPerDay(info.vip_level())) return answer<SFeedPet>(err_msg::NO_BUY_TIMES);
  // A copy of the pet from before the meal. Both the check and the feeding work from it, so they
  // judge the same state.
  const PetItem view = growthView(*pet);
  // The last check before the food is taken, so a pet that can take no more does not cost the
  // player an item.
  if (!growth::canFeed(view, info.level())) return answer<SFeedPet>(err_msg::PET_IS_FULL);

  (void)spend(turn.player, request.prop_id(), 1);
  if (counts) info.set_pet_feed_times(info.pet_feed_times() + 1);
  const growth::Fed fed = growth::feed(view, food.param1, info.level());
  // `fed` holds the resulting level, exp and strive, not increments, so they are assigned rather
  // than added.
  pet->set_level(fed.level);
  pet->set_exp(fed.exp);
  pet->set_strive(fed.strive);
  auto reply = answer<SFeedPet>(err_msg::SUCCESS);
  reply.set_exp(fed.exp);
  reply.set_strive(fed.strive);
  reply.set_level(fed.level);
  return reply;
}

/// The client has played each step already; the server plays them again and takes the toys. A report that the rules do not
/// bear out changes nothing.
SPetPlay play(Turn& turn, const CPetPlay& request) {
  // Built on the first call and shared by the later ones.
  static const growth::BondTable bonds;
  PetInfo* pet = findPet(turn.player, request.pet_id());
  if (!pet) return answer<SPetPlay>(err_msg::ERROR_PET_ID);
  if (!isOpened(turn, growth::kOpensPlay)) return answer<SPetPlay>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  const PropConfig& toy = *PropManger::getInstence()->getPropConfig(request.prop_id());
  if (toy.effect != growth::kToyEffect) return answer<SPetPlay>(err_msg::ERROR_PROP);
  // The test for less than 1 is needed besides the balance: zero or a negative count would pass
  // the comparison with what the player holds. The balance in turn limits how often the loop below
  // runs.
  if (request.prop_number() < 1 || balance(turn.player, request.prop_id()) < request.prop_number())
    return answer<SPetPlay>(err_msg::LACK_OF_PROP);
  const int playerLevel = turn.info().level();
  // The steps are played on this local copy, and the pet is written only when they have all
  // succeeded.
  growth::Bond bond{pet->pet_close_level(), pet->pet_close()};
  if (!growth::canPlay(bond, playerLevel, bonds)) return answer<SPetPlay>(err_msg::PET_IS_FULL);
  for (int step = 0; step < request.prop_number(); ++step) {
    const auto next = growth::play(bond, toy.param1, toy.param2, playerLevel, bonds);
    // One refused step refuses the whole report. If five toys are reported and the fourth step is
    // not possible, no toy is taken and the three good steps are dropped.
    if (!next) return answer<SPetPlay>(err_msg::PET_IS_FULL);
    bond = *next;
  }

  (void)spend(turn.player, request.prop_id(), request.prop_number());
  pet->set_pet_close_level(bond.level);
  pet->set_pet_close(bond.close);
  auto reply = answer<SPetPlay>(err_msg::SUCCESS);
  reply.set_pet_id(pet->pet_id());
  reply.set_pet_close(bond.close);
  reply.set_pet_close_level(bond.level);
  *reply.mutable_prop_change() = holding(turn.player, request.prop_id());
  return reply;
}

}  // namespace

// `giveCultivationGift` takes only the turn, as its request has no field that it reads; the other
// handlers take their request too.
void addPetCareRoutes(Routes& routes) {
  routes.on(game_cmd::CPetBringUp, cultivate);
  routes.on(game_cmd::CPetConfirmBringUp, keepCultivation);
  routes.on(game_cmd::CGetBringupProp, giveCultivationGift);
  routes.on(game_cmd::CFeedPet, feed);
  routes.on(game_cmd::CPetPlay, play);
}

}  // namespace sandbox
