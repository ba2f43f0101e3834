/*
 * Turns the server's land messages and the player's own team into the plain records that the
 * occupation screens read. Both kinds of holder record go through one template, which sets the
 * fields they share. No screen is touched, but the team's members are refreshed as they are read.
 */
#include "occupation/OccRecords.h"

#include <algorithm>
#include <climits>

#include "data/PetItem.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "data/TeamMember.h"
#include "net/msg/rascal.pb.h"

namespace {

// Fits any record with these field names. The pets are appended, so the record has to come in
// fresh.
template <class Record>
void fillHolder(const pro_rascal::RescalData& wire, Record& record) {
  record.name = wire.name();
  record.occupy_time = wire.occupy_time();
  record.player_id = wire.player_id();
  record.icon_id = wire.icon_id();
  record.is_occupy = wire.is_occupy();
  long long power = 0;  // within an int whatever a server sends
  for (const pro_pvp::PetData& pet : wire.pet_data()) {
    power +=
        PetManager::getFightPower(pet.hp(), pet.atk(), pet.speed(), pet.def(), pet.anger(), pet.residual_anger(), pet.advance());
    // Clamped after each pet, so the running sum stays within the int range and the cast below
    // loses nothing.
    power = std::clamp<long long>(power, INT_MIN, INT_MAX);
    record.pets.push_back({pet.level(), pet.star(), pet.advance(), pet.uu_id()});
  }
  record.fight_power = static_cast<int>(power);
}

}  // namespace

OCCLandInfo FillOccLandInfo(const pro_rascal::RescalData& wire) {
  OCCLandInfo land;
  land.is_taken = true;
  fillHolder(wire, land);
  return land;
}

tagOccOtherInfo FillOccOtherInfo(const pro_rascal::RescalData& wire) {
  tagOccOtherInfo holder;
  holder.domain_id = wire.domain_id();
  holder.level = wire.level();
  fillHolder(wire, holder);
  return holder;
}

std::vector<tagOccOtherPetInfo> ownTeamPets() {
  std::vector<tagOccOtherPetInfo> pets;
  for (TeamMember& member : TeamManager::getInstence()->members) {
    // An empty team slot adds no entry, so the list can be shorter than the team.
    if (!member.pet) continue;
    member.fresh();
    const PetItem& pet = *member.pet;
    pets.push_back({pet.level, pet.getStar(), pet.advance, pet.config_id});
  }
  return pets;
}

std::vector<RewardItem> settlementRewards(const pro_rascal::BalanceData& balance) {
  std::vector<RewardItem> rewards;
  for (const pro_rascal::RewardData& reward : balance.reward_data())
    if (reward.item_num() != 0) rewards.push_back({reward.item_type(), reward.item_id(), reward.item_num()});
  return rewards;
}
