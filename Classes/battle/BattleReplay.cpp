/*
 * Fights whole battles on the server with event recording switched off. The verify calls all end
 * in `replay`, which sets up the first wave, hands the reported super skills to `IEvent` and goes
 * through the waves for as long as they are won. The two calls that fight by themselves run a
 * single wave. Each path needs a successful `InitBattle` before `fightWave`.
 */
#include "battle/BattleLogic.h"

using namespace battle;

namespace {

using Team = BattleLogic::Team;
using WoundedTeam = BattleLogic::WoundedTeam;

WoundedTeam standing(WoundedTeam pets) {
  std::erase_if(pets, [](const SelfPetData& pet) { return pet.cur_hp <= 0; });
  return pets;
}

/// For the length of a re-run, which nobody watches.
class Unrecorded {
public:
  Unrecorded() { IEvent::GetInstance()->setRecording(false); }
  // Switches recording on whatever it was before, so these scopes must not be nested. It also
  // covers the early returns with `Refused`.
  ~Unrecorded() { IEvent::GetInstance()->setRecording(true); }
  Unrecorded(const Unrecorded&) = delete;
  Unrecorded& operator=(const Unrecorded&) = delete;
};

// Makes plain pet records; carried HP and anger go separately, through `woundsOf` and
// `SetCurHPAnger`.
Team recordsOf(const WoundedTeam& pets) { return {pets.begin(), pets.end()}; }

std::vector<TowerPet> woundsOf(const WoundedTeam& pets) {
  std::vector<TowerPet> wounds;
  for (const SelfPetData& pet : pets) wounds.push_back({pet.uu_id, pet.cur_hp, pet.cur_anger});
  return wounds;
}

}  // namespace

BattleLogic::Result BattleLogic::ServerPveVerify(const Team& ours, const std::vector<Team>& waves, int seed, int boss,
                                                 SceneActMap releases) {
  return replay(ours, {}, waves, seed, boss, std::move(releases));
}

BattleLogic::Result BattleLogic::ServerTowerVerify(const WoundedTeam& ours, const std::vector<Team>& waves, int seed,
                                                   SceneActMap releases) {
  // Pets without HP are left out before the line-up, so they take up no formation slot. If none is
  // left, an otherwise valid battle is `Lost`, not `Refused`.
  const WoundedTeam fit = standing(ours);
  return replay(recordsOf(fit), woundsOf(fit), waves, seed, kNoBoss, std::move(releases));
}

BattleLogic::Result BattleLogic::ServerTowerDefendVerify(const WoundedTeam& ours, const Team& peers, int seed,
                                                         SceneActMap releases) {
  return ServerTowerVerify(ours, {peers}, seed, std::move(releases));
}

BattleLogic::Result BattleLogic::ServerAutoFight(const WoundedTeam& ours, const WoundedTeam& peers, int seed) {
  const Unrecorded quiet;
  if (!InitBattle(recordsOf(standing(ours)), recordsOf(standing(peers)), seed, true, kVersusMode, kNoBoss)) return Refused;
  // Here the wounds of a pet that stays out still reach a fighter with its config id.
  SetCurHPAnger(woundsOf(ours), kOurCamp);
  SetCurHPAnger(woundsOf(peers), kPeerCamp);
  return fightWave();
}

BattleLogic::Result BattleLogic::ServerVersusFight(const Team& ours, const Team& peers, int seed) {
  const Unrecorded quiet;
  if (!InitBattle(ours, peers, seed, true, kVersusMode, kNoBoss)) return Refused;
  return fightWave();
}

BattleLogic::Result BattleLogic::replay(const Team& ours, const std::vector<TowerPet>& wounds, const std::vector<Team>& waves,
                                        int seed, int boss, SceneActMap releases) {
  const Unrecorded quiet;
  // The empty check must come first, because `front` on an empty vector is undefined.
  if (waves.empty() || !InitBattle(ours, waves.front(), seed, false, kReplayMode, boss)) return Refused;
  SetCurHPAnger(wounds, kOurCamp);
  // Has to follow `InitBattle`, which clears the record.
  IEvent::GetInstance()->setSceneActMap(std::move(releases));

  Result result = fightWave();
  // A loss or a timeout ends the run at once, so a final `Won` means that every wave was won.
  for (auto wave = std::next(waves.begin()); result == Won && wave != waves.end(); ++wave) {
    FightSpacing();
    result = InitNextBattlle(*wave) ? fightWave() : Refused;
  }
  if (result == Won) IEvent::GetInstance()->ClearSceneActMap();
  return result;
}

// Ends because each `GoesOn` moves `m_frame` closer to `m_frameLimit`. It never returns 0, so a 0
// from the entry points can only mean `Refused`.
BattleLogic::Result BattleLogic::fightWave() {
  Result result = GoesOn;
  while (result == GoesOn) result = Update();
  return result;
}
