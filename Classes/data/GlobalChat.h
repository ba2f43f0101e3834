#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "battle/PetData.h"
#include "data/GlodalPVP.h"
#include "data/Singleton.h"

namespace pro_chat {
class CChatMessage;
class ReplayerPack;
class SChatMessage;
}  // namespace pro_chat

enum ChatChannel : int { kWorldChannel, kGuildChannel };
enum ChatMessageType : int { kChatText, kChatReplay };
/// Whether chat lines cross the hub as a barrage (danmaku).
enum BarrageSwitch : int { kBarrageUnset, kBarrageOn, kBarrageOff };

/// One line of a channel.
struct ChatMessage {
  int type = 0;  ///< A `ChatMessageType`.
  int player_id = 0;
  int level = 0;
  int icon = 0;
  int guild_id = 0;
  std::string guild_name;
  std::string talk;
  std::string player_name;
  int replayer_id = 0;  ///< 0 for a text.
};

/// A chat line on its way across the hub, in the colour and at the height that its sender drew.
struct BarrageLine {
  std::string talk;
  std::string player_name;
  float height = 0;  ///< Of the room below the top, from 0 up to 1.
  int r = 0, g = 0, b = 0;
  bool change_color = false;
};

/// An arena fight that someone shared, with all that it takes to fight it again.
struct ReplayerPack : tagHistoryInfo {
  std::vector<PetData> tagPetDataA;  ///< The attacker's team.
  std::vector<PetData> tagPetDataB;
};

/// A line of the player's, still without its text or replay. Draws its height and colour in the barrage from `lrand48`.
pro_chat::CChatMessage newChatMessage(ChatMessageType type);

/// The last lines of the world and the guild channel, and the replays that they link to, until the return to the login scene.
class GlobalChat {
public:
  static GlobalChat* GetInsatnce() { return Singleton<GlobalChat>::get(); }
  static void purge() { Singleton<GlobalChat>::purge(); }

  void AddWorldChat(const pro_chat::SChatMessage* message) { addChat(kWorldChannel, message); }
  void AddGuildChat(const pro_chat::SChatMessage* message) { addChat(kGuildChannel, message); }
  /// Newest first. Asking marks the channel as read.
  const std::list<ChatMessage>& GetWorldMessage() { return read(kWorldChannel); }
  const std::list<ChatMessage>& GetGuildMessage() { return read(kGuildChannel); }
  bool HasNewMessage() const { return m_channels[kWorldChannel].hasNew || m_channels[kGuildChannel].hasNew; }

  int GetGuildID() const { return m_guildId; }
  void SetGuildID(int guildId) { m_guildId = guildId; }

  /// How many more replays the player may share with the world today.
  int GetChatWorldNum() const { return m_sharesLeft; }
  void SetChatNum(int sharesUsed, int updateTime);
  void SubChatNum() { --m_sharesLeft; }
  /// Asks for the allowance again if it is another day's.
  void updateChatNum();

  /// Shares one of the player's fights in a `ChatChannel`. Without an allowance a world share does nothing.
  void SendReplayer(int replayId, int channel);
  /// Opens a shared replay's card, at once or when the server has sent the replay.
  void ShowChatReplayer(int replayId);
  /// Stores the replay and opens its card, unless it is stored already.
  ReplayerPack* AddReplayerInfo(const pro_chat::ReplayerPack* pack);
  /// Null for none. A replay is dropped with the line that links to it.
  ReplayerPack* GetReplayerPack(int replayId);

  /// Loads the player's `BarrageSwitch`, which is on at first. Lines that arrive earlier, such as the history, show no barrage.
  void LoginSucess();
  int GetDamakuSwitch() const { return m_barrageSwitch; }
  void DamakuSwitch(int state);
  /// The lines that are crossing the screen.
  int GetCurDanmaku() const { return m_barrageLines; }
  void AddCurDanmaku() { ++m_barrageLines; }
  void SubCurDanmaku() { --m_barrageLines; }
  /// Sends one line across the hub, when the hub is shown and the barrage has room. The width is not used.
  void ShowChat(const std::string& talk, const std::string& name, float width, float height, int r, int g, int b,
                bool changeColor);

private:
  static constexpr int kDailyShares = 20;

  struct Channel {
    std::list<ChatMessage> lines;
    bool hasNew = false;
  };

  void addChat(ChatChannel channel, const pro_chat::SChatMessage* message);
  const std::list<ChatMessage>& read(ChatChannel channel);

  Channel m_channels[2];
  std::map<int, ReplayerPack> m_replays;
  int m_sharesLeft = kDailyShares;
  int m_sharesUpdateTime = 0;
  int m_guildId = 0;
  int m_barrageLines = 0;
  int m_barrageSwitch = kBarrageUnset;
};
