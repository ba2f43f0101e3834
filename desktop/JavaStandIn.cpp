#include "desktop/JavaStandIn.h"

#include <fmt/core.h>

#include <cctype>

#include "Chat/GameChatPlus.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "login/IntroVideo.h"
#include "shell/AnalyticsKit.h"
#include "shell/SDKCallbacks.h"
#include "ui/UIDialogLayer.h"

namespace java = engine::java;

namespace {

// The arguments of "ShowPay" that a payment needs.
constexpr int kPriceArgument = 0;
constexpr int kOrderArgument = 5;
constexpr int kUserArgument = 6;

std::string formEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) encoded += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  return encoded;
}

/// Only analytics are shown in full, since a channel's calls may carry its secrets.
void logCall(const java::Call& call) {
  if (call.className == kAnalyticsClass) {
    engine::log("[analytics] %s", call.describe().c_str());
  } else {
    engine::log("[java] %s.%s", call.className.c_str(), call.method.c_str());
  }
}

}  // namespace

JavaStandIn::JavaStandIn(std::string account, std::string contentUrl)
    : m_account(std::move(account)), m_contentUrl(std::move(contentUrl)) {
  if (!m_contentUrl.ends_with('/')) m_contentUrl += '/';
}

java::Reply JavaStandIn::answer(const java::Call& call) {
  if (m_calls.size() == kCallsKept) m_calls.erase(m_calls.begin());
  m_calls.push_back(call);
  logCall(call);

  if (call.method == "getAndroidId") return {.value = kDeviceId};
  if (call.method == "isWifi") return {.value = true};
  if (call.method == "ShowpemzoLogin") engine::scheduler().schedule(this, &JavaStandIn::logInWhenReady);
  // A channel whose SDK starts up by itself keeps the title picture until the SDK, once up, asks for a login, and so does a
  // logout.
  if (call.method == "SdkInit" || call.method == "onLogOut")
    engine::scheduler().schedule(this, &JavaStandIn::askForLogin, engine::Timing::once());
  if (call.method == "playVideo") engine::scheduler().schedule(this, &JavaStandIn::finishVideo, engine::Timing::once());
  if (call.method == "ShowPay") pay(call);
  if (call.method == "OnCloseGame") engine::director().end();
  // The channel's own chat is an app of its own, which no desktop has: its view says so, or the chat would answer nothing.
  if (call.className == GameChatPlus::kServiceClass && call.method == "showWBZPlus")
    engine::scheduler().schedule(this, &JavaStandIn::showOutsideChat, engine::Timing::once());
  return {};
}

void JavaStandIn::logInWhenReady(float) {
  // A person at a login form is always slower than the download of the account server's address. While a transfer is under
  // way, the file may still be an earlier run's.
  if (engine::http::isBusy() || !engine::files::exists(engine::files::writablePath() + "login_info.json")) return;
  engine::scheduler().unschedule(this, &JavaStandIn::logInWhenReady);
  SDKCenter_OnLoginSuccess(m_account, m_account, kSessionId, "");
}

void JavaStandIn::askForLogin(float) { SDKCenter_ReLogin(); }

void JavaStandIn::finishVideo(float) { tempObj::AddToNext(); }

void JavaStandIn::showOutsideChat(float) { showMessage("outside_chat_absent"); }

void JavaStandIn::pay(const java::Call& showPay) {
  const int price = std::get<int>(showPay.arguments[kPriceArgument]);
  const auto& order = std::get<std::string>(showPay.arguments[kOrderArgument]);
  const auto& user = std::get<std::string>(showPay.arguments[kUserArgument]);
  const std::string form = fmt::format("user={}&order={}&price={}", formEncoded(user), formEncoded(order), price);

  engine::http::send({.url = m_contentUrl + "pay", .form = form}, this, [order, price](const engine::http::Response& response) {
    if (!response.succeeded()) return engine::log("[java] payment refused: %d %s", response.status, response.error.c_str());
    SDKCenter_OnPaySuccess("", "", order, price);
  });
}
