#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

class TDCCAccount;

/// The game's reports to the analytics service. None has a result, and none can fail.
namespace TalkingData {

void setAccount(std::string_view accountId);
// These five read the profile, and skip the kit until there is an account.
void setRoleInfo();
void setAccountType();
void setAccountName();
void setLevel();
void setServer(std::string_view serverName);

void onChargeRequest(std::string_view orderId, std::string_view iapId, double amount, double virtualAmount);
void OnChargeSuccess(std::string_view orderId);
void RewardDiamond(double amount, std::string_view reason);
/// Something bought for `price` diamonds.
void Purchase(std::string_view item, int number, double price);
/// Tells the channel SDK too.
void UseItem(std::string_view itemId, int number);

// A mission is "FB:" and a stage's id, or "TOWER:" and a floor.
void MissionBegin(std::string_view missionId);
void MissionCompleted(std::string_view missionId, bool first);
void MissionFailed(std::string_view missionId, std::string_view reason);

// Install tracking.
void RegisterSuccess(std::string_view account);
void LoginSuccess(std::string_view account);
void PaySuccess(std::string_view account, std::string_view orderId, int amount);
void LevelUpTo5();
void CompleteChapterOne();

/// Holds the analytics account, and a payment until the frame in which install tracking hears of it. It lives for the whole run.
class TalkingDataAPIDeal : public engine::Ref {
public:
  static TalkingDataAPIDeal* getInstence();

  /// Replaces a report that is still waiting.
  void onPaySuccess(std::string_view account, std::string_view orderId, int amount);

  TDCCAccount* m_pAccount = nullptr;  ///< The kit's.

private:
  void doPaySuccess(float);

  std::string m_strAccount;
  std::string m_strOrderId;
  int m_nAmount = 0;
};

}  // namespace TalkingData
