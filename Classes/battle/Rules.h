#pragma once

/// The numbers that the battle tables and the rules share.
namespace battle {

constexpr int kOurCamp = 0;   ///< The player's side: on the left, facing right.
constexpr int kPeerCamp = 1;  ///< The enemy.

constexpr int otherCamp(int camp) { return 1 - camp; }

constexpr int kFramesPerSecond = 15;
constexpr int kWaveFrames = 90 * kFramesPerSecond;
constexpr int kFullAnger = 1000;

constexpr float kFieldWidth = 960;
constexpr float kFieldHeight = 640;
/// Nobody is pushed or thrown beyond these.
constexpr int kLeftEdge = 50;
constexpr int kRightEdge = 910;

enum Element : int { kNeutral = 1, kFire, kWater, kGrass, kWind, kElectric, kGround, kAllElements };

/// A fighter's attributes, as the buff table names them. These are not the numbers of the pet screens.
enum Attr : int {
  kMaxHp = 0,
  kHp = 1,
  kAttack = 2,
  kDefence = 3,
  kCritRate = 4,
  kCritDamage = 5,
  kAvoidance = 6,
  kDamageBonus = 7,
  kSpeed = 8,
  kElementStrength = 9,
  kFireEnhance = 10,
  kWaterEnhance = 11,
  kGrassEnhance = 12,
  kWindEnhance = 13,
  kElectricEnhance = 14,
  kGroundEnhance = 15,
  kCureEnhance = 16,
  kAnger = 17,
  kResidualAnger = 18,
  kHpPercent = 101,
  kAttackPercent = 102,
  kDefencePercent = 103,
};

/// The column `skill_type`: where a release is aimed and whom it hits.
struct SkillType {
  enum : int {
    FrontEnemy = 101,
    RearEnemy = 102,
    WeakestEnemy = 103,
    Ahead = 104,
    WholeField = 105,
    RandomEnemy = 106,
    EachEnemyOnce = 107,
    Boomerang = 108,
    FirstForAllies = 200,
    HealAround = 201,
    HealFront = 202,
    HealAll = 203,
    HealWeakest = 204,
    Weather = 301,
  };
};

/// The column `skill_sora`: how a release reaches its end point.
struct ReleaseForm {
  enum : int {
    Direct = 1,
    Striking = 2,   ///< An entity that hits whoever it passes.
    Exploding = 3,  ///< An entity that hits on arrival.
    Bound = 4,      ///< A striking entity that is not shown and ends when its caster is interrupted.
  };
};

/// The column `redo`: when a skill is ready. Any other value means "when a target is in range".
struct Trigger {
  enum : int {
    Wounded = 1,
    Opening = 2,
    RestrainsEnemy = 3,
    RestrainedByEnemy = 4,
    SameElement = 5,
    CoinToss = 6,
    BadlyWounded = 7,
    FirstPartner = 6000,  ///< From here on, the config id of a pet that has to be in the caster's camp.
  };
};

/// The column `stunt_id`: what a skill does besides its damage or healing.
struct Trait {
  enum : int {
    LifeSteal = 1,
    Interrupt = 2,
    Repel = 3,
    CritChance = 4,
    SureHit = 5,
    OfMaxHp = 6,
    OfCurrentHp = 7,
    Cleanse = 8,
    Sacrifice = 9,
    GiveAnger = 10,
    DrainAnger = 11,
    Dash = 12,
    Weather = 13,
    Blow = 14,
    IgnoreDefence = 15,
    ForceAdvantage = 16,
    Execute = 17,
    Forget = 18,
    ScaleWithOwnHp = 19,
    DoubleOnMarked = 20,
  };
};

/// The columns `effect_1` and `effect_2`, each with the meaning of its two parameters.
struct Effect {
  enum : int {
    Stun = 1,  ///< 1: without the interrupted pose
    Root = 2,
    Palsy = 3,
    Dodge = 5,           ///< percent
    DamageOverTime = 6,  ///< period, hurt factor
    AttributeUp = 7,     ///< `Attr`, amount
    AttributeDown = 8,   ///< `Attr`, amount
    Invincible = 9,
    Slow = 10,          ///< percent
    HealOverTime = 11,  ///< period, hurt factor
    Shield = 12,        ///< hurt factor, flat points
    Immune = 13,
    Aura = 14,          ///< period, hurt factor
    ChargeShield = 15,  ///< element
    Nature = 16,
    Curse = 17,          ///< percent
    BeatBack = 18,       ///< percent
    AngerRate = 19,      ///< percent
    Support = 20,        ///< element, anger
    ElementShield = 21,  ///< element, percent
    AngerOverTime = 22,  ///< period, anger
    DamageUp = 23,       ///< chance, percent of the damage
    DamageDown = 24,     ///< chance, percent of the damage
    TimeShield = 25,     ///< hurt factor, damage bonus
  };
};

}  // namespace battle
