// Guilds: finding, applying, founding and ranking, and the choice of a camp. A guild is a group of real accounts. The sandbox
// keeps a few guilds of its own, led by bots who accept every application once it has waited a little on the server's clock; the
// guilds that players found have a table of their own, which names their chairman.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/CampRules.h"
#include "data/PurchaseRules.h"
#include "net/msg/guild.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Names.h"
#include "sandbox/server/handlers/Features.h"
#include "sandbox/server/handlers/Guilds.h"

namespace sandbox {
namespace guilds {
namespace {

// Answers a player's requests about guilds and builds each answer from one shared picture of a
// guild. describe merges a row of this table, or a founded record, with the member rows that the
// world holds; listing, searching, applying and ranking all go through it, so a guild it cannot
// describe does not exist for any of them. A player's own side is the guild id in his info and the
// applications in his GuildPlace. No timer accepts applications: settleApplications does it when
// the player next asks for his guild or his waiting list, before that reply is built.
// addGuildRoutes ties each request to its handler.
constexpr BotGuild kBotGuilds[] = {
    {1, "Moonlit Meadow", 3, "Friendly keepers, daily boss runs. Everyone welcome!", 1, "Auntie Bramble", 52, 11},
    {2, "Ember Claws", 5, "We fight the boss every evening.", 2, "Captain Soot", 60, 19},
    {3, "Tidepool", 1, "Small and cosy.", 1, "Old Kelp", 31, 2},
    {4, "Starlight Rangers", 2, "Active players only, please.", 2, "Nova", 44, 6},
};
constexpr int kBotChairmanIds = 9'000'000;  // Above every player's id.
constexpr int kFirstFoundedGuild = 1001;    // Above every bot guild's id.
constexpr std::int64_t kBotAcceptSeconds = 60;
constexpr int kMostApplications = 3;
constexpr std::size_t kMostNameBytes = 30;
constexpr int kBossFightsADay = 3;

}  // namespace

// The table is read once, on the first call, and kept for the rest of the run. Both results are
// static objects, so the returned reference stays valid, and callers may read a field straight off
// the call as isFull does.
const GuildConfig& guildLevel(int level) {
  static const std::map<int, GuildConfig> levels = readGuildLevels();
  static const GuildConfig unknown;
  const auto found = levels.find(level);
  return found == levels.end() ? unknown : found->second;
}

// Also serves as the test for which kind of guild an id belongs to: null means a founded guild or
// no guild at all. The pointer leads into the constant table, so nobody owns or frees it.
const BotGuild* botGuild(int guildId) {
  const auto found = std::ranges::find(kBotGuilds, guildId, &BotGuild::id);
  return found == std::end(kBotGuilds) ? nullptr : found;
}

/// The founded guild's chairman, or empty.
std::string chairmanOf(World& world, int guildId) {
  const GuildRecord* guild = world.guild(guildId);
  return guild ? guild->chairman() : std::string();
}

/// A guild as the client sees it, or nothing when there is no such guild.
std::optional<pro_guild::GuildInfo> describe(World& world, int guildId) {
  // Starts with values that hold for both kinds of guild. A bot guild returns with exp 0 and next
  // boss level 1 as set here; a founded guild overwrites exp further down, and the next boss level
  // only if its record has one.
  pro_guild::GuildInfo info;
  info.set_guild_id(guildId);
  info.set_exp(0);
  info.set_boss_id(kGuildBoss);
  info.set_boss_level(1);
  info.set_next_boss_level(1);
  const std::vector<Member> members = world.members(guildId);
  // The guild's score is the sum over its accounts, for bot guilds too; the bots themselves add
  // nothing to it.
  int bossScore = 0;
  for (const Member& member : members) bossScore += member.bossScore;
  info.set_score(bossScore);
  if (const BotGuild* bot = botGuild(guildId)) {
    info.set_name(bot->name);
    info.set_level(bot->level);
    info.set_notice(bot->notice);
    // The chairman and the bots are no accounts, so they are added to the member rows: Moonlit
    // Meadow with two players shows 1 + 11 + 2 = 14.
    info.set_member_number(1 + bot->bots + static_cast<int>(members.size()));
    info.set_chairman_name(bot->chairman);
    info.set_chairman_level(bot->chairmanLevel);
    // Gives each bot chairman an id of his own, 9,000,003 for Tidepool, which cannot be mistaken
    // for a player's.
    info.set_chairman_id(kBotChairmanIds + guildId);
    info.set_camp(bot->camp);
    return info;
  }
  const GuildRecord* record = world.guild(guildId);
  if (!record) return std::nullopt;
  // The chairman is a member, whose row says what the guild shows of him; only a chairman outside it is read whole.
  const auto chairman = std::ranges::find(members, record->chairman(), &Member::account);
  if (chairman != members.end()) {
    info.set_chairman_name(chairman->name);
    info.set_chairman_level(chairman->level);
    info.set_chairman_id(chairman->playerId);
  } else if (const Player* outside = world.find(record->chairman())) {
    info.set_chairman_name(outside->info().name());
    info.set_chairman_level(outside->info().level());
    info.set_chairman_id(outside->info().player_id());
  } else {
    // A record whose chairman can be found neither among the members nor in the world makes the
    // whole guild count as absent: it leaves the list and the ranking, its name counts as free,
    // and isInGuild is false for its members.
    return std::nullopt;
  }
  info.set_name(record->name());
  info.set_level(record->level());
  info.set_notice(record->notice());
  // No extra one for the chairman here, unlike a bot guild: he is an account and is counted
  // through his own member row.
  info.set_member_number(static_cast<int>(members.size()));
  info.set_exp(record->exp());
  info.set_camp(record->camp());
  if (record->has_next_boss_level()) info.set_next_boss_level(record->next_boss_level());
  return info;
}

// Bot guilds come first, then the founded ones in the world's order. That order decides which
// match searchGuild returns and how guildRank places equals. The list is never empty, which
// createGuild relies on when it takes the largest id. An id in it may still have no description,
// so callers check describe for each.
std::vector<int> allGuildIds(World& world) {
  std::vector<int> ids;
  for (const BotGuild& bot : kBotGuilds) ids.push_back(bot.id);
  for (const GuildRecord& guild : world.guilds()) ids.push_back(guild.guild_id());
  return ids;
}

// Takes a described guild rather than an id, so that the bots count towards the limit of the
// guild's level as well as the players.
bool isFull(const pro_guild::GuildInfo& guild) { return guild.member_number() >= guildLevel(guild.level()).max_member_number; }

// A guild id alone is not enough: an id that describe can no longer resolve counts as no guild, so
// its holder may apply, found or be accepted elsewhere without the id being cleared first.
bool isInGuild(World& world, const Player& player) {
  return player.info().guild_id() != 0 && describe(world, player.info().guild_id()).has_value();
}

int bossFightsLeft(const Turn& turn) {
  // The stored count holds only for the day stored beside it, so nothing has to reset it at
  // midnight. Two fights recorded today leave 3 - 2 = 1; the same two recorded yesterday count as
  // 0 and leave 3.
  return kBossFightsADay - (turn.player.boss_day() == localDay(turn.now) ? turn.player.boss_fights() : 0);
}

bool hasSignedInToday(const Turn& turn) {
  // The presence check keeps a player who has never signed in, whose unset day reads as 0, from
  // matching a day numbered 0.
  return turn.player.has_guild_signed_day() && turn.player.guild_signed_day() == localDay(turn.now);
}

/// The founded guild that the sender chairs, or 0.
int chairedGuild(Turn& turn) {
  const int guildId = turn.player.info().guild_id();
  // Starts from the guild the player is in, so being named in a record is not enough: an account
  // whose guild id points elsewhere does not chair that guild here.
  return guildId != 0 && chairmanOf(turn.world, guildId) == turn.world.senderAccount() ? guildId : 0;
}

namespace {

// Compares whole names byte for byte, bot guilds included, so "Tidepool" is taken while "tidepool"
// is free.
bool isGuildNameTaken(World& world, const std::string& name) {
  return std::ranges::any_of(allGuildIds(world), [&](int id) {
    const auto guild = describe(world, id);
    return guild && guild->name() == name;
  });
}

/// A bot chairman takes the first application that has waited long enough into a guild with room.
void settleApplications(Turn& turn) {
  GuildPlace& place = *turn.player.mutable_guild();
  // Applications left over from before the player got into a guild are dropped, so that they
  // cannot move him to another one later.
  if (isInGuild(turn.world, turn.player)) return place.clear_applications();
  for (const GuildPlace::Application& application : place.applications()) {
    const auto guild = describe(turn.world, application.guild_id());
    // Applications are tried in the order they were sent, and one that fails a test stays on the
    // list for a later call. One sent at second 1000 can be accepted from 1060 on. Those to
    // founded guilds are passed over here, however long they have waited.
    if (!botGuild(application.guild_id()) || !guild || isFull(*guild) || turn.now - application.at() < kBotAcceptSeconds)
      continue;
    // The id is copied before the list is cleared, because application refers to an entry of that
    // list. For the same reason the loop must end right after the clearing.
    turn.info().set_guild_id(application.guild_id());
    place.clear_applications();
    return;
  }
}

pro_guild::SGuildInfo guildInfo(Turn& turn) {
  // Comes first so that an acceptance falling due now already shows in this reply.
  settleApplications(turn);
  pro_guild::SGuildInfo reply;
  reply.set_contribution(turn.player.guild().contribution());
  reply.set_can_join_guild(true);
  reply.set_is_signed(hasSignedInToday(turn));
  reply.set_fight_boss_times(bossFightsLeft(turn));
  // A player without a guild still gets his contribution, sign-in and boss fights; the guild, the
  // member rows, the score and the rewards stay unset.
  if (!isInGuild(turn.world, turn.player)) return reply;
  const int guildId = turn.player.info().guild_id();
  // Can be read without a check, since isInGuild has just found a description for the same id.
  const auto guild = describe(turn.world, guildId);
  *reply.mutable_guild_info() = *guild;
  // The bot chairman has no member row in the world, so one is made up for him. The other bots get
  // none, so the member number may exceed the rows: 14 against 3 for Moonlit Meadow with two
  // players.
  if (const BotGuild* bot = botGuild(guildId)) {
    pro_guild::MemberInfo& chairman = *reply.add_members();
    chairman.set_player_id(guild->chairman_id());
    chairman.set_level(bot->chairmanLevel);
    chairman.set_name(bot->chairman);
    chairman.set_icon_id(1);
    chairman.set_contribution(0);
  }
  for (const Member& member : turn.world.members(guildId)) {
    pro_guild::MemberInfo& row = *reply.add_members();
    row.set_player_id(member.playerId);
    row.set_level(member.level);
    row.set_name(member.name);
    row.set_icon_id(member.iconId);
    row.set_contribution(member.contribution);
  }
  reply.set_score(turn.player.boss_score());
  reply.set_got_reward(turn.player.boss_rewards());
  return reply;
}

pro_guild::SGuildList guildList(Turn& turn) {
  pro_guild::SGuildList reply;
  for (const int id : allGuildIds(turn.world))
    if (const auto guild = describe(turn.world, id)) *reply.add_guilds() = *guild;
  return reply;
}

pro_guild::SWaitAcceptList waitAcceptList(Turn& turn) {
  settleApplications(turn);
  pro_guild::SWaitAcceptList reply;
  for (const GuildPlace::Application& application : turn.player.guild().applications())
    if (const auto guild = describe(turn.world, application.guild_id())) *reply.add_guilds() = *guild;
  return reply;
}

// Nothing is written until every check has passed. The new entry carries only the guild and the
// time, and that time starts the wait that settleApplications measures.
pro_guild::SRequestJoinGuild requestJoin(Turn& turn, const pro_guild::CRequestJoinGuild& request) {
  using Reply = pro_guild::SRequestJoinGuild;
  if (isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::HAS_JOINED_GUILD);
  const auto guild = describe(turn.world, request.guild_id());
  if (!guild) return answer<Reply>(err_msg::GUILD_NOT_EXIST);
  if (isFull(*guild)) return answer<Reply>(err_msg::REQ_GET_MAX);
  GuildPlace& place = *turn.player.mutable_guild();
  // Tested before the limit, so that repeating an application is reported as already sent even
  // when the list is full.
  if (std::ranges::any_of(place.applications(), [&](const auto& sent) { return sent.guild_id() == request.guild_id(); }))
    return answer<Reply>(err_msg::HAS_SEND_REQ);
  if (place.applications_size() >= kMostApplications) return answer<Reply>(err_msg::GUILD_JOIN_REQ_MAX);
  GuildPlace::Application& application = *place.add_applications();
  application.set_guild_id(request.guild_id());
  application.set_at(turn.now);
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SCancelJoinRequest cancelJoin(Turn& turn, const pro_guild::CCancelJoinRequest& request) {
  auto& applications = *turn.player.mutable_guild()->mutable_applications();
  const auto sent = std::ranges::find_if(applications, [&](const auto& one) { return one.guild_id() == request.guild_id(); });
  // Also the answer when the application has meanwhile been accepted, since acceptance empties the
  // whole list.
  if (sent == applications.end()) return answer<pro_guild::SCancelJoinRequest>(err_msg::JOIN_REQ_INVALID);
  applications.erase(sent);
  return answer<pro_guild::SCancelJoinRequest>(err_msg::SUCCESS);
}

pro_guild::SSearchGuild searchGuild(Turn& turn, const pro_guild::CSearchGuild& request) {
  pro_guild::SSearchGuild reply;
  for (const int id : allGuildIds(turn.world)) {
    const auto guild = describe(turn.world, id);
    // An id in the request takes precedence and the name is then ignored; without one the name
    // must match exactly. When nothing matches, the reply goes out with no guild in it.
    const bool matches = request.has_guild_id() ? id == request.guild_id() : guild && guild->name() == request.name();
    if (guild && matches) {
      *reply.mutable_guild_info() = *guild;
      break;
    }
  }
  return reply;
}

// Shared by checkName and createGuild. The earlier check reserves nothing, so the founding has to
// test the name again: another player may have taken it in between.
bool isSoundGuildName(World& world, const std::string& name) {
  return !name.empty() && isSoundText(name, kMostNameBytes) && !isGuildNameTaken(world, name);
}

pro_guild::SCheckGuildName checkName(Turn& turn, const pro_guild::CCheckGuildName& request) {
  return answer<pro_guild::SCheckGuildName>(isSoundGuildName(turn.world, request.name()) ? err_msg::SUCCESS
                                                                                         : err_msg::ERROR_GUILD_NAME);
}

pro_guild::SCreateGuild createGuild(Turn& turn, const pro_guild::CCreateGuild& request) {
  using Reply = pro_guild::SCreateGuild;
  if (isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::HAS_JOINED_GUILD);
  if (!isSoundGuildName(turn.world, request.guild_name())) return answer<Reply>(err_msg::ERROR_GUILD_NAME);
  if (!isSoundText(request.notice(), kMostNoticeBytes)) return answer<Reply>(err_msg::ERROR_NOTICE);
  if (turn.info().vip_level() < kGuildFounderVip) return answer<Reply>(err_msg::ERROR_VIP_LEVEL);
  // Spending is the last check because it takes the diamonds; a refusal for the name, notice or
  // VIP level must come before it to cost nothing.
  if (!spend(turn.player, MONEY_DIAMOND, kGuildPrice)) return answer<Reply>(err_msg::LACK_OF_DIAMOND);

  const std::vector<int> ids = allGuildIds(turn.world);
  // One above the largest id in use, but never below the founded range. With only bot guilds the
  // largest is 4, so max(1001, 5) gives 1001; with 1001 and 1003 present the next is 1004.
  const int guildId = std::max(kFirstFoundedGuild, *std::ranges::max_element(ids) + 1);
  GuildRecord record;
  record.set_guild_id(guildId);
  record.set_name(request.guild_name());
  record.set_level(1);
  record.set_notice(request.notice());
  record.set_exp(0);
  record.set_camp(turn.info().camp());
  // The record names the chairman by account, not by player id; describe and chairedGuild compare
  // it with accounts.
  record.set_chairman(turn.world.senderAccount());
  turn.world.foundGuild(record);
  GuildPlace& place = *turn.player.mutable_guild();
  // Makes the founder a member of his own guild. Without it chairedGuild, which starts from the
  // player's guild id, would not recognise him as chairman.
  turn.info().set_guild_id(guildId);
  place.clear_applications();
  return answer<Reply>(err_msg::SUCCESS);
}

/// What the ranking orders guilds by: the contribution of their members; the bots bring a fixed share for each level.
int contributionOf(World& world, int guildId) {
  constexpr int kBotShare = 1500;
  int total = 0;
  // Ember Claws at level 5 starts with 5 * 1500 = 7500 before its players add theirs; a founded
  // guild has only its members' sum.
  if (const BotGuild* bot = botGuild(guildId)) total += bot->level * kBotShare;
  for (const Member& member : world.members(guildId)) total += member.contribution;
  return total;
}

pro_guild::SGetGuildRank guildRank(Turn& turn) {
  constexpr int kShown = 15;
  struct Ranked {
    pro_guild::GuildInfo guild;
    int contribution;
  };
  std::vector<Ranked> ranked;
  for (const int id : allGuildIds(turn.world))
    if (const auto guild = describe(turn.world, id)) ranked.push_back({*guild, contributionOf(turn.world, id)});
  // Level decides first and contribution only within a level: a founded level 3 guild with 5000
  // passes Moonlit Meadow's 4500 but stays below any level 4 guild. The stable sort leaves full
  // ties in the order of allGuildIds.
  std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
    return a.guild.level() != b.guild.level() ? a.guild.level() > b.guild.level() : a.contribution > b.contribution;
  });
  pro_guild::SGetGuildRank reply;
  // 0 is no guild's id, so for a player without a guild no row matches and his own rank stays
  // unset.
  const int own = isInGuild(turn.world, turn.player) ? turn.player.info().guild_id() : 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const int rank = static_cast<int>(i) + 1;
    if (ranked[i].guild.guild_id() == own) reply.set_self_rank(rank);
    // Goes on instead of stopping, so that a guild below the shown rows still learns its rank: the
    // 40th gets self rank 40 and no row.
    if (rank > kShown) continue;
    pro_guild::GuildRankInfo& row = *reply.add_rank_infos();
    row.set_guild_id(ranked[i].guild.guild_id());
    row.set_level(ranked[i].guild.level());
    row.set_member_number(ranked[i].guild.member_number());
    row.set_contribution(ranked[i].contribution);
    row.set_rank(rank);
    row.set_guild_name(ranked[i].guild.name());
    row.set_chairman_name(ranked[i].guild.chairman_name());
  }
  return reply;
}

/// Only a player whom the letter of passage has left without a camp chooses again; a random request gets one of the two. One
/// who has a camp is told the one he has and keeps it: that is what a choice whose answer was lost on the way gave him, and
/// the window that asks, which has no way out but an accepted choice, can then close.
pro_guild::SChooseCamp chooseCamp(Turn& turn, const pro_guild::CChooseCamp& request) {
  using Reply = pro_guild::SChooseCamp;
  // An invalid camp is refused even for a player who already has one; only a valid or random
  // request reaches the answer that repeats his camp.
  if (!camps::isCamp(request.camp()) && request.camp() != camps::kRandom) return answer<Reply>(err_msg::FAILUE);
  if (turn.info().camp() != 0) {
    auto kept = answer<Reply>(err_msg::SUCCESS);
    kept.set_camp(turn.info().camp());
    return kept;
  }
  // Consumes randomness for a random request only.
  const int camp = request.camp() == camps::kRandom ? camps::kKamrotel + turn.roll(2) : request.camp();
  turn.info().set_camp(camp);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_camp(camp);
  return reply;
}

}  // namespace

}  // namespace guilds

void addGuildRoutes(Routes& routes) {
  using namespace guilds;
  routes.on(game_cmd::CGuildInfo, guildInfo);
  routes.on(game_cmd::CGuildList, guildList);
  routes.on(game_cmd::CWaitAcceptList, waitAcceptList);
  routes.on(game_cmd::CRequestJoinGuild, requestJoin);
  routes.on(game_cmd::CCancelJoinRequest, cancelJoin);
  routes.on(game_cmd::CSearchGuild, searchGuild);
  routes.on(game_cmd::CCheckGuildName, checkName);
  routes.on(game_cmd::CCreateGuild, createGuild);
  routes.on(game_cmd::CGetGuildRank, guildRank);
  routes.on(game_cmd::CChooseCamp, chooseCamp);
  // From here on the handlers are those declared in Guilds.h, for running a guild and for its
  // boss.
  routes.on(game_cmd::CRequestJoinList, joinList);
  routes.on(game_cmd::CDealJoinRequest, dealJoin);
  routes.on(game_cmd::CShiftChairman, shiftChairman);
  routes.on(game_cmd::CKickMember, kickMember);
  routes.on(game_cmd::CQuitGuild, quitGuild);
  routes.on(game_cmd::CDistroyGuild, disbandGuild);
  routes.on(game_cmd::CChangeNotice, changeNotice);
  routes.on(game_cmd::CReplaceChairman, takeOver);
  routes.on(game_cmd::CGuildSignin, guildSignin);
  routes.on(game_cmd::CBeginFightBoss, beginFightBoss);
  routes.on(game_cmd::CFinishFightBoss, finishFightBoss);
  routes.on(game_cmd::CGuildScoreRank, guildScoreRank);
  routes.on(game_cmd::CMemberScoreRank, memberScoreRank);
  routes.on(game_cmd::CSetGuildBossLevel, setBossLevel);
  routes.on(game_cmd::CFetchGuildReward, fetchBossReward);
}

}  // namespace sandbox
