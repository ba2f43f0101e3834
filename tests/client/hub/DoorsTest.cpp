#include <algorithm>
#include <numeric>
#include <vector>

#include "data/GlobalPetMap.h"
#include "hub/Doors.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;

namespace {

class Doors : public GameTest {
protected:
  void backToTown() {
    director().replaceScene(MainUIScene::create());
    frame(4);
  }

  /// Lets the request of an entrance come back.
  void open(Feature feature) {
    openFeature(feature);
    frame(4);
  }

  /// For a door that leaves the game's own screens: what it has asked of the Java side.
  bool handedToJava(const char* method) { return std::ranges::count(java().calls(), method, &engine::java::Call::method) > 0; }
};

// The folders declare their doors apart: a feature that none declares, or two declare, is a way in that goes nowhere or
// one that depends on which folder came last.
TEST(DoorTable, HoldsOneDoorForEachFeatureInTheOrderOfTheEnumeration) {
  std::vector<int> declared;
  for (const Door& door : doors()) {
    declared.push_back(static_cast<int>(door.feature));
    EXPECT_TRUE(door.name && door.open) << static_cast<int>(door.feature);
  }
  std::vector<int> every(kFeatureCount);
  std::iota(every.begin(), every.end(), 0);
  EXPECT_EQ(declared, every);
}

TEST_F(Doors, EveryFeatureOpens) {
  start(veteran());
  // A recall opens from the book, which arrives a moment after the town.
  ASSERT_TRUE(advanceUntil([] { return CCGlobalPetMap::GetInstance()->getTotalActiveNum() > 0; }));
  for (const Door& door : doors()) {
    backToTown();
    // The town's own door brings it back; everything else is opened over it.
    if (door.feature == Feature::Town) RemoveMainLayer();
    open(door.feature);
    if (door.feature == Feature::ChatSdk) {
      EXPECT_TRUE(handedToJava("initWBZPlus")) << door.name;
    } else if (!door.shows) {
      ADD_FAILURE() << "the test does not know how " << door.name << " shows";
    } else {
      EXPECT_TRUE(door.shows()) << door.name;
    }
  }
}

}  // namespace
