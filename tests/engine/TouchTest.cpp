/*
 * Checks who hears a touch, a typed character or the back key, and in which order. Listeners
 * append to one string, so a single comparison covers both the receivers and their sequence. A
 * began writes the bare name and an end writes the name with a suffix: "dd-ended" is one complete
 * touch on d.
 */
#include "engine/scene/Keyboard.h"
#include "tests/harness/StageTest.h"

using namespace engine;

namespace {

/// Writes its name and each event that it hears into the test's record.
struct Listener : Layer {
  std::string* record = nullptr;
  std::function<bool()> onBegan = [] { return true; };

  bool ccTouchBegan(const Touch&) override {
    *record += getName();
    return onBegan();
  }
  void ccTouchEnded(const Touch&) override { *record += getName() + "-ended"; }
  void keyBackClicked() override { *record += getName() + "-back"; }
};

class Touches : public StageTest {
protected:
  Listener* listen(const char* name, int priority, int zOrder, bool claims = true) {
    auto* listener = create<Listener>();
    listener->record = &m_record;
    // Returning false passes the touch on to the next listener; such a layer hears no end.
    listener->onBegan = [claims] { return claims; };
    listener->setName(name);
    listener->setTouchPriority(priority);
    listener->setTouchEnabled(true);
    scene()->addChild(listener, zOrder);
    return listener;
  }
  std::string tapped() {
    tapAt({1, 1});
    return std::exchange(m_record, {});
  }

  std::string m_record;
};

TEST_F(Touches, PriorityBeatsZOrderAndAmongEqualsTheTopmostIsFirst) {
  listen("c", 0, 9, false);
  listen("d", 0, 1);
  listen("a", -1, 0, false)->setVisible(false);
  listen("b", 0, 9, false);
  listen("never", 5, 99);
  director().pause();
  // a is first by priority although it is invisible. b and c tie on both priority and z order, and
  // the later added b wins. d claims the touch, so the last layer is not asked. Touches arrive
  // although the director is paused.
  EXPECT_EQ(tapped(), "abcdd-ended");
}

TEST_F(Touches, ALayerThatDoesNotSwallowSharesTheTouch) {
  listen("b", 0, 0);
  // Registers the layer anew at -5 without swallowing: a claims the touch, b is still asked, and
  // both hear the end.
  touchDispatcher().add(listen("a", 0, 0), -5, false);
  EXPECT_EQ(tapped(), "aba-endedb-ended");
}

TEST_F(Touches, OneThatLeavesLetsTheTouchFallThroughAndOneThatJoinsMissesIt) {
  listen("below", 1, 0);
  Listener* cover = listen("cover", -1, 0);
  cover->onBegan = [&, cover] {
    cover->removeFromParent();
    // The new layer's priority comes before that of "below", so it would be asked next if it could
    // join a touch under way. Reading the name afterwards requires that cover stays alive until
    // its handler returns.
    listen("new", 0, 0);
    m_record += cover->getName() == "cover" ? "," : "?";
    return false;
  };
  EXPECT_EQ(tapped(), "cover,belowbelow-ended");
  EXPECT_EQ(tapped(), "newnew-ended");
}

TEST_F(Touches, ATouchWhoseTargetHasGoneEndsQuietly) {
  listen("below", 1, 0);
  Listener* target = listen("target", 0, 0);
  press({1, 1});
  target->removeFromParent();
  frame();
  moveTo({2, 2});
  release();
  // The claimed touch is not handed to "below" once its target is gone.
  EXPECT_EQ(m_record, "target");
}

TEST_F(Touches, KeysReachOnlyThoseWhoAskedForThem) {
  struct Field : TextInputTarget {
    std::string text;
    void insertText(std::string_view typed) override { text += typed; }
    void deleteBackward() override { text.pop_back(); }
  } first;
  first.attachWithIME();
  type("ab");
  keyboard::deleteBackward();
  {
    Field second;
    second.attachWithIME();
    type("c");
  }
  // The second field took the keyboard over, and its end does not give it back to the first, so
  // "d" reaches nobody.
  type("d");
  EXPECT_EQ(first.text, "a");
  EXPECT_FALSE(keyboard::isWanted());

  listen("deaf", 0, 0);
  listen("keen", 0, 0)->setKeypadEnabled(true);
  pressBack();
  EXPECT_EQ(m_record, "keen-back");
}

}  // namespace
