/*
 * Carries the game's requests to the Java activity of the current distribution channel.
 * GetJavaClassName derives the class from the platform number, and platform lists in the functions
 * decide which channels get a call or a different ending. Payments of every shape meet in
 * startPayment, which composes the order id, records it and reports it to analytics before it
 * calls Java. Questions come back as a Java reply, with a fallback where no value arrives.
 */
#include "shell/SDKCenter.h"

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/TimeSyn.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "shell/ChannelActivity.h"
#include "shell/TalkingData.h"

namespace java = engine::java;

namespace {

constexpr size_t kLongestOrderId = 255;

// Platforms 1 to 34 and a few later ones have a class each, but for two that share one.
constexpr int kLastEarlyChannel = 34;
// Platform 26 has no class of its own and runs with the class of platform 18.
constexpr int kSharingChannel = 26;
constexpr int kSharedChannel = 18;
constexpr int kTolviChannel = 120;

// Keeps two failures apart: whenNull stands in when the method ran but returned null, whenMissing
// when it could not be called. Without a third argument the latter gives an empty text.
std::string askText(const char* method, std::string whenNull, std::string whenMissing = {}) {
  const java::Reply reply = channel::ask(method, java::Type::Text);
  return reply.wasCalled() ? reply.valueOr(std::move(whenNull)) : whenMissing;
}

/// The channels and the game server know the order by this text, so its parts stay unseparated.
std::string composeOrderId(std::string_view productId) {
  // User "77", server 3, time 1700000000 and product "p1" give "7731700000000p1". The product id
  // comes last, so an overlong id loses the end of that part first.
  const std::string id = profile().strUserId + std::to_string(GlobalSDK::GetInstance()->nServerId) +
                         std::to_string(TimeSyn::getInstence()->getNowServerTime()) + std::string(productId);
  return std::string(cutUtf8(id, kLongestOrderId));
}

// The extras follow the user id in the arguments of ShowPay, so their number and types must match
// what the channel's Java method takes.
template <class... Extras>
void startPayment(int price, std::string_view name, std::string_view desc, std::string_view productId,
                  std::string_view serverIdText, const Extras&... extras) {
  const std::string orderId = composeOrderId(productId);
  // Recorded before ShowPay is called, so the id is in place by the time the channel takes over.
  GlobalSDK::GetInstance()->strOrderId = orderId;
  TalkingData::onChargeRequest(orderId, name, price, 0);

  const java::Reply reply =
      channel::tell("ShowPay", price, name, desc, productId, serverIdText, orderId, profile().strUserId, extras...);
  if (reply.outcome == java::Reply::NoInstance) {
    upcalls().showDialog(lang("title"), "NO INSTENCE");
  } else if (reply.outcome == java::Reply::NoMethod) {
    // The format needs exactly four integers, which the overload with a to d supplies. The check
    // is made at compile time, so the text extra of channels 33 and 119 never meets a %d.
    if constexpr (sizeof...(extras) == 4) {
      engine::log("jni:ShowPay %d %d %d %d", extras...);
    } else {
      engine::log("jni:ShowPay ");
    }
    upcalls().showDialog(lang("title"), "NO showpay");
  }
}

}  // namespace

// Platform 7 gives Channel7, 26 gives Channel18 and 120 gives Tolvi. Numbers outside the lists,
// such as 0 or 35, fall back to Tessan.
std::string GetJavaClassName() {
  const int platform = Config::getInstence()->getSDK_platform();
  if (platform == kTolviChannel) return "com/zqv/qel/Tolvi";
  if ((platform >= 1 && platform <= kLastEarlyChannel) || channel::isOneOf({36, 38, 39, 40, 43, 110, 114, 119})) {
    return "com/brimvo/tessan/Channel" + std::to_string(platform == kSharingChannel ? kSharedChannel : platform);
  }
  return "com/brimvo/tessan/Tessan";
}

// Platform 110 is told to initialise and returns false; platform 27 returns false without being
// told anything.
bool SDK_Init() {
  if (channel::isOneOf({110})) channel::tell("SdkInit");
  return !channel::isOneOf({27, 110});
}

void OnOpenLogin() { channel::tell("ShowpemzoLogin"); }

void SDKCenter_LogOut() {
  if (channel::isOneOf({114, 120})) {
    channel::tell("onLogOut");
  } else {
    engine::director().end();
  }
}

void OnOpenPay(int price, std::string_view name, std::string_view desc, std::string_view productId,
               std::string_view serverIdText) {
  // These two channels take the profile's sExtSDK as one more argument, so the plain call would
  // not fit their ShowPay.
  if (channel::isOneOf({33, 119})) {
    startPayment(price, name, desc, productId, serverIdText, profile().sExtSDK);
  } else {
    startPayment(price, name, desc, productId, serverIdText);
  }
}

void OnOpenPay(int price, std::string_view name, std::string_view desc, std::string_view productId, std::string_view serverIdText,
               int a, int b, int c) {
  startPayment(price, name, desc, productId, serverIdText, a, b, c);
}

void OnOpenPay(int price, std::string_view name, std::string_view desc, std::string_view productId, std::string_view serverIdText,
               int a, int b, int c, int d) {
  startPayment(price, name, desc, productId, serverIdText, a, b, c, d);
}

void OnCloseClient() {
  // The listed channels end the application themselves, once their SDK is done.
  if (channel::isOneOf({5, 8, 15, 32, 34, 110, 114, 120})) {
    // Returning here keeps the director running while the channel finishes; ending it as well
    // would cut that short.
    channel::tell("OnCloseGame");
    return;
  }
  channel::tell("onDestroy");
  // Platform 36 gets onDestroy like the others, but the director is not ended here for it.
  if (!channel::isOneOf({36})) engine::director().end();
}

// On platform 36 the answer depends on the exit flag that SDKCenter_OnLoginSuccessEX stored. On
// false nothing has been asked of the channel, so the exit is still the caller's to handle.
bool OnCloseSDKClient() {
  const bool hasExitDialog =
      channel::isOneOf({3, 5, 13, 14, 15, 21}) || (channel::isOneOf({36}) && GlobalSDK::GetInstance()->bCloseClientOnExit);
  if (hasExitDialog) channel::tell("OnCloseGame");
  return hasExitDialog;
}

std::string SDKCenter_GetDeviceId() { return askText("getAndroidId", "unknow device", "not find android device id"); }

std::string getVirtualObbFileFullpath() { return askText("getVirtualObbFileFullpath", "unknow getVirtualObbFileFullpath"); }

std::string getSDKAssetsUrl() { return askText("getSDKAssetsUrl", "unknow getSDKAssetsUrl"); }

int get_anySdkPlatform() { return channel::ask("get_anySdkPlatform", java::Type::Int).valueOr(0); }

bool SDKCenter_IsWiFi() {
  const java::Reply reply = java::call({.className = GetJavaClassName(), .method = "isWifi", .resultType = java::Type::Boolean});
  if (!reply.wasCalled()) engine::log("not fine %s", "isWifi");
  return reply.valueOr(false);
}

bool isHaveOBB() { return true; }

void runService() { channel::tell("runService"); }

void SDK_Bind() { channel::tell("onBindTouch"); }

void invitFriends() { channel::tell("invitFriends"); }

void OnOpenFaceBook() {
  if (channel::isOneOf({114, 119, 120})) channel::tell("OnOpenFaceBook");
}

// The class is fixed, so the platform number plays no part. A call that fails shows up in the log
// alone, not in the result.
bool OpenURL(std::string_view url) {
  if (!java::callStatic("com/brimvo/tessan/EngineActivity", "openURL", url)) engine::log("openURL,not find method in java");
  return true;
}
