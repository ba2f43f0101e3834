// Two of the forge's operations: refining a piece with gold, refining dust and, every fifth level, spare copies of it; and
// levelling a piece up to the next kind of its chain. The piece keeps its id either way.

#include <algorithm>
#include <set>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "data/PetItem.h"
#include "net/msg/equip.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/handlers/PetGrowth.h"

namespace sandbox {
namespace {

// Serves the two forge requests that improve a piece of equipment in place. Both find the piece
// among the player's own by a linear search, check that the function is open, that the piece can
// go further and that the price is there, and only then pay. `refine` raises the refine level,
// removes the copies it eats and may pay out a yield, whereas `levelUp` swaps the piece's config
// for the next in its chain. The search returns a pointer into the player's list, which is good
// only until pieces are erased from that list.
pro_equip::EquipInfo* ownedEquip(Player& player, int equipId) {
  for (pro_equip::EquipInfo& equip : *player.mutable_equips())
    if (equip.equip_id() == equipId) return &equip;
  return nullptr;
}

/// What a refine to a level gives back besides the price: a new awakening stage pays out, a plain step gives nothing.
struct RefineYield {
  // Zero means nothing here: an `itemId` of 0 makes `refine` skip the item credit.
  int gold = 0;
  int itemId = 0;
  int count = 0;
};

RefineYield refineYield(int reachedLevel) {
  static const DataTable yields("AllData/st_equip_refine.json");
  // The row is found by the level just reached, not the one left: a step from 4 to 5 reads row 5.
  const JsonRow row = yields.rowWhere("refine_level", reachedLevel);
  return {row.integer("gold_coin"), row.integer("prop_id"), row.integer("prop_number")};
}

/// The spare copies that a fifth step eats must be exactly as many as it needs, each a different one that may be eaten.
bool arePieces(Player& player, const pro_equip::EquipInfo& target, const google::protobuf::RepeatedField<int>& ids) {
  // The exact count also covers the steps that eat no copies: they need 0, so a request that lists
  // any piece is refused.
  if (ids.size() != purifyPiecesNeed(target.refine_level())) return false;
  std::set<int> seen;
  for (const int id : ids) {
    const pro_equip::EquipInfo* piece = ownedEquip(player, id);
    // `insert` reports whether the id was new. Without this test, one copy listed twice would
    // count as two.
    if (!piece || !seen.insert(id).second) return false;
    // Whether the copy sits in a grid is passed along, as are the target's own id and config, so
    // the rule can compare the two pieces.
    if (!isPurifyPiece(id, piece->config_id(), piece->refine_level(), piece->grid() != kNoGrid, target.equip_id(),
                       target.config_id()))
      return false;
  }
  return true;
}

pro_equip::SEquipRefine refine(Turn& turn, const pro_equip::CEquipRefine& request) {
  using Reply = pro_equip::SEquipRefine;
  Player& player = turn.player;
  pro_equip::EquipInfo* equip = ownedEquip(player, request.equip_id());
  if (!equip) return answer<Reply>(err_msg::FAILUE);
  if (!isOpened(turn, kOpenEquipRefine)) return answer<Reply>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  // Kept in a local because the prices, the new level and the yield all start from the level
  // before the step.
  const int level = equip->refine_level();
  if (!canPurify(EquipCFGManager::getInstence()->getEquipConfig(equip->config_id())->quality, level))
    return answer<Reply>(err_msg::FAILUE);
  if (!arePieces(player, *equip, request.other_equip_id())) return answer<Reply>(err_msg::FAILUE);
  if (balance(player, MONEY_GOLD) < purifyGoldPrice(level)) return answer<Reply>(err_msg::LACK_OF_GOLDCOIN);
  if (balance(player, kPurifyMaterialId) < purifyMaterialNeed(level)) return answer<Reply>(err_msg::LACK_OF_PROP);

  (void)spend(player, MONEY_GOLD, static_cast<int>(purifyGoldPrice(level)));
  (void)spend(player, kPurifyMaterialId, purifyMaterialNeed(level));
  // Written before the erase below, which moves the pieces in the list and leaves `equip` unfit
  // for use.
  equip->set_refine_level(level + 1);
  const std::vector<int> eaten(request.other_equip_id().begin(), request.other_equip_id().end());
  auto& equips = *player.mutable_equips();
  equips.erase(std::remove_if(
                   equips.begin(), equips.end(),
                   [&](const pro_equip::EquipInfo& piece) { return std::ranges::find(eaten, piece.equip_id()) != eaten.end(); }),
               equips.end());
  // The yield comes after the payment, so its gold or dust cannot help to pay for the step that
  // earns it.
  const RefineYield yield = refineYield(level + 1);
  credit(player, MONEY_GOLD, yield.gold);
  if (yield.itemId != 0) credit(player, yield.itemId, yield.count);

  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_gold_coin(balance(player, MONEY_GOLD));
  for (const int id : eaten) reply.add_remove_equip_id(id);
  *reply.add_prop_change() = holding(player, kPurifyMaterialId);
  // When the yield is the refining dust itself, the entry above already shows the total with the
  // yield included, so a second entry would only repeat it.
  if (yield.itemId != 0 && yield.itemId != kPurifyMaterialId) *reply.add_prop_change() = holding(player, yield.itemId);
  return reply;
}

pro_equip::SEquipLevelup levelUp(Turn& turn, const pro_equip::CEquipLevelup& request) {
  using Reply = pro_equip::SEquipLevelup;
  Player& player = turn.player;
  pro_equip::EquipInfo* equip = ownedEquip(player, request.equip_id());
  if (!equip) return answer<Reply>(err_msg::FAILUE);
  if (!isOpened(turn, kOpenEquipLevelUp)) return answer<Reply>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  EquipCFGManager& tables = *EquipCFGManager::getInstence();
  // The level-up table has to be loaded before the two lookups below read it.
  tables.loadEquipLevelUpData();
  if (!tables.canLvUp(equip->config_id())) return answer<Reply>(err_msg::FAILUE);
  const EquipLevelUpConfig* row = tables.getEquipLvUpConfig(equip->config_id());
  if (balance(player, MONEY_GOLD) < row->gold_coin) return answer<Reply>(err_msg::LACK_OF_GOLDCOIN);
  if (balance(player, row->prop_id) < row->prop_number) return answer<Reply>(err_msg::LACK_OF_PROP);

  (void)spend(player, MONEY_GOLD, row->gold_coin);
  (void)spend(player, row->prop_id, row->prop_number);
  // Only the config changes, so the refine level that the piece has earned stays with it. `row`
  // still belongs to the old config, which is why the reply can name the item that was spent.
  equip->set_config_id(row->next_config_id);

  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_config_id(row->next_config_id);
  reply.set_gold_coin(balance(player, MONEY_GOLD));
  reply.set_prop_id(row->prop_id);
  reply.set_prop_num(balance(player, row->prop_id));
  return reply;
}

}  // namespace

void addRefineRoutes(Routes& routes) {
  routes.on(game_cmd::CEquipRefine, refine);
  routes.on(game_cmd::CEquipLevelup, levelUp);
}

}  // namespace sandbox
