#pragma once

#include "engine/java/Java.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/QorScene.h"
#include "shell/WaitingLayer.h"
#include "tests/client/net/Peer.h"
#include "tests/harness/StageTest.h"

/// The launched application on a bare scene that notes what it is dealt, and a hand-worked server to connect it to.
class ShellTest : public StageTest {
protected:
  using Frames = std::vector<Peer::Frame>;

  ShellTest();
  ~ShellTest() override;

  static MsgPool& pool() { return *MsgPool::getInstence(); }
  void connect();
  /// Runs a frame, and returns what the scene has been dealt since the last call.
  Frames dealt();
  /// Moves the wall clock on, and runs one frame.
  void passSeconds(int seconds);

  bool isSpinning() const { return isOpen<WaitingLayer>(); }
  /// The texts of the open dialogs, bottom first.
  std::vector<std::string> dialogs() const;
  /// Matches `dialogs()` when there is one, with the text of this language key.
  static std::vector<std::string> saying(std::string_view key);
  /// Taps a button of the topmost dialog, once that has popped in.
  void answer(const char* button);
  /// How often the game has asked the channel to end it.
  int timesQuit() const { return m_channel.closeRequests; }
  int timesLogged(std::string_view text) const;

  Peer server;
  /// Runs within the scene's `dealMsg`.
  std::function<void()> whenDealt;

private:
  class NotingScene;
  struct Channel : engine::java::Side {
    engine::java::Reply answer(const engine::java::Call& call) override {
      closeRequests += call.method == "OnCloseGame";
      return {};
    }
    int closeRequests = 0;
  };

  Channel m_channel;
  Frames m_dealt;
};
