#include "sandbox/server/net/Connection.h"

#include "sandbox/server/net/Framing.h"

namespace sandbox {
namespace {

/// A client that lets this much pile up is not reading, and is cut off.
constexpr std::size_t kMostUnsent = 16 << 20;

}  // namespace

Connection::Connection(Socket socket, int clientPort, const Faults& faults) : m_socket(std::move(socket)), m_faults(faults) {
  asio::error_code ignored;
  m_socket.non_blocking(true, ignored);
  m_traffic.set_client_port(clientPort);
  m_traffic.set_read(0);
  m_traffic.set_written(0);
}

void Connection::read() {
  m_socket.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](asio::error_code error, std::size_t count) {
    if (error) {
      self->close();
      return self->onClosed(*self);
    }
    self->take(count);
    self->read();
  });
}

void Connection::take(std::size_t count) {
  m_incoming.append(m_chunk.data(), count);
  m_traffic.set_read(m_traffic.read() + count);
  Frame frame;
  Decoded state;
  while ((state = decodeFrame(m_incoming, frame)) == Decoded::Whole) onFrame(*this, frame);
  if (state == Decoded::Invalid) close();
}

void Connection::send(const Frame& frame) {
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
  m_socket.close(ignored);
}

}  // namespace sandbox
