#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "net/msg/game_cmd.pb.h"
#include "sandbox/server/game/Turn.h"

namespace sandbox {

/// Which handler answers which request of a player who is logged in. A handler returns its reply, or nothing.
class Routes {
public:
  using Handler = std::function<void(Turn&, const std::string& body)>;

  /// Without `cheatsAllowed`, the cheat console's routes refuse every cheat.
  explicit Routes(bool cheatsAllowed = false) : m_cheatsAllowed(cheatsAllowed) {}
  bool cheatsAllowed() const { return m_cheatsAllowed; }

  /// A request that is not valid wire data gets no answer.
  template <class Reply, class Request>
  void on(game_cmd::GameCmd command, Reply (*handler)(Turn&, const Request&)) {
    m_handlers[command] = [handler, after = m_afterEveryRequest](Turn& turn, const std::string& body) {
      if (Request request; request.ParsePartialFromString(body)) run(handler, *after, turn, request);
    };
  }
  /// For a request without a body.
  template <class Reply>
  void on(game_cmd::GameCmd command, Reply (*handler)(Turn&)) {
    m_handlers[command] = [handler, after = m_afterEveryRequest](Turn& turn, const std::string&) { run(handler, *after, turn); };
  }

  /// For what the passing of time brings a player: it runs at the start of every turn, the server's ticks included.
  void everyTurn(std::function<void(Turn&)> step) { m_everyTurn.push_back(std::move(step)); }
  void passTime(Turn& turn) const {
    for (const auto& step : m_everyTurn) step(turn);
  }
  /// For what follows from a request's changes, whichever handler made them: it runs after the handler, and what it pushes
  /// goes ahead of the reply.
  void afterEveryRequest(std::function<void(Turn&)> step) { m_afterEveryRequest->push_back(std::move(step)); }

  /// The commands that have a handler, in order of their numbers.
  std::vector<int> commands() const {
    std::vector<int> all;
    for (const auto& [command, handler] : m_handlers) all.push_back(command);
    return all;
  }

  const Handler* find(int command) const {
    const auto found = m_handlers.find(command);
    return found == m_handlers.end() ? nullptr : &found->second;
  }

private:
  using Steps = std::vector<std::function<void(Turn&)>>;

  template <class Reply, class... Parameters, class... Requests>
  static void run(Reply (*handler)(Turn&, Parameters...), const Steps& after, Turn& turn, const Requests&... request) {
    if constexpr (std::is_void_v<Reply>) {
      handler(turn, request...);
      for (const auto& step : after) step(turn);
    } else {
      const Reply reply = handler(turn, request...);
      for (const auto& step : after) step(turn);
      turn.push(reply);
    }
  }

  bool m_cheatsAllowed;
  std::map<int, Handler> m_handlers;
  std::vector<std::function<void(Turn&)>> m_everyTurn;
  std::shared_ptr<Steps> m_afterEveryRequest = std::make_shared<Steps>();
};

}  // namespace sandbox
