/*
 * Checks single fighters in small arenas: limits on attributes, HP and anger, movement, the choice
 * and timing of skills, interruptions, specialities and mega forms. A test builds PetData with
 * skills registered through add, passes the teams to start and steps the battle with runThrough,
 * changing fighters in between. A change made after runThrough(n) therefore first shows in frame
 * n+1. Results are read from the fighters or from the recorded events and their frames.
 */
#include "Arena.h"

using namespace battle;
using namespace testing;

namespace {

using BattleFighter = Arena;

TEST_F(BattleFighter, AttributesAreLimitedAndReadThroughAFloat) {
  struct Case {
    int id, stored, read;
  };
  // Limits apply on reading: avoidance stops at 70, speed is at least 3000, and an id without a
  // limit, such as 55, passes through even when negative. 2 to the power of 24 plus 1 loses its 1
  // because a float cannot hold it.
  for (const Case& c : {Case{kAvoidance, 95, 70}, Case{kSpeed, 2000, 3000}, Case{kResidualAnger, 900, 700}, Case{kDefence, -5, 0},
                        Case{kCureEnhance, -500, -500}, Case{kAnger, 1500, 1000}, Case{kAttackPercent, -150, -100},
                        Case{kHpPercent, -10, 0}, Case{kMaxHp, (1 << 24) + 1, 1 << 24}, Case{55, -7, -7}}) {
    AttrManager attributes({});
    attributes.AddAttr(c.id, c.stored);
    EXPECT_EQ(attributes.GetAttr(c.id), c.read) << c.id;
  }
}

TEST_F(BattleFighter, HpIsCappedWhenStoredAndRaisedWhenRead) {
  PetData small = pet();
  small.hp = 1000;
  start({small}, {small}, BattleLogic::kReplayMode, BattleLogic::kBoss);
  EXPECT_TRUE(our().AddHp(300));
  our().GetAttrManger().AddAttr(kHpPercent, 50);
  EXPECT_EQ(our().GetHp(), 1500);
  // SetHp applies the difference to the HP as read. 800 is 700 less than 1500, so the stored 1000
  // falls to 300, which reads as 450 with the 50 percent on top. Taking 400 more leaves -100
  // stored, read as -150.
  our().SetHp(800);
  EXPECT_EQ(our().GetHp(), 450);

  our().SubHp(400);
  EXPECT_TRUE(our().IsDeath());
  EXPECT_FALSE(our().AddHp(1000));
  EXPECT_EQ(our().GetHp(), -150);

  // Under kBoss the blow is reported in full, while the HP shown beside it stays at 1000.
  peer().GetPetFight().SubHp(5000, false, nullptr);
  EXPECT_THAT(payloads(FP_HP_LOSS, peer(), 2), ElementsAre(Words{5000, 1000}));
}

TEST_F(BattleFighter, AngerFillsOnceAndASuperSkillLeavesTheResidue) {
  PetData angry = pet();
  angry.anger = 999.9f;
  angry.residual_anger = 300;
  start({angry}, {pet()});
  EXPECT_FALSE(m_logic->ReleaseSSkill(0));
  EXPECT_EQ(our().AddAnger(20.7f), 1000);
  our().AddAnger(5);
  EXPECT_EQ(our().GetFullNum(), 1);

  // This pet has no super skill: the press costs its anger and nothing else happens.
  EXPECT_TRUE(m_logic->ReleaseSSkill(0));
  runThrough(5);
  EXPECT_EQ(our().GetAnger(), 300);
  EXPECT_THAT(types(), ElementsAre(FP_STATE_ENTER));
}

/// The refight fires a recorded super skill only for anger that has filled up, so every way of filling it must count.
TEST_F(BattleFighter, CarriedAndBuffedAngerCountsAsFilledOnce) {
  struct Case {
    float record;
    int carried, fills;
  };
  // The carried anger replaces the one from the record, and so does its fill: a full record
  // carrying 0 has none, and a full record carrying 1000 has one, not two.
  for (const Case& c : {Case{1000, 0, 0}, Case{1000, 1000, 1}, Case{0, 1000, 1}, Case{500, 999, 0}}) {
    PetData carrier = pet();
    carrier.anger = c.record;
    start({carrier}, {pet()});
    m_logic->SetCurHPAnger({{carrier.uu_id, kPlainHp, c.carried}}, kOurCamp);
    EXPECT_EQ(our().GetFullNum(), c.fills) << c.record << " carrying " << c.carried;
  }

  start({pet(), pet()}, {pet()});
  give(our(0), lasting(Effect::AttributeUp, kAnger, 1000));
  give(our(1), negative(lasting(Effect::AttributeDown, kAnger, 500)));
  our(1).AddAnger(900);
  EXPECT_EQ(our(0).GetFullNum(), 1);
  EXPECT_EQ(our(1).GetFullNum(), 0);
  // Taking the debuff off returns 500 on top of the 900 gained. The sum stops at 1000, and this
  // way of getting there counts as a fill too.
  our(1).GetPetFight().ClearAllBuff();
  EXPECT_EQ(our(1).GetAnger(), 1000);
  EXPECT_EQ(our(1).GetFullNum(), 1);
}

TEST_F(BattleFighter, WithoutMaximumHpNoShareOfItIsLow) {
  SkillData giver = jab();
  giver.buff_id = add(BuffData{});
  PetData hollow = pet();
  hollow.hp = 0;
  hollow.speciality = {{Speciality::kAtLowHp, 100, add(giver).skill_id}};
  start({hollow}, {pet()});
  for (int trigger : {Trigger::Wounded, Trigger::BadlyWounded}) {
    SkillData skill = jab();
    skill.redo = trigger;
    // With a maximum of 0 there is no share of HP to compare, so neither trigger may hold, and a
    // threshold of 100 percent does not fire either.
    EXPECT_FALSE(Skill(our(), skill, Skill::Extra).SkillFilter()) << trigger;
  }
  runThrough(5);
  EXPECT_THAT(frames(FP_BUFF_ADD, our()), IsEmpty());
}

TEST_F(BattleFighter, SpeedShortensThePublicCooldown) {
  IEvent::GetInstance()->SetPublicCD(4000);
  SkillData often = jab();
  often.cool_cd = 0;
  PetData quick = petWith(often), slow = quick;
  quick.speed = 8000;
  slow.speed = 1000;
  start({quick, slow}, {pet()});
  runThrough(350);
  // Uses are 76 frames apart here and 203 for the slow pet. The ratio is that of 8000 to 3000 and
  // not to 1000, because a speed below 3000 is read as 3000.
  EXPECT_THAT(frames(FP_SKILL_USE, our(0)), ElementsAre(16, 92, 168, 244, 320));
  EXPECT_THAT(frames(FP_SKILL_USE, our(1)), ElementsAre(143, 346));
}

TEST_F(BattleFighter, RunsUntilExactlyInRange) {
  SkillData close = idle();
  close.skill_range = 82;
  start({petWith(close)}, {pet()});
  give(our(), negative(lasting(Effect::Slow, 25)));
  runThrough(9);
  // The enemy stands at x 500, and slowed steps of 9 bring the gap from 100 to exactly 82, where
  // the run stops. Moving the enemy by a thousandth is enough to restart it, but the root holds
  // for frames 10 to 12, so the next step falls in frame 13.
  EXPECT_THAT(payloads(FP_MOVE, our(), 3), ElementsAre(Words{409.0f, 200.0f, 1}, Words{418.0f, 200.0f, 1}));

  peer().SetPetPos(500.001f, 200);
  give(our(), negative({.buff_time = 200, .effect_1 = Effect::Root}));
  runThrough(20);
  EXPECT_THAT(frames(FP_MOVE, our()), ElementsAre(0, 1, 13));
}

TEST_F(BattleFighter, LaterFightersStepAsideOncePerNeighbour) {
  start(Team(5, pet()), {pet()});
  for (int soleId : {1, 2}) our(soleId).SetPetPos(400, 200);
  our(4).SetPetPos(400, 366);
  runThrough(0);
  EXPECT_THAT(soleIds(FP_STAND), ElementsAre(2, 3, 4));
  EXPECT_EQ(our(2).GetPos().y, 194);
  EXPECT_EQ(our(3).GetPos().y, 347);
  EXPECT_EQ(our(4).GetPos().y, 369);
}

TEST_F(BattleFighter, ReelsForTenFramesFromTheLastInterruption) {
  start({pet(), pet(), pet()}, {pet()});
  runThrough(99);
  our(0).GetAIControl().Break();
  our(1).GetAIControl().Break();
  our(2).SetAnger(1000);
  m_logic->ReleaseSSkill(2);
  our(2).GetAIControl().Break();
  runThrough(104);
  our(1).GetAIControl().Break();
  runThrough(130);

  EXPECT_THAT(frames(FP_STATE_ENTER, our(0)), ElementsAre(100, 110));
  EXPECT_THAT(frames(FP_STATE_ENTER, our(1)), ElementsAre(100, 105, 115));
  // The super skill was pressed before the interruption in the same pause, and the interruption
  // wins: the cast never begins.
  EXPECT_THAT(firstWords(FP_STATE_ENTER, our(2)), Not(Contains(AI_STATE_CALL)));
}

TEST_F(BattleFighter, TheEnemysImmunityVoidsAnInterruption) {
  SkillData slow = jab();
  slow.chant_time = 660;
  for (bool enemyImmune : {false, true}) {
    start({petWith(slow)}, {pet()});
    peer().GetPetFight().SetImmnue(enemyImmune);
    // The skill starts in frame 2 and chants for about 10 frames, so the interruption after frame
    // 5 falls into the chant. Only an immune enemy lets the hit still arrive.
    runThrough(5);
    our().GetAIControl().Break();
    runThrough(30);
    EXPECT_EQ(frames(FP_SKILL_HIT, peer()).size(), enemyImmune ? 1u : 0u);
  }
}

TEST_F(BattleFighter, TheEnemyFiresFromTheFieldAndChantsInFullOutsideVersusMode) {
  SkillData finisher = jab();
  finisher.chant_time = 660;
  PetData angry = pet();
  angry.anger = 1000;
  angry.s_skill = add(finisher);
  for (const auto& [mode, hitFrame] : {std::pair{BattleLogic::kNormalMode, 25}, {BattleLogic::kVersusMode, 16}}) {
    start({angry}, {angry, angry}, mode);
    // Of the two enemies with full anger, the one at 960 may fire and the one at 961 may not, so
    // the edge itself still belongs to the field.
    peer(0).SetPetPos(960, 200);
    peer(1).SetPetPos(961, 250);
    runThrough(40);
    EXPECT_THAT(soleIds(FP_SKILL_USE), ElementsAre(0));
    EXPECT_THAT(payloads(FP_ANGER_LOSS, peer(0), 2), ElementsAre(Words{1000.0f, 1}));
    EXPECT_THAT(frames(FP_SKILL_HIT, our()), ElementsAre(hitFrame));
    EXPECT_EQ(std::ranges::count(firstWords(FP_SSKILL_READY, our()), 0), 15);
  }
}

TEST_F(BattleFighter, PrefersTheThirdExtraSkillThenTheOthersThenTheNormalOne) {
  PetData versatile = petWith(jab());
  versatile.skill_data = {add(jab()), add(jab()), add(jab())};
  start({versatile}, {pet()});
  runThrough(50);
  // Skills get consecutive ids in the order in which they are registered, so the extras follow the
  // normal skill as 1, 2 and 3.
  const int normal = versatile.normal_skill.skill_id;
  EXPECT_THAT(firstWords(FP_SKILL_USE, our()), ElementsAre(normal + 3, normal + 1, normal + 2, normal));
}

/// It is chosen in a frame in which the fighter is still busy, and stays chosen when the enemy has stepped out of its reach.
TEST_F(BattleFighter, TheThirdExtraSkillStaysChosenUntilItIsUsed) {
  SkillData slow = jab(), close = jab();
  slow.chant_time = 660;
  slow.cool_cd = 0;
  close.skill_range = 100;
  close.cool_cd = 660;
  PetData versatile = petWith(slow);
  versatile.skill_data = {add(idle()), add(idle()), add(close)};
  start({versatile}, {pet()});
  runThrough(14);
  // The normal skill of frame 6 is still chanting here, and the third extra skill has been ready
  // again since about frame 12. The enemy now stands 300 away, beyond its range of 100, yet the
  // choice made earlier holds and it is used in frame 19.
  peer().SetPetPos(700, 200);
  runThrough(20);
  const int normal = versatile.normal_skill.skill_id, third = versatile.skill_data[2].skill_id;
  EXPECT_THAT(firstWords(FP_SKILL_USE, our()), ElementsAre(third, normal, third));
  EXPECT_THAT(frames(FP_SKILL_USE, our()), ElementsAre(2, 6, 19));
}

TEST_F(BattleFighter, UsesAnOpeningSkillOnTheRunButOnlyFirst) {
  SkillData close = idle(), opening = jab();
  close.skill_range = 10;
  opening.redo = Trigger::Opening;
  opening.cool_cd = 0;
  PetData runner = petWith(close);
  runner.skill_data = {add(opening)};
  start({runner}, {pet()});
  our().SetPetPos(20, 200);
  runThrough(30);
  EXPECT_THAT(frames(FP_SKILL_USE, our()), ElementsAre(3));
}

TEST_F(BattleFighter, IsPushedWithinTheFieldAndNeverThrownPastItsEnemy) {
  start({pet()}, {pet(), pet()});
  runThrough(0);
  peer(1).GetPetFight().Repel(430);
  EXPECT_EQ(peer(1).GetPos().x, 910);

  peer(0).Death();
  runThrough(1);
  // The enemy that it remembers has left the battle; where it last stood still counts.
  our().SetPetPos(400.5f, 200);
  // From 400.5 a throw of 101 would end at 501.5, beyond the enemy's place at 500, so the fighter
  // ends at 400 instead. The other way the throw stops at the field's edge, 50.
  our().GetPetFight().Blow(0, 101);
  EXPECT_EQ(our().GetPos().x, 400);
  our().GetPetFight().Blow(-1, 1000);
  EXPECT_EQ(our().GetPos().x, 50);
}

TEST_F(BattleFighter, SpecialitiesFireAtTheirTimeOrOnceBelowTheirHp) {
  SkillData giver = jab();
  giver.buff_id = add(BuffData{});
  const int skill = add(giver).skill_id;
  PetData timed = pet(), desperate = pet();
  timed.speciality = {{Speciality::kAtTime, 1000, skill}};
  desperate.speciality = {{Speciality::kAtLowHp, 25, skill}};
  start({timed, desperate}, {pet()});
  // Exactly 25 percent does not fire the speciality; the 2499 set after frame 4 does, in frame 5.
  our(1).SetHp(2500);
  runThrough(4);
  our(1).SetHp(2499);
  runThrough(40);
  EXPECT_THAT(frames(FP_BUFF_ADD, our(0)), ElementsAre(15));
  EXPECT_THAT(frames(FP_BUFF_ADD, our(1)), ElementsAre(5));
}

/// The share falls when the maximum grows, too, and a speciality that has fired stays out.
TEST_F(BattleFighter, ASpecialityForLowHpWatchesTheMaximumAsWell) {
  SkillData giver = jab();
  giver.buff_id = add(BuffData{.buff_id = 41});
  const int skill = add(giver).skill_id;
  PetData desperate = pet();
  desperate.speciality = {{Speciality::kAtLowHp, 25, skill}, {Speciality::kAtLowHp, 20, skill}};
  start({desperate}, {pet()});
  our().SetHp(kPlainHp * 3 / 10);
  runThrough(4);
  // The HP stay at 3000 while the maximum grows from 10000 to 12500, so the share falls from 30 to
  // 24 percent and passes 25. One of the two events in frame 5 is this buff itself. The drop to
  // 1000 HP later fires only the second speciality.
  give(our(), lasting(Effect::AttributeUp, kMaxHp, kPlainHp / 4));
  runThrough(9);
  our().SetHp(kPlainHp / 10);
  runThrough(14);
  // The raise lands in frame 5, and the first speciality fires in that frame.
  EXPECT_THAT(frames(FP_BUFF_ADD, our()), ElementsAre(5, 5, 10));
}

TEST_F(BattleFighter, AnActiveMegaFormComesAndGoesWithTheSuperSkill) {
  SkillData megaNormal = idle();
  megaNormal.skill_range = 333;
  PetData changer = pet();
  changer.s_skill = add(jab());
  const MegaSkillInfo form{add(megaNormal), {}, add(jab())};
  addMegaForm(changer, MegaData::kActive, form);
  IEvent::GetInstance()->SetInitiativeMegaFightData(30, 20);
  start({changer}, {pet()});
  // Each use switches the form, and the hit still comes from the form that pressed: base, mega,
  // base. Three uses therefore leave the fighter in the mega form, whose normal skill supplies the
  // range of 333 checked at the end.
  for (int use = 0; use < 3; ++use) {
    our().SetAnger(1000);
    m_logic->ReleaseSSkill(0);
    runThrough(use * 10);
    EXPECT_TRUE(our().GetPetFight().IsImmnue());
    runThrough(use * 10 + 9);
    EXPECT_FALSE(our().GetPetFight().IsImmnue());
  }
  EXPECT_THAT(firstWords(FP_MEGA, our()), ElementsAre(1, 0, 1));
  EXPECT_THAT(firstWords(FP_SKILL_HIT, peer()),
              ElementsAre(changer.s_skill.skill_id, form.s_skill.skill_id, changer.s_skill.skill_id));
  EXPECT_EQ(our().GetRange(), 333);
  EXPECT_EQ(our().GetPetMega().GetMegaFightData().derate, 20);
}

TEST_F(BattleFighter, ATriggeredMegaFormLastsUntilTheWaveEnds) {
  SkillData trigger = jab();
  trigger.redo = Trigger::SameElement;
  trigger.cool_cd = 0;
  PetData changer = petWith(trigger);
  addMegaForm(changer, MegaData::kTriggered, {add(trigger), {}, {}});
  start({changer}, {pet()});
  runThrough(30);
  // The trigger skill has no cooldown and can come round again within these frames, but the change
  // is reported once. The way back comes only with the next wave, which also restores the normal
  // skill.
  EXPECT_THAT(firstWords(FP_MEGA, our()), ElementsAre(1));

  peer().Death();
  runThrough(40);
  m_logic->InitNextBattlle({pet()});
  EXPECT_THAT(firstWords(FP_MEGA, our()), ElementsAre(1, 0));
  EXPECT_EQ(our().GetPetFight().normalSkill().GetSkillID(), changer.normal_skill.skill_id);
}

}  // namespace
