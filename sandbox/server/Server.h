#pragma once

#include <string>

#include "sandbox.pb.h"

namespace sandbox {

struct ServerOptions {
  std::string dataFolder;
  std::string contentFolder;
  int port = 8460;  ///< For content; the next two are for accounts and the game. With 0, any three that are free.
  Preset newRoles = NEWCOMER;
  bool underTest = false;  ///< Takes `Order`s from standard input, which is a socket, and ends when that is closed.
};

/// Listens on loopback, prints the content server's address, and serves until it is told to end.
/// Returns why it could not start, or an empty text.
std::string runServer(const ServerOptions& options);

}  // namespace sandbox
