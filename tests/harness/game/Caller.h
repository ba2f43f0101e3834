#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/msg/game_cmd.pb.h"
#include "net/msg/verify.pb.h"
#include "sandbox/server/net/Framing.h"
#include "tests/harness/game/SandboxServer.h"

/// A client that is nothing but a socket. A test owns it.
class Caller {
public:
  Caller(SandboxServer& server, int port) : m_server(server) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Or a request that gets no answer holds up the next one.
    const int on = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~Caller() { ::close(m_socket); }

  void sendBytes(const std::string& bytes) const { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  /// All that has come since the last look.
  std::vector<sandbox::Frame> frames() {
    m_server.settle();
    char chunk[4096];
    for (ssize_t count; (count = ::recv(m_socket, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) m_bytes.append(chunk, count);
    std::vector<sandbox::Frame> frames;
    for (sandbox::Frame frame; sandbox::decodeFrame(m_bytes, frame) == sandbox::Decoded::Whole;) frames.push_back(frame);
    return frames;
  }
  /// The last frame that the request brings, with a `ret` of -1 if there is none (for a reply that has a `ret`).
  template <class Reply>
  Reply ask(game_cmd::GameCmd command, const google::protobuf::Message& request) {
    sendBytes(sandbox::encodeFrame(command, request.SerializePartialAsString()));
    const auto answers = frames();
    Reply reply;
    if constexpr (requires { reply.set_ret(-1); }) reply.set_ret(-1);
    if (!answers.empty()) reply.ParsePartialFromString(answers.back().body());
    return reply;
  }

private:
  SandboxServer& m_server;
  int m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
  std::string m_bytes;
};

/// A login request with the pass code that the account server gives out.
inline login::CLogin verified(SandboxServer& server, const std::string& account) {
  pro_verify::CVerify request;
  request.set_pf_key("session");
  request.set_user_id(account);
  login::CLogin login;
  login.set_user_id(account);
  login.set_pass_code(Caller(server, server.accountPort()).ask<pro_verify::SVerify>(game_cmd::CVerifyCmd, request).pass_code());
  return login;
}
