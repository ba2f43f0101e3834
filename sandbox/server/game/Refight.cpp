#include "sandbox/server/game/Refight.h"

#include <deque>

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

const StageTables& stageTables() {
  static const StageTables tables;
  return tables;
}

std::vector<PetData> teamOf(const Player& player) {
  TrainerManager trainer;
  trainer.setCurTrainLv(player.trainer_level());
  CCGlobalPetMap handbook;
  for (const pro_handbook::HandBookData& entry : player.handbook().hand_book_data()) handbook.apply(entry);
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

int refightStage(const Player& player, const PKStageInfo& stage, int seed, SceneActMap releases) {
  const std::vector<PetData> team = teamOf(player);
  std::vector<BattleLogic::Team> waves;
  for (int wave = 0; wave < kStageWaves; ++wave) waves.push_back(monsterFighters(stage, wave));

  BattleLogic battle;
  if (battle.ServerPveVerify(team, waves, seed, BattleLogic::kNoBoss, std::move(releases)) != BattleLogic::Won) return 0;
  return starsFor(static_cast<int>(team.size()), battle.GetPetNum());
}

std::int64_t refightGuildBoss(const Player& player, int bossGroup, int seed, SceneActMap releases) {
  const std::vector<PetData> team = teamOf(player);
  BattleLogic battle;
  battle.ServerPveVerify(team, {monsterFighters(stageTables().groups({bossGroup}), 0)}, seed, BattleLogic::kBoss,
                         std::move(releases));
  std::int64_t damage = 0;
  for (const auto& [fighter, meter] : battle.GetOurRiftMeterDataMap()) damage += meter.harm;
  return damage;
}

}  // namespace sandbox
