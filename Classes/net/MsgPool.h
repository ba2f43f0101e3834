#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/Singleton.h"
#include "engine/core/Ref.h"
#include "net/CSocket.h"
#include "net/FrameReader.h"
#include "net/GameSend.h"

namespace engine {
class Node;
}

/// The connection to the game server, and the dispatcher of all that arrives on it. It lives until the process ends.
///
/// Pushes that concern the whole client are handled here. Every other message goes to the running scene, to the callback
/// registered for its command and to the scripts, in that order, and then lowers the spinner.
class MsgPool : public engine::Ref {
public:
  static constexpr int kMaxBodyLength = 51199;
  static constexpr int kReplyTimeoutSeconds = 30;

  /// The body is null when it is empty, and lasts as long as the call.
  using Handler = std::function<void(const char* data, int len)>;

  static MsgPool* getInstence() { return Singleton<MsgPool>::get(); }
  MsgPool();
  /// Says goodbye to the server, if it can.
  ~MsgPool() override;

  // The connection: MsgPool.cpp

  /// Blocks until the server accepts or refuses.
  bool connect(const std::string& host, int port);
  /// A handler may call it.
  void close();
  bool isConnected() const { return m_socket.isConnected(); }

  /// Screens use `GAME_SEND`, which also tests the connection and shows the spinner.
  static void sendMsg(game_cmd::GameCmd cmd, const google::protobuf::Message* msg, bool wait);
  /// For scripts, which encode their own bodies.
  void sendMsgData(int cmd, const char* data, int len, bool wait = true);

  /// Shows the spinner on behalf of a request.
  void raiseSpinner();
  /// Stops waiting for the replies that a closed connection will never bring, and takes their spinner down.
  void abandonRequests();

  // The dispatcher: MsgPoolDispatch.cpp

  void handleMsg(game_cmd::GameCmd cmd, const char* data, int len);
  /// The start of the line that the log gets when a registration replaces the live callback of another target. Tests fail on
  /// it.
  static constexpr const char* kDisplacedCallback = "a callback displaced a live one for";
  /// A command has one callback: this replaces any other, whoever registered it. The target is held weakly.
  void RegisterMsgCallback(game_cmd::GameCmd cmd, engine::Ref* target, Handler handler);
  template <class T, class Base>
  void RegisterMsgCallback(game_cmd::GameCmd cmd, T* target, void (Base::*handler)(const char*, int)) {
    RegisterMsgCallback(cmd, target, [target, handler](const char* data, int len) { (target->*handler)(data, len); });
  }
  /// Leaves another target's callback alone.
  void UnregisterMsg(game_cmd::GameCmd cmd, const engine::Ref* target);

  /// The message that scripts are being told of. The body is empty outside a dispatch.
  int getCurrCmd() const { return m_currCmd; }
  int getCurrMsgLen() const { return static_cast<int>(m_currBody.size()); }
  std::string getCurrMsgData() const { return std::string(m_currBody); }

  // Resuming a session: MsgPoolReconnect.cpp

  /// Connects to the last address again, and asks the server to take up the player's session.
  void reConnect();

private:
  struct MsgData {
    engine::WeakPtr<engine::Ref> m_target;
    Handler m_handler;
  };

  /// Values of `m_waitSince` that are not a time.
  static constexpr std::int64_t kNotWaiting = 0;
  static constexpr std::int64_t kTimeoutReported = -1;

  void update(float);
  void readMsg();
  void loseConnection();
  void offerReconnect();
  void sendFrame(std::string_view frame, bool wait);
  bool flush();
  void lowerSpinner();
  void endWait();

  bool handleBuiltIn(game_cmd::GameCmd cmd, const char* data, int len);
  void dispatch(game_cmd::GameCmd cmd, const char* data, int len);
  void runCallback(game_cmd::GameCmd cmd, const char* data, int len);
  void onReplayerPack(const char* data, int len);
  void onKickOff(const char* data, int len);
  void reConnectCallBack(const char* data, int len);

  // The dialogs' buttons.
  void waitingAgain(int button);
  void alertCallback(int button);
  void errAlertCallback(int button);
  void sendErrAlertCallback(int button);
  static void closeClient();

  CSocket m_socket;
  FrameReader m_reader{kMaxBodyLength};
  std::string m_host;
  int m_port = 0;

  /// What a short write left over, and every frame sent since.
  std::string m_resendBuf;
  bool m_resendAwaitsReply = false;
  engine::WeakPtr<engine::Node> m_resendDialog;

  /// When the last waited request was written. There is one time-out for all of them.
  std::int64_t m_waitSince = kNotWaiting;
  /// The spinner also serves downloads and screens; this is the requests' share of it.
  int m_spinnerLevels = 0;

  std::map<int, MsgData> m_callbacks;
  int m_currCmd = 0;
  std::string_view m_currBody;
};
