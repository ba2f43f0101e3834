/*
 * Sends messages from a test server to a connected client and checks who hears of each, in which
 * order, and when the spinner for a waited request goes down. Dispatch::push builds a message from
 * text and lets one frame deliver it; raw frames are written instead where the exact bytes matter.
 * The whenDealt hook marks the moment the scene is given a message, and callbacks, script and
 * upcalls mark the other stops. Pushes go to the data stores, which are singletons read back
 * directly. Reconnect extends the fixture with the request that opens a renewed connection, whose
 * reply decides whether play goes on.
 */
#include <google/protobuf/text_format.h>
#include <gtest/gtest-spi.h>

#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/GolbalMailList.h"
#include "data/PetManager.h"
#include "data/TimeSyn.h"
#include "data/Upcalls.h"
#include "engine/core/Files.h"
#include "net/msg/Schema.h"
#include "net/msg/login.pb.h"
#include "tests/client/shell/ShellTest.h"

using namespace game_cmd;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Dispatch : public ShellTest {
protected:
  Dispatch() { connect(); }

  /// Delivers the command's message, given in text form.
  void push(GameCmd command, const std::string& fields) {
    // The command alone selects the message type, and the text is then parsed into it.
    const auto message = createMessage(command);
    google::protobuf::TextFormat::Parser parser;
    // Lets a case name only the fields it is about, even if the message has required ones.
    parser.AllowPartialMessage(true);
    ASSERT_TRUE(parser.ParseFromString(fields, message.get())) << fields;
    server.send(command, *message);
    frame();
  }
};

TEST_F(Dispatch, GoesToTheSceneThenTheCallbackThenTheTopBarAndLowersTheSpinnerLast) {
  std::vector<std::string> steps;
  // Runs at each stop, so the spinner must still be up at all three. The current command stays 0
  // until the scripts' turn and is SMailList only afterwards.
  const auto note = [&](const char* step) {
    steps.emplace_back(step);
    EXPECT_TRUE(isSpinning());
    EXPECT_EQ(pool().getCurrCmd(), 0) << "it changes only for the scripts";
  };
  whenDealt = [&] { note("scene"); };
  upcalls().updateTop = [&] { note("top bar"); };
  pool().RegisterMsgCallback(SMailList, scene(), [&](const char* data, int len) {
    // A callback may remove itself while it runs. The lines after this still use its captures, so
    // the dispatcher must keep the function alive until it returns.
    pool().UnregisterMsg(SMailList, scene());
    note("callback");
    // The zero in the middle shows that the length travels with the data; read as a C string, the
    // body would end after "a".
    EXPECT_EQ(std::string(data, len), std::string("a\0b", 3));
    EXPECT_EQ(pool().getCurrMsgData(), std::string("a\0b", 3));
  });

  GAME_SEND(CMailList, nullptr, true);
  server.write(Peer::frame(SMailList, {"a\0b", 3}));
  // Sixty seconds are well beyond the thirty allowed for a reply, so a wait that had not been
  // ended would show as a dialog.
  passSeconds(60);
  EXPECT_THAT(steps, ElementsAre("scene", "callback", "top bar"));
  EXPECT_EQ(pool().getCurrCmd(), SMailList);
  EXPECT_FALSE(isSpinning());
  EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Dispatch, TheScriptsHearWhatTheSceneHeardAndNoPush) {
  // The script sends whatever it is given back to the server, which makes its calls visible from
  // outside the client.
  engine::files::writeAtomically(engine::files::writablePath() + "hello.lua", R"(
    function onHandleMsg()
      local pool = MsgPool:getInstence()
      pool:sendMsgData(pool:getCurrCmd(), pool:getCurrMsgData(), pool:getCurrMsgLen(), false)
    end)");
  // Scene, callback and script each send a different command, so the order in which they arrive is
  // the order in which the three were called.
  whenDealt = [] { GAME_SEND(CFinal, nullptr, false); };
  pool().RegisterMsgCallback(SFinal, scene(), [](const char*, int) { GAME_SEND(CMailList, nullptr, false); });
  // A push reaches neither scene nor script: either would have put a further frame ahead of the
  // expected ones.
  push(SEnergyChange, "energy: 7");
  server.write(Peer::frame(SFinal, {"a\0b", 3}));
  frame();
  EXPECT_EQ(server.receive(), (Frames{{CFinal}, {CMailList}, {SFinal, {"a\0b", 3}}}));
}

TEST_F(Dispatch, ACommandHasOneCallbackOnAnyScene) {
  // The scene is a plain one here. Callbacks must run all the same, and each message dealt
  // meanwhile is logged, hence two lines at the end.
  engine::director().replaceScene(engine::Scene::create());
  std::string heard;
  engine::Ref first;
  auto second = std::make_unique<engine::Ref>();
  pool().RegisterMsgCallback(SFinal, &first, [&](const char*, int) { heard += "first"; });
  // Displacing a live callback counts as a test failure in itself, so the macro expects it and
  // checks its text. The newer callback wins.
  EXPECT_NONFATAL_FAILURE(pool().RegisterMsgCallback(SFinal, second.get(), [&](const char*, int) { heard += "second"; }),
                          "a callback displaced a live one for SFinal");
  // The first target no longer owns the registration, so its request to unregister must leave the
  // second callback in place.
  pool().UnregisterMsg(SFinal, &first);
  server.send(SFinal);
  frame();
  // The target dies without unregistering. The message after this must reach nobody; otherwise the
  // result would read "secondsecond".
  second.reset();
  server.send(SFinal);
  frame();
  EXPECT_EQ(heard, "second");
  EXPECT_EQ(timesLogged("current scene was not a QorScene"), 2);
}

TEST_F(Dispatch, OnlyDisplacingAnotherLiveTargetIsLogged) {
  engine::Ref window;
  auto closed = std::make_unique<engine::Ref>();
  pool().RegisterMsgCallback(SFinal, closed.get(), [](const char*, int) {});
  // A dead target has nothing left to lose, so taking its place is not logged. Neither is a target
  // that registers a second time.
  closed.reset();
  pool().RegisterMsgCallback(SFinal, &window, [](const char*, int) {});
  pool().RegisterMsgCallback(SFinal, &window, [](const char*, int) {});
  EXPECT_EQ(timesLogged("displaced"), 0);
}

TEST_F(Dispatch, PushesReachTheStoresAndLeaveTheWaitAlone) {
  PetManager::getInstence()->loadJsonFiles();
  // Raises a wait that no push may end. It must still be up after the whole table and then run
  // into its timeout.
  GAME_SEND(CMailList, nullptr, true);
  // Each reader returns 7 once its store has taken the message; stores without a suitable number
  // turn "present" into 7. The chat count is sent as 13 and read as 7, so that store keeps a
  // derived figure and not the number received.
  const struct {
    GameCmd command;
    const char* fields;
    int (*stored)();
  } cases[] = {
      {SEnergyChange, "energy: 7", [] { return profile().nTL; }},
      {SArenaPointChange, "arena_point: 7", [] { return profile().nPvpTL; }},
      {SDiamondChange, "diamond: 7", [] { return profile().nRMBCoin; }},
      {SAddProp, "prop_info {prop_id: 1 prop_number: 7}", [] { return profile().nGameCoin; }},
      {SAddPropChip, "chip_info {chip_id: 5 chip_number: 7}", [] { return CGlobalPropInfo::GetInstance()->propChipNum(5); }},
      {SAddPetChip, "chip_info {chip_id: 5 chip_number: 7}", [] { return PetManager::getInstence()->getChipNum(5); }},
      {SAddPet, "pet_info {pet_id: 5 config_id: 6004 level: 7}", [] { return PetManager::getInstence()->my_pets[5].level; }},
      {SAddEquip, "equip_info {equip_id: 7}", [] { return CGlobalEquipInfo::GetInstance()->findEquip(7) ? 7 : 0; }},
      {SAddEquipChip, "equip_chip {chip_id: 7 chip_number: 1}",
       [] { return CGlobalEquipInfo::GetInstance()->tagEquipChip.contains(7) ? 7 : 0; }},
      {SNewMail, "mail_info {mail_id: 7}", [] { return GolbalMailList::GetInstance()->GetMailMap().at(0).mail_id; }},
      {SNewRePlayer, "pvp_history_pack {seed: 7}", [] { return CGlodalPVP::GetInstance()->GetGlobalHistoryInfo().at(0).seed; }},
      {SGetChatNum, "num: 13", [] { return GlobalChat::GetInsatnce()->GetChatWorldNum(); }},
      {SSendToWorld, "chat_message {}", [] { return GlobalChat::GetInsatnce()->GetWorldMessage().size() == 1 ? 7 : 0; }},
      {SSendToGuild, "chat_message {}", [] { return GlobalChat::GetInsatnce()->GetGuildMessage().size() == 1 ? 7 : 0; }},
  };
  for (const auto& each : cases) {
    push(each.command, each.fields);
    EXPECT_EQ(each.stored(), 7) << GameCmd_Name(each.command);
  }
  // The diamond total is still 7 from the table, so any write by the unreadable message would
  // show.
  server.write(Peer::frame(SDiamondChange, "\xff"));
  EXPECT_THAT(dealt(), IsEmpty());
  EXPECT_EQ(profile().nRMBCoin, 7) << "a garbled push changes nothing";
  EXPECT_TRUE(isSpinning());
  passSeconds(31);
  EXPECT_EQ(dialogs(), saying("timeout_err"));
}

TEST_F(Dispatch, OnlyARiseInVipLevelRenewsTheSweeps) {
  const int allowance = Config::getInstence()->getVipCfg(5)->sweep_times;
  // The checks below set the remaining sweeps to 1, which proves nothing unless a full allowance
  // is more.
  ASSERT_GT(allowance, 1);
  push(SVipLevelChange, "vip_level: 5");
  EXPECT_EQ(profile().nSweep, allowance);
  profile().nSweep = 1;
  // Neither the same level nor a lower one refills the sweeps, though the level itself does follow
  // down to 4.
  push(SVipLevelChange, "vip_level: 5");
  push(SVipLevelChange, "vip_level: 4");
  EXPECT_EQ(profile().nSweep, 1);
  EXPECT_EQ(profile().nVIP, 4);
}

TEST_F(Dispatch, AReplayEndsTheWaitWhetherOrNotItWasFound) {
  upcalls().showReplayCard = [](const ReplayerPack&) {};
  // The failed result has to come first: once a replay is stored, the check that none is there
  // could not pass.
  for (const int result : {1, 0}) {
    GAME_SEND(CReplayerPack, nullptr, true);
    push(SReplayerPack, "replayer {} result: " + std::to_string(result));
    EXPECT_FALSE(isSpinning());
    passSeconds(60);
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(GlobalChat::GetInsatnce()->GetReplayerPack(0) != nullptr, result == 0);
  }
}

TEST_F(Dispatch, AKickOffStandsAheadOfTheSpinnerAndOfTheOfferToReconnect) {
  push(SKickOff, "reason: 1");
  EXPECT_THAT(dialogs(), IsEmpty());
  push(SKickOff, "reason: 14");
  server.hangUp();
  frame();
  // Puts a spinner up after both dialogs, so that the tap below succeeds only if the notice stands
  // above it.
  WaitingLayer::show();
  advance(kSettleSeconds);
  // The notice was caused first yet is listed last, and it alone can be tapped; the offer to
  // reconnect lies beneath it.
  EXPECT_THAT(dialogs(), ElementsAre(lang("net_err_reconnect"), lang("account_in_other_place")));
  EXPECT_TRUE(canTap("Button_sure_0"));
  EXPECT_FALSE(canTap("Button_sure"));
  tap("Button_sure_0");
  EXPECT_EQ(timesQuit(), 1);
}

class Reconnect : public Dispatch {
protected:
  /// Returns the request, in text form.
  std::string reconnect() {
    // The server accepts a second connection here, and the request must be the first frame on it.
    pool().reConnect();
    EXPECT_TRUE(server.accept());
    const Frames frames = server.receive();
    EXPECT_EQ(frames.at(0).command, CReconnect);
    login::CReconnect request;
    request.ParseFromString(frames.at(0).body);
    return request.ShortDebugString();
  }
};

TEST_F(Reconnect, NamesTheAccountAsThePlatformKnowsItAndKeepsThePassCodeOutOfTheLog) {
  profile().strUserId = "ada";
  profile().nPassPort = 987654;
  Config::getInstence()->setAccountId(42);
  EXPECT_EQ(reconnect(), R"(user_id: "ada" platform: 120 passcode: 987654)");
  // On platform 0 the account is named by its number, and the user id set above is left out.
  Config::getInstence()->setSDK_platform(0);
  EXPECT_EQ(reconnect(), "account_id: 42 platform: 0 passcode: 987654");
  // Both requests appear in the log, so the absence of the pass code is not due to missing lines.
  EXPECT_EQ(timesLogged("login.CReconnect:{"), 2);
  EXPECT_EQ(timesLogged("987654"), 0);
}

TEST_F(Reconnect, TakesTheTotalsThatArePresentAndWaitsForTheMailList) {
  const auto totals = [] {
    const CGlobalUserInfo& player = profile();
    return std::vector{player.nTL, player.nPvpTL, player.nRMBCoin, player.nVIP, player.nTopUp, player.nMonthCardDay};
  };
  // The second reply carries no totals. The values of the first must stay as they are, not fall to
  // zero.
  for (const char* reply :
       {"ret: 0 energy: 1 arena_point: 2 diamond: 3 vip_level: 4 charge: 5 month_card_day: 6 server_time: 5000", "ret: 0"}) {
    reconnect();
    push(SReconnect, reply);
    EXPECT_THAT(totals(), ElementsAre(1, 2, 3, 4, 5, 6)) << reply;
    EXPECT_NEAR(TimeSyn::getInstence()->getNowServerTime(), 5000, 1);
    // An accepted reconnect asks for the mail list, and the spinner stays until that answer comes.
    EXPECT_EQ(server.receive(), Frames{{CMailList}});
    EXPECT_TRUE(isSpinning());
    server.send(SMailList);
    frame();
    EXPECT_FALSE(isSpinning());
  }
  // This time the list never arrives, so the wait has to end in the usual timeout.
  reconnect();
  push(SReconnect, "ret: 0");
  passSeconds(31);
  EXPECT_EQ(dialogs(), saying("timeout_err"));
}

TEST_F(Reconnect, AnAccountInUseElsewhereQuits) {
  reconnect();
  push(SReconnect, "ret: 14");
  EXPECT_EQ(dialogs(), saying("account_in_other_place"));
  answer("Button_sure_0");
  EXPECT_EQ(timesQuit(), 1);
}

TEST_F(Reconnect, AnyOtherRefusalForgetsTheLogin) {
  // The empty reply has no ret at all. It must count as a refusal, although an absent number reads
  // as 0, the value for success.
  for (const char* reply : {"ret: 1", ""}) {
    GlobalSDK::GetInstance()->nLoginState = kSdkVerified;
    reconnect();
    push(SReconnect, reply);
    EXPECT_EQ(GlobalSDK::GetInstance()->nLoginState, kSdkLoggedOut) << reply;
    frame(3);
  }
}

TEST_F(Reconnect, AnUnreachableServerCanBeTriedAgainAndAgain) {
  server.stopListening();
  server.hangUp();
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Each attempt fails again and must bring back exactly one offer, ready for the next round.
    answer("Button_sure");
    EXPECT_EQ(dialogs(), saying("net_err_reconnect"));
  }
}

}  // namespace
