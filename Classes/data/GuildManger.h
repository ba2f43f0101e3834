#pragma once

#include <list>
#include <map>
#include <string>

#include "data/GuildLevels.h"
#include "data/Singleton.h"

namespace pro_guild {
class GuildInfo;
class JoinInfo;
class MemberInfo;
}  // namespace pro_guild

/// One guild: the player's, or one of a list.
struct GuildInfo {
  int id = 0;
  std::string name;
  int lv = 0;
  std::string notice;
  int num = 0;  ///< Members, the chairman included.
  std::string master_name;
  int master_id = 0;
  int master_lv = 0;
  int exp = 0;
  int camp = 0;
  int boss_id = 0;
  int boss_level = 0;
  int next_boss_level = 0;
  int GuildScore = 0;
};

struct GuildMember {
  int icon_id = 0;
  int id = 0;  ///< The player's id.
  int lv = 0;
  int gx = 0;  ///< Contribution (gongxian).
  std::string name;
};

/// The player's own part in the fight against the guild boss.
struct GuildMyInfo {
  int nMyScore = 0;
  int nFight_boss_times = 0;  ///< Fights left.
  int nGet_reward = 0;        ///< One bit for each reward fetched.
};

/// A player who has asked to join.
struct ApplyerInfo {
  int player_id = 0;
  std::string name;
  int level = 0;
  int icon_id = 0;
};

void parseGuildInfo(GuildInfo& guild, const pro_guild::GuildInfo& info);
void parseMember(GuildMember& member, const pro_guild::MemberInfo& info);
void parseApplyer(ApplyerInfo& applyer, const pro_guild::JoinInfo& info);

/// What the client knows of the player's guild. The server decides; the screens mirror each successful reply here so that
/// they need not ask again. It lives for the whole run and is emptied on the return to the login scene.
class GuildManger {
public:
  static GuildManger* getInstence() { return Singleton<GuildManger>::get(); }

  bool hasGuild = false;
  GuildInfo ginfo;
  GuildMyInfo myInfo;
  /// Everyone but the chairman, highest level first.
  std::list<GuildMember> gmems;
  GuildMember gMaster;
  /// The player whom the request under way concerns, which its reply does not name, and whether it accepts their application.
  int targetId = 0;
  bool isAcceptTarget = false;
  bool canJoinGuild = false;
  int gx = 0;  ///< The player's own contribution.
  bool isSignin = false;

  /// Null for none.
  GuildMember* findMember(int playerId);
  /// Counts the member too. Null changes nothing.
  void addMember(const GuildMember* member);
  /// These two act on the member `targetId`, if `gmems` has one.
  void kickMember();
  void changeMaster();
  void exitGuild();
  /// Forgets the guild and its members, but not `hasGuild`, the camp or anything of the boss.
  void resetData();
  bool isGuildFull() { return ginfo.num >= getConfig(ginfo.lv)->max_member_number; }

  void loadJsonFile();
  void clearMap() { gconfigs.clear(); }
  /// Never null: a level that the table lacks gets a blank row.
  GuildConfig* getConfig(int level) { return &gconfigs[level]; }
  int getLvUpExp(int level) { return getConfig(level)->exp; }

private:
  std::list<GuildMember>::iterator listed(int playerId);

  std::map<int, GuildConfig> gconfigs;
};
