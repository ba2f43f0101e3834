#include "net/ConnectionDialog.h"

#include "engine/core/Log.h"

engine::Node* tellAboutConnection(MsgPool*, void (MsgPool::*)(int), std::string_view) {
  engine::notBuiltYet("the message dialog");
  return nullptr;
}

engine::Node* askAboutConnection(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key) {
  return tellAboutConnection(pool, callback, key);
}

void tellAboutKickOff(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key) {
  tellAboutConnection(pool, callback, key);
}

void tellAboutAccountServer(const std::string&) { engine::notBuiltYet("the message dialog"); }
