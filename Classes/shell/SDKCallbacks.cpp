/*
 * Turns what the channel SDK reports into stored state and a next step. A login lands in the
 * shared GlobalSDK record, whose nLoginState later decides how a request for a new login is met. A
 * login that still needs the account server goes on to QorScene::SendLogin, while one that the
 * channel has verified fills the profile instead. A payment is recorded first, then passed to
 * QorScene::SendPay and to analytics.
 */
#include "shell/SDKCallbacks.h"

#include <charconv>

#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "shell/QorScene.h"
#include "shell/SDKCenter.h"
#include "shell/TalkingData.h"
#include "shell/WaitingLayer.h"

namespace {

GlobalSDK& record() { return *GlobalSDK::GetInstance(); }

void recordLogin(SdkLoginState state, const std::string& name, const std::string& userId, const std::string& sessionId) {
  WaitingLayer::hide();
  record().nLoginState = state;
  record().strUserName = name;
  record().strSessionId = sessionId;
  record().strChannelUserId = userId;
}

// The session id is masked, yet an empty one is logged as empty, so the log still tells whether
// there was one.
void logLogin(const std::string& name, const std::string& userId, const std::string& sessionId) {
  engine::log("name:%s,user id:%s,session id:%s", name.c_str(), userId.c_str(), sessionId.empty() ? "" : "***");
}

// Reads the digits at the start and ignores the rest: "123abc" gives 123. Text that starts with no
// number, a blank included, or a number too large for an int leaves the initial 0.
int leadingNumber(const std::string& text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

void SDKCenter_OnLoginSuccess(const std::string& name, const std::string& userId, const std::string& sessionId) {
  recordLogin(kSdkChannelLoggedIn, name, userId, sessionId);
  QorScene::SendLogin();
}

void SDKCenter_OnLoginSuccess(const std::string& name, const std::string& userId, const std::string& sessionId,
                              const std::string& ext1) {
  record().strExt1 = ext1;
  SDKCenter_OnLoginSuccess(name, userId, sessionId);
}

// Each longer overload stores its last text and hands the rest on, so ext2 and then ext1 are in
// the record before the shortest one schedules the login.
void SDKCenter_OnLoginSuccess(const std::string& name, const std::string& userId, const std::string& sessionId,
                              const std::string& ext1, const std::string& ext2) {
  record().strExt2 = ext2;
  SDKCenter_OnLoginSuccess(name, userId, sessionId, ext1);
}

// Schedules no SendLogin, unlike the overloads above. Just an exitFlag of 1 sets
// bCloseClientOnExit, which OnCloseSDKClient consults on platform 36; 0 or 2 clears it.
void SDKCenter_OnLoginSuccessEX(const std::string& name, const std::string& userId, const std::string& sessionId,
                                int channelPlatform, int verifyId, int exitFlag) {
  recordLogin(kSdkVerified, name, userId, sessionId);
  record().nPlatform = channelPlatform;
  record().nVerifyId = verifyId;
  record().bCloseClientOnExit = exitFlag == 1;
  record().passVerifiedAt = 0;
  profile().nPassCode = leadingNumber(sessionId);
  profile().strUserId = userId;
}

// Leaves nLoginState and the recorded account as they were.
void SDKCenter_OnLoginCancel(const std::string& name, const std::string& userId, const std::string& sessionId) {
  WaitingLayer::hide();
  logLogin(name, userId, sessionId);
}

void SDKCenter_OnNeedLogin(const std::string& name, const std::string& userId, const std::string& sessionId) {
  logLogin(name, userId, sessionId);
  if (record().nLoginState == kSdkLoggedOut) {
    OnOpenLogin();
  } else {
    SDKCenter_ReLogin();
  }
}

// The state is cleared before the scene changes, so a further SDKCenter_OnNeedLogin takes the
// OnOpenLogin branch instead of coming back here.
void SDKCenter_ReLogin() {
  record().nLoginState = kSdkLoggedOut;
  QorScene::reLogin();
}

void OnCloseSDK() {
  WaitingLayer::hide();
  record().nLoginState = kSdkLoggedOut;
}

// The order id reported here replaces the one that startPayment stored. The record is filled
// before the request is scheduled.
void SDKCenter_OnPaySuccess(const std::string& text1, const std::string& text2, const std::string& orderId, const int& amount) {
  record().strPayText1 = text1;
  record().strPayText2 = text2;
  record().strOrderId = orderId;
  record().nPayAmount = amount;
  QorScene::SendPay();
  TalkingData::OnChargeSuccess(orderId);
  TalkingData::TalkingDataAPIDeal::getInstence()->onPaySuccess(profile().strUserId, orderId, amount);
}
