/*
 * Drives the functions of the bridge between the game and its Java channel SDKs, and checks what
 * reaches the Java side. The fixture is itself that Java side: each call lands in answer(), which
 * keeps it as text and replies with nothing. A test picks a platform with use(), calls the bridge,
 * and compares the text from takeCalls() or the state left in the shared GlobalSDK and user
 * records. Those records are singletons, so within a test the order of steps matters.
 */
#include <set>

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/TimeSyn.h"
#include "engine/java/Java.h"
#include "shell/Launch.h"
#include "shell/SDKCallbacks.h"
#include "shell/SDKCenter.h"
#include "shell/SDKReports.h"
#include "shell/TalkingData.h"
#include "shell/WaitingLayer.h"
#include "tests/harness/StageTest.h"

namespace {

namespace java = engine::java;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Calls = std::vector<std::string>;

/// A Java side that has every method and does nothing.
class Channel : public StageTest, public java::Side {
protected:
  // Ends the application here rather than in a base: the body of this destructor runs before
  // m_calls and both bases are destroyed, so the recorder is still whole while things shut down.
  ~Channel() override { endApplication(); }

  // Turns the call into a line such as use("17", 1, 0), which is the form the expectations are
  // written in. The empty reply means that results in these tests cannot come from Java.
  java::Reply answer(const java::Call& call) override {
    m_calls.push_back(call.describe());
    return {};
  }
  // Hands the calls over and leaves the list empty, so each look covers just what happened since
  // the one before. A forgotten look would let old calls spill into the next expectation.
  Calls takeCalls() { return std::exchange(m_calls, {}); }
  static void use(int platform) { Config::getInstence()->setSDK_platform(platform); }
  static GlobalSDK& sdk() { return *GlobalSDK::GetInstance(); }

private:
  Calls m_calls;
};

TEST_F(Channel, EachBuildHasItsClass) {
  std::map<std::string, std::set<int>> platformsByClass;
  // Turns the mapping round: platform to class becomes class to platforms. The sets are sorted, so
  // ElementsAre below can rely on ascending order.
  for (int platform = 0; platform <= 130; ++platform) {
    use(platform);
    platformsByClass[GetJavaClassName()].insert(platform);
  }
  EXPECT_THAT(platformsByClass["com/zqv/qel/Tolvi"], ElementsAre(120));
  EXPECT_THAT(platformsByClass["com/brimvo/tessan/Channel18"], ElementsAre(18, 26));
  EXPECT_THAT(platformsByClass["com/brimvo/tessan/Tessan"], testing::IsSupersetOf({0, 35, 37, 41, 42, 44, 109, 121}));
  // Comes after the lookups on purpose or not at no cost: operator[] adds a key for a class that
  // is absent, but the expectation on that class would then have failed already.
  EXPECT_EQ(platformsByClass.size(), 41 + 2);
}

TEST_F(Channel, StartingAndQuittingDependOnTheChannel) {
  const struct {
    int platform;
    // The lambdas use the comma operator: the left part acts, and the right part is what the row
    // compares with result. For OnCloseClient and SDKCenter_LogOut that is whether the director
    // has ended.
    std::function<bool()> action;
    bool result;
    Calls calls;
  } cases[] = {
      {27, SDK_Init, false, {}},
      {110, SDK_Init, false, {"SdkInit()"}},
      {3, SDK_Init, true, {}},
      {3, OnCloseSDKClient, true, {"OnCloseGame()"}},
      {36, OnCloseSDKClient, false, {}},
      {36, [] { return sdk().bCloseClientOnExit = true, OnCloseSDKClient(); }, true, {"OnCloseGame()"}},
      {36, [] { return OnCloseClient(), engine::director().hasEnded(); }, false, {"onDestroy()"}},
      {120, [] { return OnCloseClient(), engine::director().hasEnded(); }, false, {"OnCloseGame()"}},
      {0, [] { return OnCloseClient(), engine::director().hasEnded(); }, true, {"onDestroy()"}},
      {114, [] { return SDKCenter_LogOut(), engine::director().hasEnded(); }, false, {"onLogOut()"}},
      {6, [] { return SDKCenter_LogOut(), engine::director().hasEnded(); }, true, {}},
  };
  for (const auto& [platform, action, result, calls] : cases) {
    SCOPED_TRACE(platform);
    // The row for platform 0 ends the director and the row after it expects it not to have ended,
    // so every row begins from a director that was shut down. The bCloseClientOnExit flag gets no
    // such reset here: the row for 36 that expects false has to stand before the one that sets the
    // flag.
    engine::director().shutDown();
    use(platform);
    EXPECT_EQ(action(), result);
    EXPECT_EQ(takeCalls(), calls);
  }
}

TEST_F(Channel, APaymentComposesItsOrderIdAndReportsTheChargeFirst) {
  profile().strUserId = "u77";
  profile().sExtSDK = "ext";
  sdk().nServerId = 3;
  TimeSyn::getInstence()->setServerTime(250);
  use(33);
  OnOpenPay(30, "Bag", "A bag", "6", "3");
  // The id is its parts run together without separators: u77, 3, 250 and 6 give u7732506.
  EXPECT_EQ(sdk().strOrderId, "u7732506");
  EXPECT_THAT(takeCalls(), ElementsAre(R"(onChargeRequest("u7732506", "Bag", 30, "CNY", 0, "platform:33"))",
                                       R"(ShowPay(30, "Bag", "A bag", "6", "3", "u7732506", "u77", "ext"))"));
  // The four extra numbers take the place of "ext" at the end of the call. The id is unchanged
  // because none of its parts has changed, the server time included.
  OnOpenPay(30, "Bag", "A bag", "6", "3", 1, 2, 3, 4);
  EXPECT_EQ(takeCalls().back(), R"(ShowPay(30, "Bag", "A bag", "6", "3", "u7732506", "u77", 1, 2, 3, 4))");

  // An overlong price text makes the id far longer than 255 characters; it is cut to that length
  // instead of being refused.
  OnOpenPay(30, "Bag", "A bag", std::string(300, '6'), "3");
  EXPECT_EQ(sdk().strOrderId.size(), 255);
}

TEST_F(Channel, LoginReportsReachOnlyTheChannelsThatAskedForThem) {
  // Makes the same seven reports on the given platform and returns the names of the methods that
  // got through, in the order of the calls below.
  const auto methodsOn = [this](int platform) {
    use(platform);
    SetSDKServerId("1");
    SDK_role("Ann");
    SDK_player("Ann", 7, 0, "sdk", "1", "Dawn", "");
    SDK_setVIP(2);
    SDK_setRMBCoin(50);
    SDK_setUserID(7);
    SDK_setGuildName("");
    Calls calls = takeCalls();
    // Cuts the arguments off, so role("Ann") becomes role. This counts on a bracket in every
    // recorded call: without one, find() gives npos and resize() throws.
    for (std::string& call : calls) call.resize(call.find('('));
    return calls;
  };
  EXPECT_THAT(methodsOn(0), IsEmpty());
  EXPECT_THAT(methodsOn(3), ElementsAre("role", "player", "SDK_setUserID"));
  EXPECT_THAT(methodsOn(6), ElementsAre("SDK_setVIP", "SDK_setRMBCoin", "SDK_setUserID", "SDK_setGuildName"));
  EXPECT_THAT(methodsOn(39), ElementsAre("SetSDKServerId", "player", "SDK_setVIP"));
}

TEST_F(Channel, AnalyticsWaitForAnAccountButMilestonesDoNot) {
  profile().setNickName("Ann");
  profile().nLevel = 5;
  TalkingData::setAccount("");
  TalkingData::setRoleInfo();
  TalkingData::setServer("Dawn");
  // With an empty account the role and server reports are held back, yet the event at level 5 goes
  // out. The same setRoleInfo() at level 6 below brings no such event.
  EXPECT_THAT(takeCalls(), ElementsAre("onCustEvent1()"));

  profile().nLevel = 6;
  TalkingData::setAccount("u77");
  TalkingData::setRoleInfo();
  EXPECT_THAT(takeCalls(), ElementsAre(R"(setAccount("u77"))", "setAccountType(11)", R"(setAccountName("Ann"))", "setLevel(6)"));

  // Three completions are reported, but a single event follows them, after the third: FB:10016
  // does not raise it with false, nor does FB:10015 with true.
  TalkingData::MissionCompleted("FB:10016", false);
  TalkingData::MissionCompleted("FB:10015", true);
  TalkingData::MissionCompleted("FB:10016", true);
  use(3);
  TalkingData::UseItem("17", 1);
  const auto completed = StartsWith("onCompleted");
  EXPECT_THAT(takeCalls(),
              ElementsAre(completed, completed, completed, "onCustEvent2()", R"(use("17", 1, 0))", R"(onUse("17", 1))"));
}

TEST_F(Channel, InstallTrackingHearsOfTheLastPaymentOfAFrameOnce) {
  engine::director().shutDown();
  profile().strUserId = "u77";
  SDKCenter_OnPaySuccess("", "", "A1", 6);
  SDKCenter_OnPaySuccess("", "", "A2", 30);
  // The charge reports leave at once, one for each payment. The tracking call is still missing at
  // this point, because it waits for a frame.
  EXPECT_THAT(takeCalls(), ElementsAre(R"(onChargeSuccess("A1"))", R"(onChargeSuccess("A2"))"));
  // Once frames run, the later payment alone is passed on: A2 with 30, and nothing of A1 with 6.
  frame(3);
  EXPECT_THAT(takeCalls(), ElementsAre(R"(onPay("u77", "A2", 30, "CNY"))"));
}

TEST_F(Channel, LoginCallbacksFillTheRecordAndLowerTheSpinner) {
  // Raised first, so that finding it closed after the callback proves that the callback lowered
  // it.
  WaitingLayer::show();
  SDKCenter_OnLoginSuccessEX("Ann", "u77", "12ab", 9, 4, 2);
  EXPECT_FALSE(isOpen<WaitingLayer>());
  EXPECT_EQ(std::tuple(sdk().nLoginState, sdk().nPlatform, sdk().nVerifyId, sdk().bCloseClientOnExit),
            std::tuple(kSdkVerified, 9, 4, false));
  // The pass code is the number at the front of the session text: "12ab" gives 12.
  EXPECT_EQ(std::tuple(profile().nPassCode, profile().strUserId), std::tuple(12, "u77"));

  SDKCenter_OnLoginSuccess("Ann", "u77", "first", "one", "two");
  // This call has one extra value where the one before had two. The first is replaced by "three",
  // while "two" stays from the earlier login.
  SDKCenter_OnLoginSuccess("Ann", "u78", "second", "three");
  EXPECT_EQ(std::tuple(sdk().nLoginState, sdk().strChannelUserId, sdk().strSessionId, sdk().strExt1, sdk().strExt2),
            std::tuple(kSdkChannelLoggedIn, "u78", "second", "three", "two"));
}

TEST_F(Channel, ARequestToLogInStartsOverFirstAndNeverLogsTheSession) {
  // Starting from a verified login, the first request just logs out and calls nothing in Java. The
  // same request repeated from the logged-out state is what opens the login.
  sdk().nLoginState = kSdkVerified;
  SDKCenter_OnNeedLogin("Ann", "u77", "top-secret");
  EXPECT_EQ(sdk().nLoginState, kSdkLoggedOut);
  EXPECT_THAT(takeCalls(), IsEmpty());

  SDKCenter_OnNeedLogin("Ann", "u77", "top-secret");
  SDKCenter_OnLoginCancel("Ann", "u77", "top-secret");
  EXPECT_THAT(takeCalls(), ElementsAre("ShowpemzoLogin()"));
  // The whole log is searched, so it covers both requests and the cancellation: the session may
  // appear as asterisks and in no other form.
  EXPECT_THAT(logText(), AllOf(HasSubstr("name:Ann,user id:u77,session id:***"), Not(HasSubstr("top-secret"))));
}

}  // namespace
