/*
 * Opens the game's modal windows over a backdrop and checks which buttons they offer, when they
 * close and who gets the answer. Most dialogs go through the fixture's helper, which waits until
 * the window has settled and collects the answers in a list. That list shows both that an answer
 * came and that it came once. The alerts, help pages and prompt are opened by their own calls and
 * checked by whether they are still in the scene.
 */
#include <set>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "tests/client/shell/ShellTest.h"
#include "ui/CCPromptLayer.h"
#include "ui/HelpBook.h"
#include "ui/PetBagFullAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/WindowTags.h"

using namespace engine;
using namespace testing;

namespace {

class Dialogs : public ShellTest {
protected:
  Dialogs() { scene()->addChild(backdrop()); }

  static Node* backdrop() {
    Sprite* picture = Sprite::create("skin/backdrop.jpg");
    picture->setPosition(visibleSize().center());
    return picture;
  }
  // The default target is evaluated at each call, so it is the scene running at that moment.
  void ask(MB_TYPE type, Node* target = runningScene()) {
    const auto note = [this](int answer) { answers.push_back(answer); };
    UIDialogLayer::initDialog(target, note, "Notice", "Spend 50 diamonds on 100 energy? You can buy it 2 more times today.",
                              type);
    advance(kSettleSeconds);
  }

  std::vector<int> answers;
};

TEST_F(Dialogs, TheTypeChoosesTheButtonsAndEachGivesItsAnswer) {
  ask(MB_ONE_BUTTON);
  shot("dialog-one-button");
  EXPECT_FALSE(widget("Button_sure") || widget("Button_cancel"));
  tap("Button_sure_0");

  ask(MB_TWO_BUTTONS);
  shot("dialog-two-buttons");
  EXPECT_FALSE(widget("Button_sure_0"));
  tap("Button_cancel");

  // The value 2 also brings up the pair of buttons, as the tap on Button_sure needs it. The single
  // button and the pair's Button_sure both answer kDialogConfirm.
  ask(static_cast<MB_TYPE>(2));
  tap("Button_sure");
  EXPECT_THAT(answers, ElementsAre(kDialogConfirm, kDialogCancel, kDialogConfirm));
}

TEST_F(Dialogs, ItClosesOnThePressAndAnswersOnceHoweverTheFingerMoves) {
  ask(MB_TWO_BUTTONS);
  const Vec2 button = centerOf(widget("Button_sure"));
  press(button);
  // The press alone has decided the answer; these moves, the wait and the late release must
  // neither cancel it nor repeat it. The answer arrives only after the closing animation, hence
  // the empty list just below.
  for (int step = 1; step <= 5; ++step) moveTo(button + Vec2{step, 0});
  EXPECT_THAT(answers, IsEmpty());
  advance(kPopSeconds);
  EXPECT_THAT(answers, ElementsAre(kDialogConfirm));
  release();
  advance(1);
  EXPECT_THAT(answers, SizeIs(1));
}

TEST_F(Dialogs, TheyStackAndEachAnswersAfterItHasLeft) {
  ask(MB_TWO_BUTTONS);
  // Runs as the answer of the second dialog. Only the first may still be open by then, so a dialog
  // opened from inside an answer lands on top of the stack and is not closed along with the one
  // that was answered.
  const auto followUp = [this](int) {
    EXPECT_THAT(dialogs(), SizeIs(1));
    showMessageText("Third");
  };
  UIDialogLayer::initDialog(scene(), followUp, "", "Second", MB_ONE_BUTTON);
  answer("Button_sure_0");
  EXPECT_THAT(dialogs(), ElementsAre(_, "Third"));
  answer("Button_sure_0");
  EXPECT_THAT(answers, IsEmpty());
  tap("Button_cancel");
  EXPECT_THAT(answers, ElementsAre(kDialogCancel));
}

TEST_F(Dialogs, NoAnswerGoesToATargetThatIsGoneOrNull) {
  Node* asker = Node::create();
  scene()->addChild(asker);
  ask(MB_ONE_BUTTON, asker);
  // The dialog outlives its asker and can still be tapped; only the answer is dropped. A null
  // target behaves the same way from the start.
  asker->removeFromParent();
  tap("Button_sure_0");
  ask(MB_ONE_BUTTON, nullptr);
  tap("Button_sure_0");
  EXPECT_THAT(dialogs(), IsEmpty());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Dialogs, TheYesNoQuestionActsOnlyOnAYesToAnAskerThatLives) {
  int yeses = 0;
  Node* asker = Node::create();
  scene()->addChild(asker);
  for (const char* button : {"Button_cancel", "Button_sure"}) {
    askToConfirm(asker, "Buy 10 sweep tickets?", [&] { ++yeses; });
    EXPECT_FALSE(widget("Button_sure_0"));
    answer(button);
  }
  // The cancel added nothing and the confirm added one, so a count above 1 would mean that this
  // question still acted after its asker had gone.
  askToConfirm(asker, "Buy 10 sweep tickets?", [&] { ++yeses; });
  asker->removeFromParent();
  answer("Button_sure");
  EXPECT_EQ(yeses, 1);
}

TEST_F(Dialogs, TheShortageAlertNamesWhatIsShortAndClosesOnTheRelease) {
  for (const bool vip : {false, true}) {
    VIPAndDiamondAlert::show(vip);
    advance(kSettleSeconds);
    shot(vip ? "alert-vip" : "alert-diamonds");
    EXPECT_EQ(widget("Label_tishi_vip") != nullptr, vip);
    EXPECT_EQ(widget("Label_tishi_diamond") != nullptr, !vip);

    // A release away from the button must leave the alert open, or the tap below would find no
    // button. This differs from the dialogs, which close on the press.
    drag("Button_no", {0, 200});
    advance(kSettleSeconds);
    tap(vip ? "Button_yes" : "Button_no");
    EXPECT_THAT(all<VIPAndDiamondAlert>(), IsEmpty());
  }
}

// Its other buttons open the sale and the devour tab, which the bag's and the growth hub's tests follow.
TEST_F(Dialogs, TheFullBagAlertCancelsWithoutOpeningAnything) {
  PetBagFullAlert::show();
  advance(kSettleSeconds);
  shot("alert-pet-bag-full");
  tap("Button_cancel");
  EXPECT_THAT(all<PetBagFullAlert>(), IsEmpty());
  EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Dialogs, EachHelpPageReplacesTheLastAndATapClosesIt) {
  std::set<std::string> titles;
  for (int page = HELP_PET_FUSION; page <= HELP_PET_ASSIST; ++page) {
    HelpBook::createAndAddToCurrentScene(static_cast<HelpBookType>(page));
    EXPECT_THAT(all<HelpBook>(), SizeIs(1));
    titles.insert(textOf("Label_title"));
    shot("help-" + std::to_string(page));
  }
  // The set drops duplicates, so 20 is reached only if the pages carry 20 different titles.
  EXPECT_THAT(titles, SizeIs(20));
  tapAt(visibleSize().center());
  EXPECT_THAT(all<HelpBook>(), IsEmpty());
}

TEST_F(Dialogs, ThePromptKeepsEveryTouchAndClosesOnlyAfterItHasArrived) {
  ask(MB_ONE_BUTTON);
  const Vec2 beneath = centerOf(widget("Button_sure_0"));
  CCPromptLayer::show("Early");
  // The prompt is still arriving, so this tap is swallowed and does not close it; the next one
  // does. The dialog's button lies under both taps and must hear neither.
  tapAt(beneath);
  EXPECT_TRUE(isOpen<CCPromptLayer>());
  tapAt(beneath);
  EXPECT_FALSE(isOpen<CCPromptLayer>());
  EXPECT_THAT(answers, IsEmpty());

  tap("Button_sure_0");
  CCPromptLayer::show("Beyond the garden gate the meadow begins. Something has stirred up its creatures.");
  advance(kSettleSeconds);
  shot("prompt");
}

}  // namespace
