/*
 * Checks how long a window's reply callbacks stay registered, by sending commands from the test
 * server and noting what the window hears. The callbacks end when the list is cleared or
 * destroyed, even if the window lives on. A list that goes must leave alone a callback that has
 * since taken its place.
 */
#include <gtest/gtest-spi.h>

#include "tests/client/shell/ShellTest.h"
#include "ui/Replies.h"

using namespace game_cmd;

namespace {

/// A window that notes what reaches it.
class Listener : public engine::Ref {
public:
  void OnSFinal(const char*, int) { heard += "final "; }

  std::string heard;
  // Declared last and so destroyed first, while the rest of the window is still whole.
  Replies replies{this};
};

class WindowReplies : public ShellTest {
protected:
  WindowReplies() { connect(); }

  void deliver(GameCmd command) {
    server.send(command);
    // The reply reaches the callbacks only when the client runs a frame.
    frame();
  }
};

TEST_F(WindowReplies, AWindowHearsItsRepliesUntilItsListIsClearedOrGoes) {
  Listener window;
  window.replies.on(SFinal, &Listener::OnSFinal).on(SMailList, [&](const char*, int) { window.heard += "mail "; });
  deliver(SFinal);
  deliver(SMailList);
  window.replies.clear();
  deliver(SFinal);
  deliver(SMailList);
  EXPECT_EQ(window.heard, "final mail ");

  {
    Replies whileOpen{&window};
    whileOpen.on(SFinal, &Listener::OnSFinal);
    deliver(SFinal);
  }
  deliver(SFinal);
  EXPECT_EQ(window.heard, "final mail final ") << "the window lives on, but its list has gone";
}

TEST_F(WindowReplies, AWindowThatGoesLeavesTheCallbackThatDisplacedItsOwn) {
  std::string heard;
  engine::Ref popUp;
  auto window = std::make_unique<Listener>();
  window->replies.on(SFinal, &Listener::OnSFinal);
  EXPECT_NONFATAL_FAILURE(pool().RegisterMsgCallback(SFinal, &popUp, [&](const char*, int) { heard += "pop-up"; }),
                          "a callback displaced a live one for SFinal");
  // The window's list goes while the command belongs to the pop-up, so it may remove only what is
  // still its own.
  window.reset();
  deliver(SFinal);
  EXPECT_EQ(heard, "pop-up");
}

}  // namespace
