/*
 * Puts single fighter views on a bare stage and checks what they show frame by frame: bars, poses,
 * effects, movement, and the numbers and words that float over them. A test writes a field of the
 * view such as `m_hp` or `m_power` first and then calls the method that shows the change, because
 * the view reads the field as well as the argument. Time passes only in `frame` and `advance`, so
 * calls with neither between them land in the same moment. The later tests call free functions
 * that take a fighter and float a text above it, and then search the scene for the labels and
 * images.
 */
#include <gmock/gmock.h>

#include "battle/Rules.h"
#include "battle_view/CCPetLayer.h"
#include "battle_view/FloatingTexts.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/ImageView.h"
#include "tests/harness/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kFox = 6004;
constexpr int kTiger = 6003;
constexpr int kMegaTiger = 6203;
constexpr int kPounce = 1012;
// The expected positions of the dash test are counted from this x: 400 less 350 is 50, and 400
// plus 350 is 750.
constexpr Vec2 kPlace{400, 250};

class FighterView : public StageTest {
protected:
  // `prepare` runs before `SetPetArmature`, so that a boss flag or another model is already set
  // when the figure is built. An enemy is mirrored by a negative x scale, which the pose tests
  // expect to survive. The closing frame lets the new view settle before a test measures it.
  CCPetLayer* enter(bool ours, int maxHp = 3000, const std::function<void(CCPetLayer&)>& prepare = {}) {
    CCPetLayer* view = CCPetLayer::create();
    view->m_modelId = kFox;
    view->m_hp = view->m_maxHp = maxHp;
    if (prepare) prepare(*view);
    view->SetPetArmature(ours, 1);
    if (!ours) view->setScaleX(-1);
    scene()->addChild(view);
    view->glideTo(kPlace, 0);
    frame();
    return view;
  }

  // Health is not clamped here, so a blow larger than what is left takes `m_hp` below zero, and
  // the bar has to cope with that.
  static void changeHp(CCPetLayer* view, int change) {
    view->m_hp += change;
    view->SetPetBlood(change);
  }

  /// What a bar shows after each of the next frames.
  std::vector<float> watch(const LoadingBar* bar, int frames) {
    std::vector<float> shown;
    while (frames-- > 0) {
      frame();
      shown.push_back(bar->getPercent());
    }
    return shown;
  }

  // Returns 0 for a node that is hidden already. The cap of 1000 ends the loop for a node that
  // never hides, so that the test fails on the number instead of hanging.
  int framesUntilHidden(const Node* node) {
    int frames = 0;
    for (; node->isVisible() && frames < 1000; ++frames) frame();
    return frames;
  }

  // The figure is an armature too, so it is left out by identity. What remains are auras, casting
  // effects and buff icons.
  std::vector<std::string> effectsOn(CCPetLayer* view) const {
    std::vector<std::string> names;
    for (const Armature* armature : all<Armature>(view)) {
      if (armature != view->figure()) names.push_back(armature->getName());
    }
    return names;
  }
};

TEST_F(FighterView, HpChangesRunOneAfterAnotherAndTheBarLingers) {
  CCPetLayer* view = enter(true);
  std::vector<int> mirrored;
  view->m_catchOverlay = [&](int percent) { mirrored.push_back(percent); };
  EXPECT_FALSE(view->hpBar()->isVisible());

  // Of 3000 points, the three changes lead to 2700, 2640 and 2850, which is 90, 88 and 95 percent.
  // The bar visits each in turn, in three frames, one and two, instead of going straight to 95.
  changeHp(view, -300);
  changeHp(view, -60);
  changeHp(view, 210);
  EXPECT_THAT(watch(view->hpBar(), 6), ElementsAre(96, 93, 90, 88, 91, 95));
  EXPECT_THAT(mirrored, ElementsAre(96, 93, 90, 88, 91, 95));
  EXPECT_EQ(framesUntilHidden(view->hpBar()), 90);
}

TEST_F(FighterView, TheBarOfTheDeadEmptiesAndGoesSooner) {
  CCPetLayer* view = enter(false);
  // This leaves 200 of 3000, which the bar shows as 6. The 28 frames let that drain play out
  // before the fatal blow, which takes health to -4800 while the bar stops at 0.
  changeHp(view, -2800);
  frame(28);
  changeHp(view, -5000);
  view->PlayDead();
  EXPECT_THAT(watch(view->hpBar(), 3), ElementsAre(6, 3, 0));
  EXPECT_EQ(framesUntilHidden(view->hpBar()), 27);

  // A win that arrives after death must not raise the fighter: it stays in its dead movement, and
  // its figure has faded out.
  view->PlayWin();
  advance(3);
  EXPECT_TRUE(view->isPlaying("dead"));
  EXPECT_EQ(view->figure()->getOpacity(), 0);
}

TEST_F(FighterView, AnyMaximumHpHasABar) {
  const struct {
    int maxHp, change;
    // 15 of 20 is 75 percent. A maximum of 0 must give an empty bar and not a division by zero. In
    // the last case, a billion times 100 would not fit in a 32-bit integer.
    float percent;
  } cases[] = {{20, -5, 75}, {0, -5, 0}, {2'000'000'000, -1'000'000'000, 50}};
  for (const auto& [maxHp, change, percent] : cases) {
    CCPetLayer* view = enter(true, maxHp);
    changeHp(view, change);
    EXPECT_EQ(watch(view->hpBar(), 20).back(), percent) << maxHp;
  }
}

TEST_F(FighterView, TheAngerBarLooksFullOnlyWhenItIs) {
  const RefPtr<LoadingBar> bar = LoadingBar::create("skin/bar_gold.png");
  CCPetLayer* view = enter(true);
  // The view gets a plain pointer, so the `RefPtr` above keeps the bar alive for the test.
  view->m_iconPowerBar = bar.get();
  view->m_power = 990;
  view->SetPetPower(990);
  view->m_power = 1000;
  view->SetPetPower(10);

  // 990 of 1000 is 99 percent, yet the rise stops at 97, where the bar still looks short of full.
  // Only the second change, to 1000, brings it to 100.
  EXPECT_THAT(watch(bar, 10), ElementsAre(9, 19, 29, 39, 49, 59, 69, 79, 89, 97));
  EXPECT_EQ(watch(bar, 10).back(), 100);
  view->m_power = 980;
  // A change of 0 shows the current `m_power` at once: 980 reads as 98 with no frame in between.
  view->SetPetPower(0);
  EXPECT_EQ(bar->getPercent(), 98);
}

TEST_F(FighterView, PosesKeepTheFacingAndABossesSize) {
  CCPetLayer* enemy = enter(false);
  CCPetLayer* boss = enter(false, 3000, [](CCPetLayer& view) { view.m_isBoss = true; });
  enemy->PlayBigRecruit({}, "TX_fire", 1);
  EXPECT_FLOAT_EQ(enemy->getScaleX(), -1.3f);

  // Resuming undoes the enlarged pose, but each view returns to its own size: the enemy to 1, the
  // boss to 1.3, both still mirrored. The boss also keeps its aura, while the effect of the pose
  // goes.
  for (CCPetLayer* view : {enemy, boss}) view->ContinueAllPetActions();
  EXPECT_FLOAT_EQ(enemy->getScaleX(), -1);
  EXPECT_FLOAT_EQ(boss->getScaleX(), -1.3f);
  advance(1.5);
  EXPECT_TRUE(enemy->isPlaying("stand"));
  EXPECT_THAT(effectsOn(enemy), IsEmpty());
  EXPECT_THAT(effectsOn(boss), ElementsAre("TX_boss"));
}

/// The battle puts a boss where it puts any fighter, and the foes that reach it stand at an ordinary fighter's front. Its
/// enlarged figure and its aura grow back and up from that front, so that they never draw over those foes.
TEST_F(FighterView, ABossGrowsAwayFromTheFoeItFaces) {
  // World bounds take in the mirroring and the enlargement, so a boss and an ordinary fighter can
  // be compared directly.
  const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  for (const bool ours : {false, true}) {
    SCOPED_TRACE(ours ? "ours" : "the enemy's");
    const Rect ordinary = box(enter(ours)->figure());
    CCPetLayer* boss = enter(ours, 3000, [](CCPetLayer& view) { view.m_isBoss = true; });
    const Rect figure = box(boss->figure());
    const std::vector<Armature*> effects = all<Armature>(boss);
    const auto aura = std::ranges::find(effects, "TX_boss", &Armature::getName);
    ASSERT_NE(aura, effects.end());
    EXPECT_GT(figure.size.height, ordinary.size.height * 1.2f) << "still large";
    for (const Rect& part : {figure, box(*aura)}) {
      // Our fighters face right, so their front is the right edge; the enemy's is the left. One
      // unit of slack is allowed.
      if (ours)
        EXPECT_LE(part.maxX(), ordinary.maxX() + 1);
      else
        EXPECT_GE(part.minX(), ordinary.minX() - 1);
    }
  }
}

TEST_F(FighterView, CastingEffectsNeverOutstayTheirAttack) {
  CCPetLayer* view = enter(true);
  view->m_skillInfos = {{SkillInfo::Extra, kPounce, battle::kFire}};
  // The second attack starts before any time has passed. One pair of effects in the list means
  // that it cleared those of the first. It also falls back to `attack01` when the movement is
  // named "null".
  view->PlayAttack(kPounce, {}, "TX_fire", "attack02");
  view->PlayAttack(kPounce, {}, "TX_fire", "null");
  EXPECT_TRUE(view->isPlaying("attack01"));
  EXPECT_THAT(effectsOn(view), ElementsAre("TX_shifapan_2", "TX_fire"));

  // Being hurt removes the skill's own effect at once, while the other one may play to its end
  // within the second.
  view->PlayHurt();
  EXPECT_THAT(effectsOn(view), ElementsAre("TX_shifapan_2"));
  advance(1);
  EXPECT_THAT(effectsOn(view), IsEmpty());
}

TEST_F(FighterView, ADashEndsAheadUnlessTheFighterDiesInIt) {
  const auto dashing = [this](bool ours) {
    CCPetLayer* view = enter(ours);
    view->PlayAttack(kPounce, {}, kNoName, "attack04");
    return view;
  };
  CCPetLayer *finished = dashing(false), *cleared = dashing(true), *stopped = dashing(true), *killed = dashing(true);
  cleared->CleanAllState();
  stopped->OnMovePetEx({500, 250});
  killed->PlayDead();
  advance(1);
  finished->OnMovePetEx({0, 0});

  // Only two things change where a dash ends: a move ordered during it, which wins with its own x
  // of 500, and death, which leaves the fighter at 400. Clearing the state does not cut it short.
  EXPECT_EQ(finished->getPositionX(), 50);
  EXPECT_EQ(cleared->getPositionX(), 750);
  EXPECT_EQ(stopped->getPositionX(), 500);
  EXPECT_EQ(killed->getPositionX(), 400);
}

TEST_F(FighterView, AStepDuringATossEndsOnTheGround) {
  CCPetLayer* view = enter(true);
  view->runAction(act::jumpBy(0.6f, {}, 120));
  advance(0.3);
  // The step begins halfway through the toss, while the fighter is in the air. It must end at the
  // y it was given, with no height of the jump left over.
  view->glideTo({420, 240}, 0.1f);
  advance(1);
  EXPECT_NEAR(view->getPositionX(), 420, 0.01);
  EXPECT_NEAR(view->getPositionY(), 240, 0.01);
  EXPECT_EQ(view->getZOrder(), 400);
}

TEST_F(FighterView, TheHurtTintFadesOnceAndGivesWayToDarkness) {
  CCPetLayer* view = enter(true);
  view->OnInjured();
  frame(2);
  view->OnInjured();
  EXPECT_EQ(view->figure()->getColor(), (Color{255, 120, 120}));
  frame(13);
  EXPECT_EQ(view->figure()->getColor(), kWhite);

  // Darkness comes while the tint is still fading. The fade must not finish by painting the figure
  // white again.
  view->OnInjured();
  view->StopAllPetActions(true);
  frame(20);
  EXPECT_EQ(view->figure()->getColor(), kDarkened);
}

TEST_F(FighterView, EachRemovalTakesOneIconOfABuff) {
  CCPetLayer* view = enter(true);
  for (int copy = 0; copy < 3; ++copy) view->AddBuff("BUFF_up", 7, 0);
  // No buff has the id 8, so nothing goes. The two removals of 7 must pick different icons: they
  // are still fading when counted, hence 3, and if both chose the same one, two would remain
  // later.
  view->RemoveBuff(8, false);
  view->RemoveBuff(7, true);
  view->RemoveBuff(7, true);
  EXPECT_EQ(effectsOn(view).size(), 3u);
  advance(0.5);
  EXPECT_THAT(effectsOn(view), ElementsAre("BUFF_up"));

  view->PlayDead();
  view->AddBuff("BUFF_up", 7, 0);
  EXPECT_THAT(effectsOn(view), IsEmpty());
}

TEST_F(FighterView, TheMegaFormComesAndGoesWithItsAuraAndSuperSkill) {
  CCPetLayer* view = enter(false, 3000, [](CCPetLayer& tiger) {
    tiger.m_modelId = kTiger;
    tiger.m_megaModelId = kMegaTiger;
    tiger.m_megaSuperSkillId = 1025;
    tiger.m_megaAura = "TX_mega_aura";
  });
  // Set before the change of form, because the new figure has to take over the speed of the old
  // one. The repeated `SetEvolution` must not add a second aura.
  view->setAllSpeedScale(2);
  view->SetEvolution(false, true);
  view->SetEvolution(false, true);
  EXPECT_EQ(view->figure()->getName(), "pet6203");
  EXPECT_EQ(view->figure()->getSpeedScale(), 2);
  EXPECT_EQ(view->m_superSkillId, 1025);
  EXPECT_THAT(effectsOn(view), ElementsAre("TX_mega_aura"));

  view->SetEvolution(false, false);
  EXPECT_EQ(view->figure()->getName(), "pet6003");
  EXPECT_THAT(effectsOn(view), IsEmpty());
}

TEST_F(FighterView, NumbersOfABusyMomentStayApartAsTheyRise) {
  // Two fighters stand close; hits of every length land on both, and more come as the first rise.
  CCPetLayer* near = enter(true);
  CCPetLayer* neighbour = enter(true);
  neighbour->glideTo(kPlace + Vec2{60, 0}, 0);
  frame();
  // Pairs that meet, and numbers that leave the screen.
  const auto misplaced = [&] {
    const std::vector<AtlasLabel*> numbers = all<AtlasLabel>();
    int meeting = 0;
    for (std::size_t one = 0; one < numbers.size(); ++one) {
      for (std::size_t other = one + 1; other < numbers.size(); ++other) {
        // Numbers that have almost faded out may overlap; only pairs that are both clearly visible
        // count.
        const bool areSeen = numbers[one]->getOpacity() > 64 && numbers[other]->getOpacity() > 64;
        meeting += areSeen && !numbers[one]->boundingBox().intersection(numbers[other]->boundingBox()).isEmpty();
      }
      const Rect box = numbers[one]->toWorld().apply(numbers[one]->localBounds());
      meeting += box.minY() < 0 || box.minX() < 0 || box.maxX() > director().getVisibleSize().width;
    }
    return meeting;
  };
  for (const int wave : {0, 1, 2}) {
    for (const auto& [amount, critical] : {std::pair(-1161, false), {-513, true}, {-7, false}, {-24000, false}, {88, false}}) {
      // The wave shifts the amounts and the critical flag is swapped, so the two fighters get
      // different texts: in wave 2, -1163 and -1159.
      OnDropBlood(*near, amount - wave, critical);
      OnDropBlood(*neighbour, amount + wave, !critical);
    }
    for (int frames = 0; frames < 5; ++frames) {
      frame();
      EXPECT_EQ(misplaced(), 0) << "wave " << wave << ", frame " << frames;
    }
  }
  shot("battle-busy-numbers");
  const std::vector<AtlasLabel*> numbers = all<AtlasLabel>();
  ASSERT_FALSE(numbers.empty());
  EXPECT_NEAR(numbers.front()->getScale(), 0.5f, 1e-3);
}

TEST_F(FighterView, NumbersOverAFighterAtTheTopStayUnderTheTopBar) {
  // The back row stands high; a busy moment stacks its numbers, and each rises for a while.
  constexpr float kTopBar = 60;
  CCPetLayer* high = enter(false);
  const float top = director().getVisibleSize().height;
  // The head's height above the fighter's position is taken off the top, so that the head ends up
  // 200 below the upper edge.
  high->glideTo({kPlace.x, top - high->head().y + high->getPosition().y - 200}, 0);
  frame();
  float highest = 0;
  std::size_t most = 0;
  for (const int wave : {0, 1, 2}) {
    for (const auto& [amount, critical] : {std::pair(-1161, false), {-513, true}, {-24000, false}, {88, false}}) {
      OnDropBlood(*high, amount - wave, critical);
      OnPlayPower(*high, -150, false);
    }
    for (int frames = 0; frames < 20; ++frames) {
      frame();
      const std::vector<AtlasLabel*> numbers = all<AtlasLabel>();
      most = std::max(most, numbers.size());
      for (const AtlasLabel* number : numbers) {
        const Rect box = number->boundingBox();
        highest = std::max(highest, number->getParent()->convertToWorldSpace({0, box.maxY()}).y);
        for (const AtlasLabel* other : numbers) {
          const bool areSeen = number->getOpacity() > 64 && other->getOpacity() > 64;
          EXPECT_FALSE(other != number && areSeen && !box.intersection(other->boundingBox()).isEmpty())
              << "wave " << wave << ", frame " << frames;
        }
      }
      if (wave == 1 && frames == 5) shot("battle-numbers-at-the-top");
    }
  }
  // Guards against an empty pass: the limit below proves little unless many numbers were stacked
  // at once.
  EXPECT_GE(most, 8u);
  EXPECT_LE(highest, top - kTopBar);
}

TEST_F(FighterView, WordsOverAFighterAtTheTopStayUnderTheTopBar) {
  constexpr float kTopBar = 60;
  CCPetLayer* high = enter(false);
  const float top = director().getVisibleSize().height;
  high->glideTo({kPlace.x, top - high->head().y + high->getPosition().y - 150}, 0);
  frame();
  OnPlayKill(*high);
  OnPlayMiss(*high);
  showAbsorbed(*high);
  OnAttrChange(*high, battle::kSpeed, false);
  const auto words = [&] {
    std::vector<const ImageView*> rising;
    for (const ImageView* word : all<ImageView>()) {
      // Words are added to the scene itself, so images inside a fighter's view are left out.
      if (word->getParent() == scene()) rising.push_back(word);
    }
    return rising;
  };
  ASSERT_EQ(words().size(), 4u);
  const float start = words().front()->getPositionY();
  float highest = 0, risen = 0;
  // The list is read afresh each frame, because words leave the scene when their flight ends.
  for (int frames = 0; frames < 200 && !words().empty(); ++frames) {
    for (const ImageView* word : words()) {
      highest = std::max(highest, scene()->convertToWorldSpace({0, word->boundingBox().maxY()}).y);
      risen = std::max(risen, word->getPositionY() - start);
    }
    frame();
  }
  EXPECT_LE(highest, top - kTopBar);
  EXPECT_GT(risen, 90) << "they still take their whole flight";
}

TEST_F(FighterView, OnlyAngerWorthMentioningFloats) {
  const struct {
    int amount;
    bool earned;
    // The amount must exceed 100 in size, so 100 stays silent and 101 shows. Earned anger never
    // floats, however large.
    std::vector<std::string> shown;
  } cases[] = {{100, false, {}}, {101, false, {"+101"}}, {200, true, {}}, {-1000, true, {}}, {-150, false, {"-150"}}};
  const CCPetLayer* view = enter(true);
  for (const auto& [amount, earned, expected] : cases) {
    OnPlayPower(*view, amount, earned);
    std::vector<std::string> shown;
    for (Node* child : scene()->getChildren()) {
      if (const auto* number = dynamic_cast<AtlasLabel*>(child)) shown.push_back(number->getStringValue());
      if (const auto* word = dynamic_cast<ImageView*>(child)) shown.push_back(word->getTexturePath());
    }
    EXPECT_EQ(shown, expected) << amount;
    // Lets the number leave the scene, or the next case would count it as its own.
    advance(1.1);
  }
}

}  // namespace
