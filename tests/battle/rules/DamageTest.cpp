/*
 * Checks the damage and healing formulas and the table of elements. Each case is a small function
 * that changes a plain Blow; prepare turns it into a battle with one target, lays on the buffs and
 * sets the seed, and the test then calls DamageCalc directly. The number of random draws is
 * checked along with the result, because a draw more or less would change everything random that
 * follows.
 */
#include "Arena.h"
#include "battle/RandomUtil.h"

using namespace battle;
using namespace testing;

namespace {

class BattleDamage : public Arena {
protected:
  /// One hit, as a case changes it: attack 1000 at 100 percent on a plain pet, with no spread and no critical hit.
  struct Blow {
    CalcSrc src{.atk = kPlainAttack, .element = kNeutral, .hurtFactor = 100};
    SkillData skill{.skill_property = kNeutral};
    PetData target = pet();
    std::vector<BuffData> buffs;
    // HP taken off the target before the blow. With 4000 gone, 5 percent of current HP adds 300,
    // while 5 percent of maximum HP still adds 500.
    int wound = 0;
    int spread = 0;
  };

  struct Case {
    const char* what;
    int expected;
    void (*arrange)(Blow&);
  };

  Blow prepare(const Case& c) {
    Blow blow;
    c.arrange(blow);
    start({pet()}, {blow.target});
    // Giving a buff draws random numbers, so this has to come before the seed and the counter are
    // set. The first draw is the seed plus 1, so a spread of 0 draws 10, which leaves the damage
    // as it is.
    for (const BuffData& buff : blow.buffs) give(peer(), buff);
    peer().GetAttrManger().SubAttr(kHp, blow.wound);
    RandomUtil::GetInstance()->setSeed(blow.spread + 9);
    RandomUtil::GetInstance()->Reset();
    return blow;
  }
};

// clang-format off
TEST_F(BattleDamage, FollowsTheFormula) {
  // The first case runs through the steps in order: 1000 less 400 defence is 600, at 150 percent
  // 900, plus 50 is 950, less 10 percent 855, plus 3 percent spread 880.65, plus 10 percent 968.7,
  // cut to 968.
  const Case cases[] = {
      {"several steps together", 968, [](Blow& b) {
         b.target.def = 400, b.src.hurtFactor = 150, b.skill.attach_hurt = 50;
         b.target.total_avoidence = 10, b.spread = 3, b.src.damageAdd = 10; }},
      {"a quarter gets through any defence", 250, [](Blow& b) { b.target.def = 5000; }},
      {"ignored defence", 1000, [](Blow& b) { b.target.def = 5000, b.skill.stunt_id = Trait::IgnoreDefence; }},
      {"lowest spread", 900, [](Blow& b) { b.spread = 10; }},
      {"highest spread", 1090, [](Blow& b) { b.spread = 9; }},
      {"of maximum HP", 1500, [](Blow& b) { b.skill.stunt_id = Trait::OfMaxHp, b.skill.param = 5, b.wound = 4000; }},
      {"of current HP", 1300, [](Blow& b) { b.skill.stunt_id = Trait::OfCurrentHp, b.skill.param = 5, b.wound = 4000; }},
      {"a share of 0 falls back", 1007, [](Blow& b) { b.skill.stunt_id = Trait::OfMaxHp, b.skill.attach_hurt = 7; }},
      {"ten levels below", 950, [](Blow& b) { b.target.level = 10; }},
      {"far below", 700, [](Blow& b) { b.target.level = 99; }},
      {"above", 1000, [](Blow& b) { b.src.level = 50; }},
      {"avoidance stops at 70", 300, [](Blow& b) { b.target.total_avoidence = 95; }},
      {"advantage", 1500, [](Blow& b) { b.src.element = kFire, b.target.element_attributes = kGrass, b.src.propEnhance = 30; }},
      {"disadvantage", 500, [](Blow& b) {
         b.src.element = kFire, b.target.element_attributes = kWater, b.target.element_strength = 21; }},
      {"forced advantage", 1200, [](Blow& b) { b.skill.stunt_id = Trait::ForceAdvantage; }},
      {"nature beats it", 1000, [](Blow& b) { b.skill.stunt_id = Trait::ForceAdvantage, b.buffs = {lasting(Effect::Nature)}; }},
      {"mega form and weather", 1875, [](Blow& b) { b.src.megaFightData.hurt = 25, b.src.elementDamageAdd = 50; }},
      {"execute, unhurt", 1990, [](Blow& b) { b.skill.stunt_id = Trait::Execute; }},
      {"execute, wounded", 2000, [](Blow& b) { b.skill.stunt_id = Trait::Execute, b.wound = 1; }},
      {"execute, no maximum HP", 2000, [](Blow& b) { b.skill.stunt_id = Trait::Execute, b.target.hp = 0; }},
      {"critical", 1500, [](Blow& b) { b.skill.stunt_id = Trait::CritChance, b.skill.param = 100, b.src.critDamage = 50; }},
      {"marked", 2000, [](Blow& b) { b.skill.stunt_id = Trait::DoubleOnMarked, b.buffs = {{.buff_id = 30016}}; }},
      {"own element's shield", 700, [](Blow& b) {
         b.buffs = {lasting(Effect::ElementShield, kNeutral, 30), lasting(Effect::ElementShield, kAllElements, 50)}; }},
      {"all-element shield", 600, [](Blow& b) {
         // The forced advantage makes 1200 and switches from the shield of 30 to the one of 50,
         // which leaves 600.
         b.skill.stunt_id = Trait::ForceAdvantage;
         b.buffs = {lasting(Effect::ElementShield, kNeutral, 30), lasting(Effect::ElementShield, kAllElements, 50)}; }},
      {"damage up replaces", 500, [](Blow& b) { b.src.damageUp = 50; }},
      {"largest damage down that is drawn", 600, [](Blow& b) {
         // The parameters are a chance and the share of damage that remains. The 90 has no chance,
         // so the larger of 60 and 20 applies, and 1000 becomes 600.
         b.buffs = {lasting(Effect::DamageDown, 100, 60), lasting(Effect::DamageDown, 0, 90), lasting(Effect::DamageDown, 100, 20)}; }},
      {"nothing becomes 1", 1, [](Blow& b) { b.src.hurtFactor = -5; }},
      {"a fraction stays 0", 0, [](Blow& b) { b.src.hurtFactor = 0.05f; }},
  };
  for (const Case& c : cases) {
    const Blow blow = prepare(c);
    EXPECT_EQ(DamageCalc::CalcAtk(blow.src, peer(), blow.skill).damage, c.expected) << c.what;
    // Two draws are made for any blow, and one more for each DamageDown buff, even one whose
    // chance is 0.
    EXPECT_EQ(draws(), 2 + std::ranges::count(blow.buffs, Effect::DamageDown, &BuffData::effect_1)) << c.what;
  }
}

TEST_F(BattleDamage, HealsWithoutADraw) {
  // The first case is 50 percent of 1000, plus 10 percent, plus 20 percent: 500, 550, 660. However
  // strong the block, 1 percent gets through, hence 10 at -500.
  const Case cases[] = {
      {"several steps together", 660, [](Blow& b) { b.src.hurtFactor = 50, b.src.damageAdd = 10, b.target.cure_enhance = 20; }},
      {"nearly blocked", 20, [](Blow& b) { b.target.cure_enhance = -98; }},
      {"blocked", 10, [](Blow& b) { b.target.cure_enhance = -500; }},
      {"of maximum HP", 2000, [](Blow& b) { b.skill.stunt_id = Trait::OfMaxHp, b.skill.param = 10; }},
  };
  for (const Case& c : cases) {
    const Blow blow = prepare(c);
    EXPECT_EQ(DamageCalc::CalcCure(blow.src, peer(), blow.skill), c.expected) << c.what;
    EXPECT_EQ(draws(), 0u);
  }
}
// clang-format on

TEST_F(BattleDamage, ElementsFormTwoCircles) {
  // A row is the attacker and a column the target. Elements 2, 3 and 4 form one circle and 5, 6
  // and 7 the other: each scores 2 against the next and 0 against the one before. Elements 0, 1
  // and 8 score 1 against all.
  const std::string rows[] = {"111111111", "111111111", "111201111", "110121111", "112011111",
                              "111111201", "111110121", "111112011", "111111111"};
  for (int attacker = 0; attacker <= kAllElements; ++attacker) {
    std::string row;
    for (int target = 0; target <= kAllElements; ++target)
      row += std::to_string(DamageCalc::IsPropertyRestraint(attacker, target));
    EXPECT_EQ(row, rows[attacker]) << attacker;
  }
}

}  // namespace
