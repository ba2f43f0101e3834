#include <gmock/gmock.h>

#include "Chat/ChatLayer.h"
#include "Chat/ChatSdkZeb.h"
#include "Chat/GameChatPlus.h"
#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "net/MsgPool.h"
#include "shell/Channels.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/GameTest.h"

using namespace testing;

namespace {

namespace java = engine::java;

/// The channel without a chat of its own. The sandbox verifies the package's channel, so a reconnection goes through that one.
class ChatSdk : public GameTest {
protected:
  void SetUp() override {
    start(veteran());
    useChannel(kChannelWithoutSdk);
    ChatSdkZeb::GetInstance();
    takeChatCalls();
  }
  void TearDown() override { useChannel(kChannelOwnPayPage); }

  static void useChannel(int channel) { Config::getInstence()->setSDK_platform(channel); }

  /// The methods of the chat's service class called since the last look, and the arguments of the latest set-up.
  std::vector<std::string> takeChatCalls() {
    std::vector<std::string> methods;
    for (const java::Call& call : java().calls()) {
      if (call.className != GameChatPlus::kServiceClass) continue;
      methods.push_back(call.method);
      if (call.method == "initWBZPlus") m_setUp = call;
    }
    java().forgetCalls();
    return methods;
  }

  java::Call m_setUp;
};

TEST_F(ChatSdk, EachReturnToTheForegroundSetsTheChatUpAgainWithThePlayersData) {
  const std::string passCode = std::to_string(profile().nPassCode);
  const std::size_t logBefore = logText().size();
  // The sandbox reconnects only the package's channel, so the game leaves without its connection.
  MsgPool::getInstence()->close();
  for (int time = 0; time < 2; ++time) {
    goToBackground();
    skipTime(60);
    returnToForeground();
    EXPECT_THAT(takeChatCalls(), ElementsAre("unInitWBZPlus", "initChatParms", "initWBZPlus"));
  }
  const auto& player = profile();
  EXPECT_THAT(
      m_setUp.arguments,
      ElementsAre(java::Value(4), java::Value(GlobalSDK::GetInstance()->nServerId), java::Value(0), java::Value(player.strUserId),
                  java::Value(std::to_string(player.nUserId)), java::Value(std::string(player.szNickName)), java::Value(passCode),
                  java::Value(false), java::Value(false), java::Value(0), java::Value(player.nGuid), java::Value(2)));
  EXPECT_THAT(logText().substr(logBefore), Not(HasSubstr(passCode)));
}

TEST_F(ChatSdk, TheChatBuildingOpensTheOutsideChatInPlaceOfTheChatWindow) {
  tap("Button_liaotian");
  advance(1);
  EXPECT_FALSE(isOpen<ChatLayer>());
  EXPECT_THAT(takeChatCalls(), Contains("showWBZPlus"));
  // The outside chat is not on this machine: its stand-in answers the tap with a word.
  EXPECT_EQ(dialogText(), lang("outside_chat_absent"));
  shot("chat-outside");
  confirm();
  useChannel(kChannelOwnPayPage);
  expectFreshLoginAgrees();
  EXPECT_THAT(takeChatCalls(), IsEmpty()) << "no other channel sets the outside chat up";
}

/// No Java side at all: every call of the outside chat finds nothing.
class ChatSdkWithoutJava : public StageTest {};

TEST_F(ChatSdkWithoutJava, EachMissingMethodIsLoggedAndTheSetUpGoesOn) {
  ChatSdkZeb::purge();
  handPlayerToChatSdk();
  EXPECT_EQ(GameChatPlus::getInstance()->getSDKVersion(), "0.0.0");
  for (const char* method : {"showWBZLoudSpeaker", "unInitWBZPlus", "initChatParms", "initWBZPlus", "getSDKVersion"}) {
    EXPECT_THAT(logText(), HasSubstr(std::string("jni: ") + method + " 此函数不存在"));
  }
  EXPECT_THAT(logText(), HasSubstr("bTestVer : 0,server_id : 0"));
}

}  // namespace
