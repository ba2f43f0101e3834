/*
 * Runs the game connection: it opens and closes the socket, writes requests, reads frames once per
 * engine frame and watches the reply time-out. Every outgoing frame passes through m_resendBuf,
 * and what a short write leaves there waits until the player agrees to try again. Incoming frames
 * go to handleMsg. Spinner levels and m_waitSince are shared by all waited requests, and the
 * dialogs' buttons lead back into this class.
 */
#include "net/MsgPool.h"

#include <algorithm>
#include <cstdlib>

#include "data/Language.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/ConnectionDialog.h"
#include "net/msg/MessageLog.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "shell/SDKCenter.h"
#include "shell/WaitingLayer.h"

namespace {

// The order matters: the purge runs the destructor, which may log the goodbye message, and the log
// must be flushed before protobuf gives up its descriptions.
void endAtExit() {
  Singleton<MsgPool>::purge();
  // The goodbye may still wait to be printed, and that needs the message's description.
  engine::flushLog();
  google::protobuf::ShutdownProtobufLibrary();
}

}  // namespace

// The static is initialised once, so constructing another pool would not register the exit handler
// twice.
MsgPool::MsgPool() { [[maybe_unused]] static const int once = std::atexit(endAtExit); }

// Leftover bytes belong to a frame that was cut short, and a goodbye written now would land in the
// middle of it, so none is sent then.
MsgPool::~MsgPool() {
  // One try and no dialog: there is no screen left to show one on.
  if (!isConnected() || !m_resendBuf.empty()) return;
  const login::CClientOffline goodbye;
  m_socket.write(makeFrame(game_cmd::CClientOffline, &goodbye));
  logMessage(goodbye);
}

bool MsgPool::connect(const std::string& host, int port) {
  m_host = host;
  m_port = port;
  // Half a frame means nothing on another stream, in either direction.
  m_reader.resetOffset();
  m_resendBuf.clear();
  m_resendAwaitsReply = false;

  if (!m_socket.connect(m_host, m_port)) {
    // Also takes away an update that an earlier connection had scheduled.
    close();
    return false;
  }
  engine::log("add update to scheduler");
  engine::scheduler().schedule(this, &MsgPool::update);
  return true;
}

void MsgPool::close() {
  m_socket.close();
  engine::scheduler().unschedule(this, &MsgPool::update);
}

void MsgPool::sendMsg(game_cmd::GameCmd cmd, const google::protobuf::Message* msg, bool wait) {
  getInstence()->sendFrame(makeFrame(cmd, msg), wait);
  if (msg) return logMessage(*msg);
  engine::log("send null msg { cmd : %s }", game_cmd::GameCmd_Name(cmd).c_str());
}

void MsgPool::sendMsgData(int cmd, const char* data, int len, bool wait) {
  sendFrame(makeFrame(cmd, data && len > 0 ? std::string_view(data, len) : std::string_view()), wait);
  engine::log("send null msg { cmd : %d }", cmd);
}

// Order on the wire is kept by appending. If 60 bytes of a 100-byte frame went out, 40 remain; a
// 30-byte frame sent next makes 70, and no write is tried until the player answers the dialog.
// While that dialog is running, further frames only join the buffer.
void MsgPool::sendFrame(std::string_view frame, bool wait) {
  const bool isHeldUp = !m_resendBuf.empty();
  m_resendBuf += frame;
  m_resendAwaitsReply |= wait;
  if (!isHeldUp && flush()) return;
  if (m_resendDialog && m_resendDialog->isRunning()) return;
  m_resendDialog = showConnectionDialog(this, &MsgPool::sendErrAlertCallback, "msg_send_err", MB_TWO_BUTTONS);
}

/// One write. True when nothing is left over.
bool MsgPool::flush() {
  m_reader.noteRequest(m_socket);
  // A failed write returns -1, which erases nothing, so the whole buffer is kept.
  m_resendBuf.erase(0, std::max(0, m_socket.write(m_resendBuf)));
  if (!m_resendBuf.empty()) return false;
  // The time-out starts when the last byte has gone out, not when the request was made, and a
  // later waited request starts it afresh.
  if (std::exchange(m_resendAwaitsReply, false)) m_waitSince = engine::clock::wallTime();
  return true;
}

void MsgPool::update(float) {
  // Reading comes first, so a reply that is already here disarms the time-out before it is tested.
  // A request written at second 1000 is still in time at 1030 and is reported at 1031.
  // kTimeoutReported then keeps the report from repeating.
  readMsg();
  if (m_waitSince <= kNotWaiting || engine::clock::wallTime() - m_waitSince <= kReplyTimeoutSeconds) return;
  m_waitSince = kTimeoutReported;
  lowerSpinner();
  showConnectionDialog(this, &MsgPool::waitingAgain, "timeout_err", MB_ONE_BUTTON);
}

void MsgPool::readMsg() {
  if (!m_socket.check()) return loseConnection();
  m_reader.takeOnlyWhatWaits(m_socket);
  while (isConnected()) {
    switch (m_reader.read(m_socket)) {
      case FrameReader::Progress::Dry: return;
      case FrameReader::Progress::Partial: break;
      case FrameReader::Progress::Complete:
        handleMsg(static_cast<game_cmd::GameCmd>(m_reader.command()), m_reader.body(), m_reader.length());
        break;
      // The reader skips this body by itself, so the loop goes on to the frames behind it.
      case FrameReader::Progress::Oversized: engine::log("msg length err!"); break;
      case FrameReader::Progress::Corrupt: engine::log("msg length err!"); return loseConnection();
    }
  }
}

void MsgPool::loseConnection() {
  engine::log("******socket disconnected!******");
  close();
  offerReconnect();
}

void MsgPool::offerReconnect() {
  // Hides the spinner once even when no request's level is counted; abandonRequests then takes
  // down whatever levels are left.
  lowerSpinner();
  abandonRequests();
  showConnectionDialog(this, &MsgPool::alertCallback, "net_err_reconnect", MB_TWO_BUTTONS);
}

void MsgPool::raiseSpinner() {
  ++m_spinnerLevels;
  WaitingLayer::show();
}

void MsgPool::lowerSpinner() {
  m_spinnerLevels = std::max(0, m_spinnerLevels - 1);
  WaitingLayer::hide();
}

void MsgPool::endWait() {
  lowerSpinner();
  m_waitSince = kNotWaiting;
}

void MsgPool::abandonRequests() {
  while (m_spinnerLevels > 0) lowerSpinner();
  m_waitSince = kNotWaiting;
}

// The request is not sent again: the server may well have carried it out.
void MsgPool::waitingAgain(int) {
  // A reply, a new connection or another waited request may have changed the state while the
  // dialog was open, and then there is nothing to resume.
  if (m_waitSince != kTimeoutReported) return;
  m_waitSince = engine::clock::wallTime();
  raiseSpinner();
}

void MsgPool::alertCallback(int button) { button == kDialogConfirm ? reConnect() : closeClient(); }

void MsgPool::errAlertCallback(int) { closeClient(); }

void MsgPool::sendErrAlertCallback(int button) {
  if (button != kDialogConfirm) return closeClient();
  // A new connection empties the buffer, even while this dialog is still showing.
  if (m_resendBuf.empty()) return;
  engine::log("re send msg!");
  // Kept in m_resendDialog so that sendFrame does not put another dialog on top of it.
  if (!flush()) m_resendDialog = showConnectionDialog(this, &MsgPool::errAlertCallback, "can_not_connect", MB_ONE_BUTTON);
}

void MsgPool::closeClient() { OnCloseClient(); }
