/*
 * Checks whom the event bus calls, in what order, and what happens when its list changes or a
 * target dies, then checks the text that a JSON object builds. Listeners append their letters to
 * one shared journal, which `dispatch` returns and empties, so a string such as "ba!" tells both
 * who was called and in which order.
 */
#include <gtest/gtest.h>

#include "ui/QorEventCenter.h"
#include "ui/QorJsonObject.h"

namespace {

struct Listener : engine::Ref {
  Listener(std::string& journal, char letter) : heard(journal), name(letter) {}
  void hear() {
    heard += name;
    if (then) then();
  }
  void shout() { heard += '!'; }

  std::string& heard;
  char name;
  // Optional work to run inside the dispatch, after the letter is noted.
  std::function<void()> then;
};

struct EventBus : testing::Test {
  void listen(Listener* listener) { bus.registerQorEvent(EVENT_PET_CHANGED, listener, &Listener::hear); }
  std::string dispatch(QorEvent event = EVENT_PET_CHANGED) {
    bus.dispatchEvent(event);
    return std::exchange(heard, {});
  }

  QorEventCenter bus;
  // Declared before the listeners, which keep references to it, so that it outlives them.
  std::string heard;
  Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(EventBus, CallsEachPairOnceInTheOrderOfRegistration) {
  // The repeated pair of b and `hear` adds no second call, but b with `shout` is a pair of its
  // own, hence "ba!".
  for (Listener* listener : {&b, &a, &b}) listen(listener);
  bus.registerQorEvent(EVENT_PET_CHANGED, &b, &Listener::shout);
  EXPECT_EQ(dispatch(), "ba!");
  EXPECT_EQ(dispatch(EVENT_EQUIP_CHANGED), "");

  // Naming the method removes that one pair and leaves `shout`; the form without a method removes
  // all of the target's pairs for the event.
  bus.deleteQorEvent(EVENT_PET_CHANGED, &b, &Listener::hear);
  bus.deleteQorEvent(EVENT_EQUIP_CHANGED, &a);
  EXPECT_EQ(dispatch(), "a!");
  listen(&b);
  bus.deleteQorEvent(EVENT_PET_CHANGED, &b);
  EXPECT_EQ(dispatch(), "a");
}

TEST_F(EventBus, AListenerMayEmptyAndRefillTheListThatIsBeingWalked) {
  listen(&a);
  listen(&b);
  // The list is empty for a moment in mid-walk. b, removed before its turn, is skipped, and c,
  // added during the walk, is still called in it.
  a.then = [&] {
    bus.deleteQorEvent(EVENT_PET_CHANGED, &a);
    bus.deleteQorEvent(EVENT_PET_CHANGED, &b);
    listen(&c);
  };
  EXPECT_EQ(dispatch(), "ac");
  EXPECT_EQ(dispatch(), "c");
}

TEST_F(EventBus, ATargetThatHasGoneIsNotCalled) {
  auto gone = std::make_unique<Listener>(heard, 'x');
  listen(gone.get());
  listen(&a);
  gone.reset();
  EXPECT_EQ(dispatch(), "a");
}

TEST(JsonObject, BuildsCompactText) {
  QorJsonObject object;
  // The key's temporary string dies with this statement, so the object needs its own copy of it.
  object.addStrValue(std::string("a").c_str(), "say \"b\"");
  EXPECT_EQ(object.getJsonString(), R"({"a":"say \"b\""})");
  EXPECT_TRUE(object.removeMember("a"));
  EXPECT_FALSE(object.removeMember("a"));
  EXPECT_FALSE(object.hasMember("a"));
}

}  // namespace
