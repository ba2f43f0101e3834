/*
 * Forwards the game's requests to static methods of the chat SDK's Java class, and passes the
 * SDK's callbacks to handlers registered beforehand. Requests go through tellService, which logs a
 * call that did not go through and carries on; getSDKVersion makes its own call because it needs
 * the reply. Callbacks go through callSlot, so one that arrives before its handler is registered
 * does nothing.
 */
#include "Chat/GameChatPlus.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/java/Java.h"

namespace java = engine::java;

namespace {

/// What the refine view is shown with when nobody says otherwise: one pet, refined from nothing.
constexpr const char* kSampleRefine = R"({"pet_id":"1","pet_name":"Sprout","level":"1","star":"1"})";

void reportMissing(const char* method) { engine::log("jni: %s 此函数不存在", method); }

template <class... Args>
void tellService(const char* method, const Args&... args) {
  if (!java::callStatic(GameChatPlus::kServiceClass, method, args...)) reportMissing(method);
}

// An empty std::function throws when it is called, so the slot is tested first.
template <class Slot, class... Args>
void callSlot(const Slot& slot, const Args&... args) {
  if (slot) slot(args...);
}

}  // namespace

GameChatPlus* GameChatPlus::getInstance() {
  static std::unique_ptr<GameChatPlus> instance;
  if (!instance) {
    engine::log("getInstance=NULL, new GameChatPlus.");
    // The constructor is private and out of reach for std::make_unique, hence the plain new.
    instance.reset(new GameChatPlus);
  }
  return instance.get();
}

void GameChatPlus::unInitWBZPlus() { tellService("unInitWBZPlus"); }

void GameChatPlus::initChatParams(const std::string& nation, const std::string& guild, const std::string& ingots,
                                  const std::string& moneyIcon, bool isTestServer) {
  // The Java method is found by this string, whose spelling differs from the C++ name, so the two
  // cannot simply be renamed together.
  tellService("initChatParms", nation, guild, ingots, moneyIcon, isTestServer);
}

void GameChatPlus::initWBZPlus(int gameKind, int serverId, int zone, const std::string& account, const std::string& playerId,
                               const std::string& name, const std::string& passCode, bool first, bool second, int third,
                               int guildId, int fourth) {
  tellService("initWBZPlus", gameKind, serverId, zone, account, playerId, name, passCode, first, second, third, guildId, fourth);
}

void GameChatPlus::showWBZPlus(bool) { tellService("showWBZPlus"); }

void GameChatPlus::showWBZLoudSpeaker(int width) { tellService("showWBZLoudSpeaker", width); }

void GameChatPlus::destroyWBZLoudSpeaker() { tellService("destroyWBZLoudSpeaker"); }

void GameChatPlus::showRefine() { tellService("showRefine", kSampleRefine, "0"); }

void GameChatPlus::noticeSDK_FlashMoney() { tellService("noticeFlashMoney"); }

void GameChatPlus::showUserInfo() { tellService("showUserInfo"); }

std::string GameChatPlus::getSDKVersion() {
  const java::Reply reply = java::call({kServiceClass, "getSDKVersion", {}, java::Type::Text});
  if (!reply.wasCalled()) {
    reportMissing("getSDKVersion");
    return "0.0.0";
  }
  // A call that went through but brought no text gives an empty string, not the "0.0.0" of a
  // missing method.
  std::string version = reply.valueOr<std::string>("");
  engine::log("jni: getSDKVersion,return %s", version.c_str());
  return version;
}

// The slot holds a bare pointer to its target, so the target has to stay alive for as long as it
// is registered.
void GameChatPlus::onUserInforViewCallBack(const std::string& text) { callSlot(m_userInfo, text); }

void GameChatPlus::onChatViewCallBack() { callSlot(m_chatView); }

void GameChatPlus::onLianhuaCallBack(const std::string& text) { callSlot(m_lianhua, text); }

void GameChatPlus::onRechargeCallBack(const std::string& text) { callSlot(m_recharge, text); }
