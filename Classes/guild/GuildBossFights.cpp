// The guild window's part in the guild boss: opening the boss window, entering its battle and scoring it, and the two
// rankings of its scores. The guild window owns the boss window and the rankings as children, and gets their replies.

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "battle_view/BattleEntrance.h"
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "engine/ui/Widgets.h"
#include "guild/CCGuildBossLayer.h"
#include "guild/GuildBossRanks.h"
#include "guild/GuildLayer.h"
#include "guild/GuildWindowParts.h"
#include "net/msg/Reply.h"
#include "net/msg/guild.pb.h"
#include "shell/Hub.h"

using namespace engine;

namespace {

constexpr int kRankingZOrder = 2;  // the boss rankings, over the boss window

}  // namespace

void GuildLayer::OnSGuildScoreRank(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SGuildScoreRank>(data, len);
  if (!reply) return;
  std::vector<GuildPKRankInfo> ranks;
  for (const pro_guild::GuildScoreRank& row : reply->guild_ranks()) {
    ranks.push_back({.rank = static_cast<int>(ranks.size()) + 1,
                     .score = row.score(),
                     .guild_name = row.guild_name(),
                     .server_name = row.server_name()});
  }
  auto* boss = getChildByTag<CCGuildBossLayer>(CCGuildBossLayer::kTag);
  if (boss && reply->my_rank() != 0) boss->m_guildRankLabel->setText(fmt::format("{}", reply->my_rank()));
  addChild(CCGuildPKRankLayer::create(std::move(ranks)), kRankingZOrder);
}

void GuildLayer::OnSMemberScoreRank(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SMemberScoreRank>(data, len);
  if (!reply) return;
  std::vector<IntegralRankInfo> ranks;
  int ownRank = 0;
  for (const pro_guild::MemberRank& row : reply->member_ranks()) {
    ranks.push_back({.rank = row.rank(), .score = row.score(), .name = row.name(), .pets = {}});
    if (row.player_id() == profile().nUserId) ownRank = row.rank();
  }
  auto* boss = getChildByTag<CCGuildBossLayer>(CCGuildBossLayer::kTag);
  if (boss && ownRank != 0) boss->m_myRankLabel->setText(fmt::format("{}", ownRank));
  addChild(CCGuildIntegralRankLayer::create(std::move(ranks)), kRankingZOrder);
}

void GuildLayer::guildWarTouch() { addChild(CCGuildBossLayer::create(), CCGuildBossLayer::kZOrder, CCGuildBossLayer::kTag); }

void GuildLayer::OnSBeginFightBoss(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SBeginFightBoss>(data, len);
  if (!reply) return;
  if (!succeeded(reply)) return logRefusal(reply->ret());
  if (battleUnderway()) return;  // a repeated reply must not lay a second battle under the first
  if (!enterBattle(battles::guildBoss(reply->boss_id()))) return;
  RemoveMainLayer();
  setVisible(false);
}

void GuildLayer::OnSFinishFightBoss(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SFinishFightBoss>(data, len);
  if (!reply) return;
  Battle* battle = battleUnderway();
  if (!succeeded(reply)) {
    // Nothing is stored, and the player is not left on a battle that is over: back to this window.
    logRefusal(reply->ret());
    if (battle) battle->OnExitPKEx();
    return;
  }
  GuildManger& state = guild();
  // In 64 bits, whatever scores a server sends.
  const long long rise = reply->has_player_score() ? static_cast<long long>(reply->player_score()) - state.myInfo.nMyScore : 0;
  const int gained = static_cast<int>(std::clamp<long long>(rise, INT_MIN, INT_MAX));
  if (reply->has_player_score()) state.myInfo.nMyScore = reply->player_score();
  if (reply->has_guild_score()) state.ginfo.GuildScore = reply->guild_score();
  if (state.myInfo.nFight_boss_times > 0) --state.myInfo.nFight_boss_times;
  CCGuildBossLayer* boss = getChildByTag<CCGuildBossLayer>(CCGuildBossLayer::kTag);
  if (boss) boss->OnUpdate();
  // Without the boss window the most that a fight may score is unknown, and the result claims no maximum.
  if (battle) battle->SetGameOverGuildBoss(reply->damage(), gained, boss && gained >= boss->m_scoreMax);
}
