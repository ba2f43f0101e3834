/*
 * Routes each complete frame. Built-in messages and store pushes are consumed by handleBuiltIn;
 * the rest go through dispatch, which tells the scene, the registered callback and the scripts,
 * and then ends the wait. During all this m_currBody points at the caller's bytes, so scripts can
 * fetch the message without being handed it.
 */
#include "activity/LuaLayer.h"
#include "data/GlobalChat.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/ConnectionDialog.h"
#include "net/MsgPool.h"
#include "net/StorePushes.h"
#include "net/msg/Reply.h"
#include "net/msg/chat.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "shell/QorScene.h"

void MsgPool::RegisterMsgCallback(game_cmd::GameCmd cmd, engine::Ref* target, Handler handler) {
  // Creates an empty binding for a new command; its target reads as null, so nothing is logged.
  MsgData& binding = m_callbacks[cmd];
  // Two windows that wait for one reply at once would each miss it in turn; the later one wins, but it is worth a line.
  if (const engine::Ref* bound = binding.m_target.get(); bound && bound != target) {
    engine::log("%s %s", kDisplacedCallback, game_cmd::GameCmd_Name(cmd).c_str());
  }
  binding = {target, std::move(handler)};
}

void MsgPool::UnregisterMsg(game_cmd::GameCmd cmd, const engine::Ref* target) {
  const auto binding = m_callbacks.find(cmd);
  if (binding == m_callbacks.end()) return;
  // A target that calls from its destructor already reads as null.
  const engine::Ref* bound = binding->second.m_target;
  // A binding whose target has died is erased whoever asks, since nobody could be called through
  // it.
  if (!bound || bound == target) m_callbacks.erase(binding);
}

void MsgPool::handleMsg(game_cmd::GameCmd cmd, const char* data, int len) {
  engine::log("rev msg cmd:%s\tvalue:%d", game_cmd::GameCmd_Name(cmd).c_str(), cmd);
  const engine::AutoreleasePool pool;
  m_currBody = std::string_view(data, len);
  if (!handleBuiltIn(cmd, data, len)) dispatch(cmd, data, len);
  // The view does not own its bytes, and the next read may overwrite them.
  m_currBody = {};
}

// True means the message goes no further. A store push also leaves the spinner and the time-out
// alone, so it cannot pass for the reply that a request is waiting for.
bool MsgPool::handleBuiltIn(game_cmd::GameCmd cmd, const char* data, int len) {
  switch (cmd) {
    case game_cmd::SReconnect:
      // Disarmed first, because the handler sends a waited request of its own.
      m_waitSince = kNotWaiting;
      reConnectCallBack(data, len);
      // Not endWait, which would disarm the time-out of the request just sent. When that request
      // takes the spinner from level 1 to 2, this brings it back to 1 and it stays up.
      lowerSpinner();
      return true;
    case game_cmd::SReplayerPack: onReplayerPack(data, len); return true;
    case game_cmd::SKickOff: onKickOff(data, len); return true;
    default: return applyStorePush(cmd, data, len);
  }
}

void MsgPool::dispatch(game_cmd::GameCmd cmd, const char* data, int len) {
  if (auto* scene = dynamic_cast<QorScene*>(engine::director().getRunningScene())) {
    scene->dealMsg(cmd, data, len);
  } else {
    engine::log("current scene was not a QorScene,can not handle net message!");
  }
  runCallback(cmd, data, len);
  // Set just before the scripts run, because they learn the command through getCurrCmd.
  m_currCmd = cmd;
  LuaLayer::getInstence()->callLuaHandleMsg();
  endWait();
}

void MsgPool::runCallback(game_cmd::GameCmd cmd, const char* data, int len) {
  const auto found = m_callbacks.find(cmd);
  if (found == m_callbacks.end()) return;
  // A copy, because the handler may unregister or replace itself.
  const MsgData binding = found->second;
  // The strong reference keeps the target alive until its handler returns, even if the handler
  // drops the last other one. A dead target is passed over, and its binding stays in the map.
  if (const engine::RefPtr<engine::Ref> alive = binding.m_target.get()) {
    binding.m_handler(data, len);
    upcalls().updateTop();
  }
}

void MsgPool::onReplayerPack(const char* data, int len) {
  const auto reply = parseReply<pro_chat::SReplayerPack>(data, len);
  if (reply && reply->result() == 0) {
    // The pointer leads into the local reply and is good only until this method returns.
    GlobalChat::GetInsatnce()->AddReplayerInfo(&reply->replayer());
    m_currCmd = game_cmd::SReplayerPack;
  }
  // Reached for a failed or unreadable reply too, so the spinner never waits on one.
  endWait();
}

void MsgPool::onKickOff(const char* data, int len) {
  const auto push = parseReply<login::SKickOff>(data, len);
  // Reasons other than the two below are passed over without a dialog.
  if (!push) return;
  if (push->reason() == err_msg::BE_RELOADED) showKickOffDialog(this, &MsgPool::errAlertCallback, "account_in_other_place");
  if (push->reason() == err_msg::ACCOUNT_FORBIDEN) showKickOffDialog(this, &MsgPool::errAlertCallback, "account_forbiden");
}
