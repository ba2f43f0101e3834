#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "sandbox/server/net/Framing.h"

/// A bare connection to one of the sandbox's ports, to see what the server does with what a client should not send. A test
/// owns it.
class Line {
public:
  explicit Line(int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  Line(const Line&) = delete;
  ~Line() { ::close(m_socket); }

  /// What the socket took; less once the server has closed it.
  std::size_t write(const std::string& bytes, int flags = 0) const {
    const ssize_t count = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | flags);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }
  void endWriting() const { ::shutdown(m_socket, SHUT_WR); }
  /// True when the server closes the connection without sending anything first.
  bool isCutWithin(std::chrono::milliseconds time) const {
    pollfd watch{m_socket, POLLIN, 0};
    if (::poll(&watch, 1, static_cast<int>(time.count())) != 1) return false;
    char byte;
    return ::recv(m_socket, &byte, 1, MSG_DONTWAIT) <= 0;
  }
  /// All that comes until the server closes the connection, or nullopt if it has not closed it in that time.
  std::optional<std::string> answerWithin(std::chrono::milliseconds time) const {
    const auto end = std::chrono::steady_clock::now() + time;
    std::string answer;
    for (char chunk[4096];;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd watch{m_socket, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&watch, 1, static_cast<int>(left.count())) != 1) return std::nullopt;
      const ssize_t count = ::recv(m_socket, chunk, sizeof chunk, MSG_DONTWAIT);
      if (count <= 0) return answer;
      answer.append(chunk, count);
    }
  }

private:
  int m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// A frame's header alone, which announces a body of this length.
inline std::string headerOf(int command, int length) {
  const sandbox::FrameHeader header{command, length};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header);
}
