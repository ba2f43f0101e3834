#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle_view/Effects.h"

/// A row of st_buff, as far as it is seen.
struct PKBuffData {
  enum Place : int { OverHead = 0, OnBody = 1 };  ///< Any other is at the feet.

  std::string buff_icon{kNoName};
  int buff_pos = OverHead;
  bool has_over = false;  ///< The icon has the end movement "buffover".
};

/// A row of st_pet_point: where a model's attacks leave it and where hits land on it, from its feet, facing right.
struct PetPointOhter {
  engine::Vec2 start;
  engine::Vec2 end;
};

/// The moments at which a skill makes a sound.
enum EnumPKEffect : int { PKEFFECT_PRE, PKEFFECT_SHOOT, PKEFFECT_HIT, PKEFFECT_GROUND };

/// A row of st_skill_state: how a skill looks and sounds.
struct Skill_State {
  enum Trajectory : int { Straight = 1, Arc = 2, AtCaster = 3, RandomArc = 4, Slide = 5 };
  enum Jolt : int { ShakesScreen = 1, ShakesTarget = 2, TossesTarget = 3 };
  /// `GetHit` is a combination of these.
  enum Impact : int { NoImpact = 0, SkyImpact = 1, GroundImpact = 2 };

  int skilllength = 0;  ///< How far short of the target's hit point the flight ends.
  int movement = 0;     ///< `Trajectory`; with any other value nothing flies.
  std::string name{kNoName};
  int floor = 0;
  int ceiling = 0;
  int others = 0;   ///< Not 0: hits show the skill's own armature.
  int oneself = 0;  ///< 1: it also plays on the caster.
  int Special = 0;  ///< `Jolt`.
  std::string SkillPreEffect{kNoName};
  std::string SkillShootEffect{kNoName};
  std::string HitEffect{kNoName};
  std::string GroundEffect{kNoName};
  std::string ActionChange{kNoName};

  int GetHit() const;
  std::string_view castingEffect() const { return oneself == 1 ? name : kNoName; }
  void PlayEffect(EnumPKEffect stage) const;
};

/// The three tables that say what a battle looks like. `BattleShow` owns them. A missing row reads as one that shows nothing.
class ViewTables {
public:
  /// Has helper threads read the three tables, so that a battle that opens soon only takes them.
  static void readAhead();
  /// Their names, in the order in which `InitDoc` reads them.
  static std::vector<std::string_view> tables();
  void InitDoc();

  const PKBuffData& buff(int buffId) const;
  const PetPointOhter& points(int modelId) const;
  const Skill_State& skill(int skillId) const;

private:
  std::map<int, PKBuffData> m_buffDatas;
  std::map<int, PetPointOhter> m_petPoints;
  std::map<int, Skill_State> m_skillStates;
};
