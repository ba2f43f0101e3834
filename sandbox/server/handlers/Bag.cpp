// What the player does with the bag: composing a piece from its chips, selling pets and items, decomposing equipment, using
// items, and choosing a camp again after the letter of passage.

#include <algorithm>
#include <set>

#include "data/BagRules.h"
#include "data/Config.h"
#include "data/DataTable.h"
#include "data/EquipCFGManager.h"
#include "data/PetItem.h"
#include "data/PropManger.h"
#include "net/msg/equip.pb.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/prop.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/handlers/PetGrowth.h"
#include "sandbox/server/handlers/Socks.h"

namespace sandbox {
namespace {

// Values of an item row's `effect` that need a branch of their own below; the other effects served
// here just roll the reward.
constexpr int kHoldsOneOf = 2;
constexpr int kOpensWithKey = 3;
constexpr int kRestoresEnergy = 11;
constexpr int kChangesCamp = 19;

/// The effects that the server carries out; the others lead the client to another screen.
bool isUsedHere(int effect) {
  // An effect added here without a branch in useItem counts as a reward item, so its `param1` must
  // then name a reward.
  constexpr int kUsedHere[] = {1, 2, 3, 11, 12, 13, 15, kChangesCamp};
  return std::ranges::find(kUsedHere, effect) != std::end(kUsedHere);
}

const PropConfig* itemRow(int itemId) { return PropManger::getInstence()->getPropConfig(itemId); }
const EquipConfig* equipRow(int configId) { return EquipCFGManager::getInstence()->getEquipConfig(configId); }

// `id` is the getter that yields a record's id, so one template serves pets and equipment. The
// records that stay keep their order, but pointers into the list no longer hold after the call.
template <class Records, class Ids>
void eraseIf(Records& records, const Ids& ids, int (Records::value_type::*id)() const) {
  records.erase(std::remove_if(records.begin(), records.end(), [&](const auto& record) { return ids.contains((record.*id)()); }),
                records.end());
}

// Takes the chips and adds the piece only after every check has passed, so a refusal leaves the
// bag as it was.
pro_equipchip::SEquipComposite composeEquip(Turn& turn, const pro_equipchip::CEquipComposite& request) {
  using Reply = pro_equipchip::SEquipComposite;
  // The request names the finished piece, not the chip, so the chips that the player holds are
  // searched for one that leads to it. With none, `chips` stays null and the request is refused.
  const EquipChipConfig* chips = nullptr;
  for (const auto& [chipId, count] : turn.player.equip_chips()) {
    const EquipChipConfig* row = EquipCFGManager::getInstence()->getEquipChipConfig(chipId);
    if (row && row->target_id == request.equip_config_id()) chips = row;
  }
  if (!chips || !equipRow(chips->target_id)) return answer<Reply>(err_msg::FAILUE);
  auto& counts = *turn.player.mutable_equip_chips();
  if (counts[chips->config_id] < chips->number) return answer<Reply>(err_msg::LACK_OF_PROP);
  if (turn.player.equips_size() >= turn.player.equip_capacity()) return answer<Reply>(err_msg::PACK_FULL);

  // With 12 chips held and 10 needed, 2 stay; with exactly 10, the entry goes too, so that no chip
  // is kept with a count of zero. `chips` points to the config row, not into this map, so it can
  // still be read after the erase.
  const int left = counts[chips->config_id] -= chips->number;
  if (left == 0) counts.erase(chips->config_id);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  *reply.mutable_equip_info() = addEquip(turn.player, chips->target_id);
  reply.set_chip_id(chips->config_id);
  reply.set_chip_number(left);
  return reply;
}

// All or nothing: the first loop only checks and adds up prices, so one pet that is missing, busy,
// locked or without a config refuses the whole sale before anything has changed.
pro_pet::SSalePet sellPets(Turn& turn, const pro_pet::CSalePet& request) {
  using Reply = pro_pet::SSalePet;
  // The set drops repeated ids, so a pet listed twice is paid for once.
  const std::set<int> ids(request.pet_id().begin(), request.pet_id().end());
  if (ids.empty()) return answer<Reply>(err_msg::FAILUE);
  std::int64_t coins = 0;
  std::int64_t gold = 0;
  for (const int id : ids) {
    const pro_pet::PetInfo* pet = findPet(turn.player, id);
    if (!pet || pet->status() != pet_free || pet->is_locked()) return answer<Reply>(err_msg::FAILUE);
    const PetItem view = growthView(*pet);
    if (!view.getConfig()) return answer<Reply>(err_msg::FAILUE);
    coins += view.getPrice();
    gold += view.getGoldPrice();
  }

  eraseIf(*turn.player.mutable_pets(), ids, &pro_pet::PetInfo::pet_id);
  // These entries are keyed by pet id and would otherwise outlive the pet.
  for (const int id : ids) turn.player.mutable_pending_cultivation()->erase(id);
  credit(turn.player, MONEY_PET_COIN, coins);
  credit(turn.player, MONEY_GOLD, gold);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  for (const int id : ids) reply.add_remove_pet_ids(id);
  // Read after the credits, so the client gets its new totals and not the gain.
  reply.set_gold_coin(turn.info().gold_coin());
  reply.set_pet_coin(turn.info().pet_coin());
  return reply;
}

/// What decomposing a piece of a quality gives back besides its gold.
struct Yield {
  int itemId = 0;
  int count = 0;
};

Yield yieldOf(int quality) {
  // Static, so the table is loaded on the first call and kept for the later ones.
  static const DataTable table("AllData/st_equip_decompose.json");
  const JsonRow row = table.rowWhere("quality", quality);
  return {row.integer("prop_id"), row.integer("prop_number")};
}

/// A piece that is worn or unknown is left out; the reply has no result code to refuse with.
pro_equip::SSaleEquip decomposeEquips(Turn& turn, const pro_equip::CSaleEquip& request) {
  std::set<int> ids;
  std::int64_t gold = 0;
  std::map<int, std::int64_t> gains;
  // Walks the player's equipment and not the request, so an id sent twice still counts once. The
  // pieces are only collected here, since erasing them would upset the loop.
  for (const pro_equip::EquipInfo& piece : turn.player.equips()) {
    const EquipConfig* row = equipRow(piece.config_id());
    const bool asked = std::ranges::find(request.equip_ids(), piece.equip_id()) != request.equip_ids().end();
    if (!asked || piece.grid() != kNoGrid || !row) continue;
    ids.insert(piece.equip_id());
    gold += equipSalePrice(*row);
    // Gains are summed by item: two pieces that yield 3 of the same item make one entry of 6, and
    // so one change in the reply.
    if (const Yield yield = yieldOf(row->quality); yield.count > 0 && itemRow(yield.itemId)) gains[yield.itemId] += yield.count;
  }

  eraseIf(*turn.player.mutable_equips(), ids, &pro_equip::EquipInfo::equip_id);
  credit(turn.player, MONEY_GOLD, gold);
  pro_equip::SSaleEquip reply;
  for (const auto& [itemId, count] : gains) {
    credit(turn.player, itemId, count);
    *reply.add_prop_change() = holding(turn.player, itemId);
  }
  for (const int id : ids) reply.add_remove_equips(id);
  reply.set_gold_coin(turn.info().gold_coin());
  return reply;
}

// Sells the whole stack of each item named; the request's ids carry no counts. One id that cannot
// be sold refuses them all, before anything is erased.
pro_prop::SSaleProp sellItems(Turn& turn, const pro_prop::CSaleProp& request) {
  using Reply = pro_prop::SSaleProp;
  const std::set<int> ids(request.prop_id().begin(), request.prop_id().end());
  std::int64_t gold = 0;
  for (const int id : ids) {
    // Ids up to `kLastMoneyId` are currencies, which share the id space with items but cannot be
    // sold.
    const PropConfig* row = id > kLastMoneyId ? itemRow(id) : nullptr;
    if (!row || balance(turn.player, id) == 0) return answer<Reply>(err_msg::ERROR_PROP);
    gold += propSalePrice(*row, balance(turn.player, id));
  }
  if (ids.empty()) return answer<Reply>(err_msg::ERROR_PROP);

  for (const int id : ids) turn.player.mutable_items()->erase(id);
  credit(turn.player, MONEY_GOLD, gold);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  for (const int id : ids) reply.add_remove_prop_ids(id);
  reply.set_gold_coin(turn.info().gold_coin());
  return reply;
}

/// Whether the item gives what its reward `param1` holds.
bool givesReward(const PropConfig& row) { return row.effect != kRestoresEnergy && row.effect != kChangesCamp; }

/// A lucky box or a chest holds one of its reward's rows; a bundle, a purse, a pouch and a gift hold each row that comes up.
std::vector<pro_common::RewardInfo> contentsOf(Turn& turn, const PropConfig& row) {
  if (row.effect != kHoldsOneOf && row.effect != kOpensWithKey) return rollRewards(turn, row.param1);
  std::vector<pro_common::RewardInfo> contents;
  // The draw may come up empty, and then so is the list.
  if (auto drawn = drawReward(turn, row.param1)) contents.push_back(*std::move(drawn));
  return contents;
}

// Asks for a free place among both the equipment and the pets, whatever the reward turns out to
// hold, because it is asked before the reward is rolled.
bool hasRoom(const Player& player) {
  return player.equips_size() < player.equip_capacity() && player.pets_size() < player.pet_capacity();
}

// Every refusal comes before the first spend, so a refused use costs neither item nor key. After
// that the item is gone, and the effect decides what is given for it.
pro_prop::SUseProp useItem(Turn& turn, const pro_prop::CUseProp& request) {
  using Reply = pro_prop::SUseProp;
  const int itemId = request.prop_id();
  const PropConfig* row = itemId > kLastMoneyId ? itemRow(itemId) : nullptr;
  if (!row || !isUsedHere(row->effect)) return answer<Reply>(err_msg::ERROR_PROP);
  if (balance(turn.player, itemId) < 1) return answer<Reply>(err_msg::LACK_OF_PROP);
  const bool needsKey = row->effect == kOpensWithKey;
  // For an item that opens with a key, `param2` is the item id of the key.
  if (needsKey && balance(turn.player, row->param2) < 1) return answer<Reply>(err_msg::LACK_OF_PROP);
  // Only a player who has a camp and belongs to no guild may choose again.
  if (row->effect == kChangesCamp && (turn.info().guild_id() != 0 || turn.info().camp() == 0))
    return answer<Reply>(err_msg::FAILUE);
  // An item whose reward the table does not give would be taken for nothing.
  if (givesReward(*row) && !hasReward(row->param1)) return answer<Reply>(err_msg::ERROR_PROP);
  if (givesReward(*row) && !hasRoom(turn.player)) return answer<Reply>(err_msg::PACK_FULL);

  (void)spend(turn.player, itemId, 1);
  // The balance was checked above, so the result is dropped.
  if (needsKey) (void)spend(turn.player, row->param2, 1);
  countSock(turn, itemId);
  // The client counts each crystal box that it opens towards the daily task, and so must the task list that a login shows.
  if (itemId == Config::getInstence()->getConstDataInt("crystal_box")) advanceTasks(turn.player, Enum_Task_PropUse, 1);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  if (row->effect == kRestoresEnergy) {
    // Here `param1` is the amount of energy itself, not a reward to look up, which is why
    // givesReward leaves this effect out.
    credit(turn.player, MONEY_ENERGY, row->param1);
    pushBalance(turn, MONEY_ENERGY);
  } else if (row->effect == kChangesCamp) {
    // Zero means no camp chosen, so a second such item is refused until the player has picked one.
    turn.info().set_camp(0);
  } else {
    // Rolled once, and the same list is both granted and sent, so the client shows exactly what
    // the player got.
    for (const pro_common::RewardInfo& reward : contentsOf(turn, *row)) {
      grant(turn, reward);
      *reply.add_rewards() = reward;
    }
  }
  *reply.add_prop_changes() = holding(turn.player, itemId);
  if (needsKey) *reply.add_prop_changes() = holding(turn.player, row->param2);
  return reply;
}

}  // namespace

void addBagRoutes(Routes& routes) {
  routes.on(game_cmd::CEquipComposite, composeEquip);
  routes.on(game_cmd::CSalePet, sellPets);
  routes.on(game_cmd::CSaleEquip, decomposeEquips);
  routes.on(game_cmd::CSaleProp, sellItems);
  routes.on(game_cmd::CUseProp, useItem);
}

}  // namespace sandbox
