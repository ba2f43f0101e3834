#pragma once

#include <chrono>
#include <string>

#include "sandbox.pb.h"

namespace sandbox {

struct ServerOptions {
  std::string dataFolder;
  std::string contentFolder;
  int port = 8460;          ///< For content; the next two are for accounts and the game. With 0, any three that are free.
  Preset newRoles = EMPTY;  ///< A role made in the game starts with no creature, and its opening battle gives the first.
  /// Serves the cheat console's requests; without it they are all refused.
  bool cheats = false;
  bool underTest = false;  ///< Takes `Order`s from standard input, which is a socket, and ends when that is closed.
  /// On the account and game ports together. Past it, a new connection is closed at once.
  int mostConnections = 200;
  /// A connection that sends nothing for this long is closed. A player away for longer goes back to the login anyway.
  std::chrono::milliseconds idleTime = std::chrono::minutes(15);
  /// A frame begun and not finished for this long closes its connection. The client gives up on a reply after 30 s.
  std::chrono::milliseconds partialFrameTime = std::chrono::seconds(30);
};

/// Listens on loopback, prints the content server's address, and serves until it is told to end.
/// Returns why it could not start, or an empty text.
std::string runServer(const ServerOptions& options);

}  // namespace sandbox
