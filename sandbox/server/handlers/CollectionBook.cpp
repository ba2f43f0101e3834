// The handbook: an entry for every kind of pet the player has owned, and its activation, paid with the entry's item or with
// diamonds. The client deducts the price by itself once the entry comes back activated. `result` 1 is success.

#include <algorithm>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/GlobalPetMap.h"
#include "data/PetManager.h"
#include "net/msg/handbook.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Collection.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {

void noteOwnedPets(Player& player) {
  pro_handbook::SGetHandBook& book = *player.mutable_handbook();
  if (!book.has_has_active()) book.set_has_active(kFullRecallPrice);
  const PetManager& pets = *PetManager::getInstence();
  for (const pro_pet::PetInfo& pet : player.pets()) {
    auto& entries = *book.mutable_hand_book_data();
    const auto found = std::ranges::find(entries, pet.config_id(), &pro_handbook::HandBookData::pet_id);
    const bool isNew = found == entries.end();
    pro_handbook::HandBookData* entry = isNew ? book.add_hand_book_data() : &*found;
    if (isNew) {
      entry->set_pet_id(pet.config_id());
      entry->set_can_use(1);
      entry->set_activated(0);
      entry->set_star(0);
    }
    entry->set_star(std::max(entry->star(), pets.getStar(pet.strive())));
  }
}

namespace {

constexpr int kAccepted = 1;
constexpr int kRefused = 2;

int activationItem(int petId) {
  static const DataTable table("AllData/st_pet_handbook.json");
  for (const JsonRow& row : table) {
    if (row.integer("pet_id") == petId) return row.integer("prop_id");
  }
  return 0;
}

pro_handbook::SActiveHandBookPet activate(Turn& turn, const pro_handbook::CActiveHandBookPet& request) {
  pro_handbook::SActiveHandBookPet reply;
  reply.set_result(kRefused);
  noteOwnedPets(turn.player);
  auto& entries = *turn.player.mutable_handbook()->mutable_hand_book_data();
  const auto entry = std::ranges::find(entries, request.pet_id(), &pro_handbook::HandBookData::pet_id);
  if (entry == entries.end() || entry->can_use() == 0 || entry->activated() != 0) return reply;

  const Config& config = *Config::getInstence();
  const int item = activationItem(request.pet_id());
  const bool paid = request.active_type() == kActivateWithItem
                        ? item != 0 && spend(turn.player, item, config.getConstDataInt("hand_book_prop"))
                        : request.active_type() == kActivateWithDiamonds &&
                              spend(turn.player, MONEY_DIAMOND, config.getConstDataInt("hand_book_diamond"));
  if (!paid) return reply;
  entry->set_activated(1);
  reply.set_result(kAccepted);
  *reply.add_hand_book_data() = *entry;
  return reply;
}

}  // namespace

void addCollectionBookRoutes(Routes& routes) { routes.on(game_cmd::CActiveHandBookPet, activate); }

}  // namespace sandbox
