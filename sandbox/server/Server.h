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
  /// On each of the account and game ports, so that one cannot crowd out the other. Past it, a new connection is closed at once.
  int mostConnections = 200;
  /// A connection that has not logged in by then is closed. The client logs in at once; on the account port nobody logs in,
  /// and the client leaves as soon as it has its pass code.
  std::chrono::milliseconds loginTime = std::chrono::seconds(30);
  /// A connection that sends nothing for this long is closed. A player away for longer goes back to the login anyway.
  std::chrono::milliseconds idleTime = std::chrono::minutes(15);
  /// A frame begun and not finished for this long closes its connection. The client gives up on a reply after 30 s.
  std::chrono::milliseconds partialFrameTime = std::chrono::seconds(30);
  /// The content server drops a client that leaves a request unfinished, or an answer unread, for this long.
  std::chrono::milliseconds contentTime = std::chrono::seconds(5);
};

/// Listens on loopback, prints the content server's address, and serves until it is told to end.
/// Returns why it could not start, or an empty text.
std::string runServer(const ServerOptions& options);

}  // namespace sandbox
