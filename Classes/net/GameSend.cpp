/*
 * Tests the connection before anything else, so a dropped request neither raises the spinner nor
 * reaches the resend buffer.
 */
#include "net/GameSend.h"

#include "engine/core/Log.h"
#include "net/MsgPool.h"

void GAME_SEND(game_cmd::GameCmd cmd, const google::protobuf::Message* msg, bool wait) {
  MsgPool* pool = MsgPool::getInstence();
  if (!pool->isConnected()) return engine::log("not connected");
  if (wait) pool->raiseSpinner();
  MsgPool::sendMsg(cmd, msg, wait);
}
