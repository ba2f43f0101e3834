// Gift codes, each good once for each account, and invitation codes: a player's own, and a friend's entered once by a newcomer.

#include <algorithm>
#include <cstdlib>

#include "data/DataTable.h"
#include "data/InvitationCode.h"
#include "data/ItemIds.h"
#include "data/ReplyResults.h"
#include "net/msg/active.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/rewadpack.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

/// The first number of every code: the sandbox is server 1. The last is kept for a channel, and is 0.
constexpr int kServerNumber = 1;
constexpr int kChannelNumber = 0;
/// What each side of an accepted invitation gets.
constexpr int kInvitationDiamonds = 50;

rewardpack::SRewardPack redeemed(RedeemResult result) {
  rewardpack::SRewardPack reply;
  reply.set_result(result);
  return reply;
}

/// The code itself is never logged: it is as good as the pack it grants.
rewardpack::SRewardPack redeem(Turn& turn, const rewardpack::CRewardPack& request) {
  static const DataTable codes("AllData/st_gift_code.json");
  const std::string& code = request.cdkey();
  std::vector<const JsonRow*> rewards;
  for (const JsonRow& row : codes)
    if (row.text("code") == code) rewards.push_back(&row);
  if (rewards.empty()) return redeemed(kWrongKind);
  if (std::ranges::count(turn.player.gift_codes(), code) > 0) return redeemed(kUsed);

  turn.player.add_gift_codes(code);
  auto reply = redeemed(kGranted);
  for (const JsonRow* row : rewards) {
    pro_common::RewardInfo reward;
    reward.set_reward_type(row->integer("reward_type"));
    reward.set_item_id(row->integer("reward_id"));
    reward.set_number(row->integer("reward_num"));
    grant(turn, reward);
    rewardpack::RewardPack& shown = *reply.add_reward_pack();
    shown.set_reward_type(reward.reward_type());
    shown.set_reward_id(reward.item_id());
    shown.set_reward_num(reward.number());
  }
  return reply;
}

std::string ownCode(const Player& player) {
  return invitation::serverForm(kServerNumber, player.info().player_id(), kChannelNumber);
}

pro_active::SGetShardKey getOwnCode(Turn& turn) {
  pro_active::SGetShardKey reply;
  reply.set_shard_key(ownCode(turn.player));
  return reply;
}

pro_active::SGetBindShardKey getEnteredCode(Turn& turn) {
  pro_active::SGetBindShardKey reply;
  if (turn.player.has_invited_by()) reply.set_shard_key(turn.player.invited_by());
  return reply;
}

/// The player whose own code this is, by its player part; null for a code that names nobody, or names him in another form.
const Player* inviterOf(Turn& turn, const std::string& code) {
  const std::size_t firstHash = code.find('#');
  const std::size_t lastHash = code.rfind('#');
  if (firstHash == std::string::npos || firstHash == lastHash) return nullptr;
  const long long middle = std::atoll(code.substr(firstHash + 1, lastHash - firstHash - 1).c_str());
  const Player* inviter = turn.world.findById(static_cast<int>(middle % invitation::kSplit));
  return inviter && ownCode(*inviter) == code ? inviter : nullptr;
}

pro_active::SShardKey enterCode(Turn& turn, const pro_active::CShardKey& request) {
  pro_active::SShardKey reply;
  reply.set_result(kReplyRefused);
  Player& player = turn.player;
  if (player.has_invited_by() || player.info().level() > invitation::kLastLevelToEnter) return reply;
  const Player* inviter = inviterOf(turn, request.shard_key());
  if (!inviter || inviter->info().player_id() == player.info().player_id()) return reply;

  player.set_invited_by(request.shard_key());
  credit(player, MONEY_DIAMOND, kInvitationDiamonds);
  pushBalance(turn, MONEY_DIAMOND);
  const std::string account = turn.world.accountOf(inviter->info().player_id());
  if (Player* friendRecord = turn.world.change(account)) {
    credit(*friendRecord, MONEY_DIAMOND, kInvitationDiamonds);
    pro_prop::SAddProp push;
    push.mutable_prop_info()->set_prop_id(MONEY_DIAMOND);
    push.mutable_prop_info()->set_prop_number(balance(*friendRecord, MONEY_DIAMOND));
    turn.world.pushTo(account, push);
  }
  reply.set_result(kReplyAccepted);
  reply.set_shard_key(request.shard_key());
  return reply;
}

}  // namespace

void addCodeRoutes(Routes& routes) {
  routes.on(game_cmd::CRewardPack, redeem);
  routes.on(game_cmd::CGetShardKey, getOwnCode);
  routes.on(game_cmd::CGetBindShardKey, getEnteredCode);
  routes.on(game_cmd::CShardKey, enterCode);
}

}  // namespace sandbox
