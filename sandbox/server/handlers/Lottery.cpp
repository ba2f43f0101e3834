// The capsule machine and the prayer draw. A machine's draw is paid from what its row names, fills the anger gauge, and brings
// pets of the first form with a few pet coins; the client adds the pets from the reply itself, so they are not pushed, and the
// coins are. A player who cannot yet seat a team of different families draws among the families they lack, so that the first
// draws (the tutorial's among them) always bring a pet that can join the team. A prayer brings the featured pet or an item,
// pushed; the client deducts a paid prayer's price by itself.

#include <algorithm>
#include <set>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/ItemIds.h"
#include "data/LotteryRules.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "data/TeamRules.h"
#include "net/msg/active.pb.h"
#include "net/msg/pet.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_pet;

/// Every pet that starts its family, in its plain form: what the machine holds.
const std::vector<int>& machinePets() {
  static const std::vector<int> pets = [] {
    std::vector<int> ids;
    for (const JsonRow& row : DataTable("AllData/st_pet.json"))
      if (row.integer("form") == 1 && row.integer("func") == 0) ids.push_back(row.integer("config_id"));
    return ids;
  }();
  return pets;
}

int familyOf(int configId) { return PetManager::getInstence()->getPetConfig(configId)->evolve_group_id; }

/// What the next pet is drawn among: the whole machine, or while the player's families cannot fill a team, the pets of the
/// families that they lack.
std::vector<int> petsToDraw(const Player& player) {
  std::set<int> owned;
  for (const PetInfo& pet : player.pets())
    if (pet.config_id() != kNeverInTeam) owned.insert(familyOf(pet.config_id()));
  if (owned.size() >= static_cast<std::size_t>(kTeamSize)) return machinePets();
  std::vector<int> lacking;
  std::ranges::copy_if(machinePets(), std::back_inserter(lacking), [&](int pet) { return !owned.contains(familyOf(pet)); });
  return lacking.empty() ? machinePets() : lacking;
}

bool isLottery(int lotteryId) {
  for (const char* constant :
       {"friendly_single_id", "friendly_multi_id", "diamond_single_id", "diamond_multi_id", "anger_lottery_id"})
    if (lotteryId == lotteryIdOf(constant)) return true;
  return lotteryId == kTicketLotteryId;
}

SPetLottery drawPets(Turn& turn, const CPetLottery& request) {
  const int lotteryId = request.lottery_id();
  const LotteryDraw& draw = lotteryDraw(lotteryId);
  if (!isLottery(lotteryId) || draw.pet_count < 1 || machinePets().empty())
    return answer<SPetLottery>(err_msg::ERROR_LOTTERY_TYPE);
  login::PlayerInfo& info = turn.info();
  const bool isAngerDraw = lotteryId == lotteryIdOf("anger_lottery_id");
  if (isAngerDraw && info.anger() < kFullAnger) return answer<SPetLottery>(err_msg::LACK_OF_ANGER);
  if (turn.player.pets_size() + draw.pet_count > turn.player.pet_capacity()) return answer<SPetLottery>(err_msg::PET_PACK_FULL);
  if (!spend(turn.player, draw.prop_id, draw.prop_number))
    return answer<SPetLottery>(draw.prop_id == MONEY_DIAMOND ? err_msg::LACK_OF_DIAMOND : err_msg::LACK_OF_PROP);

  info.set_anger(isAngerDraw ? 0 : std::min(info.anger() + draw.anger, kFullAnger));
  auto reply = answer<SPetLottery>(err_msg::SUCCESS);
  // Consumes randomness: one roll for each pet.
  for (int n = 0; n < draw.pet_count; ++n) {
    const std::vector<int> pets = petsToDraw(turn.player);
    const int configId = pets[static_cast<std::size_t>(turn.roll(static_cast<int>(pets.size())))];
    PetInfo& pet = addPet(turn.player, configId);
    pet.set_strive(PetManager::getInstence()->getStrive(turn.roll(3)));
    *reply.add_add_pets() = pet;
  }
  credit(turn.player, MONEY_PET_COIN, draw.pet_coin);
  pushBalance(turn, MONEY_PET_COIN);
  advanceTasks(turn.player, Enum_Task_PetDraw, draw.pet_count);

  reply.set_anger(info.anger());
  reply.mutable_prop_change()->set_prop_id(draw.prop_id);
  reply.mutable_prop_change()->set_prop_number(balance(turn.player, draw.prop_id));
  return reply;
}

struct Prayer {
  int petId = 0;
  int needVip = 0;
  int cost = 0;
  int freeSeconds = 0;
  int petChance = 0;
};

const Prayer& prayer() {
  static const Prayer rules = [] {
    const DataTable table("AllData/st_qifu.json");
    const JsonRow row = table[0];
    return Prayer{row.integer("pet_id"), row.integer("need_vip"), row.integer("cost"), row.integer("free_seconds"),
                  row.integer("pet_chance")};
  }();
  return rules;
}

int secondsToFreePrayer(const Turn& turn) {
  return static_cast<int>(std::max<std::int64_t>(0, turn.player.free_prayer_at() - turn.now));
}

pro_active::SGetActivePet featuredPet(Turn&) {
  pro_active::SGetActivePet reply;
  reply.set_pet_id(prayer().petId);
  reply.set_petstruggle(0);
  reply.set_need_vip(prayer().needVip);
  reply.set_cost(prayer().cost);
  reply.set_unique_id(0);
  return reply;
}

pro_active::SGetFreeLotter freePrayerTime(Turn& turn) {
  pro_active::SGetFreeLotter reply;
  reply.set_time(secondsToFreePrayer(turn));
  reply.set_unique_id(0);
  return reply;
}

pro_active::SLotter pray(Turn& turn, const pro_active::CLotter& request) {
  constexpr int kPaid = 1;
  constexpr int kFree = 2;
  pro_active::SLotter reply;
  reply.set_result(0);
  reply.set_unique_id(0);
  const Prayer& rules = prayer();
  const bool isFree = request.type() == kFree;
  if (rules.petId == 0 || (!isFree && request.type() != kPaid)) return reply;
  if (turn.info().vip_level() < rules.needVip) return reply;
  if (isFree ? secondsToFreePrayer(turn) > 0 : !spend(turn.player, MONEY_DIAMOND, rules.cost)) return reply;
  if (turn.player.pets_size() >= turn.player.pet_capacity()) return reply;

  if (isFree) turn.player.set_free_prayer_at(turn.now + rules.freeSeconds);
  pro_common::RewardInfo reward;
  // Consumes randomness: the chance of the featured pet, then its strive or the item.
  if (turn.roll(100) < rules.petChance) {
    reward.set_reward_type(reward_type_pet);
    reward.set_item_id(rules.petId);
    reward.set_number(PetManager::getInstence()->getStrive(1 + turn.roll(3)));
  } else {
    static const DataTable items("AllData/st_qifu_items.json");
    const JsonRow item = items[turn.roll(std::max(1, items.size()))];
    reward.set_reward_type(reward_type_prop);
    reward.set_item_id(item.integer("item_id"));
    reward.set_number(item.integer("number"));
  }
  grant(turn, reward);
  reply.set_result(1);
  pro_active::PetData& shown = *reply.add_pet_data();
  shown.set_item_id(reward.item_id());
  shown.set_num(reward.number());
  shown.set_type(reward.reward_type());
  return reply;
}

}  // namespace

void addLotteryRoutes(Routes& routes) {
  routes.on(game_cmd::CPetLottery, drawPets);
  routes.on(game_cmd::CGetActivePet, featuredPet);
  routes.on(game_cmd::CGetFreeLotter, freePrayerTime);
  routes.on(game_cmd::CLotter, pray);
}

}  // namespace sandbox
