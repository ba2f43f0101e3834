// The chat's requests: a line goes to every player online, or to every member of the sender's guild who is online, the sender
// included, since the client shows a line only when it comes back.

#include "net/msg/chat.pb.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

/// The VIPs' lines change colour as they cross the town.
constexpr int kColorChangingVip = 1;

/// Who sent it is the sender's own record, whatever the request says.
pro_chat::SChatMessage relayed(const Turn& turn, const pro_chat::CChatMessage& line) {
  const login::PlayerInfo& sender = turn.info();
  pro_chat::SChatMessage message;
  message.set_type(line.type());
  message.set_player_id(sender.player_id());
  message.set_icon(sender.icon_id());
  message.set_level(sender.level());
  message.set_guild_id(line.guild_id());
  message.set_guild_name("");
  message.set_talk(line.talk());
  message.set_player_name(sender.name());
  message.set_width(line.width());
  message.set_height(line.height());
  message.set_r(line.r());
  message.set_g(line.g());
  message.set_b(line.b());
  message.set_change_color(sender.vip_level() >= kColorChangingVip);
  return message;
}

/// Only texts are relayed: the sandbox keeps no shared fights.
bool isRelayable(const pro_chat::CChatMessage& line) { return line.type() == 0 && !line.talk().empty(); }

template <class Push>
void relayToAll(Turn& turn, const pro_chat::SChatMessage& message, int guildId) {
  Push push;
  *push.mutable_chat_message() = message;
  const int senderId = turn.info().player_id();
  turn.world.forEach([&](const std::string& account, const Player& player) {
    if (guildId != 0 && player.info().guild_id() != guildId) return;
    if (player.info().player_id() == senderId) return turn.push(push);
    if (turn.world.isOnline(account)) turn.world.pushTo(account, push);
  });
}

void sendToWorld(Turn& turn, const pro_chat::CSendToWorld& request) {
  if (!isRelayable(request.chat_message())) return;
  pro_chat::SChatMessage message = relayed(turn, request.chat_message());
  message.set_guild_id(0);
  relayToAll<pro_chat::SSendToWorld>(turn, message, 0);
}

void sendToGuild(Turn& turn, const pro_chat::CSendToGuild& request) {
  const int guildId = turn.info().guild_id();
  if (guildId == 0 || !isRelayable(request.chat_message())) return;
  pro_chat::SChatMessage message = relayed(turn, request.chat_message());
  message.set_guild_id(guildId);
  relayToAll<pro_chat::SSendToGuild>(turn, message, guildId);
}

}  // namespace

void addChatRoutes(Routes& routes) {
  routes.on(game_cmd::CSendToWorld, sendToWorld);
  routes.on(game_cmd::CSendToGuild, sendToGuild);
}

}  // namespace sandbox
