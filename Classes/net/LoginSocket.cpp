/*
 * Carries one verification exchange with the account server. While the socket is open the
 * scheduler calls update each frame, which reads what has arrived and passes complete frames to
 * handleMsg. A good reply fills the profile and GlobalSDK, closes the connection and posts
 * kVerified. Failures end in a dialog and are not retried here.
 */
#include "net/LoginSocket.h"

#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "net/ConnectionDialog.h"
#include "net/msg/MessageLog.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/verify.pb.h"
#include "shell/SDKReports.h"
#include "shell/WaitingLayer.h"

// The earlier connection is unscheduled first, and a refused one schedules nothing, so update runs
// only for a socket that was opened.
bool LoginSocket::connect(const std::string& host, int port) {
  close();
  m_reader.resetOffset();
  if (!m_socket.connect(host, port)) return false;
  engine::log("add update to scheduler");
  engine::scheduler().schedule(this, &LoginSocket::update);
  return true;
}

void LoginSocket::close() {
  m_socket.close();
  engine::scheduler().unschedule(this, &LoginSocket::update);
}

void LoginSocket::sendMsg(game_cmd::GameCmd cmd, const google::protobuf::Message* msg) {
  const std::string frame = makeFrame(cmd, msg);
  // Noted before the write, so that the count of waiting bytes cannot include the answer to this
  // very request.
  m_reader.noteRequest(m_socket);
  if (m_socket.write(frame) != std::ssize(frame)) showAccountDialog("send login msg err !");
  if (msg) logMessage(*msg);
}

void LoginSocket::readMsg() {
  using Progress = FrameReader::Progress;
  if (!m_socket.check()) return loseConnection();
  m_reader.takeOnlyWhatWaits(m_socket);
  // A successful reply closes the socket inside handleMsg, which ends the loop.
  while (m_socket.isConnected()) {
    const Progress progress = m_reader.read(m_socket);
    const auto cmd = static_cast<game_cmd::GameCmd>(m_reader.command());
    switch (progress) {
      case Progress::Dry: return;
      case Progress::Partial: break;
      case Progress::Complete: handleMsg(cmd, m_reader.body(), m_reader.length()); break;
      case Progress::Oversized:
        // That was the reply, and no other will come.
        WaitingLayer::hide();
        return showAccountDialog("login socket buf short !");
      case Progress::Corrupt: engine::log("msg length err!"); return loseConnection();
    }
    if (m_reader.hasContinued()) engine::log("contuine rev msg %s", game_cmd::GameCmd_Name(cmd).c_str());
  }
}

void LoginSocket::loseConnection() {
  engine::log("******socket disconnected!******");
  WaitingLayer::hide();
  close();
  showAccountDialog("login socket disconnected !");
}

void LoginSocket::handleMsg(game_cmd::GameCmd cmd, const char* data, int len) {
  if (cmd == game_cmd::SVerifyCmd) {
    OnSVerify(data, len);
  } else {
    showAccountDialog("CMD ERR!");
  }
  WaitingLayer::hide();
}

void LoginSocket::OnSVerify(const char* data, int len) {
  const auto reply = parseReply<pro_verify::SVerify>(data, len);
  // A failed reply changes no account field and leaves the socket open.
  if (!succeeded(reply)) return showAccountDialog(lang("SVerify_err"));

  GlobalSDK& sdk = *GlobalSDK::GetInstance();
  profile().nPassCode = reply->pass_code();
  sdk.passVerifiedAt = engine::clock::wallTime();
  sdk.isPassSpent = false;
  sdk.nLoginState = kSdkVerified;
  profile().strUserId = reply->user_id();
  // A reply without this field keeps the earlier sExtSDK.
  if (reply->has_ext()) profile().sExtSDK = reply->ext();
  SetSDKUserId(profile().strUserId);
  close();
  // Comes last, so that whoever is told finds the account fields filled and the socket already
  // closed.
  engine::notifications::post(kVerified);
}
