/*
 * Checks that the drawn battle agrees with the simulated one, and that effects, weather, cut-ins
 * and numbers appear and vanish as they should. Some tests let a seeded battle run and compare
 * views with the simulation at every step. Others stop the simulation, place the fighters and hand
 * single events to BattleShow::present, so that positions and times are known exactly. Both ways
 * go through the same fixture, which replaces the running battle each time. Effects are compared
 * by name and movement, in the order in which the show lists them.
 */
#include <cmath>
#include <set>

#include "battle/PetWarriors.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "data/FighterBuilding.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/ImageView.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;
using battle::kOurCamp;
using battle::kPeerCamp;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kFlicker = 1021;      // Straight.
constexpr int kSparkShower = 1022;  // An arc, then the ground.
constexpr int kHeatHaze = 1023;     // At the caster.
constexpr int kLanternRain = 1025;  // The foxes' super skill.
constexpr int kLandslide = 1125;    // Shakes the screen.
// An id without a skill, buff or effect behind it, for events that must be ignored.
constexpr int kUnknown = 987654;

/// Between them these have every family, with all its skills, and every mega form.
const std::vector<std::vector<int>> kTeams = {{6005, 6109, 6012, 6026, 6029},
                                              {6136, 6121, 6014, 6032, 6038},
                                              {6103, 6017, 6124, 6041, 6045},
                                              {6048, 6004, 6009, 6021, 6023}};

// Builds a team by filling wave 0 of an otherwise empty stage and letting the game turn its
// monsters into fighters. A slot needs both its monster entry and its row. Level and advancement
// are the same for all, so teams differ by species alone.
std::vector<PetData> fighters(const std::vector<int>& petIds) {
  PKStageInfo stage;
  for (std::size_t slot = 0; slot < petIds.size(); ++slot) {
    stage.monsters[0][slot].monsterId = 1;
    stage.monsterRows[0][slot] = {.petId = petIds[slot], .level = 40, .advanceLevel = 8, .hpAddPercent = 100};
  }
  return monsterFighters(stage, 0);
}

class BattlePresentation : public GameTest {
protected:
  BattlePresentation() { start(veteran()); }

  // The arguments are indexes into kTeams, 0 to 3. The same teams and seed give the same battle,
  // which the tests waiting for a certain moment rely on.
  void fight(int ours, int theirs, int seed = 1) {
    if (runningBattle()) runningBattle()->removeFromParent();
    ASSERT_TRUE(enterBattle(CCGamePKLayer::create(seed, fighters(kTeams[ours]), fighters(kTeams[theirs]), true)));
  }

  /// A battle whose simulation stands still, so that a test can play its part.
  void stageBattle(EnumPKStart kind = PKSTART_STAGE) {
    fight(0, 1);
    // Stops the layer's scheduled updates, so no event of the simulation mixes with those the test
    // presents.
    battle().unscheduleAll();
    // Set after the layer was entered as an ordinary fight, so it affects what the show does from
    // here on and not how the layer was built.
    battle().m_startType = kind;
    for (int soleId = 0; soleId < 5; ++soleId) {
      // Our fighters stand at x = 380, 310, 240, 170 and 100, the peers at 580, 650, 720, 790 and
      // 860. Fighters 0 are therefore 200 apart, and expected positions below build on 380 and
      // 580.
      const float gap = 100 + 70.f * static_cast<float>(soleId);
      show().present({FP_STAND, soleId, kOurCamp, {480 - gap, 250.f}});
      show().present({FP_STAND, soleId, kPeerCamp, {480 + gap, 250.f}});
    }
  }

  // Fighter 0 of the camp shoots at fighter 0 of the other. The expression 1 - camp swaps sides,
  // which relies on the camps being numbered 0 and 1.
  void launch(int skillId, int camp, float speed = 20) {
    const Vec2 from = view(0, camp).getPosition(), to = view(0, 1 - camp).getPosition();
    show().present({FP_ENTITY_LAUNCH, 0, camp, {0, 1 - camp, 1, skillId, from.x, from.y, to.x, to.y, speed}});
  }

  // Fills the anger far beyond its limit, then announces the skill as ready; both are needed
  // before fireSuperSkill has an effect.
  void makeReady(int soleId) {
    show().present({FP_ANGER_GAIN, soleId, kOurCamp, {5000.f}});
    show().present({FP_SSKILL_READY, soleId, kOurCamp, {true}});
  }

  static CCGamePKLayer& battle() { return *runningBattle(); }
  static BattleShow& show() { return battle().show(); }
  static CCPetLayer& view(int soleId, int camp = kOurCamp) { return *battle().GetPetLayer(soleId, camp); }
  // The backdrop's tint stands for the whole field's darkness.
  static bool isDark() { return battle().hud().background()->getColor() == kDarkened; }

  // The pointers do not keep the effects alive: use them while the effect is still playing.
  static std::vector<Armature*> listed(const EffectList& effects) {
    std::vector<Armature*> armatures;
    effects.forEach([&](Armature& effect) { armatures.push_back(&effect); });
    return armatures;
  }
  // Gives each effect as its name and movement with a space between, for example "TX_fire dimian".
  static std::vector<std::string> playing(const EffectList& effects) {
    std::vector<std::string> names;
    effects.forEach([&](Armature& effect) { names.push_back(effect.getName() + " " + effect.getCurrentMovement()); });
    return names;
  }
};

TEST_F(BattlePresentation, TheViewsFollowTheSimulationAndLeaveNothingBehind) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    // Rounds 0 to 3 pair neighbours: 0-1, 1-2, 2-3, 3-0. From round 4 on, round / 4 adds one more
    // step: 0-2, 1-3, 2-0, 3-1. No team meets itself and no pairing comes twice.
    fight(round % 4, (round + 1 + round / 4) % 4, round + 1);
    ASSERT_TRUE(advanceUntil(
        [] {
          // The comparison runs inside the condition, so it is made at every step and not just at
          // the end.
          for (const int camp : {kOurCamp, kPeerCamp}) {
            for (const PetWarriors* fighter : battle().m_logic.GetOurPet(camp)) {
              const CCPetLayer& shown = view(fighter->GetSoleID(), camp);
              EXPECT_EQ(shown.m_hp, fighter->GetHp());
              // The shown anger may lag a little behind the simulation, but HP must match exactly.
              EXPECT_NEAR(shown.m_power, fighter->GetAnger(), 25);
              EXPECT_EQ(shown.getScaleX() > 0, camp == kOurCamp);
            }
          }
          // Stopping at the first failure keeps one mismatch from being repeated for every
          // remaining step.
          return battle().m_finished || HasFailure();
        },
        200));
    ASSERT_FALSE(HasFailure());

    // Gives the last effects and cut-ins time to finish before the field is expected to be empty.
    advance(1.8);
    EXPECT_EQ(battle().m_aliveCount, battle().m_logic.GetPetNum());
    EXPECT_THAT(playing(show().effects()), IsEmpty());
    EXPECT_FALSE(isDark());
    EXPECT_EQ(dialogText(), "");
    for (const PetWarriors* fighter : battle().m_logic.GetOurPet(battle().isWin() ? kOurCamp : kPeerCamp)) {
      EXPECT_NEAR(view(fighter->GetSoleID(), fighter->GetCamp()).getPositionY(), fighter->GetPos().y, 1);
    }
  }
}

TEST_F(BattlePresentation, KnockOutsFloatOverTheFallenAlone) {
  fight(0, 1);
  std::set<const ImageView*> seen;
  int knockOuts = 0;
  ASSERT_TRUE(advanceUntil(
      [&] {
        for (const ImageView* word : all<ImageView>()) {
          // The insertion comes second, so other pictures never enter the set, and each word is
          // checked once, when first seen.
          if (word->getTexturePath() != "gonggong/kill.png" || !seen.insert(word).second) continue;
          ++knockOuts;
          // It rises straight up from a head; the fallen keep their places.
          std::vector<bool> under;
          for (const int camp : {kOurCamp, kPeerCamp}) {
            for (CCPetLayer* fighter : camp == kOurCamp ? battle().m_ourPets : battle().m_enemyPets) {
              // Gathers every fighter within one unit of the word's x. A living fighter there, or
              // nobody at all, fails the check below, which wants exactly one and that one fallen.
              if (std::abs(fighter->head().x - word->getPositionX()) < 1) under.push_back(fighter->m_dead);
            }
          }
          EXPECT_THAT(under, ElementsAre(true)) << "K.O. number " << knockOuts;
        }
        return battle().m_finished || HasFailure();
      },
      200));
  // Without this a battle that never showed the word would pass.
  EXPECT_GT(knockOuts, 0);
}

TEST_F(BattlePresentation, FiveAgainstFiveShowWeatherMegaFormsAndCutIns) {
  fight(0, 2);
  // Each wait goes on from where the last one stopped, so this pairing and seed must show a mega
  // form, then weather, then a cut-in.
  ASSERT_TRUE(advanceUntil([] { return view(1).m_isMega; }));
  advance(0.6);
  shot("battle-mega");
  // Weather under a darkened field would spoil the picture, so the wait also asks for light.
  ASSERT_TRUE(advanceUntil([] { return show().weathers().size() > 0 && !isDark(); }));
  advance(0.6);
  shot("battle-weather");
  ASSERT_TRUE(advanceUntil(isDark));
  advance(0.35);
  shot("battle-cut-in");
}

TEST_F(BattlePresentation, WhateverTheFightDrawsPassesUnderTheTopBar) {
  // Weather, mega forms, entities, impacts and cut-ins, with their numbers and words; the drops alone fly over the bar, into
  // its counter.
  fight(0, 2);
  const Widget& bar = *battle().hud().topBar();
  const Node& overBar = *battle().hud().topLayer();
  // Climbs from the node to the root; anything inside the top layer is exempt from the rule.
  const auto isOverBar = [&](const Node* node) {
    for (; node; node = node->getParent()) {
      if (node == &overBar) return true;
    }
    return false;
  };
  const auto expectUnderBar = [&](const Node& node, std::string_view what) {
    EXPECT_TRUE(isOverBar(&node) || isDrawnAbove(bar, node)) << what;
  };
  bool sawCutIn = false, sawWeather = false;
  ASSERT_TRUE(advanceUntil([&] {
    for (const Armature* armature : all<Armature>(&battle())) expectUnderBar(*armature, armature->getName());
    // Numbers and words are looked for among the battle's direct children alone, so labels nested
    // deeper are not taken for them.
    for (const RefPtr<Node>& child : battle().getChildren()) {
      if (dynamic_cast<const ImageView*>(child.get()) || dynamic_cast<const AtlasLabel*>(child.get())) {
        expectUnderBar(*child, "a number or a word");
      }
    }
    sawCutIn = sawCutIn || isDark();
    sawWeather = sawWeather || show().weathers().size() > 0;
    // Both sights must have occurred, not necessarily together; if one never comes, the wait
    // fails.
    return (sawCutIn && sawWeather) || HasFailure();
  }));
  EXPECT_FALSE(HasFailure());
}

TEST_F(BattlePresentation, TheFieldStaysDarkUntilTheLastCutInEnds) {
  stageBattle();
  show().fireSuperSkill(0);
  // The fighter is not ready yet, so the call does nothing.
  EXPECT_FALSE(isDark());
  makeReady(0);
  makeReady(1);
  // Of the 5000 anger gained, the view keeps 1000, its limit.
  EXPECT_EQ(view(0).m_power, 1000);
  launch(kFlicker, kPeerCamp);
  // at() throws if nothing was launched, instead of reading past the end.
  const Armature* shot = listed(show().effects()).at(0);
  const Vec2 frozenAt = shot->getPosition();

  show().fireSuperSkill(0);
  advance(0.5);
  show().fireSuperSkill(1);
  // The first cut-in is now 1.1 old and the second 0.6. The second has ended by the time it is 1.0
  // old, so at this point it is the later one that keeps the field dark.
  advance(0.6);
  EXPECT_TRUE(isDark() && battle().m_superSkillPause);
  // An entity in flight stands still during the pause, and the caster keeps its colours while the
  // others are darkened.
  EXPECT_EQ(shot->getPosition(), frozenAt);
  EXPECT_TRUE(view(0).figure()->isAnimationPaused());
  EXPECT_EQ(view(0).figure()->getColor(), kWhite);
  EXPECT_EQ(view(2).figure()->getColor(), kDarkened);
  EXPECT_EQ(view(0).m_power, view(0).m_residualPower);
  EXPECT_FALSE(show().readyEffects().isShown(0));

  advance(0.4);
  EXPECT_FALSE(isDark() || battle().m_superSkillPause);
  EXPECT_FALSE(view(0).figure()->isAnimationPaused());
  EXPECT_EQ(view(2).figure()->getColor(), kWhite);
}

TEST_F(BattlePresentation, AnEnemysSuperSkillHoldsOnlyBattlesBetweenPlayers) {
  for (const EnumPKStart kind : {PKSTART_STAGE, PKSTART_ARENA, PKSTART_REPLAY}) {
    stageBattle(kind);
    // Set again for every kind, because stageBattle creates a new layer each time.
    battle().m_tickRate = 30;
    show().present({FP_SKILL_USE, 0, kPeerCamp, {kLanternRain, battle::kSuperSkillUse}});
    advance(0.4);
    EXPECT_TRUE(view(0, kPeerCamp).isInSuperSkillPose());
    // In a stage the enemy takes its pose without stopping the battle; in the arena and in replays
    // the battle pauses, and 0.55 after the skill it runs again.
    EXPECT_EQ(battle().m_superSkillPause, kind != PKSTART_STAGE);
    advance(0.15);
    EXPECT_FALSE(battle().m_superSkillPause);
  }
}

TEST_F(BattlePresentation, EntitiesFlyFromMouthToBodyAndLand) {
  stageBattle();
  launch(kFlicker, kOurCamp);
  launch(kFlicker, kPeerCamp);
  const std::vector<Armature*> shots = listed(show().effects());
  ASSERT_EQ(shots.size(), 2u);
  // The shot starts at the caster's place plus an offset to its mouth. For the peers the
  // horizontal offset is subtracted, since they face left.
  EXPECT_EQ(shots[0]->getPosition(), (Vec2{380 + 46, 250 + 60}));
  EXPECT_EQ(shots[1]->getPosition(), (Vec2{580 - 54, 250 + 70}));
  EXPECT_EQ(shots[0]->getScaleX(), 1);
  EXPECT_EQ(shots[1]->getScaleX(), -1);
  // Direction comes from the mirrored scale, so the rotation stays near 0 for both. Dividing by
  // 57.3 turns degrees into radians, and a cosine above 0.99 allows about 8 degrees.
  for (const Armature* shot : shots) EXPECT_GT(std::cos(shot->getRotation() / 57.3f), 0.99f) << "It points its way.";
  advance(0.6);
  EXPECT_THAT(playing(show().effects()), IsEmpty());

  launch(kSparkShower, kOurCamp);
  // By now the arc has ended and the ground effect plays at the target's x, 580.
  advance(0.7);
  ASSERT_THAT(playing(show().effects()), ElementsAre("TX_fire dimian"));
  EXPECT_NEAR(listed(show().effects())[0]->getPositionX(), 580, 0.01);
}

TEST_F(BattlePresentation, SkillsWithoutFlightStrikeAtOnce) {
  stageBattle();
  // Remembered before the launch, because shaking moves the battle layer itself.
  const Vec2 home = battle().getPosition();
  launch(kHeatHaze, kOurCamp);
  launch(kLandslide, kPeerCamp);
  // No time has passed since the launches, so these effects start with the event and follow the
  // order of the calls.
  ASSERT_THAT(playing(show().effects()), ElementsAre("TX_summon tiankong", "TX_ground_field dimian"));
  EXPECT_EQ(listed(show().effects())[0]->getPosition(), view(0).getPosition());
  EXPECT_EQ(listed(show().effects())[1]->getScaleX(), -1);

  frame(2);
  EXPECT_GT(battle().getPositionY(), home.y);
  advance(1);
  EXPECT_NEAR(battle().getPositionY(), home.y, 0.01);
}

TEST_F(BattlePresentation, EventsThatMakeNoSenseShowNothing) {
  stageBattle();
  // A speed of 0 would never bring the entity to its target.
  launch(kFlicker, kOurCamp, 0);
  launch(kUnknown, kOurCamp);
  show().present({FP_SKILL_USE, 0, kOurCamp, {kUnknown, battle::kSuperSkillUse}});
  show().present({FP_SKILL_HIT, 0, kPeerCamp, {kUnknown}});
  show().present({FP_BUFF_ADD, 0, kPeerCamp, {kUnknown}});
  // Sole ids run from 0 to 4 here, so 7 names no fighter and the count of the living must stay at
  // 5.
  show().present({FP_DEATH, 7, kOurCamp, {}});
  advance(0.3);
  EXPECT_THAT(playing(show().effects()), IsEmpty());
  EXPECT_FALSE(battle().m_superSkillPause);
  EXPECT_EQ(battle().m_aliveCount, 5);
}

TEST_F(BattlePresentation, QuickChangesOfWeatherLeaveOnlyTheLast) {
  stageBattle();
  // All three arrive in the same instant: each new weather sends the previous one into its
  // "recast" movement, and the newest plays "cast".
  for (const int element : {battle::kFire, battle::kWater, battle::kWind})
    show().present({FP_WEATHER, 0, kOurCamp, {true, element}});
  // Ending a weather that is not the current one changes nothing; the wind stays.
  show().present({FP_WEATHER, 0, kOurCamp, {false, battle::kGround}});
  EXPECT_THAT(playing(show().weathers()), ElementsAre("TX_tianqi2 recast", "TX_tianqi3 recast", "TX_tianqi5 cast"));
  advance(3);
  EXPECT_THAT(playing(show().weathers()), ElementsAre("TX_tianqi5 cast"));

  // Element 0 means no weather, so even the last one goes.
  show().present({FP_WEATHER, 0, kOurCamp, {true, 0}});
  advance(1);
  EXPECT_THAT(playing(show().weathers()), IsEmpty());
}

TEST_F(BattlePresentation, AnAttributeChangeMarksTheFighterWithThatIndex) {
  stageBattle();
  const int soleId = 0;
  const int index = battle().m_logic.GetSortId(soleId);
  // The event carries the sort index and not the sole id. The two must differ here, or a mix-up of
  // them would go unnoticed.
  ASSERT_NE(index, soleId);
  show().present({FP_ATTR_CHANGE, index, kOurCamp, {battle::kAttackPercent, true}});

  std::vector<Vec2> marks;
  for (const ImageView* image : all<ImageView>(&battle())) {
    if (image->getTexturePath() == "gonggong/ZDUI_wenzi5.png") marks.push_back(image->getPosition());
  }
  // Read before any time passes, while the mark is still at the head where it appeared; no other
  // fighter may carry one.
  EXPECT_THAT(marks, ElementsAre(view(soleId).head()));
}

TEST_F(BattlePresentation, TheGuildBossShowsItsWoundsButKeepsItsHp) {
  stageBattle(PKSTART_GUILD_BOSS);
  show().present({FP_HP_LOSS, 0, kPeerCamp, {1234, 0, true}});
  show().present({FP_HP_LOSS, 0, kOurCamp, {50}});
  // The loss of 50 is followed by a gain of 80, which would end 30 above the start; the HP stops
  // at its maximum, though the full +80 is shown.
  show().present({FP_HP_GAIN, 0, kOurCamp, {80}});
  advance(0.3);

  EXPECT_THAT(texts(), testing::IsSupersetOf({"-1234", "-50", "+80"}));
  // The boss's loss appears as a number while its HP stays full and its bar hidden.
  EXPECT_EQ(view(0, kPeerCamp).m_hp, view(0, kPeerCamp).m_maxHp);
  EXPECT_FALSE(view(0, kPeerCamp).hpBar()->isVisible());
  EXPECT_EQ(view(0).m_hp, view(0).m_maxHp);
  advance(1);
  EXPECT_THAT(texts(), testing::Not(Contains("-1234")));
}

}  // namespace
