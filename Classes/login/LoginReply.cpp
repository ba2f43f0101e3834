/*
 * Copies a decoded login reply into the global stores and reports the player to the analytics and
 * the channel. The reports come after the profile is written, because they read the profile and
 * the config instead of the reply. Optional parts are stored only when the reply has them, so a
 * refusal without player data leaves the profile's player fields as they were.
 */
#include "login/LoginReply.h"

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/TimeSyn.h"
#include "net/msg/login.pb.h"
#include "shell/SDKReports.h"
#include "shell/TalkingData.h"

namespace {

constexpr int kFirstMapId = 100;

void storeProfile(const login::PlayerInfo& info) {
  tagGlobalUserData& player = profile();
  player.setNickName(info.name());
  // Only the value 1 gives true; any other gives false.
  player.bSex = info.sex() == 1;
  // The map is not read from the reply: each stored profile starts on this one.
  player.nMapId = kFirstMapId;
  player.nUserId = info.player_id();
  player.nLevel = info.level();
  player.nLevelExp = info.exp();
  player.nGameCoin = info.gold_coin();
  player.nRMBCoin = info.diamond();
  player.nBlackCoin = info.pet_coin();
  player.nPower = info.power();
  player.nTL = info.energy();
  player.nMaxTL = info.energy_max();
  player.nPvpTL = info.arena_point();
  player.nPvpMaxTL = info.arena_point_max();
  player.nPetExp = info.pet_exp_pool();
  player.nVIP = info.vip_level();
  player.nTopUp = info.charge();
  player.nFriendship = info.friendship();
  player.nAnger = info.anger();
  player.nIconID = info.icon_id();
  player.nPlume = info.feather();
  player.nPotential = info.potential();
  player.nCamp = info.camp();
  player.nVIPCoin = info.vip_money();
  player.nGuid = info.guild_id();
  player.nZorvathCoin = info.ancestor_coin();
}

void storePurchases(const login::PlayerInfo& info) {
  tagGlobalUserData& player = profile();
  player.nTLBuyTimes = info.energy_buy_times();
  player.nPVPBuyTimes = info.arena_buy_times();
  player.nGoldBuyTimes = info.exchange_times();
  player.nNextGoldBuy = info.exchange_next_gold();
  player.pet_feed_times = info.pet_feed_times();
  player.nCatch_pet_times = info.buy_catch_times();
  player.nPractice_times = info.pratice_times();
  player.nVipGiftBought = info.vip_gift_bought();
  player.nVKDBuyTimes = info.buy_raider_times();
  player.nQMDBuyTimes = info.buy_water_times();
  player.nDayFBTimes = info.buy_dokawn_times();
  player.bIsBuyFund = info.is_buy_fund();
  player.nFundGotLevel = info.fund_reward_level();
  player.nbuy_zorvath_times = info.buy_zorvath_times();
  CGlodalOCC::GetInstance()->GetGlobalUserData()->buy_potential_times = info.buy_potential_times();
}

// The account is the profile's strUserId, which storeProfile does not fill in, so it has to be set
// before the reply is handled.
void reportToAnalytics(bool isNewRole) {
  const std::string& account = profile().strUserId;
  TalkingData::setAccount(account);
  TalkingData::setRoleInfo();
  TalkingData::setServer(Config::getInstence()->getServerName());
  isNewRole ? TalkingData::RegisterSuccess(account) : TalkingData::LoginSuccess(account);
}

void setSDKInfo() {
  SDK_setVIP(profile().nVIP);
  SDK_setRMBCoin(profile().nRMBCoin);
  SDK_setUserID(profile().nUserId);
  SDK_setGuildName("");
}

// Needs storeProfile to have run, since the name, id, level and VIP level all come from the
// profile. A new role is announced first; the player's data then goes out on each login, new role
// or not.
void reportToChannel(bool isNewRole) {
  const tagGlobalUserData& player = profile();
  const Config& config = *Config::getInstence();
  if (isNewRole) {
    SDK_role(player.szNickName);
    SendZebCount();
  }
  SDK_player(player.szNickName, player.nUserId, player.bSex, "sdk", std::to_string(player.nLevel), config.getServerName(), "");
  IOSSDK_player(player.nUserId, player.strUserId, player.szNickName, config.getSid(), config.getServerName(), player.nLevel,
                player.sExtSDK);
  setSDKInfo();
}

}  // namespace

// The caller's isNewRole only chooses which events are reported; it changes nothing that is
// stored.
void storeLoginReply(const login::SLogin& reply, bool isNewRole) {
  Config* config = Config::getInstence();
  if (reply.has_account_id()) config->setAccountId(reply.account_id());
  // The server id comes from the config, not from the reply, so the chosen server must already be
  // stored there.
  GlobalSDK::GetInstance()->nServerId = config->getSid();
  SetSDKServerId(std::to_string(config->getSid()));
  if (reply.has_server_time()) TimeSyn::getInstence()->setServerTime(reply.server_time());

  // An absent message reads as one full of default values, so without this test a refusal would
  // overwrite the profile with them and report the result.
  if (reply.has_player_info()) {
    storeProfile(reply.player_info());
    storePurchases(reply.player_info());
    reportToAnalytics(isNewRole);
    reportToChannel(isNewRole);
  }
  // These two do not depend on the player data, so a reply without it still updates them.
  if (reply.has_pass_port()) profile().nPassPort = reply.pass_port();
  if (reply.has_server_time()) profile().nServerTime = reply.server_time();
}
