#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/QorEvent.h"

namespace game_cmd {
enum GameCmd : int;
}
namespace google::protobuf {
class Message;
}
struct BarrageLine;
struct ReplayerPack;

/// Everything that a store may ask of the screens and the connection, which it cannot include.
/// The shell fills these at launch. Until then, and in a program without a shell, they do nothing.
struct Upcalls {
  /// Opens the message dialog with one button and no callback.
  std::function<void(const std::string& title, const std::string& text)> showDialog = [](auto&&...) {};
  std::function<void(int oldLevel, int newLevel)> showLevelUp = [](auto&&...) {};
  /// Refreshes the hub's top bar, if the hub is the running scene.
  std::function<void()> updateTop = [] {};
  std::function<void(QorEvent)> dispatchEvent = [](auto&&...) {};
  /// `GAME_SEND`.
  std::function<void(game_cmd::GameCmd, const google::protobuf::Message*, bool wait)> send = [](auto&&...) {};
  /// Tells the channel SDK that the stage it watches for was passed.
  std::function<void()> passTollgate = [] {};
  /// `TalkingData::setLevel`.
  std::function<void(int level)> reportLevel = [](auto&&...) {};

  /// Tells the chat window of a new line in a channel. False when the window is closed.
  std::function<bool(int channel)> reloadChat = [](auto&&...) { return false; };
  /// Sends a chat line across the hub.
  std::function<void(const BarrageLine&)> showBarrage = [](auto&&...) {};
  std::function<void(const ReplayerPack&)> showReplayCard = [](auto&&...) {};
  /// In design points.
  std::function<float()> windowHeight = [] { return 640.0f; };
};

Upcalls& upcalls();

/// Shows the language text of `key` in the message dialog, under the usual title.
void showStoreMessage(std::string_view key);
