/*
 * Forwards analytics events to static Java methods. Each method here passes its arguments
 * unchanged to one helper, and nothing is stored or returned from the Java side. Only setAccount
 * has logic of its own, since it hands out the account object for the calls that follow.
 */
#include "shell/AnalyticsKit.h"

#include "engine/java/Java.h"

namespace {

// The event text is the name of the Java method, so it must match the Java class exactly; the C++
// compiler cannot check it.
template <class... Args>
void record(const char* event, const Args&... args) {
  engine::java::callStatic(kAnalyticsClass, event, args...);
}

}  // namespace

TDCCAccount* TDCCAccount::setAccount(std::string_view accountId) {
  // One object serves every account id. An empty id records nothing and gives null, so callers
  // must test the result.
  static TDCCAccount account;
  if (accountId.empty()) return nullptr;
  record("setAccount", accountId);
  return &account;
}

void TDCCAccount::setAccountType(int type) { record("setAccountType", type); }

void TDCCAccount::setAccountName(std::string_view name) { record("setAccountName", name); }

void TDCCAccount::setLevel(int level) { record("setLevel", level); }

void TDCCAccount::setGameServer(std::string_view serverName) { record("setGameServer", serverName); }

void TDCCVirtualCurrency::onChargeRequest(std::string_view orderId, std::string_view iapId, double amount,
                                          std::string_view currency, double virtualAmount, std::string_view paymentType) {
  record("onChargeRequest", orderId, iapId, amount, currency, virtualAmount, paymentType);
}

void TDCCVirtualCurrency::onChargeSuccess(std::string_view orderId) { record("onChargeSuccess", orderId); }

void TDCCVirtualCurrency::onReward(double amount, std::string_view reason) { record("onReward", amount, reason); }

void TDCCItem::onPurchase(std::string_view item, int number, double price) { record("onPurchase", item, number, price); }

void TDCCItem::onUse(std::string_view item, int number) { record("onUse", item, number); }

void TDCCMission::onBegin(std::string_view missionId) { record("onBegin", missionId); }

void TDCCMission::onCompleted(std::string_view missionId) { record("onCompleted", missionId); }

void TDCCMission::onFailed(std::string_view missionId, std::string_view reason) { record("onFailed", missionId, reason); }
