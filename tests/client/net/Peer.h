#pragma once

#include <string>
#include <vector>

#include "net/GameSend.h"

/// The far end of a loopback connection, worked by hand. What it writes has reached the client's socket when the call returns,
/// so the next frame reads exactly that.
class Peer {
public:
  struct Frame {
    int command = 0;
    std::string body = {};

    bool operator==(const Frame&) const = default;
  };

  Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer();

  int port() const { return m_port; }
  /// Takes the connection that the client has made, in place of the last. False when there is none.
  bool accept();
  void hangUp();
  void stopListening();

  void write(std::string_view bytes);
  void send(game_cmd::GameCmd command, const google::protobuf::Message* message = nullptr);
  void send(game_cmd::GameCmd command, const google::protobuf::Message& message) { send(command, &message); }

  /// The frames that have been completed since the last call.
  std::vector<Frame> receive();
  /// Whether the client has closed its end.
  bool isAbandoned();

  /// Written out by hand, so that the client's own framing is not its own judge.
  static std::string header(int command, int length);
  static std::string frame(int command, const std::string& body) { return header(command, static_cast<int>(body.size())) + body; }

  /// The client's end of the connection, found among the descriptors of this process; -1 when it has been closed.
  int clientDescriptor() const;

private:
  bool drain();

  int m_listener = -1;
  int m_connection = -1;
  int m_port = 0;
  std::string m_received;
};
