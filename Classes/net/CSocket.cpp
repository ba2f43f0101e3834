/*
 * Wraps one TCP connection whose descriptor is either open or kNoDescriptor. Connecting blocks the
 * caller through name lookup and handshake; afterwards the socket is non-blocking, so reads and
 * writes return at once. Callers use check to notice a lost connection, which it closes itself.
 */
#include "net/CSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "data/Language.h"
#include "engine/core/Log.h"

namespace {

void hangUp(int descriptor) {
  ::shutdown(descriptor, SHUT_RDWR);
  ::close(descriptor);
}

void logError(int number) { engine::log("%s", lang("socket_err", number).c_str()); }

}  // namespace

bool CSocket::connect(const std::string& host, int port) {
  // A second connect drops the earlier connection first, so its descriptor does not leak.
  close();
  m_fd = initSocket6(host, port);
  if (!isConnected()) return false;

  ::fcntl(m_fd, F_SETFL, O_NONBLOCK);
  // Each frame is one write, and the player is usually waiting for its reply.
  const int on = 1;
  ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return true;
}

int CSocket::initSocket6(const std::string& host, int port) {
  addrinfo hints{};
  // Both IPv4 and IPv6 addresses are accepted, and they are tried in the order the resolver gives.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* first = nullptr;
  if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first)) {
    engine::log("getaddrinfo() failed!:%s", ::gai_strerror(error));
    return kNoDescriptor;
  }

  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(first, &::freeaddrinfo);
  int lastError = 0;
  for (const addrinfo* address = first; address; address = address->ai_next) {
    const int descriptor = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    if (descriptor >= 0 && ::connect(descriptor, address->ai_addr, address->ai_addrlen) == 0) return descriptor;
    // The error is saved before hangUp, whose own calls may overwrite errno.
    lastError = errno;
    if (descriptor >= 0) hangUp(descriptor);
  }
  logError(lastError);
  return kNoDescriptor;
}

void CSocket::close() {
  if (isConnected()) hangUp(m_fd);
  m_fd = kNoDescriptor;
}

bool CSocket::check() {
  if (!isConnected()) return false;
  char byte = 0;
  // Peeking leaves the byte for the next read. Zero means that the peer has closed its side, while
  // a negative result with EAGAIN means only that nothing has arrived.
  const auto waiting = ::recv(m_fd, &byte, 1, MSG_PEEK);
  if (waiting == 0 || (waiting < 0 && hasErr())) close();
  return isConnected();
}

int CSocket::read(char* buffer, int size) { return static_cast<int>(::recv(m_fd, buffer, size, 0)); }

// Zero also stands for a closed socket or a failed query, so it does not show that the connection
// is alive.
int CSocket::waiting() const {
  int count = 0;
  if (!isConnected() || ::ioctl(m_fd, FIONREAD, &count) != 0) return 0;
  return count;
}

// The result may be less than the size given, or -1. MSG_NOSIGNAL turns a broken connection into
// an error instead of a SIGPIPE that would end the process.
int CSocket::write(std::string_view bytes) { return static_cast<int>(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)); }

// Reads errno, so it must directly follow the call that failed.
bool CSocket::hasErr() {
  const int error = errno;
  if (error == EINPROGRESS || error == EAGAIN) return false;
  logError(error);
  return true;
}
