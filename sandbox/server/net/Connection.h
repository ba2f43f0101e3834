#pragma once

#include <array>
#include <asio/generic/stream_protocol.hpp>
#include <functional>
#include <memory>

#include "sandbox/server/game/Game.h"

namespace sandbox {

/// One socket that carries frames. Its pending read keeps it alive until it is closed.
class Connection : public Client, public std::enable_shared_from_this<Connection> {
public:
  using Socket = asio::generic::stream_protocol::socket;

  Connection(Socket socket, int clientPort, const Faults& faults);

  std::function<void(Connection&, const Frame&)> onFrame;
  std::function<void(Connection&)> onClosed;

  void read();
  void send(const Frame& frame) override;
  /// Writes what was held back, unless the faults still ask for the delay.
  void flush();
  /// `onClosed` follows from the event loop.
  void close();
  Report::Traffic traffic() const { return m_traffic; }

private:
  void take(std::size_t count);

  Socket m_socket;
  const Faults& m_faults;
  Report::Traffic m_traffic;
  std::array<char, 1 << 14> m_chunk;
  std::string m_incoming;
  std::string m_outgoing;
  bool m_awaitingRoom = false;
};

}  // namespace sandbox
