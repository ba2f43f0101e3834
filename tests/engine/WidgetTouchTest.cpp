/*
 * Follows touches from the finger to the widget that answers, then on to its listeners, check
 * boxes and text fields. Widgets made with add() write their events to a shared record, leaving
 * out moves, and each test compares that text. Several tests remove a widget, a group or a
 * listener's target while a touch or handler is under way and check what is still reported.
 * Setting another touch listener, onTap() included, replaces the recording one.
 */
#include <cmath>

#include "engine/core/Clock.h"
#include "tests/engine/WidgetStage.h"

using namespace engine;

namespace {

using WidgetTouches = WidgetStage;
constexpr Vec2 kSpot{200, 200};

TEST_F(WidgetTouches, HiddenAndDimWidgetsAnswerButDisabledOnesDoNot) {
  Widget* parent = add(group, "parent", kSpot);
  Widget* button = add<Button>(parent, "button", {});
  parent->setVisible(false);
  button->setBright(false);
  EXPECT_EQ(heardAfterTap(kSpot), "button:began button:ended ");

  // Switching touch off affects the widget itself and not its children, while setEnabled(false)
  // further down silences the whole branch.
  parent->setTouchEnabled(false);
  EXPECT_EQ(heardAfterTap(kSpot), "button:began button:ended ");

  parent->setTouchEnabled(true);
  button->setTouchEnabled(false);
  EXPECT_EQ(heardAfterTap(kSpot), "parent:began parent:ended ");

  button->setTouchEnabled(true);
  parent->setVisible(true);
  parent->setEnabled(false);
  EXPECT_EQ(heardAfterTap(kSpot), "");
  EXPECT_FALSE(isShown(button));
}

TEST_F(WidgetTouches, TheTopmostWidgetOfTheFirstGroupWinsAndEmptySpaceFallsThrough) {
  add(group, "raised", kSpot)->setZOrder(1);
  add(group, "later", kSpot, {300, 300});
  auto* inner = TouchGroup::create();
  // A later priority for the inner group. Its z order of 5 does not help it: the outer group is
  // asked first and passes on a touch that hits none of its own widgets, as at (450, 200).
  inner->setTouchPriority(1);
  group->addChild(inner, 5);
  add(inner, "nested", kSpot, {600, 600});

  EXPECT_EQ(heardAfterTap(kSpot), "raised:began raised:ended ");
  EXPECT_EQ(heardAfterTap({300, 200}), "later:began later:ended ");
  EXPECT_EQ(heardAfterTap({450, 200}), "nested:began nested:ended ");
}

TEST_F(WidgetTouches, ChildrenAreHitFromTheAnchorThroughTurnedAndMirroredParents) {
  Widget* parent = add(group, "parent", kSpot, {10, 10});
  parent->setScaleX(-2);
  parent->setRotation(90);
  Node* plain = Node::create();
  parent->addChild(plain);
  // Scaling turns (50, 0) into (-100, 0) and the clockwise quarter turn makes that (0, 100). The
  // child then reaches 20 up and down but 10 to each side, so (0, 115) hits and (15, 100) misses.
  // The parent is far too small to contain it, and the plain node between them is no obstacle.
  add(plain, "child", {50, 0}, {20, 20});

  EXPECT_EQ(heardAfterTap(kSpot + Vec2(0, 115)), "child:began child:ended ");
  EXPECT_EQ(heardAfterTap(kSpot + Vec2(15, 100)), "");
}

TEST_F(WidgetTouches, ABackdropTakesTouchesBeyondItsOwnSize) {
  add<Panel>(group, "backdrop", kSpot)->setBackdrop(true);
  EXPECT_EQ(heardAfterTap({900, 600}), "backdrop:began backdrop:ended ");
}

TEST_F(WidgetTouches, AReleaseOutsideCancelsUnlessTheFingerCameBack) {
  Widget* button = add<Button>(group, "button", kSpot);
  press(kSpot);
  moveTo({400, 200});
  EXPECT_FALSE(button->isPressed());
  release();
  EXPECT_EQ(heard(), "button:began button:cancelled ");

  press(kSpot);
  moveTo({400, 200});
  // Back inside the button, which spans 150 to 250. The start position stays where the finger
  // first came down.
  moveTo({210, 200});
  release();
  EXPECT_EQ(heard(), "button:began button:ended ");
  EXPECT_EQ(button->getTouchStartPos(), kSpot);
}

TEST_F(WidgetTouches, ATouchWhoseWidgetOrGroupIsTakenAwayEndsQuietly) {
  // Holds the button so that it can still be used after its removal from the group.
  const RefPtr<Widget> button = add<Button>(group, "button", kSpot);
  press(kSpot);
  group->setTouchEnabled(false);
  EXPECT_FALSE(button->isPressed());
  // Touch is on again before the release, but the interrupted touch stays dead. The second "began"
  // shows that the group takes new ones.
  group->setTouchEnabled(true);
  release();

  press(kSpot);
  button->removeFromParent();
  moveTo({210, 200});
  release();
  EXPECT_EQ(heard(), "button:began button:began ");
}

TEST_F(WidgetTouches, AHandlerMayReplaceItselfAndCloseItsWindowAndGoOn) {
  Widget* box = add<CheckBox>(group, "box", kSpot);
  const WeakPtr<TouchGroup> closed = group;
  // The captured string is too long to be stored inside the string object, so reading it after the
  // listener was replaced relies on the running callback being kept alive. The group must last as
  // long, for the lookup of "box".
  box->onTap(group, [this, farewell = std::string(100, '.')](Widget* sender) {
    sender->addTouchEventListener(nullptr);
    group->removeFromParent();
    record = group->child("box")->getName() + farewell.back();
  });
  EXPECT_EQ(heardAfterTap(kSpot), "box.");
  EXPECT_FALSE(closed);
}

TEST_F(WidgetTouches, AHandlersTargetIsHeldWeakly) {
  struct Screen : Node {
    int* calls = nullptr;
    void count() { ++*calls; }
    void countTag(Widget* sender) { *calls += sender->getTag(); }
    void countAll(Widget*, TouchEvent) { *calls += 100; }
  };
  int calls = 0;
  auto* screen = create<Screen>();
  screen->calls = &calls;
  scene()->addChild(screen);
  add(group, "a", {100, 100})->onTap(screen, &Screen::count);
  add(group, "b", {300, 100})->onTap(screen, &Screen::countTag);
  add(group, "c", {500, 100})->addTouchEventListener(screen, &Screen::countAll);
  group->child("b")->setTag(10);

  for (const int x : {100, 300, 500}) tapAt({x, 100});
  // 1 from count, 10 from the tag, which is read at the time of the tap, and 100 each for the
  // began and the ended of the third widget.
  EXPECT_EQ(calls, 211);
  screen->removeFromParent();
  frame();
  for (const int x : {100, 300, 500}) tapAt({x, 100});
  EXPECT_EQ(calls, 211);
}

TEST_F(WidgetTouches, ACheckBoxTogglesAfterItsTouchListenerAndOnlyATapIsReported) {
  auto* box = add<CheckBox>(group, "box", kSpot);
  box->addEventListener([this](CheckBox*, CheckBoxEvent event) { record += event == CheckBoxEvent::Selected ? "on" : "off"; });
  box->setSelectedState(true);
  // Setting the state from code reports nothing; the first "off" comes from the tap.
  EXPECT_EQ(heardAfterTap(kSpot), "box:began box:ended off");

  dragFrom(kSpot, {200, 0});
  EXPECT_EQ(heard(), "box:began box:cancelled ");

  // This is how screens keep a tab from being switched off.
  box->setSelectedState(true);
  // Runs before the toggle: the handler clears the state, then the toggle sets it again and
  // reports "on".
  box->onTap(box, [box] { box->setSelectedState(false); });
  EXPECT_EQ(heardAfterTap(kSpot), "on");
  EXPECT_TRUE(box->getSelectedState());
}

class TextFields : public WidgetStage {
protected:
  TextFields() {
    field->addTouchEventListener(nullptr);
    // Picks a letter by the event's number. In the tests 'a' comes with the start of editing, 'd'
    // with its end, 'i' with typed text and '-' with a deletion.
    field->addEventListener([this](TextField*, TextFieldEvent event) { record += "adi-"[static_cast<int>(event)]; });
  }

  TextField* field = add<TextField>(group, "field", kSpot);
};

TEST_F(TextFields, TypingDeletingAndTheLimitCountCharacters) {
  field->setMaxLength(3);
  type("unheard");
  tapAt(kSpot);
  type("a宠");
  // One place is left of three, so the first character goes in and the rest is dropped. The "d"
  // after it changes nothing and reports nothing.
  type("物bc");
  type("d");
  EXPECT_EQ(field->getStringValue(), "a宠物");
  keyboard::deleteBackward();
  // The line break ends the editing, so the x behind it is lost.
  type("é\nx");
  EXPECT_EQ(field->getStringValue(), "a宠é");
  EXPECT_EQ(field->getCharCount(), 3);
  EXPECT_EQ(heard(), "aii-id");
  EXPECT_FALSE(keyboard::isWanted());
}

TEST_F(TextFields, TheCaretIsLitAsTheKeyboardComesAndAfterEachKey) {
  // Half a blink after a whole second, whatever the clock read when the test began.
  advance(1.75 - std::fmod(engine::clock::now(), 1.0));
  EXPECT_FALSE(field->showsCaret()) << "no keyboard, no caret";
  tapAt(kSpot);
  // Lit although the clock stands at three quarters of a second, so the blink counts from the tap
  // and not from the clock.
  EXPECT_TRUE(field->showsCaret());
  advance(0.6);
  EXPECT_FALSE(field->showsCaret()) << "it blinks while the player waits";
  type("a");
  EXPECT_TRUE(field->showsCaret());
  advance(0.6);
  keyboard::deleteBackward();
  EXPECT_TRUE(field->showsCaret());
  tapAt({600, 600});
  EXPECT_FALSE(field->showsCaret());
}

TEST_F(TextFields, OnlyATouchElsewhereEndsTheEditingAndClosingSubmitsNothing) {
  // An empty group above the field must not turn a tap on the field into a touch elsewhere.
  scene()->addChild(TouchGroup::create(), 1);
  tapAt(kSpot);
  EXPECT_EQ(heardAfterTap(kSpot), "a");
  EXPECT_EQ(heardAfterTap({600, 600}), "d");

  tapAt(kSpot);
  group->removeFromParent();
  // Removing the group gives up the keyboard without a "d".
  EXPECT_EQ(heard(), "a");
  EXPECT_FALSE(keyboard::isWanted());
}

}  // namespace
