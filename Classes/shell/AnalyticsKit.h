#pragma once

#include <string_view>

// The game-analytics kit's native face. Each operation is a static method of one Java class, which a build without analytics
// leaves out. The game reports through TalkingData.h.

inline constexpr const char* kAnalyticsClass = "com/brimvo/tessan/Analytics";

/// The player to whom events belong. The kit keeps the one instance for the whole run.
class TDCCAccount {
public:
  /// Null for an empty id.
  static TDCCAccount* setAccount(std::string_view accountId);

  void setAccountType(int type);
  void setAccountName(std::string_view name);
  void setLevel(int level);
  void setGameServer(std::string_view serverName);
};

/// Diamonds bought and given.
struct TDCCVirtualCurrency {
  static void onChargeRequest(std::string_view orderId, std::string_view iapId, double amount, std::string_view currency,
                              double virtualAmount, std::string_view paymentType);
  static void onChargeSuccess(std::string_view orderId);
  static void onReward(double amount, std::string_view reason);
};

/// Diamonds spent and items used.
struct TDCCItem {
  static void onPurchase(std::string_view item, int number, double price);
  static void onUse(std::string_view item, int number);
};

/// Stages and tower floors.
struct TDCCMission {
  static void onBegin(std::string_view missionId);
  static void onCompleted(std::string_view missionId);
  static void onFailed(std::string_view missionId, std::string_view reason);
};
