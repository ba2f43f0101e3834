/*
 * Launches the application, swaps its first scene for one that records the messages it is dealt,
 * and implements the helpers the shell tests share. Messages gather in `m_dealt` until `dealt`
 * takes them out, and time moves when a helper runs frames or sets the wall clock.
 */
#include "tests/client/shell/ShellTest.h"

#include "engine/core/Clock.h"
#include "shell/Launch.h"
#include "ui/UIDialogLayer.h"

class ShellTest::NotingScene : public QorScene {
public:
  explicit NotingScene(ShellTest& test) : m_test(test) {}

  void dealMsg(game_cmd::GameCmd cmd, const char* data, int len) override {
    EXPECT_EQ(data == nullptr, len == 0);
    // The hook runs before the message is recorded, so the hook does not find the current message
    // in `m_dealt`.
    if (m_test.whenDealt) m_test.whenDealt();
    m_test.m_dealt.push_back({cmd, std::string(std::string_view(data, len))});
  }

private:
  ShellTest& m_test;
};

ShellTest::ShellTest() {
  startRenderer(960, 640);
  engine::director().replaceScene(engine::create<NotingScene>(*this));
  // The frame lets the replacement take effect before the test body starts.
  frame();
}

ShellTest::~ShellTest() { endApplication(); }

void ShellTest::connect() {
  // A failed assertion leaves this helper but not the calling test, which runs on with the failure
  // recorded.
  ASSERT_TRUE(pool().connect("127.0.0.1", server.port()));
  ASSERT_TRUE(server.accept());
}

ShellTest::Frames ShellTest::dealt() {
  frame();
  return std::exchange(m_dealt, {});
}

void ShellTest::passSeconds(int seconds) {
  engine::clock::setWallTime(engine::clock::wallTime() + seconds);
  frame();
}

std::vector<std::string> ShellTest::dialogs() const {
  std::vector<std::string> messages;
  for (const UIDialogLayer* dialog : all<UIDialogLayer>()) messages.push_back(dialog->getMessage());
  return messages;
}

std::vector<std::string> ShellTest::saying(std::string_view key) { return {lang(key)}; }

void ShellTest::answer(const char* button) {
  // A dialog's buttons are tapped after it has had time to pop in.
  advance(kSettleSeconds);
  tap(button);
}

int ShellTest::timesLogged(std::string_view text) const {
  const std::string log = logText();
  int count = 0;
  // The search resumes one character on, so overlapping matches count too.
  for (auto at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
  return count;
}
