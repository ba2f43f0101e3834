// The chat's requests: a line goes to every player online, or to every member of the sender's guild who is online, the sender
// included, since the client shows a line only when it comes back.

#include <algorithm>
#include <optional>
#include <vector>

#include "Public/TextCodec.h"
#include "Public/TimeText.h"
#include "data/ChatRules.h"
#include "net/msg/chat.pb.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

/// The VIPs' lines change colour as they cross the town.
constexpr int kColorChangingVip = 1;

constexpr int kText = 0;
constexpr int kReplay = 1;
constexpr int kDailyWorldShares = 20;
/// As many as the client's lists of each channel hold.
constexpr int kLinesRemembered = 20;

/// A fight that the player may share: one kept for sharing, or one of his arena record. A record tells the result as its
/// holder saw it, and a shared fight from the attacker's side.
std::optional<pro_chat::ReplayerPack> ownFight(const Player& player, int replayId) {
  for (const pro_chat::ReplayerPack& fight : player.replays()) {
    if (fight.replayer_pack().replayer_id() == replayId) return fight;
  }
  for (const ArenaFight& fight : player.arena().history()) {
    if (fight.record().replayer_id() != replayId) continue;
    pro_chat::ReplayerPack shared;
    pro_pvp::PVPHistoryPack& record = *shared.mutable_replayer_pack() = fight.record();
    const bool isAttacker = record.attack_player_id() == player.info().player_id();
    record.set_result(isAttacker == (fight.record().result() == 0) ? 0 : 1);
    *shared.mutable_attack_pet_date_list() = fight.attackers();
    *shared.mutable_defend_pet_date_list() = fight.defenders();
    return shared;
  }
  return std::nullopt;
}

int worldSharesToday(const Turn& turn) {
  return isSameLocalDay(turn.player.shares_time(), turn.now) ? turn.player.world_shares() : 0;
}

bool isColor(int value) { return value >= 0 && value < kBarrageColorRange; }

/// Only what the chat window could have sent: the text that its input box holds and its character check lets through, at a
/// place and in a colour that its draws give. Every line is kept, and goes to every player at every login.
bool isSendable(const pro_chat::CChatMessage& line) {
  const std::string& text = line.talk();
  const float height = line.height();
  return text.size() <= kMostChatBytes && IsUTF8Valid(text, false) && line.width() == kBarrageWidth && height >= 0 &&
         height < 1 && isColor(line.r()) && isColor(line.g()) && isColor(line.b());
}

/// A text must say something; a share must name a fight of the sender's own, whose two names become its link.
bool isRelayable(const Turn& turn, const pro_chat::CChatMessage& line) {
  if (!isSendable(line)) return false;
  if (line.type() == kText) return !line.talk().empty();
  return line.type() == kReplay && ownFight(turn.player, line.replayer_id()).has_value();
}

std::string linkText(const pro_chat::ReplayerPack& fight) {
  const pro_pvp::PVPHistoryPack& history = fight.replayer_pack();
  return "[Replay] " + history.attack_player_name() + " vs " + history.defend_player_name();
}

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
  if (line.type() == kReplay) {
    message.set_replayer_id(line.replayer_id());
    message.set_talk(linkText(*ownFight(turn.player, line.replayer_id())));
  } else {
    message.set_talk(line.talk());
  }
  message.set_player_name(sender.name());
  message.set_width(line.width());
  message.set_height(line.height());
  message.set_r(line.r());
  message.set_g(line.g());
  message.set_b(line.b());
  message.set_change_color(sender.vip_level() >= kColorChangingVip);
  return message;
}

/// Each player keeps his own latest lines of each channel, so that a login can gather the channel's latest from everybody.
void remember(Turn& turn, const pro_chat::SChatMessage& message, int guildId) {
  auto& spoken = *turn.player.mutable_spoken();
  const auto sameChannel = [guildId](const SpokenLine& line) { return (line.guild_id() == 0) == (guildId == 0); };
  if (std::ranges::count_if(spoken, sameChannel) >= kLinesRemembered) {
    spoken.erase(std::ranges::find_if(spoken, sameChannel));
  }
  SpokenLine& line = *spoken.Add();
  line.set_time(turn.now);
  line.set_guild_id(guildId);
  *line.mutable_message() = message;
}

/// The channel's latest lines from every player, oldest first, as pushes of the channel: the client puts each new line on top.
/// Only the records of the lines shown are read.
template <class Push>
void replay(Turn& turn, int guildId) {
  std::vector<ChatLine> lines = turn.world.chatLines(guildId);
  std::ranges::stable_sort(lines, {}, &ChatLine::time);
  const std::size_t first = lines.size() > kLinesRemembered ? lines.size() - kLinesRemembered : 0;
  for (std::size_t at = first; at < lines.size(); ++at) {
    const Player* speaker = turn.world.find(lines[at].account);
    if (!speaker || lines[at].position >= speaker->spoken_size()) continue;
    Push push;
    *push.mutable_chat_message() = speaker->spoken(lines[at].position).message();
    turn.push(push);
  }
}

/// To every role online in the channel, the sender's own client too.
template <class Push>
void relayToAll(Turn& turn, const pro_chat::SChatMessage& message, int guildId) {
  Push push;
  *push.mutable_chat_message() = message;
  turn.push(push);
  World& world = turn.world;
  const auto relay = [&](const std::string& account) {
    if (account != world.senderAccount() && world.isOnline(account)) world.pushTo(account, push);
  };
  if (guildId != 0) {
    for (const Member& member : world.members(guildId)) relay(member.account);
    return;
  }
  for (const std::string& account : world.online()) {
    if (world.find(account)) relay(account);
  }
}

/// The client counts a world share off its allowance by itself.
void sendToWorld(Turn& turn, const pro_chat::CSendToWorld& request) {
  if (!isRelayable(turn, request.chat_message())) return;
  if (request.chat_message().type() == kReplay) {
    const int shares = worldSharesToday(turn);
    if (shares >= kDailyWorldShares) return;
    turn.player.set_world_shares(shares + 1);
    turn.player.set_shares_time(turn.now);
  }
  pro_chat::SChatMessage message = relayed(turn, request.chat_message());
  message.set_guild_id(0);
  remember(turn, message, 0);
  relayToAll<pro_chat::SSendToWorld>(turn, message, 0);
}

void sendToGuild(Turn& turn, const pro_chat::CSendToGuild& request) {
  const int guildId = turn.info().guild_id();
  if (guildId == 0 || !isRelayable(turn, request.chat_message())) return;
  pro_chat::SChatMessage message = relayed(turn, request.chat_message());
  message.set_guild_id(guildId);
  remember(turn, message, guildId);
  relayToAll<pro_chat::SSendToGuild>(turn, message, guildId);
}

void worldHistory(Turn& turn) { replay<pro_chat::SSendToWorld>(turn, 0); }

/// A player without a guild has no guild channel to catch up on.
void guildHistory(Turn& turn) {
  if (const int guildId = turn.info().guild_id(); guildId != 0) replay<pro_chat::SSendToGuild>(turn, guildId);
}

pro_chat::SGetChatNum shareCount(Turn& turn) {
  pro_chat::SGetChatNum reply;
  reply.set_num(worldSharesToday(turn));
  reply.set_update_time(static_cast<int>(turn.now));
  return reply;
}

/// Any player may watch a fight that was shared.
pro_chat::SReplayerPack replayPack(Turn& turn, const pro_chat::CReplayerPack& request) {
  pro_chat::SReplayerPack reply;
  reply.set_result(1);
  for (const std::string& account : turn.world.keepersOf(request.replayer_id())) {
    const Player* keeper = turn.world.find(account);
    if (const auto fight = keeper ? ownFight(*keeper, request.replayer_id()) : std::nullopt) {
      reply.set_result(0);
      *reply.mutable_replayer() = *fight;
      break;
    }
  }
  return reply;
}

}  // namespace

void addChatRoutes(Routes& routes) {
  routes.on(game_cmd::CSendToWorld, sendToWorld);
  routes.on(game_cmd::CSendToGuild, sendToGuild);
  routes.on(game_cmd::CGetChatNum, shareCount);
  routes.on(game_cmd::CGetLoginWorldMessage, worldHistory);
  routes.on(game_cmd::CGetLoginGuildMessage, guildHistory);
  routes.on(game_cmd::CReplayerPack, replayPack);
}

}  // namespace sandbox
