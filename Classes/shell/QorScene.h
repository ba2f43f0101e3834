#pragma once

#include "engine/scene/Layer.h"
#include "net/GameSend.h"

/// The base of the scenes that receive the game server's messages. The director owns the running one.
class QorScene : public engine::Scene {
public:
  /// Hears every message that the connection does not handle itself. `data` is null for an empty body, and lasts as long as
  /// the call.
  virtual void dealMsg(game_cmd::GameCmd /*cmd*/, const char* /*data*/, int /*len*/) {}

  // Each of these four takes its step in the next frame, out of the caller's call chain, and once however often it was asked
  // for. The step is scheduled on the running scene, of whatever class; without a scene nothing happens.

  /// Has the account server verify the channel's login.
  static void SendLogin();
  static void reConnect();
  /// Leaves the game for the login scene.
  static void reLogin();
  /// Asks the game server whether the channel's payment has arrived.
  static void SendPay();

  // The same steps, at once.
  static void SendLogin(float);
  static void reConnect(float);
  static void reLogin(float);
  static void SendPay(float);
};
