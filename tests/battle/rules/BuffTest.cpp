/*
 * Checks how buffs live, tick, combine and end, on one of our pets facing two enemies. A test lays
 * buffs on fighters with give, steps the battle with runThrough, and reads either the HP lost or
 * the frames of the recorded events. Damage is often dealt directly through SubHp, so that the
 * shields and curses can be worked out without the damage formula.
 */
#include "Arena.h"

using namespace battle;
using namespace testing;

namespace {

class BattleBuff : public Arena {
protected:
  void SetUp() override { start({pet()}, {pet(), pet()}); }

  PetFight& fight() { return our().GetPetFight(); }
  int lostHp() { return kPlainHp - our().GetHp(); }

  static BuffData timed(int milliseconds, BuffData buff) {
    buff.buff_time = milliseconds;
    return buff;
  }

  // Moves the first effect of the second buff into the second slot of the first. Time, id and sign
  // come from the first buff, and a second effect of either argument is lost.
  static BuffData both(BuffData first, const BuffData& second) {
    first.effect_2 = second.effect_1;
    first.effect_2_param_1 = second.effect_1_param_1;
    first.effect_2_param_2 = second.effect_1_param_2;
    return first;
  }
};

TEST_F(BattleBuff, LastsFifteenFramesASecondRoundedUp) {
  // At 15 frames a second 1000 ms are frames 0 to 14, and 500 ms are 7.5 frames, rounded up to 0
  // to 7. A time of 0 still lasts for frame 0.
  for (int milliseconds : {1000, 500, 0}) give(our(), {.buff_time = milliseconds});
  runThrough(20);
  EXPECT_THAT(frames(FP_BUFF_REMOVE, our()), ElementsAre(0, 7, 14));
}

TEST_F(BattleBuff, LandingAgainOnlyRestartsIt) {
  BuffData stronger = timed(1000, lasting(Effect::AttributeUp, kAttackPercent, 50));
  stronger.buff_id = 7;
  give(our(), stronger);
  runThrough(9);
  give(our(), stronger);
  EXPECT_EQ(our().GetAtk(), 1500);
  runThrough(30);
  EXPECT_THAT(types(), ElementsAre(FP_ATTR_CHANGE, FP_BUFF_ADD, FP_BUFF_REMOVE));
  EXPECT_THAT(frames(FP_BUFF_REMOVE, our()), ElementsAre(24));
  EXPECT_EQ(our().GetAtk(), kPlainAttack);
}

TEST_F(BattleBuff, TicksOnItsPeriod) {
  give(our(), timed(1000, lasting(Effect::DamageOverTime, 330, 10)));
  give(peer(0), timed(200, lasting(Effect::HealOverTime, 65, 10)));
  give(peer(1), timed(400, both(lasting(Effect::AngerOverTime, 198, 1), lasting(Effect::AngerOverTime, 264, 10))));
  runThrough(30);
  EXPECT_THAT(frames(FP_HP_LOSS, our()), ElementsAre(5, 10));
  EXPECT_THAT(frames(FP_HP_GAIN, peer(0)), ElementsAre(1, 2));
  // The periods are 3 and 4 frames, yet both effects pay whenever either is due. Two ticks of 1
  // and 10 make the 22 anger below.
  EXPECT_THAT(frames(FP_ANGER_GAIN, peer(1)), ElementsAre(3, 3, 4, 4));
  EXPECT_EQ(peer(1).GetAnger(), 22);
}

TEST_F(BattleBuff, AnAuraReachesTheInvincibleOnlyAsAnEventAndInTheMeter) {
  give(peer(1), lasting(Effect::Invincible));
  give(our(), lasting(Effect::Aura, 66, 0));
  forgetEvents();
  runThrough(1);
  EXPECT_THAT(types(), ElementsAre(FP_SKILL_HIT, FP_HP_LOSS, FP_SKILL_HIT, FP_FULLSCREEN_EFFECT));
  // An aura of 0 still counts as 1 for each enemy, and the invincible one adds its share although
  // it loses no HP.
  EXPECT_EQ(m_logic->GetOurRiftMeterDataMap().at(0).harm, 2);
}

TEST_F(BattleBuff, ShieldsAbsorbInOrderAndEndWhenSpent) {
  give(our(), lasting(Effect::Shield, 0, 100));
  give(our(), both(lasting(Effect::Nature, 2, 10), lasting(Effect::Shield, 900, 900)));  // 2 percent of 1000, and 10
  fight().SubHp(110, false, nullptr);
  runThrough(0);
  EXPECT_EQ(lostHp(), 0);
  EXPECT_EQ(fight().GetBuff().size(), 1u);
  // The first blow of 110 used up the shield of 100 and took 10 of the second shield's 30, which
  // comes from the first slot's values and not from the 900s. The 20 left absorb part of this
  // blow, and 50 get through.
  fight().SubHp(70, false, nullptr);
  EXPECT_EQ(lostHp(), 50);
  EXPECT_THAT(firstWords(FP_DAMAGE_NOTE, our()), ElementsAre(kDamageAbsorbed, kDamageAbsorbed));
  runThrough(1);
  EXPECT_EQ(fight().GetBuff().size(), 0u);
}

TEST_F(BattleBuff, ATimeShieldReducesAndAChargeShieldHeals) {
  give(our(), lasting(Effect::TimeShield, 10, 50));
  give(our(), lasting(Effect::ChargeShield, kFire));
  SkillData fire{.skill_property = kFire, .stunt_id = Trait::ForceAdvantage};
  fight().SubHp(1150, false, &fire);
  // The time shield takes off 10 percent of attack 1000 plus 50, so 1150 becomes 1000, and the
  // forced advantage passes the charge shield. Without that trait the 450 below become 300 and are
  // healed, which leaves 700 lost.
  EXPECT_EQ(lostHp(), 1000);
  fire.stunt_id = 0;
  fight().SubHp(450, false, &fire);
  EXPECT_EQ(lostHp(), 700);
}

TEST_F(BattleBuff, CurseAndBeatBackStrikeAtTheEndUnlessCleansed) {
  const BuffData revenge = negative(timed(200, both(lasting(Effect::Curse, 50), lasting(Effect::BeatBack, 10))));
  give(our(), revenge);
  fight().SubHp(400, false, nullptr);
  runThrough(5);
  // The curse adds 50 percent of the 400 suffered, making 600, and the beat back returns 10
  // percent of that whole sum, 60, to the enemy.
  EXPECT_EQ(lostHp(), 600);
  EXPECT_THAT(firstWords(FP_HP_LOSS, peer(1)), ElementsAre(60));

  give(our(), revenge);
  fight().SubHp(400, false, nullptr);
  fight().ClearDebuff();
  runThrough(15);
  EXPECT_EQ(lostHp(), 1000);
}

TEST_F(BattleBuff, ImmunityRefusesOnlyStunAndPalsy) {
  give(our(), lasting(Effect::Immune));
  for (int effect : {Effect::Stun, Effect::Palsy, Effect::Root}) give(our(), negative(lasting(effect)));
  EXPECT_EQ(fight().GetDeBuff().size(), 1u);
  EXPECT_TRUE(m_logic->HaveBuffState(0, kOurCamp, Effect::Root));
  EXPECT_FALSE(m_logic->HaveBuffState(0, kPeerCamp, Effect::Root));
  // The two refused debuffs cost a draw each, just like the two buffs that landed.
  EXPECT_EQ(draws(), 4u);
}

TEST_F(BattleBuff, AStunSkipsThePoseOnlyOfAFighterThatIsAlreadyReeling) {
  runThrough(0);
  give(our(), negative(lasting(Effect::Stun, 1)));
  runThrough(1);
  give(our(), negative(lasting(Effect::Stun, 1)));
  runThrough(19);
  our().GetAIControl().Break();
  runThrough(40);
  EXPECT_THAT(frames(FP_STATE_ENTER, our()), ElementsAre(1, 2, 12, 21));
  EXPECT_FALSE(fight().CanUseSkill());
}

TEST_F(BattleBuff, ValuesCombineEachInItsOwnWay) {
  give(our(), lasting(Effect::AngerRate, 150));
  EXPECT_EQ(fight().AngerImparied(), 150);
  give(our(), negative(both(lasting(Effect::AngerRate, 10), lasting(Effect::AngerRate, 50))));
  fight().AddAnger(25, kOrdinaryAnger);
  EXPECT_THAT(payloads(FP_ANGER_GAIN, our(), 2), ElementsAre(Words{12.5f, 12.0f}));

  give(our(), lasting(Effect::Dodge, -20));
  EXPECT_EQ(fight().Avoid(), 0);
  give(our(), negative(lasting(Effect::Dodge, 150)));
  EXPECT_EQ(fight().Avoid(), 100);

  give(our(), both(lasting(Effect::Support, kFire, 1), lasting(Effect::Nature, kFire, 10)));
  give(our(), both(lasting(Effect::Nature), lasting(Effect::Support, kFire, 100)));
  // Only a buff with Support in its first slot counts, and then the values of both its slots do: 1
  // and 10 make 11, while the 100 is left out.
  EXPECT_EQ(fight().Support(kFire), 11);

  give(our(), lasting(Effect::Slow, 30));
  EXPECT_EQ(fight().SubRun(), 0);
}

}  // namespace
