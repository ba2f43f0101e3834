// The capsule machine. A draw is paid from what its row names, fills the anger gauge, and brings pets of the first form with
// a few pet coins. The client adds the pets from the reply itself, so they are not pushed; the coins are.

#include <algorithm>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/ItemIds.h"
#include "data/LotteryRules.h"
#include "data/PetManager.h"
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

bool isLottery(int lotteryId) {
  for (const char* constant : {"friendly_single_id", "friendly_multi_id", "diamond_single_id", "diamond_multi_id", "anger_lottery_id"})
    if (lotteryId == lotteryIdOf(constant)) return true;
  return lotteryId == kTicketLotteryId;
}

SPetLottery drawPets(Turn& turn, const CPetLottery& request) {
  const int lotteryId = request.lottery_id();
  const LotteryDraw& draw = lotteryDraw(lotteryId);
  if (!isLottery(lotteryId) || draw.pet_count < 1 || machinePets().empty()) return answer<SPetLottery>(err_msg::ERROR_LOTTERY_TYPE);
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
    const int configId = machinePets()[turn.roll(static_cast<int>(machinePets().size()))];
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

}  // namespace

void addLotteryRoutes(Routes& routes) { routes.on(game_cmd::CPetLottery, drawPets); }

}  // namespace sandbox
