// The mega missions: one chain at a time, whose missions count won stages, won gyms or items held, and whose end turns one of
// the player's pets of the chain's species into its awakened form. Also the transform of a pet into another species, which
// the client pays for by itself. The missions answer `result` 1 for success, the transform `ret` 0.

#include <algorithm>

#include "data/GlodalTollgate.h"
#include "data/MegaMissions.h"
#include "data/PetItem.h"
#include "data/ReplyResults.h"
#include "net/msg/mega_relic.pb.h"
#include "net/msg/pet.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/handlers/Mega.h"

namespace sandbox {
namespace {

using namespace pro_mega_relic;

constexpr int kNone = 0;  // No mission runs, or the request does not fit the one that does.

const MegaChains& chains() {
  static const MegaChains all = loadMegaChains();
  return all;
}

const MegaMission* runningMission(const Player& player) {
  if (!player.has_mega()) return nullptr;
  return chains().find(player.mega().pet_config_id(), player.mega().mission_id());
}

/// What the client shows as done: wins, or the items held, never beyond what the mission asks.
int progressOf(const Player& player) {
  const MegaMission* mission = runningMission(player);
  if (!mission) return 0;
  const int done = mission->mission_type == kMegaCollect ? balance(player, mission->mission_condition) : player.mega().wins();
  return std::min(done, mission->finish_num);
}

bool isFinished(const Player& player) {
  const MegaMission* mission = runningMission(player);
  return mission && progressOf(player) >= mission->finish_num;
}

bool owns(const Player& player, int configId) {
  return std::ranges::any_of(player.pets(), [configId](const pro_pet::PetInfo& pet) { return pet.config_id() == configId; });
}

template <class Reply>
Reply withResult(int result) {
  Reply reply;
  reply.set_result(result);
  return reply;
}

SGetCurMission currentMission(Turn& turn) {
  if (!runningMission(turn.player)) return withResult<SGetCurMission>(kNone);
  auto reply = withResult<SGetCurMission>(kReplyAccepted);
  MissionData& data = *reply.mutable_mission_data();
  data.set_pet_config_id(turn.player.mega().pet_config_id());
  data.set_mission_id(turn.player.mega().mission_id());
  data.set_finsh_num(progressOf(turn.player));
  return reply;
}

/// As the client checks: a pet of the species, none of its awakened form yet, and no chain under way.
SAcceptMission acceptMission(Turn& turn, const CAcceptMission& request) {
  const MegaMissionAll* chain = chains().find(request.pet_config_id());
  if (!chain || chain->missions.empty() || runningMission(turn.player)) return withResult<SAcceptMission>(kNone);
  if (!owns(turn.player, request.pet_config_id()) || owns(turn.player, chain->finsh_pet_id)) {
    return withResult<SAcceptMission>(kNone);
  }
  MegaRun& run = *turn.player.mutable_mega();
  run.set_pet_config_id(request.pet_config_id());
  run.set_mission_id(chain->firstMissionId());
  run.set_wins(0);
  return withResult<SAcceptMission>(kReplyAccepted);
}

SNextMission nextMission(Turn& turn, const CNextMission& request) {
  const MegaMission* mission = runningMission(turn.player);
  const MegaRun& run = turn.player.mega();
  if (!mission || run.pet_config_id() != request.pet_config_id() || run.mission_id() != request.cur_mission_id() ||
      mission->next_mission_id == 0 || !isFinished(turn.player) ||
      !chains().find(run.pet_config_id(), mission->next_mission_id)) {
    return withResult<SNextMission>(kNone);
  }
  turn.player.mutable_mega()->set_mission_id(mission->next_mission_id);
  turn.player.mutable_mega()->set_wins(0);
  auto reply = withResult<SNextMission>(kReplyAccepted);
  reply.set_pet_config_id(run.pet_config_id());
  reply.set_mission_id(run.mission_id());
  return reply;
}

SGiveMission giveUpMission(Turn& turn) {
  if (!turn.player.has_mega()) return withResult<SGiveMission>(kNone);
  turn.player.clear_mega();
  return withResult<SGiveMission>(kReplyAccepted);
}

/// The last mission done, an unlocked pet of the chain's species takes the chain's form.
SFinshMission finishMission(Turn& turn, const CFinshMission& request) {
  const MegaMission* mission = runningMission(turn.player);
  if (!mission || turn.player.mega().mission_id() != request.mission_id() || mission->next_mission_id != 0 ||
      !isFinished(turn.player)) {
    return withResult<SFinshMission>(kNone);
  }
  auto& pets = *turn.player.mutable_pets();
  const auto pet = std::ranges::find(pets, request.pet_id(), &pro_pet::PetInfo::pet_id);
  if (pet == pets.end() || pet->config_id() != turn.player.mega().pet_config_id() || pet->is_locked()) {
    return withResult<SFinshMission>(kNone);
  }
  pet->set_config_id(mission->finsh_pet_id);
  turn.player.clear_mega();
  return withResult<SFinshMission>(kReplyAccepted);
}

/// Answers the hub's look on entry only when there is news.
void lookForReachedTarget(Turn& turn) {
  if (isFinished(turn.player)) turn.push(STargetReach());
}

/// The offer of the table for that pet and target, paid for silently: the client deducts the gold and the items itself.
pro_pet::SPetTransform transform(Turn& turn, const pro_pet::CPetTransform& request) {
  auto& pets = *turn.player.mutable_pets();
  const auto pet = std::ranges::find(pets, request.pet_id(), &pro_pet::PetInfo::pet_id);
  if (pet == pets.end() || pet->status() != pet_free || pet->is_locked())
    return answer<pro_pet::SPetTransform>(err_msg::ERROR_PET_ID);
  static const std::vector<tagTransformInfo> offers = loadTransformOffers();
  const auto offer = std::ranges::find_if(offers, [&](const tagTransformInfo& row) {
    return row.pet_config_id == pet->config_id() && row.target_config_id == request.target_config_id();
  });
  if (offer == offers.end()) return answer<pro_pet::SPetTransform>(err_msg::FAILUE);
  if (balance(turn.player, MONEY_GOLD) < offer->gold_coin) return answer<pro_pet::SPetTransform>(err_msg::LACK_OF_GOLDCOIN);
  if (balance(turn.player, offer->prop_id) < offer->prop_number) return answer<pro_pet::SPetTransform>(err_msg::LACK_OF_PROP);
  (void)spend(turn.player, MONEY_GOLD, offer->gold_coin);
  (void)spend(turn.player, offer->prop_id, offer->prop_number);
  pet->set_config_id(offer->target_config_id);
  auto reply = answer<pro_pet::SPetTransform>(err_msg::SUCCESS);
  reply.set_gold_coin(turn.info().gold_coin());
  reply.set_config_id(pet->config_id());
  return reply;
}

}  // namespace

void countMegaWins(Player& player, int stageId, int wins) {
  const MegaMission* mission = runningMission(player);
  if (!mission) return;
  const bool counts = mission->mission_type == kMegaWinGym
                          ? CGlodalTollgate::GetInstance()->GetFBType(stageId) == kFBGym
                          : (mission->mission_type == kMegaWinStage || mission->mission_type == kMegaFightStage) &&
                                mission->mission_condition == stageId;
  if (counts) player.mutable_mega()->set_wins(std::min(player.mega().wins() + wins, mission->finish_num));
}

void addMegaRoutes(Routes& routes) {
  routes.on(game_cmd::CGetCurMission, currentMission);
  routes.on(game_cmd::CAcceptMission, acceptMission);
  routes.on(game_cmd::CNextMission, nextMission);
  routes.on(game_cmd::CGiveMission, giveUpMission);
  routes.on(game_cmd::CFinshMission, finishMission);
  routes.on(game_cmd::CTargetReach, lookForReachedTarget);
  routes.on(game_cmd::CPetTransform, transform);
}

}  // namespace sandbox
