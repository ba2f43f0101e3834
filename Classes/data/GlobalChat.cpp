/*
 * Keeps the newest lines of two chat channels with the replays they link to, and shares the
 * player's own fights. An arriving line is stored, offered to the chat view and, if it is a text,
 * may cross the screen as a barrage. A replay line carries only an id: the fight is requested when
 * its card is first opened, and stays in m_replays until its line is dropped. LoginSucess needs
 * the user id in the profile, because the barrage setting is stored under it.
 */
#include "data/GlobalChat.h"

#include <algorithm>
#include <cstdlib>

#include "Public/TimeText.h"
#include "data/ChatRules.h"
#include "data/FighterRecords.h"
#include "data/GlobalUserInfo.h"
#include "data/MapLookup.h"
#include "data/Upcalls.h"
#include "engine/core/Settings.h"
#include "net/msg/chat.pb.h"
#include "net/msg/game_cmd.pb.h"

namespace {

constexpr size_t kLinesKept = 20;

// The user id in the key gives each account on a device its own switch.
std::string barrageKey() { return "chat_switch_" + std::to_string(profile().nUserId); }

// The lower bound of 1 avoids a remainder by zero. A limit of 5 gives 0 to 4.
int randomBelow(int limit) { return static_cast<int>(lrand48() % std::max(limit, 1)); }

ChatMessage readChatMessage(const pro_chat::SChatMessage& message) {
  return {
      .type = message.type(),
      .player_id = message.player_id(),
      .level = message.level(),
      .icon = message.icon(),
      .guild_id = message.guild_id(),
      .guild_name = message.guild_name(),
      .talk = message.talk(),
      .player_name = message.player_name(),
      .replayer_id = message.type() == kChatReplay ? message.replayer_id() : 0,
  };
}

template <class Request>
void share(game_cmd::GameCmd command, int replayId) {
  // Request and command must name the same message, which the compiler does not check.
  Request request;
  *request.mutable_chat_message() = newChatMessage(kChatReplay);
  request.mutable_chat_message()->set_replayer_id(replayId);
  upcalls().send(command, &request, false);
}

}  // namespace

pro_chat::CChatMessage newChatMessage(ChatMessageType type) {
  pro_chat::CChatMessage message;
  message.set_type(type);
  message.set_player_id(profile().nUserId);
  message.set_icon(profile().nIconID);
  message.set_level(profile().nLevel);
  message.set_guild_id(0);
  message.set_guild_name("");

  const float windowHeight = upcalls().windowHeight();
  message.set_width(kBarrageWidth);
  // A fraction of the window, so that it suits receivers with other screens: in a window 640 high
  // a draw of 160 gives 0.25, and the largest draw, 639, stays below 1.
  message.set_height(static_cast<float>(randomBelow(static_cast<int>(windowHeight))) / windowHeight);
  message.set_r(randomBelow(kBarrageColorRange));
  message.set_g(randomBelow(kBarrageColorRange));
  message.set_b(randomBelow(kBarrageColorRange));
  return message;
}

void GlobalChat::addChat(ChatChannel channel, const pro_chat::SChatMessage* message) {
  if (!message) return;
  std::list<ChatMessage>& lines = m_channels[channel].lines;
  // Trimming comes before the insertion, so a 21st line pushes out the oldest and the list stays
  // at 20. The replay id has to be read before pop_back destroys the line.
  if (lines.size() >= kLinesKept) {
    if (lines.back().type == kChatReplay) m_replays.erase(lines.back().replayer_id);
    lines.pop_back();
  }
  lines.push_front(readChatMessage(*message));

  // Only a line that reloadChat does not take marks its channel as unread.
  if (!upcalls().reloadChat(channel)) {
    m_channels[channel].hasNew = true;
    upcalls().dispatchEvent(EVENT_NEW_CONTENT);
  }
  // Works from the message itself, since the stored ChatMessage keeps neither height nor colour.
  if (message->type() != kChatReplay && m_barrageSwitch == kBarrageOn) {
    ShowChat(message->talk(), message->player_name(), message->width(), message->height(), message->r(), message->g(),
             message->b(), message->change_color());
  }
}

const std::list<ChatMessage>& GlobalChat::read(ChatChannel channel) {
  m_channels[channel].hasNew = false;
  // Sent after the flag is cleared, so that a listener asking HasNewMessage sees the new state.
  upcalls().dispatchEvent(EVENT_NEW_CONTENT);
  return m_channels[channel].lines;
}

void GlobalChat::SetChatNum(int sharesUsed, int updateTime) {
  // The server reports shares used, not shares left: 5 used leaves 15. This replaces whatever
  // SubChatNum has counted down.
  m_sharesLeft = kDailyShares - sharesUsed;
  m_sharesUpdateTime = updateTime;
}

void GlobalChat::updateChatNum() {
  if (isSameLocalDay(getNowTime(), m_sharesUpdateTime)) return;
  const pro_chat::CGetChatNum request;
  // No waiting: the reply is taken like a push and would leave the spinner up.
  upcalls().send(game_cmd::CGetChatNum, &request, false);
}

void GlobalChat::SendReplayer(int replayId, int channel) {
  if (channel == kGuildChannel) {
    share<pro_chat::CSendToGuild>(game_cmd::CSendToGuild, replayId);
  } else if (channel == kWorldChannel && m_sharesLeft > 0) {
    share<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, replayId);
    // Counted at once instead of waiting for an answer, so quick repeated shares cannot pass the
    // allowance. Guild shares cost nothing.
    SubChatNum();
  }
}

void GlobalChat::ShowChatReplayer(int replayId) {
  if (const ReplayerPack* replay = GetReplayerPack(replayId)) return upcalls().showReplayCard(*replay);
  pro_chat::CReplayerPack request;
  request.set_replayer_id(replayId);
  upcalls().send(game_cmd::CReplayerPack, &request, true);
}

ReplayerPack* GlobalChat::AddReplayerInfo(const pro_chat::ReplayerPack* pack) {
  if (!pack) return nullptr;
  const tagHistoryInfo fight = readHistoryInfo(pack->replayer_pack());
  if (ReplayerPack* stored = GetReplayerPack(fight.replayer_id)) return stored;

  // Map nodes do not move, so the returned pointer holds until this replay is erased or the chat
  // is purged.
  ReplayerPack& replay = m_replays[fight.replayer_id];
  replay = {fight, readFighters(pack->attack_pet_date_list()), readFighters(pack->defend_pet_date_list())};
  upcalls().showReplayCard(replay);
  return &replay;
}

ReplayerPack* GlobalChat::GetReplayerPack(int replayId) { return findRecord(m_replays, replayId); }

void GlobalChat::ShowChat(const std::string& talk, const std::string& name, float, float height, int r, int g, int b,
                          bool changeColor) {
  upcalls().showBarrage(
      {.talk = talk, .player_name = name, .height = height, .r = r, .g = g, .b = b, .change_color = changeColor});
}

void GlobalChat::LoginSucess() {
  m_barrageSwitch = engine::settings().getInt(barrageKey());
  // The default is stored too, so the next login finds a definite choice.
  if (m_barrageSwitch == kBarrageUnset) DamakuSwitch(kBarrageOn);
}

void GlobalChat::DamakuSwitch(int state) {
  m_barrageSwitch = state;
  if (engine::settings().getInt(barrageKey()) != state) engine::settings().setInt(barrageKey(), state);
}
