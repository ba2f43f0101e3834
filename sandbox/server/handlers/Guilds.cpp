// Guilds: finding, applying, founding and ranking, and the choice of a camp. A guild is a group of real accounts. The sandbox
// keeps a few guilds of its own, led by bots who accept every application once it has waited a little on the server's clock; the
// guilds that players found are stored with their chairman.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/CampRules.h"
#include "data/DataTable.h"
#include "data/PurchaseRules.h"
#include "net/msg/guild.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Names.h"
#include "sandbox/server/game/Refight.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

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
constexpr std::size_t kMostNoticeBytes = 300;
constexpr int kGuildBoss = 100013;  // a monster group whose leader is a boss
constexpr int kBossFightsADay = 3;
constexpr int kDamagePerBossPoint = 5000;

int capacity(int level) {
  static const DataTable levels("AllData/st_guild.json");
  for (const JsonRow& row : levels)
    if (row.integer("guild_level") == level) return row.integer("max_member_number");
  return 0;
}

const BotGuild* botGuild(int guildId) {
  const auto found = std::ranges::find(kBotGuilds, guildId, &BotGuild::id);
  return found == std::end(kBotGuilds) ? nullptr : found;
}

/// The accounts whose player belongs to the guild, its chairman included.
std::vector<std::string> membersOf(World& world, int guildId) {
  std::vector<std::string> members;
  world.forEach([&](const std::string& account, const Player& player) {
    if (player.info().guild_id() == guildId) members.push_back(account);
  });
  return members;
}

/// The founded guild's chairman, or empty.
std::string chairmanOf(World& world, int guildId) {
  std::string chairman;
  world.forEach([&](const std::string& account, const Player& player) {
    if (player.has_chaired() && player.chaired().guild_id() == guildId) chairman = account;
  });
  return chairman;
}

/// A guild as the client sees it, or nothing when there is no such guild.
std::optional<pro_guild::GuildInfo> describe(World& world, int guildId) {
  pro_guild::GuildInfo info;
  info.set_guild_id(guildId);
  info.set_exp(0);
  info.set_boss_id(kGuildBoss);
  info.set_boss_level(1);
  info.set_next_boss_level(1);
  int bossScore = 0;
  for (const std::string& account : membersOf(world, guildId)) bossScore += world.find(account)->boss_score();
  info.set_score(bossScore);
  const int members = static_cast<int>(membersOf(world, guildId).size());
  if (const BotGuild* bot = botGuild(guildId)) {
    info.set_name(bot->name);
    info.set_level(bot->level);
    info.set_notice(bot->notice);
    info.set_member_number(1 + bot->bots + members);
    info.set_chairman_name(bot->chairman);
    info.set_chairman_level(bot->chairmanLevel);
    info.set_chairman_id(kBotChairmanIds + guildId);
    info.set_camp(bot->camp);
    return info;
  }
  const Player* chairman = world.find(chairmanOf(world, guildId));
  if (!chairman) return std::nullopt;
  const GuildRecord& record = chairman->chaired();
  info.set_name(record.name());
  info.set_level(record.level());
  info.set_notice(record.notice());
  info.set_member_number(members);
  info.set_chairman_name(chairman->info().name());
  info.set_chairman_level(chairman->info().level());
  info.set_chairman_id(chairman->info().player_id());
  info.set_exp(record.exp());
  info.set_camp(record.camp());
  if (record.has_next_boss_level()) info.set_next_boss_level(record.next_boss_level());
  return info;
}

std::vector<int> allGuildIds(World& world) {
  std::vector<int> ids;
  for (const BotGuild& bot : kBotGuilds) ids.push_back(bot.id);
  world.forEach([&](const std::string&, const Player& player) {
    if (player.has_chaired()) ids.push_back(player.chaired().guild_id());
  });
  return ids;
}

bool isFull(const pro_guild::GuildInfo& guild) { return guild.member_number() >= capacity(guild.level()); }

bool isGuildNameTaken(World& world, const std::string& name) {
  return std::ranges::any_of(allGuildIds(world), [&](int id) {
    const auto guild = describe(world, id);
    return guild && guild->name() == name;
  });
}

bool isInGuild(World& world, const Player& player) {
  return player.info().guild_id() != 0 && describe(world, player.info().guild_id()).has_value();
}

/// A bot chairman takes the first application that has waited long enough into a guild with room.
void settleApplications(Turn& turn) {
  GuildPlace& place = *turn.player.mutable_guild();
  if (isInGuild(turn.world, turn.player)) return place.clear_applications();
  for (const GuildPlace::Application& application : place.applications()) {
    const auto guild = describe(turn.world, application.guild_id());
    if (!botGuild(application.guild_id()) || !guild || isFull(*guild) || turn.now - application.at() < kBotAcceptSeconds)
      continue;
    turn.info().set_guild_id(application.guild_id());
    place.clear_applications();
    return;
  }
}

int bossFightsLeft(const Turn& turn) {
  return kBossFightsADay - (turn.player.boss_day() == localDay(turn.now) ? turn.player.boss_fights() : 0);
}

bool hasSignedInToday(const Turn& turn) {
  return turn.player.has_guild_signed_day() && turn.player.guild_signed_day() == localDay(turn.now);
}

pro_guild::SGuildInfo guildInfo(Turn& turn) {
  settleApplications(turn);
  pro_guild::SGuildInfo reply;
  reply.set_contribution(turn.player.guild().contribution());
  reply.set_can_join_guild(true);
  reply.set_is_signed(hasSignedInToday(turn));
  reply.set_fight_boss_times(bossFightsLeft(turn));
  if (!isInGuild(turn.world, turn.player)) return reply;
  const int guildId = turn.player.info().guild_id();
  const auto guild = describe(turn.world, guildId);
  *reply.mutable_guild_info() = *guild;
  if (const BotGuild* bot = botGuild(guildId)) {
    pro_guild::MemberInfo& chairman = *reply.add_members();
    chairman.set_player_id(guild->chairman_id());
    chairman.set_level(bot->chairmanLevel);
    chairman.set_name(bot->chairman);
    chairman.set_icon_id(1);
    chairman.set_contribution(0);
  }
  for (const std::string& account : membersOf(turn.world, guildId)) {
    const Player& member = *turn.world.find(account);
    pro_guild::MemberInfo& row = *reply.add_members();
    row.set_player_id(member.info().player_id());
    row.set_level(member.info().level());
    row.set_name(member.info().name());
    row.set_icon_id(member.info().icon_id());
    row.set_contribution(member.guild().contribution());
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

pro_guild::SRequestJoinGuild requestJoin(Turn& turn, const pro_guild::CRequestJoinGuild& request) {
  using Reply = pro_guild::SRequestJoinGuild;
  if (isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::HAS_JOINED_GUILD);
  const auto guild = describe(turn.world, request.guild_id());
  if (!guild) return answer<Reply>(err_msg::GUILD_NOT_EXIST);
  if (isFull(*guild)) return answer<Reply>(err_msg::REQ_GET_MAX);
  GuildPlace& place = *turn.player.mutable_guild();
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
  if (sent == applications.end()) return answer<pro_guild::SCancelJoinRequest>(err_msg::JOIN_REQ_INVALID);
  applications.erase(sent);
  return answer<pro_guild::SCancelJoinRequest>(err_msg::SUCCESS);
}

pro_guild::SSearchGuild searchGuild(Turn& turn, const pro_guild::CSearchGuild& request) {
  pro_guild::SSearchGuild reply;
  for (const int id : allGuildIds(turn.world)) {
    const auto guild = describe(turn.world, id);
    const bool matches = request.has_guild_id() ? id == request.guild_id() : guild && guild->name() == request.name();
    if (guild && matches) {
      *reply.mutable_guild_info() = *guild;
      break;
    }
  }
  return reply;
}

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
  if (!spend(turn.player, MONEY_DIAMOND, kGuildPrice)) return answer<Reply>(err_msg::LACK_OF_DIAMOND);

  const std::vector<int> ids = allGuildIds(turn.world);
  const int guildId = std::max(kFirstFoundedGuild, *std::ranges::max_element(ids) + 1);
  GuildRecord& record = *turn.player.mutable_chaired();
  record.set_guild_id(guildId);
  record.set_name(request.guild_name());
  record.set_level(1);
  record.set_notice(request.notice());
  record.set_exp(0);
  record.set_camp(turn.info().camp());
  GuildPlace& place = *turn.player.mutable_guild();
  turn.info().set_guild_id(guildId);
  place.clear_applications();
  return answer<Reply>(err_msg::SUCCESS);
}

/// What the ranking orders guilds by: the contribution of their members; the bots bring a fixed share for each level.
int contributionOf(World& world, int guildId) {
  constexpr int kBotShare = 1500;
  int total = 0;
  if (const BotGuild* bot = botGuild(guildId)) total += bot->level * kBotShare;
  for (const std::string& account : membersOf(world, guildId)) total += world.find(account)->guild().contribution();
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
  std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
    return a.guild.level() != b.guild.level() ? a.guild.level() > b.guild.level() : a.contribution > b.contribution;
  });
  pro_guild::SGetGuildRank reply;
  const int own = isInGuild(turn.world, turn.player) ? turn.player.info().guild_id() : 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const int rank = static_cast<int>(i) + 1;
    if (ranked[i].guild.guild_id() == own) reply.set_self_rank(rank);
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

/// Only a player whom the letter of passage has left without a camp chooses again; a random request gets one of the two.
pro_guild::SChooseCamp chooseCamp(Turn& turn, const pro_guild::CChooseCamp& request) {
  using Reply = pro_guild::SChooseCamp;
  if (turn.info().camp() != 0 || (!camps::isCamp(request.camp()) && request.camp() != camps::kRandom))
    return answer<Reply>(err_msg::FAILUE);
  // Consumes randomness for a random request only.
  const int camp = request.camp() == camps::kRandom ? camps::kKamrotel + turn.roll(2) : request.camp();
  turn.info().set_camp(camp);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_camp(camp);
  return reply;
}

// Running a guild. Only a guild that a player founded has a chairman who can act; in a bot guild every player is a member.

constexpr int kSigninContribution = 10;
constexpr int kChairmanSigninEnergy = 10;  // on top of the level's, as the window shows it
constexpr std::int64_t kAbsentDaysBeforeTakeOver = 3;

/// The founded guild that the sender chairs, or 0.
int chairedGuild(Turn& turn) {
  return turn.player.has_chaired() && turn.player.info().guild_id() == turn.player.chaired().guild_id()
             ? turn.player.chaired().guild_id()
             : 0;
}

/// The account of a member of this guild other than the sender, or empty.
std::string otherMember(Turn& turn, int guildId, int playerId) {
  const std::string account = turn.world.accountOf(playerId);
  const Player* member = account.empty() ? nullptr : turn.world.find(account);
  if (!member || member == &turn.player || member->info().guild_id() != guildId) return {};
  return account;
}

bool hasAppliedTo(const Player& player, int guildId) {
  return std::ranges::any_of(player.guild().applications(), [&](const auto& one) { return one.guild_id() == guildId; });
}

/// Leaving, willing or not, takes the guild's contribution along.
void leaveGuild(Player& player) {
  player.mutable_info()->set_guild_id(0);
  player.mutable_guild()->set_contribution(0);
}

pro_guild::SRequestJoinList joinList(Turn& turn) {
  pro_guild::SRequestJoinList reply;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return reply;
  turn.world.forEach([&](const std::string&, const Player& player) {
    if (player.info().guild_id() != 0 || !hasAppliedTo(player, guildId)) return;
    pro_guild::JoinInfo& row = *reply.add_join_reqs();
    row.set_player_id(player.info().player_id());
    row.set_name(player.info().name());
    row.set_level(player.info().level());
    row.set_icon_id(player.info().icon_id());
  });
  return reply;
}

pro_guild::SDealJoinRequest dealJoin(Turn& turn, const pro_guild::CDealJoinRequest& request) {
  using Reply = pro_guild::SDealJoinRequest;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  const std::string account = turn.world.accountOf(request.player_id());
  const Player* applicant = account.empty() ? nullptr : turn.world.find(account);
  if (!applicant || applicant->info().guild_id() != 0 || !hasAppliedTo(*applicant, guildId))
    return answer<Reply>(err_msg::JOIN_REQ_INVALID);
  if (request.is_accept() && isFull(*describe(turn.world, guildId))) return answer<Reply>(err_msg::REQ_GET_MAX);
  Player& changed = *turn.world.change(account);
  auto& applications = *changed.mutable_guild()->mutable_applications();
  if (request.is_accept()) {
    changed.mutable_info()->set_guild_id(guildId);
    applications.Clear();
  } else {
    applications.erase(std::ranges::find_if(applications, [&](const auto& one) { return one.guild_id() == guildId; }));
  }
  return answer<Reply>(err_msg::SUCCESS);
}

/// The guild's record passes from one player to the other.
void handOver(Player& from, Player& to) {
  *to.mutable_chaired() = from.chaired();
  from.clear_chaired();
}

pro_guild::SShiftChairman shiftChairman(Turn& turn, const pro_guild::CShiftChairman& request) {
  using Reply = pro_guild::SShiftChairman;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  const std::string heir = otherMember(turn, guildId, request.player_id());
  if (heir.empty()) return answer<Reply>(err_msg::TARGET_NOT_IN_GUILD);
  handOver(turn.player, *turn.world.change(heir));
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SKickMember kickMember(Turn& turn, const pro_guild::CKickMember& request) {
  using Reply = pro_guild::SKickMember;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  const std::string member = otherMember(turn, guildId, request.player_id());
  if (member.empty()) return answer<Reply>(err_msg::TARGET_NOT_IN_GUILD);
  leaveGuild(*turn.world.change(member));
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SQuitGuild quitGuild(Turn& turn) {
  using Reply = pro_guild::SQuitGuild;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  if (chairedGuild(turn) != 0) return answer<Reply>(err_msg::CHAIRMAN_CANT_QUIT);
  leaveGuild(turn.player);
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SDistroyGuild disbandGuild(Turn& turn) {
  using Reply = pro_guild::SDistroyGuild;
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  if (membersOf(turn.world, guildId).size() > 1) return answer<Reply>(err_msg::INVALID_REQ);
  turn.player.clear_chaired();
  leaveGuild(turn.player);
  return answer<Reply>(err_msg::SUCCESS);
}

pro_guild::SChangeNotice changeNotice(Turn& turn, const pro_guild::CChangeNotice& request) {
  using Reply = pro_guild::SChangeNotice;
  if (chairedGuild(turn) == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  if (!isSoundText(request.new_notice(), kMostNoticeBytes)) return answer<Reply>(err_msg::ERROR_NOTICE);
  turn.player.mutable_chaired()->set_notice(request.new_notice());
  return answer<Reply>(err_msg::SUCCESS);
}

/// A member takes the chair of a founded guild whose chairman has stayed away for days; a bot chairman never does.
pro_guild::SReplaceChairman takeOver(Turn& turn) {
  using Reply = pro_guild::SReplaceChairman;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  if (chairedGuild(turn) != 0) return answer<Reply>(err_msg::CANT_OP_SELF);
  const std::string chairman = chairmanOf(turn.world, turn.player.info().guild_id());
  if (chairman.empty() || turn.world.isOnline(chairman) ||
      localDay(turn.now) - turn.world.find(chairman)->day() < kAbsentDaysBeforeTakeOver)
    return answer<Reply>(err_msg::INVALID_REQ);
  handOver(*turn.world.change(chairman), turn.player);
  return answer<Reply>(err_msg::SUCCESS);
}

/// Once a day: contribution for the member, experience for a founded guild, and energy, which is pushed
/// because the client only shows it.
pro_guild::SGuildSignin guildSignin(Turn& turn) {
  using Reply = pro_guild::SGuildSignin;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  if (hasSignedInToday(turn)) return answer<Reply>(err_msg::HAS_SIGNED_TODAY);
  const int guildId = turn.player.info().guild_id();
  const auto guild = describe(turn.world, guildId);
  static const DataTable levels("AllData/st_guild.json");
  int energy = 0;
  for (const JsonRow& row : levels)
    if (row.integer("guild_level") == guild->level()) energy = row.integer("signin_energy");
  if (guild->chairman_id() == turn.player.info().player_id()) energy += kChairmanSigninEnergy;

  turn.player.set_guild_signed_day(localDay(turn.now));
  GuildPlace& place = *turn.player.mutable_guild();
  place.set_contribution(place.contribution() + kSigninContribution);
  advanceTasks(turn.player, Enum_Task_GuildSignIn, kSigninContribution);
  int guildExp = guild->exp();
  if (const std::string chairman = chairmanOf(turn.world, guildId); !chairman.empty()) {
    GuildRecord& record = *turn.world.change(chairman)->mutable_chaired();
    guildExp = record.exp() + kSigninContribution;
    record.set_exp(guildExp);
  }
  credit(turn.player, MONEY_ENERGY, energy);
  pushBalance(turn, MONEY_ENERGY);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_contribution(place.contribution());
  reply.set_guild_exp(guildExp);
  return reply;
}

// The guild boss: a few fights a day, each scored by the damage that the sandbox finds when it fights the battle again.

pro_guild::SBeginFightBoss beginFightBoss(Turn& turn) {
  using Reply = pro_guild::SBeginFightBoss;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  if (bossFightsLeft(turn) <= 0) return answer<Reply>(err_msg::FAILUE);
  turn.player.set_is_fighting_boss(true);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_boss_id(kGuildBoss);
  return reply;
}

int bossScoreMax(int bossId) {
  static const DataTable bosses("AllData/st_guild_boss.json");
  for (const JsonRow& row : bosses)
    if (row.integer("config_id") == bossId) return row.integer("score_max");
  return 0;
}

/// A fight left early counts, and scores nothing.
pro_guild::SFinishFightBoss finishFightBoss(Turn& turn, const pro_guild::CFinishFightBoss& request) {
  using Reply = pro_guild::SFinishFightBoss;
  if (!turn.player.is_fighting_boss() || !isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::FAILUE);
  turn.player.set_is_fighting_boss(false);
  if (turn.player.boss_day() != localDay(turn.now)) {
    turn.player.set_boss_day(localDay(turn.now));
    turn.player.set_boss_fights(0);
  }
  turn.player.set_boss_fights(turn.player.boss_fights() + 1);
  const std::int64_t damage =
      request.is_exit() ? 0 : refightGuildBoss(turn.player, kGuildBoss, request.seed(), releasesOf(request.skills()));
  const auto gained = static_cast<int>(std::min<std::int64_t>(damage / kDamagePerBossPoint, bossScoreMax(kGuildBoss)));
  turn.player.set_boss_score(turn.player.boss_score() + gained);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_damage(damage);
  reply.set_player_score(turn.player.boss_score());
  reply.set_guild_score(describe(turn.world, turn.player.info().guild_id())->score());
  return reply;
}

/// A reward that the player's boss score has reached, once. The item is pushed, since the client only shows it; the coins are
/// totals in the reply.
pro_guild::SFetchGuildReward fetchBossReward(Turn& turn, const pro_guild::CFetchGuildReward& request) {
  using Reply = pro_guild::SFetchGuildReward;
  static const DataTable rewards("AllData/st_guild_boss_reward.json");
  const auto row =
      std::ranges::find_if(rewards, [&](const JsonRow& one) { return one.integer("reward_id") == request.reward_id(); });
  if (row == rewards.end() || !isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::INVALID_REQ);
  const int flag = row->integer("flag");
  if ((turn.player.boss_rewards() & flag) != 0 || turn.player.boss_score() < row->integer("score"))
    return answer<Reply>(err_msg::INVALID_REQ);
  turn.player.set_boss_rewards(turn.player.boss_rewards() | flag);
  pro_common::RewardInfo item;
  item.set_reward_type(row->integer("reward_type"));
  item.set_item_id(row->integer("item_id"));
  item.set_number(row->integer("item_number"));
  if (item.number() > 0) grant(turn, item);
  credit(turn.player, MONEY_GOLD, row->integer("gold_coin"));
  credit(turn.player, MONEY_PET_COIN, row->integer("pet_coin"));
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_gold_coin(balance(turn.player, MONEY_GOLD));
  reply.set_pet_coin(balance(turn.player, MONEY_PET_COIN));
  return reply;
}

pro_guild::SSetGuildBossLevel setBossLevel(Turn& turn, const pro_guild::CSetGuildBossLevel& request) {
  using Reply = pro_guild::SSetGuildBossLevel;
  if (chairedGuild(turn) == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  GuildRecord& record = *turn.player.mutable_chaired();
  if (request.boss_level() < 1 || request.boss_level() > record.level()) return answer<Reply>(err_msg::INVALID_REQ);
  record.set_next_boss_level(request.boss_level());
  return answer<Reply>(err_msg::SUCCESS);
}

/// The guilds by boss score; the bots' guilds bring a share for each level. There is one server, whose name the list gives.
pro_guild::SGuildScoreRank guildScoreRank(Turn& turn) {
  constexpr const char* kServerName = "Fern Vale";
  constexpr int kBotBossShare = 400;
  struct Ranked {
    pro_guild::GuildInfo guild;
    int score;
  };
  std::vector<Ranked> ranked;
  for (const int id : allGuildIds(turn.world)) {
    const auto guild = describe(turn.world, id);
    if (!guild) continue;
    const BotGuild* bot = botGuild(id);
    ranked.push_back({*guild, guild->score() + (bot ? bot->level * kBotBossShare : 0)});
  }
  std::ranges::stable_sort(ranked, std::ranges::greater{}, &Ranked::score);
  pro_guild::SGuildScoreRank reply;
  reply.set_my_rank(0);
  const int own = isInGuild(turn.world, turn.player) ? turn.player.info().guild_id() : 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    pro_guild::GuildScoreRank& row = *reply.add_guild_ranks();
    row.set_server_name(kServerName);
    row.set_guild_name(ranked[i].guild.name());
    row.set_score(ranked[i].score);
    if (ranked[i].guild.guild_id() == own) reply.set_my_rank(static_cast<int>(i) + 1);
  }
  return reply;
}

/// The players of the sender's guild by boss score; a bot chairman never fights.
pro_guild::SMemberScoreRank memberScoreRank(Turn& turn) {
  pro_guild::SMemberScoreRank reply;
  if (!isInGuild(turn.world, turn.player)) return reply;
  std::vector<const Player*> members;
  for (const std::string& account : membersOf(turn.world, turn.player.info().guild_id()))
    members.push_back(turn.world.find(account));
  std::ranges::stable_sort(members, std::ranges::greater{}, &Player::boss_score);
  for (std::size_t i = 0; i < members.size(); ++i) {
    pro_guild::MemberRank& row = *reply.add_member_ranks();
    row.set_player_id(members[i]->info().player_id());
    row.set_name(members[i]->info().name());
    row.set_rank(static_cast<int>(i) + 1);
    row.set_score(members[i]->boss_score());
  }
  return reply;
}

}  // namespace

void addGuildRoutes(Routes& routes) {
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
