/*
 * Plays the sample armatures and checks where their movements end and which parts they show, then
 * takes a picture of each set as a film strip. The checks step the stage until a movement reports
 * its end and read part bounds; the film instead sets a speed for each figure so that a single
 * frame brings it to the wanted moment.
 */
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "tests/harness/StageTest.h"

using namespace engine;

namespace {

/// The sample package's shared rigs, as the engine plays them.
class Rigs : public StageTest {
protected:
  struct Strip {
    std::string armature;
    std::string movement;
  };

  /// Shows the movements frozen at six moments each, two to a row.
  void shootFilm(std::string_view name, const std::vector<Strip>& strips) {
    constexpr int kMoments = 6, kCell = 150, kRowHeight = 200;
    // Each strip takes six cells and an empty one as a gap, and two strips share a row. Ten strips
    // give 2 * 7 * 150 = 2100 by 11 / 2 * 200 = 1000, the integer division rounding an odd count
    // up to a full row.
    const Size screen{2 * (kMoments + 1) * kCell, (strips.size() + 1) / 2 * kRowHeight};
    useScreen(screen);
    Node* film = Node::create();
    film->setScale(director().getWinSize().height / screen.height);
    scene()->addChild(film);
    Sprite* grass = Sprite::create("skin/white.png");
    grass->setColor({110, 185, 95});
    grass->setScale(screen.width);
    film->addChild(grass);

    for (int index = 0; index < std::ssize(strips) * kMoments; ++index) {
      const auto [strip, moment] = std::div(index, kMoments);
      Armature* figure = Armature::load(strips[strip].armature);
      // Strip 3, moment 2 lies in the right half of the second row: x = (7 + 2 + 0.7) * 150 = 1455
      // and y = 1000 - (1 + 0.78) * 200 = 644. The division strip / 2 has to stay an integer one
      // to give the row.
      figure->setPosition({(strip % 2 * (kMoments + 1) + moment + 0.7) * kCell, screen.height - (strip / 2 + 0.78) * kRowHeight});
      figure->play(strips[strip].movement);
      const float seconds = findArmatureData(strips[strip].armature)->findMovement(strips[strip].movement)->seconds;
      // One frame lasts one animation interval, so this factor makes it cover (moment + 0.9) / 6
      // of the movement: 15% for the first figure and about 98% for the last, which stops short of
      // the end.
      figure->setSpeedScale(seconds * (moment + 0.9f) / kMoments / director().getAnimationInterval());
      film->addChild(figure);
    }
    frame();
    shot(name);
  }
};

TEST_F(Rigs, ACreatureEndsEachMovementWhereTheNextOneStarts) {
  Armature* creature = Armature::load("gallery_creature");
  scene()->addChild(creature);
  // Taken before any movement plays, so every ending below is compared with the same resting place
  // and errors cannot add up from one movement to the next.
  const Rect rest = creature->partBounds("body").value();
  std::optional<MovementEvent> ending;
  creature->setMovementListener([&](Armature*, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Start) ending = event;
  });

  for (const std::string movement : {"stand", "attack01", "attack02", "attack03", "attack04", "skill01", "hurt", "win", "mega"}) {
    const bool dashes = movement == "attack04";
    // Without this, the ending left by the previous movement would satisfy the wait at once, and
    // the bounds would be read at the start of the new movement.
    ending.reset();
    creature->play(movement);
    ASSERT_TRUE(advanceUntil([&] { return ending.has_value(); }));
    EXPECT_EQ(ending, dashes ? MovementEvent::Complete : MovementEvent::LoopComplete) << movement;
    const Rect end = creature->partBounds("body").value();
    // The dash ends 350 units to the right and completes, where the others loop back to the
    // resting place. The next movement still has to end at the original place, so the shift must
    // not carry over.
    EXPECT_NEAR((end.origin - rest.origin - Vec2{dashes ? 350 : 0, 0}).length(), 0, 0.1) << movement;
    EXPECT_NEAR(end.size.height, rest.size.height, 0.1) << movement;
  }

  std::vector<Strip> strips;
  for (const char* movement : {"stand", "walk", "attack01", "attack02", "attack03", "skill01", "hurt", "dead", "win", "mega"}) {
    strips.push_back({"gallery_creature", movement});
  }
  shootFilm("rig-creature", strips);
}

// One armature holds several rigs, whose parts carry a number as prefix. Playing another movement
// must hide the parts of the one before as well as show its own; a part not shown has no bounds.
TEST_F(Rigs, CombinedRigsShowTheirPartsInTheirOwnMovementsOnly) {
  Armature* skill = Armature::load("gallery_skill");
  skill->play("guiji");
  EXPECT_TRUE(skill->partBounds("2.body"));
  EXPECT_FALSE(skill->partBounds("5.outer"));
  skill->play("dimian");
  EXPECT_FALSE(skill->partBounds("2.body"));
  EXPECT_TRUE(skill->partBounds("5.outer"));
  EXPECT_TRUE(skill->partBounds("6.bits#3"));

  std::vector<Strip> strips;
  for (const char* movement : {"gongji", "guiji", "mingzhong", "dimian"}) strips.push_back({"gallery_skill", movement});
  for (const char* rig : {"drift", "orbit", "prop_pop", "prop_shake", "prop_vanish"})
    strips.push_back({std::string("gallery_") + rig, "play"});
  strips.push_back({"gallery_skill", "tiankong"});
  shootFilm("rig-effects", strips);
}

}  // namespace
