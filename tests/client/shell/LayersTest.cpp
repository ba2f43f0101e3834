/*
 * Drives the shell's layers through taps and key presses: windows, the waiting spinner, the log
 * window and the back key. The fixture puts one button on a window and counts its taps, so a test
 * can tell whether touches get through whatever lies on top. Frames and the wall clock are moved
 * by hand, since some effects appear a frame later or depend on the seconds between two presses.
 */
#include "data/Config.h"
#include "engine/core/Files.h"
#include "engine/ui/Button.h"
#include "shell/BackKeyLayer.h"
#include "shell/LogFile.h"
#include "shell/LogLayer.h"
#include "shell/QorLayer.h"
#include "tests/client/shell/ShellTest.h"

using namespace engine;

namespace {

class ShellLayers : public ShellTest {
protected:
  /// A window with one button, which counts its taps.
  QorLayer* addWindow(std::function<void()> onTap = {}) {
    QorLayer* window = QorLayer::create();
    m_button = Button::create("skin/button_blue.png");
    m_button->setPosition(kButtonPlace);
    // The tap is counted before `onTap` runs, so it counts even if that callback covers the
    // button.
    m_button->onTap(window, [this, onTap] {
      ++m_taps;
      if (onTap) onTap();
    });
    window->addWidget(m_button);
    scene()->addChild(window);
    return window;
  }

  bool buttonAnswers() {
    tapAt(kButtonPlace);
    // Resetting the count keeps one probe's tap from answering for the next.
    return std::exchange(m_taps, 0) > 0;
  }

  static constexpr Vec2 kButtonPlace{100, 100};
  Button* m_button = nullptr;

private:
  int m_taps = 0;
};

TEST_F(ShellLayers, AWindowHidesByItsMode) {
  // The weak pointer lets the last check see that the window has been destroyed.
  const WeakPtr<QorLayer> window = addWindow();
  window->hide();
  EXPECT_FALSE(isShown(window) || buttonAnswers());
  window->show();
  EXPECT_TRUE(isShown(window) && buttonAnswers());

  // In this mode `hide` leaves the window visible and its button working.
  window->hideMode = static_cast<QorLayer::HideMode>(2);
  window->hide();
  EXPECT_TRUE(isShown(window) && buttonAnswers());
  window->hideMode = QorLayer::kRemoveWhenHidden;
  window->hide();
  frame();
  EXPECT_EQ(window.get(), nullptr);
}

TEST_F(ShellLayers, TheSpinnerCountsItsShowsAndSwallowsTouches) {
  addWindow();
  // A hide without a show must not push the count below zero. From 0, two shows and one hide leave
  // 1, and the spinner stays; from -1 they would leave 0, and it would go.
  WaitingLayer::hide();
  WaitingLayer::show();
  WaitingLayer::show();
  EXPECT_EQ(all<WaitingLayer>().size(), 1u);
  WaitingLayer::hide();
  EXPECT_FALSE(buttonAnswers());
  shot("spinner");
  WaitingLayer::hide();
  EXPECT_TRUE(buttonAnswers());
}

TEST_F(ShellLayers, ATouchUnderwayWhenTheSpinnerShowsIsCancelledNotTapped) {
  // The button's own tap shows the spinner, so a tap that gets through has to be matched by a
  // `hide`.
  addWindow(WaitingLayer::show);
  press(kButtonPlace);
  ASSERT_TRUE(m_button->isPressed());
  WaitingLayer::show();  // as a request sent while the finger is down, say at the end of a walk
  EXPECT_FALSE(m_button->isPressed());
  release();
  EXPECT_FALSE(buttonAnswers());
  WaitingLayer::hide();

  // The usual case, a tap whose release sends the request, still taps; and once the wait is over, so does the next.
  EXPECT_TRUE(buttonAnswers());
  EXPECT_TRUE(isSpinning());
  WaitingLayer::hide();
  EXPECT_TRUE(buttonAnswers());
  WaitingLayer::hide();
}

TEST_F(ShellLayers, TheSpinnersCountEndsWithItsScene) {
  WaitingLayer::show();
  WaitingLayer::show();
  // The old scene goes with two shows outstanding. If they still counted, the single `hide`
  // further down would not end the new scene's spinner.
  director().replaceScene(Scene::create());
  frame();
  WaitingLayer::showAtNextFrame();
  EXPECT_FALSE(isSpinning());
  frame(2);
  EXPECT_TRUE(isSpinning());
  WaitingLayer::hide();
  EXPECT_FALSE(isSpinning());

  // A `hide` also withdraws a show that is still waiting for its frame.
  WaitingLayer::showAtNextFrame();
  WaitingLayer::hide();
  frame(2);
  EXPECT_FALSE(isSpinning()) << "hidden before it appeared";
}

TEST_F(ShellLayers, TheLogWindowShowsAndClearsTheFile) {
  const std::string path = files::writablePath() + kLogFileName;
  OpenLogAndShow();
  // Empties the file first, whatever the launch has logged into it.
  tap("clear log");
  tap("close log");
  EXPECT_FALSE(isOpen<LogLayer>());
  EXPECT_EQ(files::read(path), "");

  const std::string text = "first line\n" + std::string(300, 'x');
  files::writeAtomically(path, text);
  OpenLogAndShow();
  EXPECT_THAT(texts(), testing::Contains(text));
  shot("log-window");
  tap("clear log");
  EXPECT_THAT(texts(), testing::Not(testing::Contains(text)));
  EXPECT_EQ(files::read(path), "");
}

TEST_F(ShellLayers, TheBackKeyShowsAToastThatFadesAway) {
  scene()->addChild(BackKeyLayer::create());
  pressBack();
  EXPECT_THAT(texts(), testing::ElementsAre(lang("click_again_to_exit")));
  shot("back-key-toast");
  // Just over two seconds are enough for the toast to be gone.
  advance(2.1);
  EXPECT_THAT(texts(), testing::IsEmpty());
}

TEST_F(ShellLayers, OnlyAPromptSecondPressOfTheBackKeyQuits) {
  scene()->addChild(BackKeyLayer::create());
  pressBack();
  // After 2 seconds the next press is too late to quit and counts as a first press again. The
  // third comes 1 second after that one, so it quits.
  passSeconds(2);
  pressBack();
  EXPECT_EQ(timesQuit(), 0);
  passSeconds(1);
  pressBack();
  EXPECT_EQ(timesQuit(), 1);
}

TEST_F(ShellLayers, AChannelWithItsOwnExitDialogTakesTheBackKey) {
  // On platform 3 the first press already goes to the channel, and no toast is shown.
  Config::getInstence()->setSDK_platform(3);
  scene()->addChild(BackKeyLayer::create());
  pressBack();
  EXPECT_EQ(timesQuit(), 1);
  EXPECT_THAT(texts(), testing::IsEmpty());
}

}  // namespace
