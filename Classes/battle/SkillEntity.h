#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/Arithmetic.h"
#include "battle/DamageCalc.h"
#include "battle/Fighters.h"

/// A projectile: it flies along x towards the end point of a release and hits the other camp on its way or on arrival.
/// `BattleLogic` owns it, and it outlives its caster.
class SkillEntity {
public:
  enum Progress { Ended = 3, Flying = 4 };

  /// `srcId` is the caster's index; its camp and sole id are in the snapshot.
  SkillEntity(const SkillData& skill, battle::Point start, battle::Point end, int dyId, int srcId, const CalcSrc& src,
              int bounceCount = 0);

  /// One frame of the flight.
  Progress RunSkill(const Fighters& casterCamp, const Fighters& otherCamp);

  int GetCamp() const { return m_src.camp; }
  int GetDyID() const { return m_dyId; }

private:
  /// The indices of the fighters that a striking entity has hit. A camp is small, so this needs no allocation.
  class HitList {
  public:
    bool contains(int id) const { return isSmall(id) ? (m_small & bitOf(id)) != 0 : std::ranges::count(m_large, id) > 0; }
    void add(int id) {
      if (isSmall(id)) {
        m_small |= bitOf(id);
      } else {
        m_large.push_back(id);
      }
      ++m_size;
    }
    int size() const { return m_size; }

  private:
    static constexpr int kSmallIds = 64;
    static bool isSmall(int id) { return id >= 0 && id < kSmallIds; }
    static std::uint64_t bitOf(int id) { return std::uint64_t{1} << id; }

    std::uint64_t m_small = 0;
    std::vector<int> m_large;
    int m_size = 0;
  };

  /// The caster as it stands when the entity first needs it in a frame, or null when it has fallen. Most frames of a
  /// flight hit nobody and never look. Nothing before the first hit of the frame can change whom it finds.
  class Caster {
  public:
    Caster(const SkillEntity& entity, const Fighters& camp) : m_entity(entity), m_camp(camp) {}
    PetWarriors* get();

  private:
    const SkillEntity& m_entity;
    const Fighters& m_camp;
    PetWarriors* m_fighter = nullptr;
    bool m_found = false;
  };

  PetWarriors* FindSrc(const Fighters& casterCamp) const;
  Progress runExploding(Caster& caster, const Fighters& enemies);
  Progress runStriking(Caster& caster, const Fighters& enemies);
  void AtkAction(PetWarriors* caster, PetWarriors& target);
  void EndAction(PetWarriors* caster) const;

  void advance(float distance) { m_curPos.x = m_toRight ? m_curPos.x + distance : m_curPos.x - distance; }
  bool hasArrived() const { return m_toRight ? m_curPos.x >= m_endPoint.x : m_curPos.x <= m_endPoint.x; }
  bool touches(const PetWarriors& fighter) const;
  void reportEnd() const;

  const SkillData& m_skill;
  battle::Point m_startPoint;
  battle::Point m_endPoint;
  battle::Point m_curPos;
  float m_speed;
  bool m_toRight;
  int m_dyId;
  int m_srcId;
  int m_bounceCount;
  CalcSrc m_src;
  HitList m_hits;
};
