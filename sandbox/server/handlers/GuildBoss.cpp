// The guild boss: a few fights a day, each scored by the damage that the sandbox finds when it fights the battle again; the
// rewards of a member's score, and the rankings of guilds and members.

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataTable.h"
#include "net/msg/guild.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Refight.h"
#include "sandbox/server/handlers/Guilds.h"

namespace sandbox::guilds {
namespace {

constexpr int kDamagePerBossPoint = 5000;

int bossScoreMax(int bossId) {
  static const DataTable bosses("AllData/st_guild_boss.json");
  return bosses.rowWhere("config_id", bossId).integer("score_max");
}

}  // namespace

pro_guild::SBeginFightBoss beginFightBoss(Turn& turn) {
  using Reply = pro_guild::SBeginFightBoss;
  if (!isInGuild(turn.world, turn.player)) return answer<Reply>(err_msg::NOT_IN_GUILD);
  if (bossFightsLeft(turn) <= 0) return answer<Reply>(err_msg::FAILUE);
  turn.player.set_is_fighting_boss(true);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_boss_id(kGuildBoss);
  return reply;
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
  const int guildId = chairedGuild(turn);
  if (guildId == 0) return answer<Reply>(err_msg::NOT_CHAIRMAN);
  if (request.boss_level() < 1 || request.boss_level() > turn.world.guild(guildId)->level())
    return answer<Reply>(err_msg::INVALID_REQ);
  turn.world.changeGuild(guildId)->set_next_boss_level(request.boss_level());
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
  std::vector<Member> members = turn.world.members(turn.player.info().guild_id());
  std::ranges::stable_sort(members, std::ranges::greater{}, &Member::bossScore);
  for (std::size_t i = 0; i < members.size(); ++i) {
    pro_guild::MemberRank& row = *reply.add_member_ranks();
    row.set_player_id(members[i].playerId);
    row.set_name(members[i].name);
    row.set_rank(static_cast<int>(i) + 1);
    row.set_score(members[i].bossScore);
  }
  return reply;
}

}  // namespace sandbox::guilds
