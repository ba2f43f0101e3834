// The handbook: an entry for every kind of pet the player has owned, and its activation, paid with the entry's item or with
// diamonds. The client deducts the price by itself once the entry comes back activated. `result` 1 is success.

#include <algorithm>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/GlobalPetMap.h"
#include "data/HandbookRules.h"
#include "data/PetManager.h"
#include "data/ReplyResults.h"
#include "net/msg/handbook.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {

namespace {

constexpr int kRefused = 2;

int activationItem(int petId) {
  static const DataTable table("AllData/st_pet_handbook.json");
  return table.rowWhere("pet_id", petId).integer("prop_id");
}

/// Whether the player holds a pet of a kind that the book lacks, or with more stars than its entry has.
bool isBookBehind(const Player& player) {
  const PetManager& pets = *PetManager::getInstence();
  const auto& entries = player.handbook().hand_book_data();
  return std::ranges::any_of(player.pets(), [&](const pro_pet::PetInfo& pet) {
    const auto entry = std::ranges::find(entries, pet.config_id(), &pro_handbook::HandBookData::pet_id);
    return entry == entries.end() || entry->star() < pets.getStar(pet.strive());
  });
}

/// Whatever brought a pet of a new kind, or raised a pet's stars, the book follows at once, and the client hears of its new
/// and raised entries, which its handbook tasks count.
void tellOfNewEntries(Turn& turn) {
  if (!isBookBehind(turn.player)) return;
  const auto before = turn.player.handbook().hand_book_data();
  noteOwnedPets(turn.player);
  pro_handbook::SAddPetToHandBook added;
  pro_handbook::SUpdateHandBook raised;
  for (const pro_handbook::HandBookData& entry : turn.player.handbook().hand_book_data()) {
    const auto old = std::ranges::find(before, entry.pet_id(), &pro_handbook::HandBookData::pet_id);
    if (old == before.end()) {
      *added.add_hand_book_data() = entry;
    } else if (old->star() != entry.star()) {
      *raised.add_hand_book_data() = entry;
    }
  }
  if (added.hand_book_data_size() > 0) turn.push(added);
  if (raised.hand_book_data_size() > 0) turn.push(raised);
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
  reply.set_result(kReplyAccepted);
  *reply.add_hand_book_data() = *entry;
  return reply;
}

/// The pet comes back with the strive of the chosen stars. The client deducts the price that the reply names.
pro_handbook::SPetReCall recall(Turn& turn, const pro_handbook::CPetReCall& request) {
  pro_handbook::SPetReCall reply;
  reply.set_result(kRefused);
  noteOwnedPets(turn.player);
  const auto& entries = turn.player.handbook().hand_book_data();
  const auto entry = std::ranges::find(entries, request.pet_id(), &pro_handbook::HandBookData::pet_id);
  const PetManager& pets = *PetManager::getInstence();
  const PetConfig* config = pets.findPetConfig(request.pet_id());
  const bool isRecallable = entry != entries.end() && entry->can_use() != 0 && config && config->func == 0 &&
                            request.pet_id() >= kFirstRecallable && request.pet_id() <= kLastRecallable;
  if (!isRecallable || request.star() < 1 || request.star() > std::max(entry->star(), 1)) return reply;
  const bool ownsItsGroup = std::ranges::any_of(turn.player.pets(), [&](const pro_pet::PetInfo& pet) {
    const PetConfig* owned = pets.getPetConfig(pet.config_id());
    return owned && owned->evolve_group_id == config->evolve_group_id;
  });
  if (ownsItsGroup) return reply;

  const int strive = pets.getStrive(request.star());
  const int discount = turn.player.handbook().has_active();
  const bool byPetCoins = request.consume_mode() == kRecallWithPetCoins;
  if (!byPetCoins && request.consume_mode() != kRecallWithDiamonds) return reply;
  const int price = byPetCoins ? recallPetCoins(strive, discount) : recallDiamonds(strive, discount);
  if (!spend(turn.player, byPetCoins ? MONEY_PET_COIN : MONEY_DIAMOND, price)) return reply;

  pro_pet::PetInfo& pet = addPet(turn.player, request.pet_id());
  pet.set_strive(strive);
  pro_pet::SAddPet push;
  *push.mutable_pet_info() = pet;
  turn.push(push);
  reply.set_result(kReplyAccepted);
  reply.set_consume_mode(request.consume_mode());
  reply.set_consume(price);
  return reply;
}

}  // namespace

void addCollectionBookRoutes(Routes& routes) {
  routes.on(game_cmd::CActiveHandBookPet, activate);
  routes.on(game_cmd::CPetReCall, recall);
  routes.afterEveryRequest(tellOfNewEntries);
}

}  // namespace sandbox
