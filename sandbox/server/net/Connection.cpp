#include "sandbox/server/net/Connection.h"

#include <asio/post.hpp>

#include "engine/core/Log.h"
#include "sandbox/server/net/Framing.h"

namespace sandbox {
namespace {

/// A client that lets this much pile up is not reading, and is cut off.
constexpr std::size_t kMostUnsent = 16 << 20;

}  // namespace

Connection::Connection(Socket socket, int clientPort, int serverPort, const Faults& faults, const ConnectionLimits& limits)
    : m_socket(std::move(socket)),
      m_faults(faults),
      m_limits(limits),
      m_deadline(m_socket.get_executor()),
      m_loginDeadline(m_socket.get_executor()) {
  asio::error_code ignored;
  m_socket.non_blocking(true, ignored);
  m_traffic.set_client_port(clientPort);
  m_traffic.set_server_port(serverPort);
  m_traffic.set_read(0);
  m_traffic.set_written(0);
}

void Connection::start() {
  armLoginDeadline();
  read();
}

/// Counts as read only what has been served, so that a test that waits for the counts waits for the frames' turns too.
void Connection::read() {
  m_traffic.set_read(m_bytesRead);
  armDeadline();
  // Never more than the rest of the longest frame, so that a frame that does not end holds no more than that.
  const std::size_t room = sizeof(FrameHeader) + m_limits.longestBody - m_incoming.size();
  m_socket.async_read_some(asio::buffer(m_chunk.data(), std::min(m_chunk.size(), room)),
                           [self = shared_from_this()](asio::error_code error, std::size_t count) {
                             if (error) {
                               self->close();
                               return self->onClosed(*self);
                             }
                             self->m_incoming.append(self->m_chunk.data(), count);
                             self->m_bytesRead += static_cast<std::int64_t>(count);
                             self->serve();
                           });
}

/// Reads again only once every whole frame has been served. A closed connection reads too: that read fails, and ends it.
void Connection::serve() {
  Frame frame;
  for (int served = 0; served < kFramesPerTurn && m_socket.is_open(); ++served) {
    switch (decodeFrame(m_incoming, frame, m_limits.longestBody)) {
      case Decoded::Whole:
        onFrame(*this, frame);
        m_hasLoggedIn = m_hasLoggedIn || !account.empty();
        break;
      case Decoded::Incomplete: return read();
      case Decoded::Invalid: close(); return read();
    }
  }
  if (!m_socket.is_open()) return read();
  asio::post(m_socket.get_executor(), [self = shared_from_this()] { self->serve(); });
}

void Connection::armDeadline() {
  const bool isPartial = !m_incoming.empty();
  m_deadline.expires_after(isPartial ? m_limits.partialFrameTime : m_limits.idleTime);
  m_deadline.async_wait([weak = weak_from_this(), isPartial](asio::error_code error) {
    const auto self = weak.lock();
    if (error || !self) return;
    engine::log("the connection from port %d is closed: %s", self->m_traffic.client_port(),
                isPartial ? "a frame was begun and not finished in time" : "it was idle for too long");
    self->close();
  });
}

/// Once a connection has logged in it stays under the idle time alone, also after it was kicked off.
void Connection::armLoginDeadline() {
  m_loginDeadline.expires_after(m_limits.loginTime);
  m_loginDeadline.async_wait([weak = weak_from_this()](asio::error_code error) {
    const auto self = weak.lock();
    if (error || !self || self->m_hasLoggedIn) return;
    engine::log("the connection from port %d is closed: it did not log in in time", self->m_traffic.client_port());
    self->close();
  });
}

void Connection::send(const Frame& frame) {
  if (frame.body().size() > m_limits.longestBody) {
    return engine::log("a frame of %zu bytes under command %d is longer than the client takes, and is not sent",
                       frame.body().size(), frame.command());
  }
  m_outgoing += encodeFrame(frame.command(), frame.body());
  m_outgoing.size() > kMostUnsent ? close() : flush();
}

void Connection::flush() {
  asio::error_code error;
  while (!m_outgoing.empty() && !m_faults.delay() && !error) {
    const std::size_t count =
        m_socket.write_some(asio::buffer(m_outgoing.data(), m_faults.split() ? 1 : m_outgoing.size()), error);
    m_outgoing.erase(0, count);
    m_traffic.set_written(m_traffic.written() + count);
  }
  if (error != asio::error::would_block || std::exchange(m_awaitingRoom, true)) return;
  m_socket.async_wait(Socket::wait_write, [self = shared_from_this()](asio::error_code) {
    self->m_awaitingRoom = false;
    self->flush();
  });
}

void Connection::close() {
  asio::error_code ignored;
  m_deadline.cancel();
  m_loginDeadline.cancel();
  m_socket.close(ignored);
}

}  // namespace sandbox
