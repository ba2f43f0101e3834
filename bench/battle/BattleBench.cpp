/*
 * Measures how fast the battle logic fights five against five. The formations, buffs and skills
 * are made up here and loaded into shared singletons before the first fight, because the pets name
 * their skills only by id. Both sides use the same team, and each iteration fights one battle with
 * a seed of its own, adding its frames to the total that the counters report.
 */
#include <benchmark/benchmark.h>

#include "battle/BattleInterface.h"
#include "battle/BattleLogic.h"

using namespace battle;

namespace {

constexpr int kTeamSize = 5;
constexpr int kSkillsOfPet = 5;

/// Five pets with five skills each. Three in four skills launch entities, and all but the normal ones leave a buff.
void loadTables() {
  const int types[] = {SkillType::FrontEnemy, SkillType::RandomEnemy, SkillType::Boomerang, SkillType::WeakestEnemy,
                       SkillType::RearEnemy,  SkillType::Ahead,       SkillType::WholeField};
  const std::vector<BuffData> buffs{
      {1, 6000, 1, Effect::DamageOverTime, 1000, 20},
      {2, 6000, 0, Effect::AttributeUp, kAttackPercent, 20, Effect::Dodge, 10},
      {3, 1000, 1, Effect::Stun},
      {4, 6000, 0, Effect::Shield, 80, 100, Effect::HealOverTime, 1000, 20},
      {5, 6000, 1, Effect::Slow, 30, 0, Effect::DamageDown, 50, 120},
      {6, 6000, 0, Effect::DamageUp, 50, 130, Effect::AngerOverTime, 1000, 20},
  };
  std::vector<SkillData> skills;
  for (int id = 0; id < kTeamSize * kSkillsOfPet; ++id) {
    // The first of each five is a pet's normal skill: one target, no cooldown and no buff. The
    // others step through the types and buffs by remainder: id 8 takes types[1], a random enemy,
    // and buffs[2], the stun, which as a negative buff gets target 0.
    const bool isNormal = id % kSkillsOfPet == 0;
    const BuffData& buff = buffs[id % buffs.size()];
    skills.push_back({.skill_id = id + 1,
                      .skill_type = isNormal ? SkillType::FrontEnemy : types[id % std::size(types)],
                      .skill_sora = ReleaseForm::Direct + id % 4,
                      .skill_range = 200 + 15 * id,
                      .bomb_range_x = 120,
                      .bomb_range_y = 120,
                      .max_target = isNormal ? 1 : 3,
                      .skill_speed = 450,
                      .cool_cd = isNormal ? 0 : 8000,
                      .skill_property = kFire + id % 6,
                      .hurt_factor = 100,
                      .buff_id = isNormal ? 0 : buff.buff_id,
                      .release_num = 1 + id % 2,
                      .release_interval = 200,
                      .chant_time = 400,
                      .post_rock = 300,
                      .buff_target = buff.is_negative ? 0 : 1,
                      .buff_dex = 80});
  }
  std::vector<Formation> slots;
  for (int slot = 0; slot < kTeamSize; ++slot) {
    // The camps face each other, and higher slots stand further out and higher in y: slot 0 is at
    // x 100 and 860, slot 4 at -60 and 1020.
    slots.push_back({kOurCamp, slot, 100.0f - 40 * slot, 260.0f + 30 * slot});
    slots.push_back({kPeerCamp, slot, 860.0f + 40 * slot, 260.0f + 30 * slot});
  }
  BattleInterface::GetInstance()->_LoadFormation(slots);
  BattleInterface::GetInstance()->_LoadBuffTable(buffs);
  BattleInterface::GetInstance()->_LoadSkillTable(skills);
  IEvent::GetInstance()->SetPublicCD(2000);
}

/// With so much HP that all ten fighters stand for the whole wave.
BattleLogic::Team team() {
  BattleLogic::Team pets;
  for (int index = 0; index < kTeamSize; ++index) {
    // Must match the ids given in loadTables. Pet 2 starts at 11, so it has the normal skill 11,
    // the skills 12 to 14 and the special 15; pet 4 ends at 25, the last skill loaded. The
    // speciality uses the pet's second skill again.
    const int first = index * kSkillsOfPet + 1;
    pets.push_back({.hp = 5000000,
                    .atk = 1000,
                    .def = 300,
                    .speed = 10000,
                    .cirt = 20,
                    .element_attributes = kFire + index,
                    .sole_id = index,
                    .normal_skill = {first},
                    .skill_data = {{first + 1}, {first + 2}, {first + 3}},
                    .s_skill = {first + 4},
                    .speciality = {{Speciality::kAtLowHp, 30, first + 1}}});
  }
  return pets;
}

/// One whole wave of five against five, set-up included, fought again as the server does for an arena fight.
/// `real_time_factor` is seconds of battle a second.
void BattleFiveAgainstFive(benchmark::State& state) {
  loadTables();
  BattleLogic::WoundedTeam pets;
  // Each pet starts at full health. The list is built outside the loop, so this is not timed.
  for (const PetData& pet : team()) pets.push_back({pet, pet.hp, 0});
  int seed = 0;
  double frames = 0;
  for (auto _ : state) {
    BattleLogic logic;
    // The seeds start from 1 whenever the function is called, so runs with equally many iterations
    // use the same ones.
    logic.ServerAutoFight(pets, pets, ++seed);
    frames += logic.GetFrame();
  }
  state.counters["frames"] = frames;
  // The rate divides the seconds of battle by the time measured: 600 seconds fought in 2 give 300.
  state.counters["real_time_factor"] = {frames / kFramesPerSecond, benchmark::Counter::kIsRate};
}
BENCHMARK(BattleFiveAgainstFive);

}  // namespace
