#pragma once

#include <array>
#include <asio/generic/stream_protocol.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <functional>
#include <memory>

#include "sandbox/server/game/Game.h"

namespace sandbox {

/// What one connection may hold and for how long.
struct ConnectionLimits {
  /// Of one frame's body; what it holds of a frame that has not all arrived is never more than a header and this.
  std::size_t longestBody;
  /// With nothing begun.
  std::chrono::milliseconds idleTime;
  /// With a frame begun and not finished.
  std::chrono::milliseconds partialFrameTime;
  /// From the connection's start, if it has not logged in.
  std::chrono::milliseconds loginTime;
};

/// Frames that one connection has served before the others get their turn, so that a flood from one does not hold them up.
inline constexpr int kFramesPerTurn = 16;

/// One socket that carries frames. Its pending read, or the rest of its frames waiting for their turn, keeps it alive until it
/// is closed.
class Connection : public Client, public std::enable_shared_from_this<Connection> {
public:
  using Socket = asio::generic::stream_protocol::socket;

  Connection(Socket socket, int clientPort, int serverPort, const Faults& faults, const ConnectionLimits& limits);

  std::function<void(Connection&, const Frame&)> onFrame;
  std::function<void(Connection&)> onClosed;

  void start();
  /// A frame longer than the client takes is not sent: it would garble all that follows it.
  void send(const Frame& frame) override;
  /// Writes what was held back, unless the faults still ask for the delay.
  void flush();
  /// `onClosed` follows from the event loop.
  void close();
  Report::Traffic traffic() const { return m_traffic; }

private:
  void read();
  void serve();
  void armDeadline();
  void armLoginDeadline();

  Socket m_socket;
  const Faults& m_faults;
  ConnectionLimits m_limits;
  Report::Traffic m_traffic;
  std::int64_t m_bytesRead = 0;
  asio::steady_timer m_deadline;
  asio::steady_timer m_loginDeadline;
  bool m_hasLoggedIn = false;
  std::array<char, 1 << 14> m_chunk;
  std::string m_incoming;
  std::string m_outgoing;
  bool m_awaitingRoom = false;
};

}  // namespace sandbox
