#include "ui/Replies.h"

#include <algorithm>

Replies& Replies::on(game_cmd::GameCmd cmd, MsgPool::Handler handler) {
  MsgPool::getInstence()->RegisterMsgCallback(cmd, m_window, std::move(handler));
  if (std::ranges::find(m_commands, cmd) == m_commands.end()) m_commands.push_back(cmd);
  return *this;
}

void Replies::clear() {
  // A window that outlives the connection at the application's end finds nothing left to unregister.
  if (Singleton<MsgPool>::exists()) {
    for (const game_cmd::GameCmd cmd : m_commands) MsgPool::getInstence()->UnregisterMsg(cmd, m_window);
  }
  m_commands.clear();
}
