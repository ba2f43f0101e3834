/*
 * Checks the scheduler and the actions by moving a simulated clock and counting what was called.
 * advance() lets time pass in frames, while clock::step() makes a gap that the next frame sees as
 * one long step. The fixture's node is held both by the scene and by a RefPtr, so a test that
 * wants it destroyed has to let go of both.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Actions.h"
#include "tests/harness/StageTest.h"

using namespace engine;
using namespace testing;

namespace {

struct Ticker : Node {
  int ticks = 0;
  void tick(float) { ++ticks; }
  void tickAndStop(float) {
    ++ticks;
    unschedule(&Ticker::tickAndStop);
  }
};

class Time : public StageTest {
protected:
  Time() { scene()->addChild(node); }
  RefPtr<Ticker> node = create<Ticker>();
};

TEST_F(Time, AnIntervalKeepsItsRateButMissedTicksAreNotCaughtUp) {
  node->schedule(&Ticker::tick, 1.f / 15);
  advance(20);
  EXPECT_EQ(node->ticks, 300);
  // 75 ticks fall due in this gap, yet the three frames after it add a single one.
  clock::step(5);
  frame(3);
  EXPECT_EQ(node->ticks, 301);
}

TEST_F(Time, SchedulingAgainReplacesAndUnschedulingFromInsideIsSafe) {
  node->scheduleOnce(&Ticker::tick, 1);
  advance(0.9);
  // The first schedule would have fired at 1.0 and the clock reaches 1.8 before the check, so zero
  // ticks means that it was replaced and that the new delay counts from here.
  node->schedule(&Ticker::tick, Timing{.interval = 0.1f, .calls = 3, .delay = 1});
  advance(0.9);
  EXPECT_EQ(node->ticks, 0);
  advance(2);
  EXPECT_EQ(node->ticks, 3);
  node->schedule(&Ticker::tickAndStop);
  frame(5);
  EXPECT_EQ(node->ticks, 4);
}

TEST_F(Time, APlainObjectIsServedUntilItGoes) {
  int calls = 0;
  // Written with its namespace because testing has a Ref too.
  RefPtr<engine::Ref> plain = create<engine::Ref>();
  scheduler().schedule(plain, "count", [&](float) { ++calls; });
  frame(2);
  plain = nullptr;
  frame(2);
  EXPECT_EQ(calls, 2);
}

/// Unschedules a target as it is destroyed, as a callback's captures may.
struct Unscheduler {
  explicit Unscheduler(engine::Ref* target) : target(target) {}
  ~Unscheduler() { scheduler().unscheduleAll(target); }
  engine::Ref* target;
};

TEST_F(Time, AnUnscheduledCallbackIsLetGoAtOnceEvenInsideAFrame) {
  const RefPtr<engine::Ref> plain = create<engine::Ref>();
  const auto token = std::make_shared<int>();
  std::vector<long> holders;
  // The callback holds a copy of token, while churn itself captures by reference. A use count of 1
  // therefore means that no callback is left holding it.
  const auto churn = [&] {
    for (int i = 0; i < 100; ++i) {
      scheduler().schedule(plain, "churn", [token](float) {});
      scheduler().unschedule(plain, "churn");
      holders.push_back(token.use_count());
    }
  };
  churn();
  scheduler().schedule(
      node, "inside", [&](float) { churn(); }, Timing::once());
  frame();
  EXPECT_THAT(holders, Each(1));

  // Letting a callback go may unschedule more.
  scheduler().schedule(node, "other", [](float) {});
  // The shared_ptr lets copies of the callback share one Unscheduler, whose destructor runs when
  // the last copy goes. That happens inside unscheduleAll(plain) and calls the scheduler again,
  // for node.
  scheduler().schedule(plain, "guard", [guard = std::make_shared<Unscheduler>(node.get())](float) {});
  scheduler().unscheduleAll(plain);
  EXPECT_FALSE(scheduler().isScheduled(node, "other"));
}

TEST_F(Time, AFrameEndCallRunsOnceAfterTheFramesCallbacks) {
  std::string calls;
  // Asking again under the same key replaces the earlier request, so two requests in a frame yield
  // one 'e'.
  const auto ask = [&] { scheduler().scheduleAtFrameEnd(node, "end", [&] { calls += 'e'; }); };
  scheduler().schedule(node, "first", [&](float) {
    calls += 'f';
    ask();
    ask();
  });
  scheduler().schedule(node, "second", [&](float) { calls += 's'; });
  frame(2);
  EXPECT_EQ(calls, "fsefse");

  scheduler().unscheduleAll(node);
  calls.clear();
  ask();
  EXPECT_EQ(calls, "");
  frame();
  EXPECT_EQ(calls, "e");

  ask();
  scheduler().unscheduleAll(node);
  const WeakPtr<Ticker> gone = node.get();
  // This request is still waiting when the node dies and must be dropped with it.
  ask();
  node->removeFromParent();
  node = nullptr;
  frame();
  EXPECT_FALSE(gone);
  EXPECT_EQ(calls, "e");
}

TEST_F(Time, PauseAndAHiddenPageHoldSchedulesBack) {
  scene()->addChild(LayerMultiplex::create({node, Node::create()}));
  node->schedule(&Ticker::tick);
  frame();
  window<LayerMultiplex>()->switchTo(1);
  frame(5);
  window<LayerMultiplex>()->switchTo(0);
  director().pause();
  frame(5);
  director().resume();
  frame();
  // One tick from the first frame and one after resume(); the five hidden and the five paused
  // frames add none.
  EXPECT_EQ(node->ticks, 2);
}

TEST_F(Time, OverlappingRelativeMovesAddUp) {
  node->runAction(act::moveBy(1, {100, 0}));
  advance(0.5);
  node->runAction(act::easeBackOut(act::jumpBy(1, {10, 20}, 50)));
  advance(1);
  // Each action adds its own share instead of setting a position: 100 + 10 across, and 20 up once
  // the jump's height of 50 has come back to nothing.
  EXPECT_NEAR(node->getPositionX(), 110, 0.01);
  EXPECT_NEAR(node->getPositionY(), 20, 0.01);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Time, ComposedActionsMakeEveryCallOnceAndInOrderEvenInOneLongFrame) {
  std::string calls;
  const auto say = [&](char letter) { return act::call([&calls, letter] { calls += letter; }); };
  node->runAction(act::sequence({say('a'), act::repeat(act::sequence({act::moveBy(0.1f, {1, 0}), say('b')}), 3),
                                 act::spawn({say('c'), act::scaleTo(0.2f, 2), act::fadeOut(0.4f)}), say('d')}));
  advance(0.1);
  EXPECT_EQ(calls, "ab");
  // The repeats end at 0.3, so at 0.5 the spawn has run for 0.2: the scaling is complete and the
  // fade to 0.4 is halfway, about 127 of 255.
  advance(0.4);
  EXPECT_FLOAT_EQ(node->getScale(), 2);
  EXPECT_NEAR(node->getOpacity(), 127, 2);
  clock::step(10);
  frame();
  EXPECT_EQ(calls, "abbbcd");
  EXPECT_FLOAT_EQ(node->getPositionX(), 3);
}

TEST_F(Time, AnEndlessActionKeepsItsPace) {
  node->runAction(act::repeatForever(act::rotateBy(0.25f, 90)));
  // 40 turns of 90 degrees. Time left over at the end of a turn has to pass into the next, or the
  // sum would fall behind.
  advance(10);
  EXPECT_NEAR(node->getRotation(), 3600, 0.5);
}

TEST_F(Time, RemovalStopsTheOtherActionsButTheRunningOneGoesOn) {
  const WeakPtr<Ticker> weak = node.get();
  int closes = 0;
  const auto close = [&] {
    weak->removeFromParent();
    // The node is used after its removal, so it must outlive the running action. A second call
    // would make closes 1 + 2 = 3.
    closes += ++weak->ticks;
  };
  node->runAction(act::sequence({act::delay(0.3f), act::call(close)}));
  node->runAction(act::sequence({act::delay(0.3f), act::call(close)}));
  node = nullptr;
  advance(0.3);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(weak);
}

}  // namespace
