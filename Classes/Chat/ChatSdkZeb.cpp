/*
 * Connects the game to the outside chat SDK through the `GameChatPlus` bridge. The first
 * `GetInstance` creates the front end, whose `init` registers its handlers and shows the
 * loudspeaker bar. `handPlayerToChatSdk` reads the current profile and passes it to `SetData`,
 * which sets the SDK up anew; the SDK's request for user data takes the same path.
 * `menuChatCallback` only opens the view, so the player's data should have been handed over
 * before.
 */
#include "Chat/ChatSdkZeb.h"

#include "Chat/GameChatPlus.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"

namespace {

// Holds null until `GetInstance` fills it. After `purge` the next `GetInstance` creates a new
// front end, which registers its handlers again.
engine::RefPtr<ChatSdkZeb>& instance() {
  static engine::RefPtr<ChatSdkZeb> frontEnd;
  return frontEnd;
}

/// The SDK's own game kind and the end of its argument list; numbers that only it reads.
constexpr int kGameKind = 4;
constexpr int kZone = 0;
constexpr int kUnusedCount = 0;
constexpr int kLayoutKind = 2;

}  // namespace

ChatSdkZeb* ChatSdkZeb::GetInstance() {
  if (!instance()) instance() = engine::create<ChatSdkZeb>();
  return instance().get();
}

void ChatSdkZeb::purge() { instance() = nullptr; }

// Runs during creation, while `instance()` is still null: it passes `this`, because a call to
// `GetInstance` from here would start another creation.
bool ChatSdkZeb::init() {
  GameChatPlus* bridge = GameChatPlus::getInstance();
  bridge->setUserInforViewCallBackFunc(this, &ChatSdkZeb::userInfoCallBack);
  bridge->setChatViewCallBackFunc(this, &ChatSdkZeb::chatViewCallBack);
  bridge->setLHCallBackFunc(this, &ChatSdkZeb::lianHuaCallBack);
  bridge->setRCCallBackFunc(this, &ChatSdkZeb::rechargeCallBack);
  bridge->showWBZLoudSpeaker(GameChatPlus::kLoudSpeakerWidth);
  return true;
}

void ChatSdkZeb::SetData(const std::string& account, const std::string& name, const std::string& playerId, int serverId,
                         int guildId) {
  m_account = account;
  m_guildId = guildId;
  engine::log("setGameCountsetGameCount");
  GameChatPlus* bridge = GameChatPlus::getInstance();
  // The old session is closed before the new parameters go in, so a change of player or server
  // does not build on the earlier set-up.
  bridge->unInitWBZPlus();

  // Server 999 is an ordinary one, 1000 the first test server.
  const bool isTestServer = serverId >= kFirstTestServer;
  engine::log("bTestVer : %d,server_id : %d", isTestServer ? 1 : 0, serverId);
  bridge->initChatParams("国家", "公会", "元宝", "icon_user_money.png", isTestServer);
  // The pass code goes to the SDK alone: it is never logged.
  bridge->initWBZPlus(kGameKind, serverId, kZone, account, playerId, name, std::to_string(profile().nPassCode), false, false,
                      kUnusedCount, guildId, kLayoutKind);
  if (m_loudSpeaker) bridge->showWBZLoudSpeaker(GameChatPlus::kLoudSpeakerWidth);
}

void ChatSdkZeb::menuChatCallback(engine::Ref*) { GameChatPlus::getInstance()->showWBZPlus(); }

// The three below run on the SDK's thread: they only log.
void ChatSdkZeb::chatViewCallBack() { engine::log("HelloWorld::chatViewCallBack,..."); }

void ChatSdkZeb::lianHuaCallBack(const std::string&) { engine::log("HelloWorld::lianHuaCallBack,..."); }

void ChatSdkZeb::rechargeCallBack(const std::string&) { engine::log("HelloWorld::rechargeCallBack,..."); }

// The text is ignored: the answer is a full new set-up from the current profile.
void ChatSdkZeb::userInfoCallBack(const std::string&) { handPlayerToChatSdk(); }

void handPlayerToChatSdk() {
  const auto& player = profile();
  // Two different ids go out: `strUserId` is the account and the number `nUserId`, as text, the
  // player id. Swapping them would still compile, as both are strings.
  ChatSdkZeb::GetInstance()->SetData(player.strUserId, player.szNickName, std::to_string(player.nUserId),
                                     GlobalSDK::GetInstance()->nServerId, player.nGuid);
}
