/*
 * Rebuilds fighters from the player's records and fights the battle again on the server, from a
 * seed and the recorded releases. teamOf prepares the player's side for stage and guild boss
 * fights, while tower fights start from pets that carry their wounds. Each refight reduces the
 * battle to what its caller needs: stars, damage, or a result with the pets' state updated.
 */
#include "sandbox/server/game/Refight.h"

#include <algorithm>
#include <deque>

#include "battle/PetWarriors.h"
#include "data/BattleInfoTable.h"
#include "data/FighterBuilding.h"
#include "data/GlobalPetMap.h"
#include "data/PetManager.h"
#include "data/StageRules.h"
#include "data/TeamManager.h"
#include "data/TrainerManager.h"

namespace sandbox {

void loadBattleTables() {
  BattleInfoTable().Init();
  IEvent::GetInstance()->RegisterMegaCallback(
      [](int petId, int advance, MegaSkillInfo& skills) { PetManager::getInstence()->GetMegaSkill(petId, advance, skills); });
}

// Built on first use, then shared by all callers.
const StageTables& stageTables() {
  static const StageTables tables;
  return tables;
}

std::vector<PetData> teamOf(const Player& player) {
  TrainerManager trainer;
  trainer.setCurTrainLv(player.trainer_level());
  CCGlobalPetMap handbook;
  for (const pro_handbook::HandBookData& entry : player.handbook().hand_book_data()) handbook.apply(entry);
  // Both callbacks refer to the trainer and the handbook above, so the team must not be used after
  // this function returns.
  TeamManager team({
      .trainerBonus = [&] { return *trainer.getCurAtt(); },
      .hasActivePet = [&](int group, int form, int star) { return handbook.hasActivePet(group, form, star); },
  });

  // The team points into these, so they must not move as they grow.
  std::deque<PetItem> pets;
  std::deque<Equip> equips;
  for (const pro_pet::PetInfo& info : player.pets()) {
    if (info.status() != pet_fight) continue;
    parsePetInfo(pets.emplace_back(), info);
    team.seat(pets.back());
  }
  for (const pro_equip::EquipInfo& info : player.equips()) {
    parseEquipInfo(equips.emplace_back(), info);
    team.seat(equips.back());
  }
  return teamFighters(team);
}

// Gives 0 stars for any result but a win. Otherwise the stars follow from the size of the team and
// the battle's own count of pets.
int refightStage(const Player& player, const PKStageInfo& stage, int seed, SceneActMap releases) {
  const std::vector<PetData> team = teamOf(player);
  std::vector<BattleLogic::Team> waves;
  for (int wave = 0; wave < kStageWaves; ++wave) waves.push_back(monsterFighters(stage, wave));

  BattleLogic battle;
  if (battle.ServerPveVerify(team, waves, seed, BattleLogic::kNoBoss, std::move(releases)) != BattleLogic::Won) return 0;
  return starsFor(static_cast<int>(team.size()), battle.GetPetNum());
}

// Writes the health and anger left after the fight back into `pets`, whatever the result, so the
// next fight can start from them.
BattleLogic::Result refightWounded(std::vector<TowerPetC>& pets, const BattleLogic::Team& enemies, int seed,
                                   SceneActMap releases) {
  const WoundedCamp camp = towerFighters(pets);
  BattleLogic::WoundedTeam fighters;
  for (std::size_t i = 0; i < camp.fighters.size(); ++i)
    fighters.push_back({camp.fighters[i], camp.wounds[i].cur_hp, camp.wounds[i].cur_anger});

  BattleLogic logic;
  const auto result = logic.ServerTowerDefendVerify(fighters, enemies, seed, std::move(releases));
  const Fighters& standing = logic.GetOurPet(battle::kOurCamp);
  // Ids count only the pets that entered with health, in list order. With health of 500, 0 and
  // 300, the first is looked up as 0 and the third as 1. This holds only while towerFighters skips
  // the fallen and keeps the same order.
  int soleId = 0;
  for (TowerPetC& pet : pets) {
    if (pet.cur_hp <= 0) continue;
    const auto fighter = std::ranges::find(standing, soleId++, &PetWarriors::GetSoleID);
    // A pet no longer among the standing has fallen, and loses its anger too.
    pet.cur_hp = fighter == standing.end() ? 0 : (*fighter)->GetHp();
    pet.cur_anger = fighter == standing.end() ? 0 : static_cast<int>((*fighter)->GetAnger());
  }
  return result;
}

// Whether the fight is won plays no part: the result is the harm done by all of the team's
// fighters together.
std::int64_t refightGuildBoss(const Player& player, int bossGroup, int seed, SceneActMap releases) {
  const std::vector<PetData> team = teamOf(player);
  BattleLogic battle;
  // The boss group's first wave is the only one fought.
  battle.ServerPveVerify(team, {monsterFighters(stageTables().groups({bossGroup}), 0)}, seed, BattleLogic::kBoss,
                         std::move(releases));
  // Summed in 64 bits, so that the total may exceed an int.
  std::int64_t damage = 0;
  for (const auto& [fighter, meter] : battle.GetOurRiftMeterDataMap()) damage += meter.harm;
  return damage;
}

}  // namespace sandbox
