#pragma once

#include <string>

#include "data/Singleton.h"
#include "engine/core/Ref.h"
#include "net/CSocket.h"
#include "net/FrameReader.h"
#include "net/GameSend.h"

/// The connection to the account server, which turns the channel's session into a user id and a pass code. It is open from
/// one request to its successful reply, and has no time-out, resend or reconnect. The one instance lives for the whole run.
class LoginSocket : public engine::Ref {
public:
  static constexpr int kMaxBodyLength = 1024;
  /// Posted when the account server has verified the account.
  static constexpr const char* kVerified = "account_verified";

  static LoginSocket* getInstence() { return Singleton<LoginSocket>::get(); }

  bool connect(const std::string& host, int port);
  void close();
  void sendMsg(game_cmd::GameCmd cmd, const google::protobuf::Message* msg);

private:
  void update(float) { readMsg(); }
  void readMsg();
  void loseConnection();
  void handleMsg(game_cmd::GameCmd cmd, const char* data, int len);
  void OnSVerify(const char* data, int len);

  CSocket m_socket;
  FrameReader m_reader{kMaxBodyLength};
};
