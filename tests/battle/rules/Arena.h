#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <ostream>

#include "battle/BattleLogic.h"
#include "battle/PetWarriors.h"

/// A battle on tables that each test writes for itself. The camps start in two columns, at x 400 and 500, with 50 between
/// the rows. A pet from `pet()` stands still and never uses a skill until the test gives it one.
class Arena : public testing::Test {
protected:
  using Words = std::vector<battle::PayloadWord>;
  using Team = BattleLogic::Team;

  static constexpr int kPlainHp = 10000;
  static constexpr int kPlainAttack = 1000;

  Arena();

  /// A direct hit on the front enemy for exactly 1 damage, with a cooldown that outlasts the wave.
  static SkillData jab();
  /// A skill that is never ready.
  static SkillData idle();
  static PetData pet();

  /// Add a row, with the next free id unless it has one, and return the reference to it.
  PetSkillInfo add(SkillData skill);
  int add(BuffData buff);
  /// A buff that outlasts the wave.
  static BuffData lasting(int effect, int p1 = 0, int p2 = 0);
  static BuffData negative(BuffData buff);
  PetData petWith(const SkillData& normalSkill);
  /// Gives the pet a mega form of that kind.
  void addMegaForm(PetData& base, int condition, const MegaSkillInfo& skills);

  void loadTables();
  /// Numbers the sole ids and starts a new battle.
  void start(Team ours, Team peers, int mode = BattleLogic::kNormalMode, int boss = BattleLogic::kNoBoss);
  /// Runs up to and including that frame.
  void runThrough(int frame);
  /// Lays a buff on a fighter, as if from a giver with the plain attack.
  void give(PetWarriors& fighter, BuffData buff);

  /// By sole id; the fallen too.
  PetWarriors& our(int soleId = 0) { return *m_fighters[battle::kOurCamp].at(soleId); }
  PetWarriors& peer(int soleId = 0) { return *m_fighters[battle::kPeerCamp].at(soleId); }

  /// What has been reported since the start or `forgetEvents`.
  std::vector<int> frames(EnumFightPack type, const PetWarriors& fighter);
  std::vector<Words> payloads(EnumFightPack type, const PetWarriors& fighter, std::size_t words);
  std::vector<int> firstWords(EnumFightPack type, const PetWarriors& fighter);
  std::vector<int> soleIds(EnumFightPack type);
  /// Without the readiness reports of every frame.
  std::vector<EnumFightPack> types();
  void forgetEvents();

  static unsigned draws();

  std::optional<BattleLogic> m_logic;
  int m_seed = 0;

private:
  struct Event {
    int frame;
    FightPack pack;
  };

  void collect(int frame);
  std::vector<Event> events(EnumFightPack type, const PetWarriors& fighter);

  std::vector<SkillData> m_skills;
  std::vector<BuffData> m_buffs;
  std::vector<MegaData> m_megas;
  std::map<int, MegaSkillInfo> m_megaSkills;
  std::deque<BuffData> m_givenBuffs;
  SkillData m_givingSkill{.buff_dex = 100};
  std::map<int, PetWarriors*> m_fighters[2];
  std::vector<Event> m_events;
};

namespace battle {

inline void PrintTo(PayloadWord word, std::ostream* out) { *out << word.asInt() << " or " << word.asFloat() << 'f'; }

}  // namespace battle
