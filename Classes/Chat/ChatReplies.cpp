#include "Chat/ChatLayer.h"
#include "Chat/ChatSdkZeb.h"
#include "data/Config.h"
#include "data/GlobalChat.h"
#include "engine/core/Log.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/chat.pb.h"
#include "shell/Channels.h"
#include "shell/Feature.h"

namespace {

/// The chat button asks for the guild first, so that the guild channel is the player's current one. The channel without a
/// chat of its own opens the outside one.
void OnSGuildID(const char* data, int len) {
  const auto reply = parseReply<pro_chat::SGuildID>(data, len);
  if (!reply) return;
  engine::log("guild_id = %d", reply->guild_id());
  if (Config::getInstence()->getSDK_platform() == kChannelWithoutSdk) return ChatSdkZeb::GetInstance()->menuChatCallback(nullptr);
  GlobalChat::GetInsatnce()->SetGuildID(reply->guild_id());
  ChatLayer::ShowChatLayer();
}

}  // namespace

void addChatReplies(HubRoutes& routes) { routes.on(game_cmd::SGuildID, OnSGuildID, HubRoutes::Afterwards::kRefresh); }
