#pragma once

#include "tests/harness/game/GameTest.h"

/// A play-through that starts at the title.
class LoginTest : public GameTest {
protected:
  static constexpr int kNameField = 8;
  static constexpr int kConfirmRole = 29;

  /// Launches the game and waits until the account is verified.
  void openTitle(engine::Size screen = {960, 640});
  void pressStart() { tap("Button_kaishi"); }
  /// Serves a list with one server for each state: "Server 1", with id 1, and so on. All lead to the sandbox.
  void serveServers(const std::vector<int>& states);
  /// Replaces a field's text, by a tap and the keyboard.
  void fillIn(int fieldTag, std::string_view text);
  /// Expects the dialog with this language text, and confirms it.
  void dismiss(std::string_view key);
  bool reachesTown();
  /// The latest call of a Java method, as the log writes it; empty when there was none.
  std::string javaCall(std::string_view method);
  /// Runs frames while a worker thread takes real time.
  [[nodiscard]] bool awaitWorker(const std::function<bool()>& condition);
};
