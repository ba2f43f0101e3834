/*
 * Drives one text box by touches and typed keys and checks the text it holds, where it can be
 * touched and the pixels it draws. The fixture puts a new box on a plate inside a touch group for
 * each test, so what a test types starts from an empty text.
 */
#include "Chat/InputBox.h"

#include "engine/core/Files.h"
#include "engine/ui/Widgets.h"
#include "tests/harness/StageTest.h"

using namespace engine;

namespace {

class InputBoxes : public StageTest {
protected:
  static constexpr Vec2 kPlace{480, 320};

  InputBoxes() {
    ImageView* plate = ImageView::create("skin/inset_dark.png");
    plate->setCapInsets({18, 18, 18, 18});
    plate->setSize({590, 50});
    plate->setPosition(kPlace);
    plate->addChild(box);
    box->setShowSize({550, 30});
    box->setFontSize(20);
    TouchGroup* host = TouchGroup::create();
    host->addWidget(plate);
    scene()->addChild(LayerColor::create({247, 231, 198}));
    scene()->addChild(host);
  }

  /// Whether anything white is drawn between two places on the box's line.
  bool hasInk(int left, int right) {
    for (int x = left; x < right; ++x) {
      // The backdrop has a red of 247 and a green of 231, but its blue is 198, which stays below
      // 210 and is not taken for ink.
      if (colorAt({x, kPlace.y - 3}).b > 210) return true;
    }
    return false;
  }

  InputBox* box = InputBox::create();
};

TEST_F(InputBoxes, ItTakesTextFromATouchUntilEnterOrATouchElsewhere) {
  type("unheard");
  tap(box);
  // The newline ends the entry, so "cd" goes unheard, and the later "e" joins the kept "ab".
  type("ab\ncd");
  EXPECT_FALSE(keyboard::isWanted());
  tap(box);
  type("e");
  tapAt({10, 10});
  type("unheard");
  EXPECT_EQ(box->getStringValue(), "abe");

  tap(box);
  scene()->removeAllChildren();
  EXPECT_FALSE(keyboard::isWanted());
}

TEST_F(InputBoxes, DeletingTakesAWholeCharacter) {
  tap(box);
  // The stray continuation byte counts as a character of its own. The literal is split after it,
  // or the "a" would be read as another hex digit.
  type(
      "\x80"
      "a好é");
  for (const char* left : {"\x80"
                           "a好",
                           "\x80"
                           "a",
                           "\x80", "", ""}) {
    keyboard::deleteBackward();
    EXPECT_EQ(box->getStringValue(), left);
  }
}

TEST_F(InputBoxes, TypingBeyondTheLimitIsRefusedWholeAndSetTextCutsBetweenCharacters) {
  tap(box);
  type(std::string(239, 'a'));
  // "é" takes two bytes and 239 + 2 passes 240, so the piece is refused together with its newline:
  // the "b" that follows is still heard.
  type("é\n");
  EXPECT_EQ(box->getStringValue().size(), 239);
  type("b");
  EXPECT_EQ(box->getStringValue().size(), 240);

  box->setMaxLength(5);
  EXPECT_EQ(box->getStringValue(), std::string(100, 'a'));
  // 99 + 3 bytes passes the 100 now allowed, and a cut at 100 would split the character, so all of
  // it goes.
  box->setText(std::string(99, 'a') + "好");
  EXPECT_EQ(box->getStringValue(), std::string(99, 'a'));
}

TEST_F(InputBoxes, TheWiderTouchAreaLastsUntilTheTextIsSet) {
  box->setInputTouchSize({550, 50});
  EXPECT_TRUE(box->hitTest(kPlace + Vec2{0, 22}));
  box->setText("");
  EXPECT_FALSE(box->hitTest(kPlace + Vec2{0, 22}));
}

TEST_F(InputBoxes, TheCursorBlinksAndALongLineShowsItsEndInsideTheWindow) {
  for (const bool isLit : {false, true, false}) {
    // The window is 550 wide about x = 480, so it starts at 205, where the cursor of an empty text
    // stands.
    EXPECT_EQ(hasInk(205, 213), isLit);
    advance(1.05);
  }
  tap(box);
  type("Does anybody know where Tindertail finds a Moonseed? I have swept the meadow twice");
  shot("input-box");
  EXPECT_FALSE(hasInk(190, 204));
  type(std::string(8, ' '));
  EXPECT_FALSE(hasInk(730, 745));
}

TEST_F(InputBoxes, LayoutsCanPlaceOneAndACloneKeepsItsText) {
  const std::string layout = files::writablePath() + "chat.json";
  files::writeAtomically(layout, R"({"type": "InputBox"})");
  EXPECT_TRUE(dynamic_cast<InputBox*>(loadLayout(layout)));

  box->setText("hello");
  const InputBox* copy = cloneOf(box);
  EXPECT_EQ(copy->getStringValue(), "hello");
  EXPECT_EQ(copy->getSize(), Size());
}

}  // namespace
