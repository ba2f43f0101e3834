/*
 * Tests the rules of skills, mostly by running small battles frame by frame and reading the events
 * they wrote; a few tests ask a Skill directly. A test shapes a skill, gives it to a fighter and
 * calls start, then changes HP, buffs or positions and calls runThrough up to the frame it checks.
 * Those changes come after start, which sets up the fighters they act on. Where a draw decides the
 * result, m_seed is set before start.
 */
#include "Arena.h"

using namespace battle;
using namespace testing;

namespace {

/// Under `Arena`'s constants a fighter picks its skill in this frame and releases it in the next.
constexpr int kFirstUse = 2;
constexpr int kFirstRelease = 3;

class BattleSkill : public Arena {
protected:
  static SkillData withTrait(int trait, int param = 0) {
    SkillData skill = jab();
    skill.stunt_id = trait;
    skill.param = param;
    return skill;
  }

  static SkillData missile(int form, int type = SkillType::FrontEnemy) {
    SkillData skill = jab();
    skill.skill_type = type;
    skill.skill_sora = form;
    skill.skill_speed = 150;
    skill.bomb_range_x = 5;
    skill.bomb_range_y = 200;
    return skill;
  }
};

// The second use comes 16 frames after the first, as 1000 ms of cooldown are a little more than 15
// frames of 66 ms. Three releases make three hits, but the caster gains anger only with the first.
TEST_F(BattleSkill, ChantsReleasesAndRecoversOnTheTablesTimes) {
  SkillData flurry = jab();
  flurry.chant_time = 200;
  flurry.release_num = 3;
  flurry.release_interval = 100;
  flurry.post_rock = 140;
  flurry.cool_cd = 1000;
  start({petWith(flurry)}, {pet()});
  runThrough(19);
  EXPECT_THAT(frames(FP_SKILL_USE, our()), ElementsAre(kFirstUse, 18));
  EXPECT_THAT(frames(FP_SKILL_HIT, peer()), ElementsAre(5, 6, 7));
  EXPECT_THAT(frames(FP_STATE_ENTER, our()), ElementsAre(12));
  EXPECT_THAT(frames(FP_ANGER_GAIN, our()), ElementsAre(5));
}

// The order of the hits counts too. A skill_range of 250 does not reach enemy 3 at x 700, so
// WeakestEnemy expects enemy 2 with 100 HP although enemy 3 has 50, and the fourth release of
// EachEnemyOnce finds nobody new. In the heal rows the ids belong to the caster's own team.
TEST_F(BattleSkill, EachTypeFindsItsTargets) {
  struct Case {
    int type, releases, maxTarget;
    std::vector<int> hit;
  };
  const Case cases[] = {
      {SkillType::FrontEnemy, 1, 1, {1}},  // Enemy 1 is in the column of enemy 0 and nearer the caster's row.
      {SkillType::FrontEnemy, 1, 3, {1, 0, 2}},
      {SkillType::RearEnemy, 1, 3, {2, 1, 0}},
      {SkillType::WeakestEnemy, 1, 1, {2}},
      {SkillType::Ahead, 1, 5, {2, 3}},
      {SkillType::WholeField, 1, 2, {0, 1}},
      {SkillType::RandomEnemy, 1, 1, {1}},  // The first draw is 1.
      {SkillType::EachEnemyOnce, 4, 1, {0, 1, 2}},
      {SkillType::HealAround, 1, 2, {0, 2}},
      {SkillType::HealFront, 1, 1, {0}},
      {SkillType::HealAll, 1, 2, {2, 1}},
      {SkillType::HealWeakest, 1, 1, {1}},
      {SkillType::Weather, 1, 5, {}},
      {109, 1, 5, {}},
  };
  for (const Case& c : cases) {
    SkillData skill = jab();
    skill.skill_type = c.type;
    skill.release_num = c.releases;
    skill.release_interval = 66;
    skill.max_target = c.maxTarget;
    skill.skill_range = 250;
    skill.bomb_range_x = 100;
    skill.bomb_range_y = 110;
    start({petWith(skill), pet(), pet()}, Team(4, pet()));
    for (int soleId = 0; Point at : {Point{500, 300}, {520, 250}, {560, 300}, {700, 200}}) peer(soleId++).SetPetPos(at.x, at.y);
    our(1).SetHp(100);
    peer(2).SetHp(100);
    peer(3).SetHp(50);
    runThrough(20);
    EXPECT_EQ(soleIds(FP_SKILL_HIT), c.hit) << c.type;
    EXPECT_EQ(soleIds(FP_WEATHER).empty(), c.type != SkillType::Weather);
  }
}

// Both HP limits are strict: 7500 is not yet wounded, 7499 is. The element sits on the second
// enemy, so looking at the first alone would not do. The caster's own uu_id satisfies the partner
// trigger, as it fights alone here.
TEST_F(BattleSkill, TriggersDecideReadiness) {
  struct Case {
    int trigger, hp, enemyElement;
    bool ready;
  };
  constexpr int kPartner = 6100;
  for (const Case& c : {Case{Trigger::Wounded, 7500, kFire, false}, Case{Trigger::Wounded, 7499, kFire, true},
                        Case{Trigger::BadlyWounded, 4000, kFire, false}, Case{Trigger::BadlyWounded, 3999, kFire, true},
                        Case{Trigger::RestrainsEnemy, 1, kGrass, true}, Case{Trigger::RestrainsEnemy, 1, kWater, false},
                        Case{Trigger::RestrainedByEnemy, 1, kWater, true}, Case{Trigger::SameElement, 1, kFire, true},
                        Case{kPartner, 1, kFire, true}, Case{kPartner + 1, 1, kFire, false}}) {
    SkillData skill = jab();
    skill.redo = c.trigger;
    PetData caster = pet(), enemy = pet();
    caster.element_attributes = kFire;
    caster.uu_id = kPartner;
    enemy.element_attributes = c.enemyElement;
    start({caster}, {pet(), enemy});
    our().SetHp(c.hp);
    EXPECT_EQ(Skill(our(), skill, Skill::Extra).SkillFilter(), c.ready) << c.trigger << ' ' << c.hp;
  }
}

// Seed 60 makes the first toss fail. Frame 10 adds no draw because the cooldown of 660 ms, ten
// frames, still holds, and frame 11 tosses again. There only the draw count is checked, not the
// result of the toss.
TEST_F(BattleSkill, ALostCoinTossRestartsTheCooldownFromFrameZero) {
  SkillData data = jab();
  data.redo = Trigger::CoinToss;
  data.cool_cd = 660;
  m_seed = 60;
  start({pet()}, {pet(), pet()});
  Skill skill(our(), data, Skill::Extra);
  EXPECT_FALSE(skill.isReady(1));
  EXPECT_FALSE(skill.isReady(10));
  EXPECT_EQ(draws(), 1u);
  skill.isReady(11);
  EXPECT_EQ(draws(), 2u);
}

// Seed 60 gives a draw on which palsy stops the release, unless the skill has Cleanse or Dash.
// Times(stopped) turns the flag into exactly one or no entry into AI_STATE_CALL.
TEST_F(BattleSkill, PalsyCanStopARelease) {
  m_seed = 60;
  for (const auto& [trait, stopped] : {std::pair<int, bool>{0, true}, {Trait::Cleanse, false}, {Trait::Dash, false}}) {
    start({petWith(withTrait(trait))}, {pet()});
    give(our(), negative(lasting(Effect::Palsy)));
    runThrough(kFirstRelease + 1);
    EXPECT_EQ(soleIds(FP_SKILL_HIT).empty(), stopped) << trait;
    EXPECT_THAT(payloads(FP_STATE_ENTER, our(), 2), Contains(Words{AI_STATE_CALL, 1}).Times(stopped));
  }
}

// A dodged or blocked blow costs one draw, a plain hit three, and a hit on a stunned target two,
// even through a dodge buff. Each give costs a draw of its own, so the number of buffs is
// subtracted.
TEST_F(BattleSkill, DodgingStunAndInvincibilityDecideTheDraws) {
  struct Case {
    int trait;
    std::vector<BuffData> buffs;
    bool hits;
    unsigned draws;
  };
  const BuffData dodge = lasting(Effect::Dodge, 100);
  for (const Case& c :
       {Case{0, {}, true, 3}, Case{0, {dodge}, false, 1}, Case{Trait::SureHit, {dodge}, true, 3},
        Case{0, {dodge, negative(lasting(Effect::Stun))}, true, 2}, Case{0, {lasting(Effect::Invincible)}, false, 1}}) {
    start({petWith(withTrait(c.trait))}, {pet()});
    for (const BuffData& buff : c.buffs) give(peer(), buff);
    runThrough(kFirstRelease);
    EXPECT_EQ(peer().GetHp() < kPlainHp, c.hits);
    EXPECT_EQ(draws() - c.buffs.size(), c.draws);
  }
}

// The percentage is taken from the current HP: 30% of 1000 leaves 700. 100% of 10 would leave 0,
// but the caster keeps 1.
TEST_F(BattleSkill, ASacrificeLeavesOneHp) {
  for (const auto& [hp, percent, left] : {std::tuple{1000, 30, 700}, {10, 100, 1}, {1, 100, 1}}) {
    start({petWith(withTrait(Trait::Sacrifice, percent))}, {pet()});
    our().SetHp(hp);
    runThrough(kFirstRelease);
    EXPECT_EQ(our().GetHp(), left);
  }
}

TEST_F(BattleSkill, TraitsActOnCasterAndTarget) {
  // Each call starts a new battle, with the caster at x 400 and the target at x 500 with 500
  // anger. So Repel 30 puts the target at 530 and Dash 30 the caster at 430. GiveAnger 30 ends at
  // 550, 20 more than the trait alone gives, and DrainAnger 30 at 470.
  const auto strike = [this](int trait, int param) {
    start({petWith(withTrait(trait, param))}, {pet()});
    peer().SetAnger(500);
    runThrough(kFirstRelease + 3);
  };
  strike(Trait::LifeSteal, 300);
  EXPECT_THAT(payloads(FP_HP_GAIN, our(), 3), ElementsAre(Words{3, kPlainHp, kLifeStealHeal}));
  strike(Trait::Repel, 30);
  EXPECT_EQ(peer().GetPos().x, 530);
  EXPECT_EQ(peer().GetAIControl().GetCurState(), AI_STATE_CALL);
  strike(Trait::GiveAnger, 30);
  EXPECT_EQ(peer().GetAnger(), 550);
  strike(Trait::DrainAnger, 30);
  EXPECT_EQ(peer().GetAnger(), 470);
  strike(Trait::Dash, 30);
  EXPECT_THAT(payloads(FP_RELEASE_END, our(), 2), ElementsAre(Words{430.0f, 200.0f}));
  strike(Trait::Weather, 30);
  EXPECT_EQ(m_logic->GetWather().GetWatherUp(kNeutral), 30);
}

// Both forms push the victim to the edge. After a direct throw its second skill use comes in frame
// 133 instead of 33: the 6600 ms in param add 100 frames of 66 ms. The run has to go past that
// frame.
TEST_F(BattleSkill, OnlyADirectThrowAlsoMakesTheTargetForget) {
  for (int form : {ReleaseForm::Direct, ReleaseForm::Exploding}) {
    SkillData blow = missile(form);
    blow.stunt_id = Trait::Blow;
    blow.param = 6600;
    SkillData reply = jab();
    reply.cool_cd = 1980;
    PetData victim = pet();
    victim.skill_data = {add(reply)};
    start({petWith(blow)}, {victim});
    runThrough(140);
    EXPECT_EQ(peer().GetPos().x, kRightEdge);
    EXPECT_EQ(frames(FP_SKILL_USE, peer()).at(1), form == ReleaseForm::Direct ? 133 : 33);
  }
}

TEST_F(BattleSkill, AnExtraSkillGivesSupportAnger) {
  for (const auto& [trait, anger] : {std::pair<int, float>{0, 40}, {Trait::ForceAdvantage, 0}}) {
    PetData caster = pet();
    caster.skill_data = {add(withTrait(trait))};
    start({caster, pet()}, {pet()});
    give(our(1), lasting(Effect::Support, kNeutral, 40));
    runThrough(kFirstRelease);
    EXPECT_EQ(our(0).GetAnger(), 100);
    EXPECT_EQ(our(1).GetAnger(), anger);
  }
}

// Both fighters throw at once over the same distance. The peer's entity has to fly left, so a
// first step to the right costs it one frame out and one back, and it ends in frame 10 instead of
// 8.
TEST_F(BattleSkill, AnEntitysFirstStepIsToTheRight) {
  const PetData thrower = petWith(missile(ReleaseForm::Exploding));
  start({thrower}, {thrower});
  runThrough(20);
  EXPECT_THAT(payloads(FP_ENTITY_LAUNCH, peer(), 9),
              ElementsAre(Words{0, kOurCamp, 1, thrower.normal_skill.skill_id, 500.0f, 200.0f, 400.0f, 200.0f, 10.0f}));
  EXPECT_THAT(frames(FP_ENTITY_END, our()), ElementsAre(kFirstRelease + 5));
  EXPECT_THAT(frames(FP_ENTITY_END, peer()), ElementsAre(kFirstRelease + 7));
}

TEST_F(BattleSkill, EntitiesHitNoMoreThanTheirTargets) {
  for (int form : {ReleaseForm::Striking, ReleaseForm::Exploding}) {
    SkillData skill = missile(form);
    skill.max_target = 2;
    skill.bomb_range_x = 30;
    start({petWith(skill)}, Team(3, pet()));
    runThrough(20);
    EXPECT_THAT(soleIds(FP_SKILL_HIT), ElementsAre(0, 1)) << form;
  }
}

// Frame 12 is the hit on the way out, frame 23 the one on the way back. The caster dies with the
// boomerang in flight, and then the target holds the Nature buff at the end, which it does not if
// the caster lives.
TEST_F(BattleSkill, ABoomerangComesBackOnceWhileItsCasterLives) {
  SkillData boomerang = missile(ReleaseForm::Striking, SkillType::Boomerang);
  boomerang.skill_range = 150;
  boomerang.buff_id = add(lasting(Effect::Nature));
  boomerang.buff_target = 1;
  for (bool casterLives : {true, false}) {
    start({petWith(boomerang), pet()}, {pet()});
    runThrough(kFirstRelease);
    if (!casterLives) our().Death();
    runThrough(80);
    EXPECT_EQ(frames(FP_SKILL_HIT, peer()), (casterLives ? std::vector{12, 23} : std::vector{12}));
    EXPECT_NE(peer().GetPetFight().HasNature(), casterLives);
  }
}

// The break comes right after the release frame. A bound entity then leaves no event at all, not
// even its launch, whereas a striking one still writes launch, hit and end once each.
TEST_F(BattleSkill, OnlyABoundEntityEndsWithAnInterruption) {
  for (int form : {ReleaseForm::Striking, ReleaseForm::Bound}) {
    start({petWith(missile(form))}, {pet()});
    runThrough(kFirstRelease);
    our().GetAIControl().Break();
    runThrough(20);
    const std::size_t expected = form == ReleaseForm::Bound ? 0 : 1;
    for (EnumFightPack type : {FP_ENTITY_LAUNCH, FP_SKILL_HIT, FP_ENTITY_END}) EXPECT_EQ(soleIds(type).size(), expected) << type;
  }
}

}  // namespace
