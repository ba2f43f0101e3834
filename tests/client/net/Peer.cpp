/*
 * Plays the far end of a loopback TCP connection whose client end lives in the same process. That
 * lets it find the client's descriptor and ask the kernel how much that socket has yet to send or
 * read, so writing and reading wait for real delivery instead of a guessed delay. A connection
 * must be accepted before bytes pass; what arrives gathers in one buffer, from which complete
 * frames are cut.
 */
#include "tests/client/net/Peer.h"

#include <arpa/inet.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kPatienceMilliseconds = 5000;
constexpr int kHighestDescriptor = 256;

// Poll reports POLLERR and POLLHUP unasked, so true means that the wait is over, not that the
// wanted state came.
bool becomes(int descriptor, short state, int milliseconds) {
  pollfd wanted{descriptor, state, 0};
  return ::poll(&wanted, 1, milliseconds) == 1;
}

int queued(int descriptor, unsigned long queue) {
  int bytes = 0;
  return ::ioctl(descriptor, queue, &bytes) == 0 ? bytes : 0;
}

// The caller picks the end by passing getsockname or getpeername; a failing call gives 0.
int portOf(int descriptor, decltype(&::getsockname) end) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  return end(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin_port) : 0;
}

// Little-endian: the bytes 01 02 00 00 give 0x0201, or 513. Four bytes must exist from the offset
// on.
int wordAt(const std::string& bytes, int offset) {
  unsigned word = 0;
  for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return static_cast<int>(word);
}

}  // namespace

Peer::Peer() : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at 0, so the kernel picks a free one.
  EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::listen(m_listener, SOMAXCONN);
  m_port = portOf(m_listener, ::getsockname);
}

Peer::~Peer() {
  ::close(m_connection);
  ::close(m_listener);
}

bool Peer::accept() {
  if (!becomes(m_listener, POLLIN, kPatienceMilliseconds)) return false;
  ::close(std::exchange(m_connection, ::accept(m_listener, nullptr, nullptr)));
  const int on = 1;
  ::setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  m_received.clear();
  return true;
}

void Peer::hangUp() {
  // Closing a TCP socket with unread bytes resets the connection on Linux; reading them first
  // gives the client an orderly end.
  drain();
  // Looked up before the close, because the search needs the connection's peer port.
  const int client = clientDescriptor();
  ::close(std::exchange(m_connection, -1));
  if (client >= 0) becomes(client, POLLRDHUP, kPatienceMilliseconds);
}

// The port stays bound, so that no other test can take it.
void Peer::stopListening() { ::shutdown(m_listener, SHUT_RD); }

void Peer::write(std::string_view bytes) {
  const int client = clientDescriptor();
  // Unread bytes may still wait at the client: 10 there and 8 written make 18.
  const auto expected = queued(client, SIOCINQ) + std::ssize(bytes);
  ASSERT_EQ(::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  for (int waited = 0; queued(client, SIOCINQ) < expected; ++waited) {
    ASSERT_LT(waited, kPatienceMilliseconds) << "the client's socket does not take that much";
    ::usleep(1000);
  }
}

void Peer::send(game_cmd::GameCmd command, const google::protobuf::Message* message) {
  write(frame(command, message ? message->SerializePartialAsString() : ""));
}

/// Reads until the client's socket has nothing left to send. False at the end of the stream.
bool Peer::drain() {
  const int client = clientDescriptor();
  char chunk[1 << 16];
  for (;;) {
    const bool isSettled = queued(client, SIOCOUTQ) == 0;
    if (!becomes(m_connection, POLLIN, isSettled ? 0 : 1)) {
      if (isSettled) return true;
      continue;
    }
    const auto count = ::recv(m_connection, chunk, sizeof chunk, 0);
    if (count <= 0) return false;
    m_received.append(chunk, count);
  }
}

std::vector<Peer::Frame> Peer::receive() {
  // Without its descriptor there is no asking the client's socket, but then the end of the stream is on its way.
  if (clientDescriptor() < 0) becomes(m_connection, POLLRDHUP, kPatienceMilliseconds);
  drain();
  std::vector<Frame> frames;
  // A body of 5 needs 13 bytes with its header; a shorter rest stays for the next call.
  while (m_received.size() >= 8 && std::ssize(m_received) - 8 >= wordAt(m_received, 4)) {
    frames.push_back({wordAt(m_received, 0), m_received.substr(8, wordAt(m_received, 4))});
    m_received.erase(0, 8 + frames.back().body.size());
  }
  return frames;
}

bool Peer::isAbandoned() { return clientDescriptor() < 0 && becomes(m_connection, POLLRDHUP, kPatienceMilliseconds); }

std::string Peer::header(int command, int length) {
  std::string bytes;
  for (const int word : {command, length}) {
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
  }
  return bytes;
}

int Peer::clientDescriptor() const {
  const int clientPort = portOf(m_connection, ::getpeername);
  for (int descriptor = 0; descriptor < kHighestDescriptor; ++descriptor) {
    // Both ports must match, since the accepted socket has them the other way round.
    if (portOf(descriptor, ::getsockname) == clientPort && portOf(descriptor, ::getpeername) == m_port) return descriptor;
  }
  return -1;
}
