// The burst of requests with which the client fills its stores, and those of the hub as it opens.

#include <google/protobuf/io/coded_stream.h>

#include <map>

#include "net/msg/chat.pb.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/month_card.pb.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "net/msg/petchip.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/propchip.pb.h"
#include "net/msg/signin.pb.h"
#include "net/msg/trainer.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/net/Framing.h"

namespace sandbox {
namespace {

constexpr int kCodeVersion = 300;

// A protobuf map iterates in no fixed order. Copying it to a std::map sorts by id, so the same bag
// gives the same list each time.
std::map<int, int> inOrder(const google::protobuf::Map<int, int>& counts) { return {counts.begin(), counts.end()}; }

// The three replies share a shape but name their repeated field differently, so the caller passes
// the adder as a member pointer, from which Reply and ChipInfo are deduced. The entry it returns
// belongs to the reply.
template <class Reply, class ChipInfo>
Reply chipList(const google::protobuf::Map<int, int>& counts, ChipInfo* (Reply::*add)()) {
  Reply reply;
  for (const auto& [id, count] : inOrder(counts)) {
    ChipInfo& chips = *(reply.*add)();
    chips.set_chip_id(id);
    chips.set_chip_number(count);
  }
  return reply;
}

auto petChips(Turn& turn) { return chipList(turn.player.pet_chips(), &pro_petchip::SPetChipList::add_pet_chip_list); }

auto equipChips(Turn& turn) { return chipList(turn.player.equip_chips(), &pro_equipchip::SEquipChipList::add_equip_chip_list); }

auto itemChips(Turn& turn) { return chipList(turn.player.item_chips(), &pro_propchip::SPropChipList::add_prop_chip_list); }

/// How many of the records, from the first, still fit in a frame whose other fields take `taken` bytes.
template <class Record>
int fittingInOneFrame(const google::protobuf::RepeatedPtrField<Record>& records, std::size_t taken) {
  // A tag takes one byte only for field numbers up to 15. A list with a higher field number would
  // need more room here.
  constexpr std::size_t kTag = 1;
  int count = 0;
  for (const Record& record : records) {
    const std::size_t size = record.ByteSizeLong();
    // A record inside a message costs its tag, its length as a varint, and its bytes: one of 200
    // bytes takes 1 + 2 + 200 = 203.
    taken += kTag + google::protobuf::io::CodedOutputStream::VarintSize64(size) + size;
    // Stops at the first record that does not fit, even if a later one is smaller, because callers
    // split the bag at a single position.
    if (taken > kLongestBody) break;
    ++count;
  }
  return count;
}

/// A bag that outgrows one frame goes out as the list with what fits, then a push for each of the rest, which the client adds
/// to its store and counts one by one. So the list's count of used places is only what the list itself carries.
void pets(Turn& turn) {
  const auto& pets = turn.player.pets();
  pro_pet::SPetPack reply;
  reply.set_pack_used_size(pets.size());
  reply.set_pack_max_size(turn.player.pet_capacity());
  const int carried = fittingInOneFrame(pets, reply.ByteSizeLong());
  reply.set_pack_used_size(carried);
  reply.mutable_pets()->Add(pets.begin(), pets.begin() + carried);
  // The list must go before the single pushes, which add to the store it fills. If everything
  // fitted, the loop below does not run.
  turn.push(reply);
  for (auto pet = pets.begin() + carried; pet != pets.end(); ++pet) {
    pro_pet::SAddPet push;
    *push.mutable_pet_info() = *pet;
    turn.push(push);
  }
}

// Splits the bag in the same way as pets; a change to the order of measuring, counting and pushing
// there applies here too.
void equips(Turn& turn) {
  const auto& equips = turn.player.equips();
  pro_equip::SEquipList reply;
  reply.set_pack_use_size(equips.size());
  reply.set_pack_max_size(turn.player.equip_capacity());
  const int carried = fittingInOneFrame(equips, reply.ByteSizeLong());
  reply.set_pack_use_size(carried);
  reply.mutable_equip()->Add(equips.begin(), equips.begin() + carried);
  turn.push(reply);
  for (auto equip = equips.begin() + carried; equip != equips.end(); ++equip) {
    pro_equip::SAddEquip push;
    *push.mutable_equip_info() = *equip;
    turn.push(push);
  }
}

pro_prop::SPropList items(Turn& turn) {
  pro_prop::SPropList reply;
  // Used places count different items, not pieces: five of one and three of another use two.
  reply.set_pack_use_size(turn.player.items_size());
  reply.set_pack_max_size(turn.player.item_capacity());
  for (const auto& [id, count] : inOrder(turn.player.items())) {
    pro_prop::PropInfo& item = *reply.add_props();
    item.set_prop_id(id);
    item.set_prop_number(count);
  }
  return reply;
}

pro_trainer::STrainerInfo trainer(Turn& turn) {
  pro_trainer::STrainerInfo reply;
  reply.set_train_level(turn.player.trainer_level());
  return reply;
}

pro_chat::SGuildID guildId(Turn& turn) {
  pro_chat::SGuildID reply;
  reply.set_guild_id(turn.info().guild_id());
  return reply;
}

pro_player::SUpdateVersion checkVersion(Turn&, const pro_player::CUpdateVersion& request) {
  pro_player::SUpdateVersion reply;
  // A client at 300 or above counts as newest; 299 does not.
  reply.set_newest(request.version() >= kCodeVersion);
  return reply;
}

login::SBindAccount bindAccount(Turn& turn, const login::CBindAccount& request) {
  // Binding happens once. The account and password must not be empty, but only the fact of binding
  // is recorded on the player.
  if (turn.player.is_bound()) return answer<login::SBindAccount>(err_msg::HAS_BOUND_ACCOUNT);
  if (request.account().empty() || request.passwd().empty()) return answer<login::SBindAccount>(err_msg::ACCOUNT_PASSWD_ERROR);
  turn.player.set_is_bound(true);
  return answer<login::SBindAccount>(err_msg::SUCCESS);
}

pro_tollgate::STollgateList stages(Turn& turn) {
  // Has to run before the return, which copies the progress as it stands at that moment.
  beginStagesDay(turn.player, turn.now);
  return turn.player.progress();
}

pro_handbook::SGetHandBook handbook(Turn& turn) {
  // The owned pets are noted first, so that the handbook copied into the reply already includes
  // them.
  noteOwnedPets(turn.player);
  return turn.player.handbook();
}

// Appends a message with a command and no body, straight to what the turn has sent, so it follows
// whatever the turn holds already.
void endOfBurst(Turn& turn) { turn.sent.emplace_back().set_command(game_cmd::SFinal); }

/// For what the sandbox has none of: a month card, land.
template <class Reply>
Reply nothingYet(Turn&) {
  return {};
}

// Routed all the same, so that these requests have a handler, which sends nothing back.
void noAnswer(Turn&) {}

}  // namespace

void addEntryRoutes(Routes& routes) {
  routes.on(game_cmd::CGetMonthCardDay, nothingYet<month_card::SGetMonthCardDay>);
  routes.on(game_cmd::CPetPack, pets);
  routes.on(game_cmd::CPetChipList, petChips);
  routes.on(game_cmd::CEquipList, equips);
  routes.on(game_cmd::CEquipChipList, equipChips);
  routes.on(game_cmd::CPropList, items);
  routes.on(game_cmd::CPropChipList, itemChips);
  routes.on(game_cmd::CUpdateVersion, checkVersion);
  routes.on(game_cmd::CTrainerInfo, trainer);
  routes.on(game_cmd::CFinal, endOfBurst);
  routes.on(game_cmd::CBindAccount, bindAccount);

  routes.on(game_cmd::CTollgateList, stages);
  routes.on(game_cmd::CGetHandBook, handbook);
  routes.on(game_cmd::CGuildID, guildId);
  routes.on(game_cmd::CGuideStep, noAnswer);
  routes.on(game_cmd::CClientOffline, noAnswer);
}

}  // namespace sandbox
