/*
 * Runs the library's calls into Java, and Java's calls back, in a real virtual machine. A test
 * calls a shell function, the Java test classes write down what reached them, and the test
 * compares that journal with a literal text. The machine starts once and is shared by the tests,
 * so the fixture sets the platform before each one and takes the application and the upcalls down
 * after it. Whatever the machine prints meanwhile fails the test.
 */
#include "engine/java/VirtualMachine.h"

#include <fmt/format.h>

#include "Chat/ChatSdkZeb.h"
#include "Chat/GameChatPlus.h"
#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/Upcalls.h"
#include "engine/scene/Application.h"
#include "shell/Launch.h"
#include "shell/NativeEntries.h"
#include "shell/SDKCenter.h"
#include "shell/SDKReports.h"
#include "shell/TalkingData.h"
#include "tests/harness/StageTest.h"

// A virtual machine takes segmentation faults as part of its work, and never frees itself.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace {

namespace java = engine::java;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kJournal = "com/brimvo/tessan/Journal";

// The test classes of each platform.
constexpr int kWorking = 120;
// Paying tells these platforms apart: the dialog says "NO showpay" here, and "NO INSTENCE" for the
// two below.
constexpr int kLacking = 0;
constexpr int kNotCreated = 3;
constexpr int kAbsent = 4;

JNIEnv* startMachineAndLoadLibrary() {
  // The options point into these strings, which must therefore live until the machine is created.
  // The check option is what turns a misuse of JNI into output.
  std::string texts[] = {"-Djava.class.path=" TESSAN_CLASS_PATH, "-Xcheck:jni", "-Xint", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
  std::vector<JavaVMOption> options;
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  JavaVMInitArgs arguments{JNI_VERSION_1_4, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;

  // An exception from `load` gives null, as does a machine that will not start, and SetUp then
  // stops the test.
  const jclass journal = env->FindClass(kJournal);
  env->CallStaticVoidMethod(journal, env->GetStaticMethodID(journal, "load", "(Ljava/lang/String;)V"),
                            env->NewStringUTF(TESSAN_LIBRARY));
  return env->ExceptionCheck() ? nullptr : env;
}

/// The library inside a real virtual machine, which prints a warning for every misuse of JNI.
class RealJava : public StageTest {
protected:
  void SetUp() override {
    // Static, since a process gets one machine. A failed start is kept as null and not tried
    // again.
    static JNIEnv* const env = startMachineAndLoadLibrary();
    m_env = env;
    // Begins after the machine's start, whose own output is thus left out, and before the
    // assertion, because TearDown runs even when that fails and needs a capture to end.
    testing::internal::CaptureStdout();
    ASSERT_NE(env, nullptr);
    use(kWorking);
  }
  void TearDown() override {
    // The application ends while output is still captured, so a warning from its end counts too.
    // The upcalls are cleared because a test may have left a lambda there that refers to its local
    // variables.
    endApplication();
    upcalls() = {};
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }

  static void use(int platform) { Config::getInstence()->setSDK_platform(platform); }
  // Taking empties the journal, so a call gives what was added since the last one. The "?" marks a
  // call that failed, which an empty text would hide.
  static std::string journal() { return java::call({kJournal, "take", {}, java::Type::Text}).valueOr<std::string>("?"); }

  JNIEnv* m_env = nullptr;
};

TEST_F(RealJava, TheRendererEntryLaunchesTheGameOnce) {
  ASSERT_TRUE(java::callStatic("com/brimvo/tessan/Renderer", "nativeInit", 1280, 640));
  const engine::Application* launched = engine::Application::current();
  ASSERT_NE(launched, nullptr);
  // A second start with another size changes neither the application nor the window: the width
  // stays 1280.
  java::callStatic("com/brimvo/tessan/Renderer", "nativeInit", 800, 600);
  EXPECT_EQ(engine::Application::current(), launched);
  EXPECT_EQ(engine::director().getWinSize().width, 1280);
}

TEST_F(RealJava, ArgumentsAndResultsOfEveryTypeCross) {
  EXPECT_EQ(SDKCenter_GetDeviceId(), "device-7");
  EXPECT_EQ(get_anySdkPlatform(), -42);
  EXPECT_TRUE(SDKCenter_IsWiFi());

  // The bytes after "cut" begin a four-byte character and break off, and Java gets U+FFFD in their
  // place.
  SDK_player("Zoë🐉", 9, 1, "sdk", "12", "cut\xF0\x9F", "");
  TalkingData::RewardDiamond(2.5, "task:1");
  EXPECT_EQ(journal(), "[player, Zoë🐉, 4, 9, 1, sdk, 12, cut\uFFFD, ][onReward, 2.5, task:1]");

  GlobalSDK::GetInstance()->strCdnPath = "cdn/7/";
  EXPECT_EQ(java::toText(m_env, SDKCenter_OnGetUrl()), "cdn/7/");
}

TEST_F(RealJava, JavaCallsTheThreeCallbacks) {
  const GlobalSDK& sdk = *GlobalSDK::GetInstance();
  profile().strUserId = "u77";
  OnOpenPay(6, "Pouch", "A pouch", "2", "3", 10, 60, 0);
  EXPECT_EQ(sdk.strOrderId + sdk.strPayText1 + sdk.strPayText2, "paid-2firstsecond");
  frame();
  EXPECT_EQ(journal(), "[ShowPay, 6, Pouch, A pouch, 2, 3, u77, 10, 60, 0][onPay, u77, paid-2, 6, CNY]");

  // The login brings an empty text for this field, which has to replace the old one.
  GlobalSDK::GetInstance()->strExt1 = "stale";
  OnOpenLogin();
  EXPECT_EQ(sdk.nLoginState, kSdkChannelLoggedIn);
  EXPECT_THAT((std::vector{sdk.strUserName, sdk.strChannelUserId, sdk.strSessionId, sdk.strExt1}),
              ElementsAre("Zoë 🐉", "half\uFFFD", "session", ""));

  SDKCenter_LogOut();
  EXPECT_EQ(sdk.nLoginState, kSdkLoggedOut);
}

TEST_F(RealJava, WhatJavaLacksOrThrowsNeverStopsTheGame) {
  std::vector<std::string> dialogs;
  upcalls().showDialog = [&](const std::string&, const std::string& text) { dialogs.push_back(text); };
  std::vector<std::string> deviceIds;
  for (const int platform : {kLacking, kNotCreated, kAbsent}) {
    // Each round adds one dialog and one device id, so the lists below follow the order of the
    // platforms. The calls after the loop still run with kAbsent.
    use(platform);
    OnOpenPay(6, "Pouch", "A pouch", "2", "3");
    deviceIds.push_back(SDKCenter_GetDeviceId());
    EXPECT_EQ(get_anySdkPlatform(), 0);
    EXPECT_FALSE(SDKCenter_IsWiFi());
  }
  EXPECT_TRUE(OpenURL("http://127.0.0.1/"));
  TalkingData::LoginSuccess("u77");

  EXPECT_THAT(dialogs, ElementsAre("NO showpay", "NO INSTENCE", "NO INSTENCE"));
  EXPECT_THAT(deviceIds, ElementsAre("unknow device", "not find android device id", "not find android device id"));
  EXPECT_THAT(logText(), AllOf(HasSubstr("not fine isWifi"), HasSubstr("java static onLogin not find !")));
  EXPECT_EQ(journal(), "");
}

TEST_F(RealJava, TheOutsideChatIsSetUpAgainForEachPlayerWithTheTestFlagFromServer1000) {
  profile().strUserId = "u77";
  profile().setNickName("Zoë");
  profile().nUserId = 31;
  profile().nPassCode = 4242;
  profile().nGuid = 6;
  ChatSdkZeb::purge();
  for (const int server : {999, 1000}) {
    GlobalSDK::GetInstance()->nServerId = server;
    handPlayerToChatSdk();
  }
  // The first gap takes the test flag and the second the server: false with 999, true with 1000.
  const std::string setUp =
      "[unInitWBZPlus][initChatParms, 国家, 公会, 元宝, icon_user_money.png, {}]"
      "[initWBZPlus, 4, {}, 0, u77, 31, Zoë, 4242, false, false, 0, 6, 2]";
  EXPECT_EQ(journal(), "[showWBZLoudSpeaker, 100]" + fmt::format(fmt::runtime(setUp), false, 999) +
                           fmt::format(fmt::runtime(setUp), true, 1000));
  // The pass code reaches Java, as the journal shows, but must stay out of the log.
  EXPECT_THAT(logText(), Not(HasSubstr("4242")));
}

TEST_F(RealJava, EveryCallOfTheOutsideChatMeetsItsMethod) {
  GameChatPlus& chat = *GameChatPlus::getInstance();
  ChatSdkZeb::GetInstance();
  // Discards what making the instance wrote, so that the journal below holds only the calls that
  // follow.
  journal();
  ChatSdkZeb::GetInstance()->menuChatCallback(nullptr);
  chat.destroyWBZLoudSpeaker();
  chat.showRefine();
  chat.noticeSDK_FlashMoney();
  chat.showUserInfo();
  EXPECT_EQ(chat.getSDKVersion(), "2.4.1");
  EXPECT_EQ(journal(), "[showWBZPlus][destroyWBZLoudSpeaker][showRefine, true, 0][noticeFlashMoney][showUserInfo]");
  EXPECT_THAT(logText(), AllOf(HasSubstr("jni: getSDKVersion,return 2.4.1"), Not(HasSubstr("此函数不存在"))));
}

TEST_F(RealJava, TheOutsideChatCallsBackFromItsOwnThread) {
  ChatSdkZeb::GetInstance();
  // The log is read as soon as this returns, so the other thread's callbacks have to be done by
  // then.
  ASSERT_TRUE(java::callStatic("com/wrox/gamedemo/AppActivity", "callAllFromAnotherThread"));
  EXPECT_THAT(logText(), AllOf(HasSubstr("HelloWorld::chatViewCallBack,..."), HasSubstr("HelloWorld::lianHuaCallBack,..."),
                               HasSubstr("HelloWorld::rechargeCallBack,...")));
}

// Has no expectation of its own: the warning would land in the output that TearDown wants empty.
TEST_F(RealJava, CallsLeaveNoReferencesBehind) {
  // The machine warns once a thread holds more local references than it was promised.
  for (int call = 0; call < 200; ++call) SDKCenter_GetDeviceId();
}

}  // namespace
