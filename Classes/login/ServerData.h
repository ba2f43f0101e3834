#pragma once

#include <string>

namespace engine {
class ImageView;
}

enum ServerState : int { kServerGood, kServerBusy, kServerFull, kServerStopped };

/// One game server, as "server_list.json" describes it. A plain value.
struct serverData {
  static constexpr int kUnset = -1;

  std::string ip = "null";
  int port = kUnset;
  std::string name = "null";
  int id = kUnset;  ///< The settings remember the player's choice by it.
  ServerState state = kServerStopped;
  bool recommended = false;
  int sid = kUnset;       ///< What the login request calls this server.
  int position = kUnset;  ///< In the list, from 1. The server chooser writes it.
};

/// Shows the state's badge. An unknown state leaves the image as it is.
void setServerState(engine::ImageView* image, ServerState state);
