/*
 * Reports accounts, payments, items and missions to the analytics kit, and a few milestones to a
 * separate Java tracking class. TalkingDataAPIDeal holds the state they share: the kit's account,
 * which setAccount must fill before role details are sent, and one payment waiting for the
 * scheduler. Some reports trigger others, as a level or a finished stage can also set off a
 * tracking event.
 */
#include "shell/TalkingData.h"

#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/java/Java.h"
#include "shell/AnalyticsKit.h"
#include "shell/SDKReports.h"

namespace TalkingData {
namespace {

constexpr const char* kTrackingClass = "com/tendcloud/appcpa/TalkingDataAppCpa";
constexpr const char* kCurrency = "CNY";
constexpr int kAccountType = 11;
constexpr int kMilestoneLevel = 5;
constexpr std::string_view kLastStageOfChapterOne = "FB:10016";

// Null until setAccount has run, so the callers check it before each use.
TDCCAccount* kitAccount() { return TalkingDataAPIDeal::getInstence()->m_pAccount; }

// Returns nothing to the caller; a call that does not go through leaves just a log line with the
// method's name.
template <class... Args>
void track(const char* method, const Args&... args) {
  if (!engine::java::callStatic(kTrackingClass, method, args...)) engine::log("java static %s not find !", method);
}

}  // namespace

void setAccount(std::string_view accountId) {
  TalkingDataAPIDeal::getInstence()->m_pAccount = TDCCAccount::setAccount(accountId);
}

void setRoleInfo() {
  setAccountType();
  setAccountName();
  setLevel();
}

void setAccountType() {
  if (kitAccount()) kitAccount()->setAccountType(kAccountType);
}

void setAccountName() {
  if (kitAccount()) kitAccount()->setAccountName(profile().szNickName);
}

void setLevel() {
  if (kitAccount()) kitAccount()->setLevel(profile().nLevel);
  // Outside the account check, because this event goes to the tracking class and needs no kit
  // account.
  if (profile().nLevel == kMilestoneLevel) LevelUpTo5();
}

void setServer(std::string_view serverName) {
  if (kitAccount()) kitAccount()->setGameServer(serverName);
}

void onChargeRequest(std::string_view orderId, std::string_view iapId, double amount, double virtualAmount) {
  // Platform 7 is reported as the payment type "platform:7".
  const std::string paymentType = formatText("platform:%d", Config::getInstence()->getSDK_platform());
  TDCCVirtualCurrency::onChargeRequest(orderId, iapId, amount, kCurrency, virtualAmount, paymentType);
}

void OnChargeSuccess(std::string_view orderId) { TDCCVirtualCurrency::onChargeSuccess(orderId); }

void RewardDiamond(double amount, std::string_view reason) { TDCCVirtualCurrency::onReward(amount, reason); }

void Purchase(std::string_view item, int number, double price) { TDCCItem::onPurchase(item, number, price); }

void UseItem(std::string_view itemId, int number) {
  // The channel's report has a third number that the kit's lacks; it is sent as 0.
  SDK_use(itemId, number, 0);
  TDCCItem::onUse(itemId, number);
}

void MissionBegin(std::string_view missionId) { TDCCMission::onBegin(missionId); }

void MissionCompleted(std::string_view missionId, bool first) {
  TDCCMission::onCompleted(missionId);
  // Completion is reported to the kit every time, but the chapter event needs both a first
  // completion and this very stage: a repeat of "FB:10016" sends just the former.
  if (first && missionId == kLastStageOfChapterOne) CompleteChapterOne();
}

void MissionFailed(std::string_view missionId, std::string_view reason) { TDCCMission::onFailed(missionId, reason); }

void RegisterSuccess(std::string_view account) { track("onRegister", account); }

void LoginSuccess(std::string_view account) { track("onLogin", account); }

void PaySuccess(std::string_view account, std::string_view orderId, int amount) {
  track("onPay", account, orderId, amount, kCurrency);
}

// These two events call Java directly instead of through track, so a failed call is not logged
// here.
void LevelUpTo5() { engine::java::callStatic(kTrackingClass, "onCustEvent1"); }

void CompleteChapterOne() { engine::java::callStatic(kTrackingClass, "onCustEvent2"); }

TalkingDataAPIDeal* TalkingDataAPIDeal::getInstence() { return Singleton<TalkingDataAPIDeal>::get(); }

// The views may not outlast this call, so the members keep copies until doPaySuccess runs. There
// is room for one payment: if B arrives while A still waits, B's account, order and amount are
// what gets sent.
void TalkingDataAPIDeal::onPaySuccess(std::string_view account, std::string_view orderId, int amount) {
  m_strAccount = account;
  m_strOrderId = orderId;
  m_nAmount = amount;
  engine::scheduler().schedule(this, &TalkingDataAPIDeal::doPaySuccess, engine::Timing::once());
}

void TalkingDataAPIDeal::doPaySuccess(float) { PaySuccess(m_strAccount, m_strOrderId, m_nAmount); }

}  // namespace TalkingData
