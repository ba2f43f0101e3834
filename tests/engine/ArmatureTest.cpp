/*
 * Plays a figure of two parts on a test stage, lets frames or seconds pass, and compares events,
 * places, colours and complaints with worked-out values. The scene keeps the walker alive and the
 * fixture only watches it, so a test can see it go. Events arrive while frames pass and not inside
 * play, so a listener set after play still hears the start. A frame is a sixtieth of a second.
 */
#include "engine/armature/Armature.h"

#include "tests/harness/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A white square of 40 points that stands on the origin, and a second one on its back.
constexpr std::string_view kWalker = R"({"name": "walker",
  "parts": [{"name": "body", "picture": "skin/white.png", "anchor": [0.5, 0], "scale": [5, 5]},
            {"name": "load", "parent": "body", "picture": "skin/white.png", "at": [0, 12]}],
  "movements": [
    {"name": "walk", "seconds": 1, "events": {"late": 0.75, "early": 0.25}, "tracks": {"body": {"x": [[0, 0, "linear"], [1, 120, "linear"]]}}},
    {"name": "carry", "seconds": 0.5, "loop": false, "tracks": {"body": {"rotation": [[0, 0, "in"], [1, 90, "in"]]}, "load": {}}}]})";

// Walk takes the body from x 0 to 120 in a second, 2 points a frame, and loops; carry turns it by
// 90 degrees in half a second, does not loop, and has a track for the load.
class Armatures : public StageTest {
protected:
  Armatures() {
    addArmatureFile(home().write("walker.ExportJson", kWalker));
    walker = Armature::create("walker");
    walker->setPosition({100, 100});
    scene()->addChild(walker);
  }

  /// Notes each event as "movement number" and then calls `andThen`.
  void listen(std::function<void(MovementEvent)> andThen = [](MovementEvent) {}) {
    // andThen runs before the event is noted, so it sees the list without the current one. The
    // numbers are 0 for a start, 1 for a completed movement and 2 for a completed round.
    walker->setMovementListener([this, andThen](Armature*, MovementEvent event, const std::string& movement) {
      andThen(event);
      events.push_back(movement + ' ' + std::to_string(static_cast<int>(event)));
    });
  }
  // Measured in the armature's own coordinates, so the walker's position of 100 does not enter.
  float distance() const { return walker->partBounds("body").value().center().x; }

  WeakPtr<Armature> walker;
  std::vector<std::string> events;
};

TEST_F(Armatures, ALoopReportsEachRoundAndItsFrameEventsInOrder) {
  walker->play("walk");
  listen();
  walker->setFrameListener(
      [this](Armature*, const std::string& name, int origin, int) { events.push_back(name + std::to_string(origin)); });
  // The frame events lie at 0.25 and 0.75 of 60 frames, so at 15 and 45, and come by time though
  // the file lists the late one first. Frame 60 ends the round; the 61 frames below lead to 120,
  // the end of the second.
  frame(59);
  EXPECT_THAT(events, ElementsAre("walk 0", "early15", "late45"));
  frame(61);
  EXPECT_THAT(events, ElementsAre("walk 0", "early15", "late45", "walk 2", "early15", "late45", "walk 2"));
  EXPECT_EQ(walker->getCurrentMovement(), "walk");
}

TEST_F(Armatures, AMovementCompletesOnceUnlessItsLoopFlagIsOverridden) {
  listen();
  walker->playByIndex(1);
  advance(2);
  EXPECT_EQ(walker->getCurrentMovement(), "");
  walker->play("walk", Armature::Loop::Once);
  advance(3);
  EXPECT_FLOAT_EQ(distance(), 120);
  walker->play("carry", Armature::Loop::Forever);
  // 1.1 seconds hold two whole rounds of 0.5, hence two "carry 2" and no "carry 1".
  advance(1.1);
  EXPECT_THAT(events, ElementsAre("carry 0", "carry 1", "walk 0", "walk 1", "carry 0", "carry 2", "carry 2"));
}

TEST_F(Armatures, SpeedPauseAndStopGovernTheMovement) {
  walker->play("walk");
  walker->setSpeedScale(2);
  // 10 frames of 2 points at double speed make 40; the 10 paused ones add nothing, and 5 more make
  // 60.
  frame(10);
  EXPECT_NEAR(distance(), 40, 0.1);
  walker->pauseAnimation();
  frame(10);
  walker->resumeAnimation();
  frame(5);
  EXPECT_NEAR(distance(), 60, 0.1);
  walker->stopAnimation();
  walker->resumeAnimation();
  frame(5);
  EXPECT_NEAR(distance(), 60, 0.1);

  // Playing anew lifts the pause but keeps the speed of 2, so one frame gives 4.
  walker->pauseAnimation();
  walker->play("walk");
  frame();
  EXPECT_NEAR(distance(), 4, 0.1);
}

TEST_F(Armatures, PausingAtTheEndOfARoundHoldsItsLastPose) {
  listen([this](MovementEvent event) {
    // Paused here, the walker has to stay at 120 and not jump to the next round's first place, 0.
    // Resuming is no new start, so no second "walk 0" appears.
    if (event == MovementEvent::LoopComplete) walker->pauseAnimation();
  });
  walker->play("walk");
  advance(3);
  EXPECT_FLOAT_EQ(distance(), 120);
  walker->resumeAnimation();
  frame(30);
  EXPECT_NEAR(distance(), 60, 0.1);
  EXPECT_THAT(events, ElementsAre("walk 0", "walk 2"));
}

TEST_F(Armatures, AListenerMayChangeTheMovementAndThenRemoveTheArmature) {
  listen([this](MovementEvent event) {
    // The list is still empty at walk's start; at carry's own start it holds "walk 0", so carry is
    // not played again.
    if (event == MovementEvent::Start && events.empty()) walker->play("carry");
    if (event != MovementEvent::Complete) return;
    // "carry 1" is noted after this callback returns, so the running listener and the movement's
    // name have to outlive its clearing, the removal and the purge.
    walker->setMovementListener({});
    walker->removeFromParent();
    purgeArmatureData();
  });
  walker->play("walk");
  advance(2);
  EXPECT_THAT(events, ElementsAre("walk 0", "carry 0", "carry 1"));
  EXPECT_FALSE(walker);
}

TEST_F(Armatures, PartsFollowTheirParentsAndOutliveTheCaches) {
  constexpr Color kRed{255, 0, 0};
  EXPECT_EQ(walker->boundingBox(), (Rect{{80, 100}, {40, 40}}));
  EXPECT_FALSE(walker->partBounds("load"));
  // From here on the walker has to live on what it holds itself, since both caches are emptied.
  purgeArmatureData();
  purgeTextures();

  walker->setColor(kRed);
  walker->setScaleX(-1);
  walker->play("carry");
  advance(1);
  // Carry ends with the figure lying on its side, and the scale of -1 mirrors it to the left. The
  // load sits 12 points up a parent scaled by 5, so 60 from the origin: at x 100 - 60 = 40, and no
  // longer at y 160.
  EXPECT_EQ(colorAt({40, 100}), kRed);
  EXPECT_EQ(colorAt({100, 160}), kBlack);
  walker->setPartVisible("load", false);
  EXPECT_EQ(colorAt({40, 100}), kBlack);
  EXPECT_EQ(colorAt({80, 100}), kRed);
}

TEST_F(Armatures, OneReadAheadHasThePicturesAndPlacesOfOneReadInPlace) {
  std::string twin(kWalker);
  twin.replace(twin.find("walker"), 6, "twin");
  const std::string path = home().write("twin.ExportJson", twin);
  readArmatureFilesAhead({path});
  addArmatureFile(path);
  const std::shared_ptr<const ArmatureData> read = findArmatureData("walker");
  const std::shared_ptr<const ArmatureData> ahead = findArmatureData("twin");
  ASSERT_TRUE(ahead);
  ASSERT_EQ(ahead->parts.size(), read->parts.size());
  for (std::size_t i = 0; i < read->parts.size(); ++i) {
    EXPECT_EQ(ahead->parts[i].picture.texture, read->parts[i].picture.texture);
    EXPECT_EQ(ahead->parts[i].picture.area, read->parts[i].picture.area);
    EXPECT_EQ(ahead->parts[i].place, read->parts[i].place);
  }
  Armature* other = Armature::create("twin");
  other->setPosition({100, 100});
  scene()->addChild(other);
  for (Armature* armature : {walker.get(), other}) armature->play("walk");
  advance(0.5);
  EXPECT_EQ(other->partBounds("load"), walker->partBounds("load"));
}

TEST_F(Armatures, FilesAddedTogetherHaveThePicturesAndPlacesOfOneAddedAlone) {
  // A battle adds its files in one batch, read ahead or not, sharing its pictures' look-ups; a purge in its time forgets
  // what it added.
  const auto named = [](std::string name) {
    std::string file(kWalker);
    // replace returns a reference to the local string, but the lambda's deduced return type is a
    // value, so a copy leaves.
    return file.replace(file.find("walker"), 6, name);
  };
  const std::string ahead = home().write("ahead.ExportJson", named("ahead"));
  const std::string inPlace = home().write("inPlace.ExportJson", named("inPlace"));
  readArmatureFilesAhead({ahead});
  const std::shared_ptr<const ArmatureData> alone = findArmatureData("walker");
  {
    const ArmatureBatch batch;
    for (const std::string& path : {ahead, inPlace, ahead}) addArmatureFile(path);
    for (const char* name : {"ahead", "inPlace"}) {
      SCOPED_TRACE(name);
      const std::shared_ptr<const ArmatureData> added = findArmatureData(name);
      ASSERT_TRUE(added);
      ASSERT_EQ(added->parts.size(), alone->parts.size());
      for (std::size_t i = 0; i < alone->parts.size(); ++i) {
        EXPECT_EQ(added->parts[i].picture.texture, alone->parts[i].picture.texture);
        EXPECT_EQ(added->parts[i].picture.area, alone->parts[i].picture.area);
        EXPECT_EQ(added->parts[i].place, alone->parts[i].place);
      }
    }
    purgeArmatureData();
    // The same file was added before the purge within this batch, so the batch must not take it
    // for one already there.
    addArmatureFile(inPlace);
    EXPECT_TRUE(findArmatureData("inPlace"));
  }
}

TEST_F(Armatures, WhatIsMissingOrMalformedIsReportedAndHarmless) {
  allowMissing("");
  const std::pair<std::string, std::string> files[] = {
      {R"({"name": "broken")", "no JSON at byte 17"},
      {"[]", R"(bad "name")"},
      {R"({"name": "broken", "movements": [{"seconds": 0}]})", R"(bad "seconds")"},
      {R"({"name": "broken", "parts": [{"name": "a", "parent": "a"}], "movements": [{}]})", R"(bad "parent")"},
      {R"({"name": "broken", "parts": [{"name": "a"}], "movements": [{"tracks": {"a": {"x": [[0]]}}}]})", R"(bad "x")"},
  };
  for (const auto& [text, complaint] : files) {
    // The first text breaks off after 17 bytes, the offset reported. The others are well-formed
    // JSON with something lacking or not accepted, such as a part that is its own parent.
    addArmatureFile(home().write("broken.ExportJson", text));
    ASSERT_FALSE(missing().empty());
    EXPECT_THAT(missing().back(), HasSubstr("broken.ExportJson: " + complaint));
  }

  // Read ahead, a file is what it holds when it is added, faults and all.
  const std::string ahead = home().write("ahead.ExportJson", R"({"name": "ahead")");
  readArmatureFilesAhead({ahead, home().write("later.ExportJson", R"({"name": "later", "movements": [{}]})")});
  addArmatureFile(ahead);
  EXPECT_THAT(missing().back(), HasSubstr("ahead.ExportJson: no JSON at byte 16"));
  const std::string lost = home().write(
      "lost.ExportJson", R"({"name": "lost", "parts": [{"name": "a", "picture": "nowhere.png"}], "movements": [{}]})");
  readArmatureFilesAhead({lost});
  addArmatureFile(lost);
  EXPECT_EQ(missing().back(), "picture: nowhere.png");
  // Rewritten after it was read ahead; only the new text names the movement "rest", so the add
  // must not use what was read before.
  home().write("later.ExportJson", R"({"name": "later", "movements": [{"name": "rest"}]})");
  addArmatureFile(home().path() + "later.ExportJson");
  EXPECT_EQ(findArmatureData("later")->movements.front().name, "rest");

  // A name without data is reported and still gives an armature that can be placed and played.
  Armature* empty = Armature::create("broken");
  EXPECT_EQ(missing().back(), "armature: broken");
  scene()->addChild(empty);
  empty->playByIndex(0);
  walker->play("walk");
  walker->play("fly");
  EXPECT_EQ(missing().back(), "movement: walker: fly");
  frame();
  EXPECT_EQ(walker->getCurrentMovement(), "walk");
  EXPECT_EQ(colorAt({100, 120}), kWhite);
}

}  // namespace
