/*
 * Builds a whole battle scenario as JSON text, first the tables and then the battles, from one
 * seeded generator. Member makes a name and a value into one JSON pair, list and object put
 * brackets round such pieces, and the methods of Generator return finished pieces that their
 * callers nest into larger ones. Every draw comes from m_random in a fixed order, so the same
 * arguments give the same text. A draw added, dropped or moved changes what is generated after it.
 */
#include "RandomScenario.h"

#include <climits>
#include <functional>
#include <random>
#include <vector>

#include "battle/Rules.h"

using namespace battle;

namespace {

// 13 and 4 share no factor, so row % 13 and row % 4 meet in every pair once in 52 rows, and row 52
// starts again with type 101 and form 1. Direct then replaces the form in about a third of the
// rows.
constexpr int kSkills = 104;  // Each of the 13 types in each of the 4 forms, twice.
// Must stay twice kEffects: buff sets is_negative to row / kEffects, so fewer rows leave the last
// effects without a negative buff and more rows write a 2.
constexpr int kBuffs = 50;    // Each effect twice in the first slot.
constexpr int kFirstBuff = 30001;
constexpr int kPets = 12;
// Pet ids start at the first partner trigger, so the redo of kFirstPet + 1 in skill is also the id
// of a pet that team can draw.
constexpr int kFirstPet = Trigger::FirstPartner;
constexpr int kMegaPets = 6;
constexpr int kEffects = Effect::TimeShield;
constexpr int kTraits = Trait::DoubleOnMarked;
const std::vector<int> kTypes{101, 102, 103, 104, 105, 106, 107, 108, 201, 202, 203, 204, 301};

struct Member {
  Member(const char* name, int value) : Member(name, std::to_string(value)) {}
  Member(const char* name, const std::string& json) : text('"' + std::string(name) + "\":" + json) {}
  std::string text;
};

std::string list(int count, const std::function<std::string(int)>& item) {
  std::string text;
  for (int index = 0; index < count; ++index) text += (index ? "," : "") + item(index);
  return '[' + text + ']';
}

std::string object(const std::vector<Member>& members) {
  std::string text;
  for (const Member& member : members) text += (text.empty() ? "" : ",") + member.text;
  return '{' + text + '}';
}

class Generator {
public:
  Generator(unsigned seed, bool wild, int teamSize) : m_random(seed), m_wild(wild), m_teamSize(teamSize) {}

  std::string scenario(int battles) {
    return object({
        {"st_formation", list(10, [this](int row) { return formation(row / 5, row % 5); })},
        {"st_buff", list(kBuffs, [this](int row) { return buff(row); })},
        {"st_skill", list(kSkills, [this](int row) { return skill(row); })},
        {"st_pet_mega", list(kMegaPets, [](int row) { return mega(row); })},
        {"mega_skills", list(kMegaPets,
                             [this](int row) {
                               return withSkills({{"mega_pet_id", row}});
                             })},
        {"constants", object({{"public_cd", number(500, 2500)},
                              {"mega_initiative_hurt", number(0, 50)},
                              {"mega_initiative_derate", number(0, 50)},
                              {"mega_pasv_hurt", number(0, 50)},
                              {"mega_pasv_derate", number(0, 50)}})},
        {"battles", list(battles, [this](int) { return fight(); })},
    });
  }

private:
  // Both ends are included: between(0, 3) takes the draw modulo 4. A high of low - 1 would divide
  // by zero. The values do not depend on the standard library, as those of
  // std::uniform_int_distribution do.
  int between(int low, int high) { return low + static_cast<int>(m_random() % static_cast<unsigned>(high - low + 1)); }
  int oneOf(const std::vector<int>& values) { return values[m_random() % values.size()]; }
  bool oneIn(int cases) { return between(1, cases) == 1; }
  // Only a wild table can leave the range, in one call of twelve. It spends a draw on that choice
  // and a tame one does not, so the same seed gives unrelated tables in the two modes. Fields that
  // keep their range even then, such as uu_id, use between.
  int number(int low, int high) {
    return m_wild && oneIn(12) ? oneOf({0, -1, -high, 65, 1 << 30, (1 << 24) + 1, INT_MAX, INT_MIN}) : between(low, high);
  }

  std::string formation(int camp, int slot) {
    // Two slots share a column, and each column starts 60 further back: slots 0 and 1 get 0 to 40,
    // slots 2 and 3 get 60 to 100, slot 4 gets 120 to 160. So slot 4 stands at -80 to -40 in our
    // camp and at 1000 to 1040 in the other.
    const int behindFront = slot / 2 * 60 + between(0, 40);
    return object({{"camp", camp},
                   {"form_id", slot},
                   {"pos_x", camp == kOurCamp ? 80 - behindFront : 880 + behindFront},
                   {"pos_y", between(290, 350)}});
  }

  static std::string mega(int row) {
    return object({{"pet_id", kFirstPet + row}, {"mega_pet_id", row}, {"mega_condition", row == 0 ? 3 : 1 + row % 2}});
  }

  int firstParameter(int effect) {
    switch (effect) {
      case Effect::Stun: return between(0, 1);
      case Effect::AttributeUp:
      case Effect::AttributeDown:
        // A quarter of the draws give kAnger, another quarter (a third of the rest) the range from
        // kHpPercent, and the remaining half the range from 0, which runs one past kResidualAnger.
        if (oneIn(4)) return kAnger;
        return oneIn(3) ? number(kHpPercent, kDefencePercent) : number(0, kResidualAnger + 1);
      case Effect::DamageOverTime:
      case Effect::HealOverTime:
      case Effect::Aura:
      case Effect::AngerOverTime: return number(50, 1000);
      case Effect::ChargeShield:
      case Effect::Support:
      case Effect::ElementShield: return number(kNeutral, kAllElements);
      default: return number(10, 130);
    }
  }

  std::string buff(int row) {
    const int first = 1 + row % kEffects;
    const int second = oneIn(5) ? first : between(0, kEffects);
    return object({{"buff_id", kFirstBuff + row},
                   {"buff_time", number(0, 6000)},
                   {"is_negative", row / kEffects},
                   {"effect_1", first},
                   {"effect_1_param_1", firstParameter(first)},
                   {"effect_1_param_2", number(10, 150)},
                   {"effect_2", second},
                   {"effect_2_param_1", firstParameter(second)},
                   {"effect_2_param_2", number(10, 150)}});
  }

  std::string skill(int row) {
    return object({{"skill_id", row + 1},
                   {"skill_type", m_wild && oneIn(20) ? 109 : kTypes[row % kTypes.size()]},
                   {"skill_sora", oneIn(3) ? ReleaseForm::Direct : number(1 + row % 4, 1 + row % 4)},
                   {"skill_range", number(100, 600)},
                   {"bomb_range_x", number(20, 300)},
                   {"bomb_range_y", number(20, 120)},
                   {"max_target", number(1, 5)},
                   {"skill_speed", number(150, 1200)},
                   {"cool_cd", number(0, 6000)},
                   {"skill_property", number(kNeutral, kGround)},
                   {"hurt_factor", number(40, 220)},
                   {"attach_hurt", number(0, 150)},
                   {"buff_id", oneIn(4) ? 0 : kFirstBuff + between(0, kBuffs - 1)},
                   {"release_num", number(1, 3)},
                   {"release_interval", number(50, 400)},
                   {"chant_time", number(0, 600)},
                   {"post_rock", number(0, 500)},
                   {"redo", oneIn(2) ? 0 : oneOf({1, 2, 3, 4, 5, 6, 7, kFirstPet + 1})},
                   {"stunt_id", row % (kTraits + 1)},
                   {"param", number(0, 130)},
                   {"buff_target", between(0, 1)},
                   {"buff_dex", number(30, 110)}});
  }

  std::string skillReference(int highestId) { return object({{"skill_id", between(1, highestId)}}); }

  std::string withSkills(std::vector<Member> members) {
    // Ids 105 to 119 have no row in st_skill. A wild fighter draws its extra skills and s_skill
    // from all 119, but its normal skill only once in twenty, so a missing normal skill stays
    // rare.
    const int highestId = m_wild ? kSkills + 15 : kSkills;
    members.emplace_back("normal_skill", skillReference(m_wild && oneIn(20) ? highestId : kSkills));
    members.emplace_back("skill_data", list(between(0, 4), [=, this](int) { return skillReference(highestId); }));
    members.emplace_back("s_skill", skillReference(highestId));
    return object(members);
  }

  std::string speciality() {
    const int type = oneOf({1, 2, 5});
    // Skill 0 has no row, as the ids in st_skill start at 1, so this reference can miss in tame
    // tables too.
    return object({{"type", type}, {"condition", number(0, type == 2 ? 9000 : 90)}, {"skill_id", between(0, kSkills)}});
  }

  // In a tame table a might of 2 gives 1000 to 5000 HP and a might of 4 gives 2000 to 10000. The
  // anger is passed as text because it has a fraction, such as 412.75.
  std::string pet(int soleId, int might, int uuId) {
    std::vector<Member> members{{"sole_id", soleId},
                                {"uu_id", uuId},
                                {"level", number(1, 90)},
                                {"hp", number(500 * might, 2500 * might)},
                                {"atk", number(150 * might, 400 * might)},
                                {"anger", std::to_string(between(0, 1100)) + ".75"},
                                {"speed", number(2000, 20000)},
                                {"element_attributes", number(kNeutral, kGround)},
                                {"speciality", list(between(0, 2), [this](int) { return speciality(); })}};
    for (const char* name : {"def", "residual_anger", "heal_blood", "heal_anger"}) members.emplace_back(name, number(0, 400));
    for (const char* name : {"fire_enhance", "water_enhance", "grass_enhance", "wind_enhance", "elect_enhance", "ground_enhance",
                             "cure_enhance", "cirt", "cirtical_damage", "total_avoidence", "element_strength", "add_dmg"}) {
      members.emplace_back(name, number(0, 60));
    }
    return withSkills(members);
  }

  /// Leaves the config ids in `uuIds`.
  std::string team(int might, std::vector<int>& uuIds) {
    uuIds.clear();
    // The new id goes both into uuIds and to pet, so uuIds ends with one entry for each fighter,
    // in the order of their sole ids. The ids are drawn independently and can repeat within a
    // team.
    return list(m_teamSize ? m_teamSize : between(2, 5),
                [&, this](int soleId) { return pet(soleId, might, uuIds.emplace_back(kFirstPet + between(0, kPets - 1))); });
  }

  std::string team(int might) {
    std::vector<int> uuIds;
    return team(might, uuIds);
  }

  std::string moments() {
    return list(60,
                [this](int) { return list(3, [this](int part) { return std::to_string(between(0, part == 1 ? 300 : 2)); }); });
  }

  std::string switches() {
    return list(between(0, 4),
                [this](int) { return list(2, [this](int part) { return std::to_string(between(0, part ? 300 : 2)); }); });
  }

  /// A tower floor, for one battle in three: most carry some of their HP, and many a full anger.
  std::string tower(const std::vector<int>& uuIds) {
    if (!oneIn(3)) return "[]";
    return list(static_cast<int>(uuIds.size()), [&, this](int index) {
      const int anger = oneIn(2) ? kFullAnger : between(0, 1100);
      return list(3, [&, this](int part) {
        return std::to_string(part == 0 ? uuIds[index] : part == 1 ? between(1, 4000) : anger);
      });
    });
  }

  std::string fight() {
    std::vector<int> uuIds;
    const int might = between(2, 4);
    // A braced list is evaluated from left to right, so ours has filled uuIds before tower reads
    // it; with tower first, its rows would be missing. auto_fight is passed as text because a bool
    // would be written as 0 or 1, as boss is. The cast makes about half of the seeds negative.
    return object({{"seed", static_cast<int>(m_random())},
                   {"auto_fight", oneIn(2) ? "true" : "false"},
                   {"mode", between(0, 2)},
                   {"boss", oneIn(12)},
                   {"ours", team(might, uuIds)},
                   {"waves", list(between(1, 3), [this](int) { return team(2); })},
                   {"presses", moments()},
                   {"releases", moments()},
                   {"auto_switches", switches()},
                   {"tower", tower(uuIds)}});
  }

  std::mt19937 m_random;
  bool m_wild;
  int m_teamSize;
};

}  // namespace

std::string randomScenario(unsigned seed, int battles, bool wild, int teamSize) {
  return Generator(seed, wild, teamSize).scenario(battles);
}
