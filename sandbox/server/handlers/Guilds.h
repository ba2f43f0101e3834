#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/GuildLevels.h"
#include "net/msg/guild.pb.h"
#include "sandbox/server/game/Routes.h"

/// What the files of guild handlers share: the sandbox's own guilds, and the guilds and members that the world holds.
namespace sandbox::guilds {

/// One of the sandbox's own guilds. Its chairman and the members counted in `bots` are no accounts.
struct BotGuild {
  int id;
  const char* name;
  int level;
  const char* notice;
  int camp;
  const char* chairman;
  int chairmanLevel;
  int bots;
};

inline constexpr int kGuildBoss = 100013;  // a monster group whose leader is a boss
inline constexpr std::size_t kMostNoticeBytes = 300;

const BotGuild* botGuild(int guildId);
/// A level that the table lacks gets a blank row.
const GuildConfig& guildLevel(int level);
/// The founded guild's chairman, or empty.
std::string chairmanOf(World& world, int guildId);
/// A guild as the client sees it, or nothing when there is no such guild.
std::optional<pro_guild::GuildInfo> describe(World& world, int guildId);
std::vector<int> allGuildIds(World& world);
bool isFull(const pro_guild::GuildInfo& guild);
bool isInGuild(World& world, const Player& player);
int bossFightsLeft(const Turn& turn);
bool hasSignedInToday(const Turn& turn);
/// The founded guild that the sender chairs, or 0.
int chairedGuild(Turn& turn);

// Running a guild: the chairman's acts, leaving and taking over, and the daily sign-in.
pro_guild::SRequestJoinList joinList(Turn& turn);
pro_guild::SDealJoinRequest dealJoin(Turn& turn, const pro_guild::CDealJoinRequest& request);
pro_guild::SShiftChairman shiftChairman(Turn& turn, const pro_guild::CShiftChairman& request);
pro_guild::SKickMember kickMember(Turn& turn, const pro_guild::CKickMember& request);
pro_guild::SQuitGuild quitGuild(Turn& turn);
pro_guild::SDistroyGuild disbandGuild(Turn& turn);
pro_guild::SChangeNotice changeNotice(Turn& turn, const pro_guild::CChangeNotice& request);
pro_guild::SReplaceChairman takeOver(Turn& turn);
pro_guild::SGuildSignin guildSignin(Turn& turn);

// The guild boss: its fights, the rewards of a member's score, and the rankings of guilds and members.
pro_guild::SBeginFightBoss beginFightBoss(Turn& turn);
pro_guild::SFinishFightBoss finishFightBoss(Turn& turn, const pro_guild::CFinishFightBoss& request);
pro_guild::SFetchGuildReward fetchBossReward(Turn& turn, const pro_guild::CFetchGuildReward& request);
pro_guild::SSetGuildBossLevel setBossLevel(Turn& turn, const pro_guild::CSetGuildBossLevel& request);
pro_guild::SGuildScoreRank guildScoreRank(Turn& turn);
pro_guild::SMemberScoreRank memberScoreRank(Turn& turn);

}  // namespace sandbox::guilds
