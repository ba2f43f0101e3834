#pragma once

#include <functional>
#include <map>

#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"

/// Which function answers which reply that reaches the hub scene. Each feature adds its own rows, in its FEATUREReplies.cpp;
/// a later row for a command replaces the earlier one.
class HubRoutes {
public:
  using Handler = std::function<void(const char* data, int len)>;
  enum Afterwards { kNothing, kRefresh };

  /// `kRefresh` runs the hub refresh after the handler.
  void on(game_cmd::GameCmd reply, Handler handler, Afterwards afterwards = kNothing);

  /// Handles the reply, and reports false for a command without a row.
  bool route(game_cmd::GameCmd reply, const char* data, int len) const;
  bool refreshesAfter(game_cmd::GameCmd reply) const;

private:
  struct Route {
    Handler handler;
    Afterwards afterwards = kNothing;
  };
  std::map<game_cmd::GameCmd, Route> m_routes;
};

/// The hub scene's table, built once from the folders of the feature table.
const HubRoutes& hubRoutes();
