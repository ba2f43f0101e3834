/*
 * Runs the sandbox server as a process of its own and tests it from outside, over its sockets.
 * Callers exchange whole framed messages, bare lines send raw bytes for the framing and timeout
 * tests, and the server's process id leads to its CPU time and threads. Accounts come in two
 * kinds: those verified by the account server, which log in with a pass code, and devices, which
 * log in with a machine text and a number. Tests move the server's clock with setTime and change
 * stored players between requests, and they compare results with the copy of ann taken at her
 * creation.
 */
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Http.h"
#include "net/msg/equip.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/verify.pb.h"
#include "sandbox/server/net/Framing.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/Caller.h"
#include "tests/server/Line.h"

using namespace testing;
using namespace err_msg;
using namespace std::chrono_literals;

namespace {

/// What the process has run on every core so far.
double cpuSeconds(pid_t process) {
  // The figures come from Linux's /proc, where the line gives user and system time in clock ticks.
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The process name stands in parentheses and may itself contain spaces or parentheses, so the
  // split starts after the last closing one. Skipping two characters passes it and the space,
  // which makes the state field number 0.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::vector<std::string> values{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
  constexpr int kUserTime = 11;  // The 14th field and the 15th, counted from the state, which is the 3rd.
  // With 100 ticks a second, 25 user and 5 system ticks give 0.3 seconds.
  return static_cast<double>(std::stol(values.at(kUserTime)) + std::stol(values.at(kUserTime + 1))) / ::sysconf(_SC_CLK_TCK);
}

class Server : public StageTest {
protected:
  // Each call opens a new connection without a login, so a test can hold several clients at once.
  Caller call() { return {server, server.gamePort()}; }

  /// The login of a device without a channel's SDK, with its account number when it has one.
  static login::CLogin onDevice(const std::string& machine, int number = 0) {
    login::CLogin login;
    login.set_machine_info(machine);
    login.set_server_id(1);
    // The number stays unset when it is 0, as for a device that logs in for the first time.
    if (number != 0) login.set_account_id(number);
    return login;
  }
  /// A new account of the device, with a role: its number and the reconnect pass of the login.
  std::pair<int, int> newDevicePlayer(Caller& caller, const std::string& machine, const std::string& name) {
    // The role must be created on the connection that has just logged in, because the request
    // itself names no account.
    const int number = caller.ask<login::SLogin>(game_cmd::CLogin, onDevice(machine)).account_id();
    login::CCreatePlayer role;
    role.set_name(name);
    return {number, caller.ask<login::SLogin>(game_cmd::CCreatePlayer, role).pass_port()};
  }
  static login::CReconnect reconnectOnDevice(int number, int passcode) {
    login::CReconnect reconnect;
    reconnect.set_account_id(number);
    // Platform 0 stands for the channel without an SDK; the account is then named by its number,
    // not by a user id.
    reconnect.set_platform(0);
    reconnect.set_passcode(passcode);
    return reconnect;
  }
  static pro_player::SVirtualPay buyDiamonds(Caller& caller) {
    pro_player::CVirtualPay request;
    request.set_pay_type(kPouchOfDiamonds);
    return caller.ask<pro_player::SVirtualPay>(game_cmd::CVirtualPay, request);
  }
  static constexpr int kPouchOfDiamonds = 2;

  login::SLogin logIn(Caller& caller, const std::string& account) {
    // A new pass code is fetched each time because one serves for a single login.
    return caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, account));
  }
  static int rename(Caller& caller, const std::string& name) {
    pro_player::CChangeName request;
    request.set_name(name);
    return caller.ask<pro_player::SChangeName>(game_cmd::CChangeName, request).ret();
  }
  /// Asks until the server answers, for a second at most.
  static bool isAnswering(SandboxServer& server) {
    // Twenty tries with pauses of 50 ms add up to one second of waiting, besides the time the
    // requests take.
    for (int attempt = 0; attempt < 20; ++attempt) {
      // A pass code of 0 counts as no answer.
      if (verified(server, "ann").pass_code() != 0) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  // The client says how many times it has bought before, and the server refuses the purchase if
  // its own count differs.
  static int buyEnergy(Caller& caller, int boughtBefore) {
    pro_player::CBuyEnergy request;
    request.set_buy_times(boughtBefore);
    return caller.ask<pro_player::SBuyEnergy>(game_cmd::CBuyEnergy, request).ret();
  }
  // Reads the whole player, changes it and writes it back, so nothing else should change ann
  // between the two calls.
  void edit(const std::function<void(login::PlayerInfo&)>& change) {
    sandbox::Player player = server.player("ann");
    change(*player.mutable_info());
    server.store("ann", player);
  }

  // The server must be declared before ann, since members are built in this order and ann is
  // created on it.
  SandboxServer server{kStartTime};
  const sandbox::Player ann = server.create("ann", sandbox::NEWCOMER);
};

TEST_F(Server, NothingIsDoneWithoutTheRightPassCode) {
  Caller caller = call();
  login::CLogin login = verified(server, "ann");
  // One off the right code, for an account that does have one.
  login.set_pass_code(login.pass_code() - 1);
  EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CLogin, login).ret(), ACCOUNT_PASSWD_ERROR);
  // A user without a code who also sends none: two missing codes must not count as a match.
  login.set_user_id("never verified");
  login.clear_pass_code();
  EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CLogin, login).ret(), ACCOUNT_PASSWD_ERROR);
  // The failed logins above must not have opened the way to a role or a purchase on this
  // connection.
  EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CCreatePlayer, login::CCreatePlayer()).ret(), FAILUE);
  EXPECT_EQ(buyEnergy(caller, 0), -1);
}

TEST_F(Server, ARoleIsCreatedOnceUnderASoundAndFreeName) {
  Caller caller = call();
  EXPECT_EQ(logIn(caller, "bob").ret(), CREATE_PLAYER);
  // The order matters, as all attempts share one connection. The bad names come first and must
  // leave the account without a role; then a name with SQL characters is taken as plain text, and
  // after it even a sound name gets FAILUE because the role exists.
  const std::pair<std::string, Result> attempts[] = {
      {"", NAME_ERROR},      {"ann", NAME_ERROR},    {"a\nb", NAME_ERROR}, {std::string(32, 'b'), NAME_ERROR},
      {"a\xff", NAME_ERROR}, {"Bob'); --", SUCCESS}, {"Other", FAILUE}};
  for (const auto& [name, ret] : attempts) {
    login::CCreatePlayer request;
    request.set_name(name);
    EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CCreatePlayer, request).ret(), ret) << name;
  }
  EXPECT_EQ(server.player("bob").pets_size(), 0);  // The opening battle gives the first.
  EXPECT_NE(server.player("bob").info().camp(), 0);
}

TEST_F(Server, ANameIsUniqueAmongAllPlayersAndARenameFreesTheOldOne) {
  server.create("bob", sandbox::NEWCOMER);
  Caller anns = call();
  Caller bobs = call();
  logIn(anns, "ann");
  logIn(bobs, "bob");

  EXPECT_EQ(rename(bobs, "Cleo"), SUCCESS);
  EXPECT_EQ(rename(anns, "Cleo"), NAME_ERROR);
  // The name bob became free only through the rename two lines up, so these renames have to run in
  // this order.
  EXPECT_EQ(rename(anns, "bob"), SUCCESS);
  EXPECT_EQ(server.player("bob").info().name(), "Cleo");
  EXPECT_EQ(server.player("bob").info().diamond(), ann.info().diamond() - 100);
  EXPECT_EQ(server.player("ann").info().name(), "bob");
  // Ann is called bob by now, so the list holds her own name, another player's, an empty one, one
  // with a line break, one that is not UTF-8 and one of 32 characters.
  for (const std::string& name : std::vector<std::string>{"", "bob", "Cleo", "a\nb", "a\xff", std::string(32, 'n')})
    EXPECT_EQ(rename(anns, name), NAME_ERROR) << name;
  // One charge of 100 in all: neither the name that was taken nor the six refused ones cost
  // anything.
  EXPECT_EQ(server.player("ann").info().diamond(), ann.info().diamond() - 100);
  EXPECT_EQ(logIn(anns, "ann").player_info().name(), "bob");
  EXPECT_EQ(call().ask<pro_player::SChangeName>(game_cmd::CChangeName, pro_player::CChangeName()).ret(), -1);
}

TEST_F(Server, ARenameCostsAHundredDiamonds) {
  Caller caller = call();
  logIn(caller, "ann");
  // Ann stays logged in while her record changes, and the next request already works with the new
  // amount. 99 is one diamond short.
  edit([](auto& info) { info.set_diamond(99); });
  EXPECT_EQ(rename(caller, "Cleo"), LACK_OF_DIAMOND);
  EXPECT_EQ(server.player("ann").info().name(), "ann");
  edit([](auto& info) { info.set_diamond(100); });
  EXPECT_EQ(rename(caller, "Cleo"), SUCCESS);
  // Exactly 100 is enough, and the price takes all of it.
  EXPECT_EQ(server.player("ann").info().diamond(), 0);
}

TEST_F(Server, ALoginPassCodeServesOnceAndNotForLong) {
  // The same message is sent twice, so the second login fails because the code is spent, not
  // because it is wrong.
  const login::CLogin login = verified(server, "ann");
  Caller first = call();
  EXPECT_EQ(first.ask<login::SLogin>(game_cmd::CLogin, login).ret(), SUCCESS);
  Caller again = call();
  EXPECT_EQ(again.ask<login::SLogin>(game_cmd::CLogin, login).ret(), ACCOUNT_PASSWD_ERROR);

  const login::CLogin late = verified(server, "ann");
  // The code is now 601 seconds old, one second past the limit.
  server.setTime(kStartTime + 10 * 60 + 1);
  EXPECT_EQ(call().ask<login::SLogin>(game_cmd::CLogin, late).ret(), ACCOUNT_PASSWD_ERROR);
  // Fetched at 601 seconds and used at 1,201, this code is exactly 600 seconds old and still
  // serves.
  const login::CLogin inTime = verified(server, "ann");
  server.setTime(kStartTime + 20 * 60 + 1);
  EXPECT_EQ(call().ask<login::SLogin>(game_cmd::CLogin, inTime).ret(), SUCCESS);
}

TEST_F(Server, AFrameLongerThanTheClientTakesCutsItsConnection) {
  const Line longest(server.gamePort());
  longest.write(headerOf(game_cmd::CUpdateVersion, 51'199) + std::string(51'199, '\0'));
  const Line tooLong(server.gamePort());
  // Only the header is written. The announced length alone must cut the connection, without the
  // server waiting for a body.
  tooLong.write(headerOf(game_cmd::CUpdateVersion, 51'200));
  EXPECT_TRUE(tooLong.isCutWithin(1s));
  // Checked last, so the server has had time to deal with the longest frame before the line is
  // found open.
  EXPECT_FALSE(longest.isCutWithin(100ms));
}

TEST_F(Server, IdleAndHalfSentConnectionsAreCut) {
  // A server of its own with short limits: 1.5 seconds without traffic, and 0.2 seconds to
  // complete a frame once it has begun.
  SandboxServer impatient(kStartTime, {"--idle-time", "1.5", "--frame-time", "0.2"});
  const Line idle(impatient.gamePort());
  const Line halfSent(impatient.gamePort());
  // The header promises 100 bytes and only 4 follow, so the frame stays incomplete.
  halfSent.write(headerOf(game_cmd::CUpdateVersion, 100) + "part");
  const Line busy(impatient.gamePort());
  pro_player::CUpdateVersion request;
  request.set_version(300);
  const std::string frame = sandbox::encodeFrame(game_cmd::CUpdateVersion, request.SerializeAsString());

  EXPECT_TRUE(halfSent.isCutWithin(1s));
  // The idle line is still open when the half-sent one is gone, which shows that two different
  // limits are at work.
  EXPECT_FALSE(idle.isCutWithin(100ms));
  // Twenty frames 100 ms apart last two seconds, longer than the idle limit, so the busy line
  // survives only if each frame starts its time anew.
  for (int beat = 0; beat < 20; ++beat) {
    busy.write(frame);
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(idle.isCutWithin(1s));
  EXPECT_FALSE(busy.isCutWithin(100ms));
}

TEST_F(Server, RunningOutOfDescriptorsNeitherSpinsNorStopsTheServer) {
  rlimit usual;
  ::getrlimit(RLIMIT_NOFILE, &usual);
  rlimit few = usual;
  // A child process inherits the limit, so it is lowered just for the start of the server and put
  // back afterwards; the test itself needs descriptors for its 80 lines.
  few.rlim_cur = 48;
  ::setrlimit(RLIMIT_NOFILE, &few);
  SandboxServer starved(kStartTime);
  ::setrlimit(RLIMIT_NOFILE, &usual);

  // The undefined-behaviour sanitizer needs a descriptor when it checks a type for the first time, so the server first
  // meets all that it does below while it still has some.
  ASSERT_TRUE(isAnswering(starved));
  std::vector<std::unique_ptr<Line>> lines;
  // 80 connections are more than 48 descriptors can hold, so some stay waiting to be accepted.
  for (int n = 0; n < 80; ++n) lines.push_back(std::make_unique<Line>(starved.accountPort()));
  std::this_thread::sleep_for(200ms);
  // Over half a second, a thread that retried accepting without a pause would use about 0.5
  // seconds of CPU; less than 0.1 shows that the server rests.
  const double before = cpuSeconds(starved.process());
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(cpuSeconds(starved.process()) - before, 0.1);

  // Destroying the lines closes them, which gives the server its descriptors back.
  lines.clear();
  EXPECT_TRUE(isAnswering(starved));
}

// The sandbox shares the machine with its clients: a request must not put any of its threads on the core of the client that
// sent it, in the middle of the client's frame.
TEST_F(Server, ARequestDoesNotTakeTheCoreOfTheClientThatSentIt) {
  // An answer shows that the server is up before its threads are looked at.
  ASSERT_TRUE(isAnswering(server));
  int threads = 0;
  // Linux lists one folder for each thread here, named by the thread's id.
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(server.process()) + "/task")) {
    const int thread = std::stoi(task.path().filename());
    EXPECT_EQ(::sched_getscheduler(thread), SCHED_BATCH) << "thread " << thread;
    // A higher nice value means a lower priority, so each server thread must yield to the thread
    // that runs the test.
    EXPECT_GT(::getpriority(PRIO_PROCESS, thread), ::getpriority(PRIO_PROCESS, ::gettid())) << "thread " << thread;
    ++threads;
  }
  // Guards the loop: with no thread, or only the main one, the checks above would prove little.
  EXPECT_GT(threads, 1);
}

TEST_F(Server, ABagTooBigForOneFrameComesAsItsListAndAPushForEachOfTheRest) {
  const sandbox::Player hoarder = server.create("hoarder", sandbox::HOARDER);
  Caller caller = call();
  logIn(caller, "hoarder");
  // Sends one request and gathers all that comes back. A single call to frames may return only
  // part of a long answer, so it reads on until a call returns nothing.
  const auto burst = [&](int request) {
    caller.sendBytes(sandbox::encodeFrame(request, ""));
    std::vector<sandbox::Frame> frames;
    for (std::vector<sandbox::Frame> more; !(more = caller.frames()).empty();)
      frames.insert(frames.end(), more.begin(), more.end());
    return frames;
  };

  std::vector<sandbox::Frame> frames = burst(game_cmd::CPetPack);
  ASSERT_THAT(frames, Not(IsEmpty()));
  ASSERT_EQ(frames[0].command(), game_cmd::SPetPack);
  pro_pet::SPetPack pack;
  pack.ParseFromString(frames[0].body());
  // The used count covers the pets in this frame, not the whole bag; the pushes that follow add
  // the rest.
  EXPECT_EQ(pack.pack_used_size(), pack.pets_size());
  EXPECT_LT(pack.pets_size(), 2000);
  // A set drops repeats, so 2,000 ids at the end mean that no pet was left out, even if one had
  // been sent twice.
  std::set<int> pets;
  for (const auto& pet : pack.pets()) pets.insert(pet.pet_id());
  for (std::size_t n = 1; n < frames.size(); ++n) {
    ASSERT_EQ(frames[n].command(), game_cmd::SAddPet);
    pro_pet::SAddPet push;
    push.ParseFromString(frames[n].body());
    pets.insert(push.pet_info().pet_id());
  }
  EXPECT_EQ(pets.size(), 2000);
  EXPECT_EQ(pets.size(), hoarder.pets_size());

  frames = burst(game_cmd::CEquipList);
  ASSERT_THAT(frames, Not(IsEmpty()));
  ASSERT_EQ(frames[0].command(), game_cmd::SEquipList);
  pro_equip::SEquipList list;
  list.ParseFromString(frames[0].body());
  EXPECT_EQ(list.pack_use_size(), list.equip_size());
  EXPECT_LT(list.equip_size(), 2000);
  EXPECT_THAT(frames, Each(Property(&sandbox::Frame::command, AnyOf(game_cmd::SEquipList, game_cmd::SAddEquip))));
  // The first frame is the list and each further one brings a single piece. With 500 in the list,
  // for example, there would be 1,501 frames: 1,501 - 1 + 500 = 2,000.
  EXPECT_EQ(frames.size() - 1 + list.equip_size(), 2000);
}

TEST_F(Server, ASecondLoginKicksTheFirstAndVoidsItsPassNumber) {
  Caller first = call();
  Caller second = call();
  login::CReconnect reconnect;
  reconnect.set_user_id("ann");
  // The first login's pass is kept before the second login replaces it.
  reconnect.set_passcode(logIn(first, "ann").pass_port());
  const int newPass = logIn(second, "ann").pass_port();

  // The kicked client gets exactly one message, and its connection no longer counts as logged in.
  EXPECT_THAT(first.frames(), ElementsAre(Property(&sandbox::Frame::command, game_cmd::SKickOff)));
  EXPECT_EQ(buyEnergy(first, 0), -1);
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnect).ret(), BE_RELOADED);
  // The same request with the new pass goes through, so the pass alone was the reason for the
  // refusal.
  reconnect.set_passcode(newPass);
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnect).diamond(), ann.info().diamond());
}

TEST_F(Server, ADeviceWithoutAnSdkGetsANumberThatServesOnlyItself) {
  Caller first = call();
  const login::SLogin created = first.ask<login::SLogin>(game_cmd::CLogin, onDevice("phone A"));
  EXPECT_EQ(created.ret(), CREATE_PLAYER);
  // The number is given at the first login, before there is a role, and creating the role must not
  // change it.
  const int number = created.account_id();
  ASSERT_GT(number, 0);
  login::CCreatePlayer role;
  role.set_name("Dot");
  const login::SLogin welcomed = first.ask<login::SLogin>(game_cmd::CCreatePlayer, role);
  EXPECT_EQ(welcomed.ret(), SUCCESS);
  EXPECT_EQ(welcomed.account_id(), number);

  struct Case {
    const char* what;
    login::CLogin login;
    Result ret;
  };
  // The number serves only together with the device text it was given to. A number that nobody has
  // is no error but starts a new account, whose number must differ from the one in use.
  const Case cases[] = {
      {"its own number", onDevice("phone A", number), SUCCESS},
      {"from another device", onDevice("phone B", number), ACCOUNT_PASSWD_ERROR},
      {"from no device", onDevice("", number), ACCOUNT_PASSWD_ERROR},
      {"from an unsound device", onDevice("phone\nA", number), ACCOUNT_PASSWD_ERROR},
      {"another device's first login", onDevice("phone B"), CREATE_PLAYER},
      {"a number that was never given", onDevice("phone A", number + 1000), CREATE_PLAYER},
  };
  for (const Case& c : cases) {
    Caller caller = call();
    const login::SLogin reply = caller.ask<login::SLogin>(game_cmd::CLogin, c.login);
    EXPECT_EQ(reply.ret(), c.ret) << c.what;
    if (c.ret == SUCCESS) {
      EXPECT_EQ(reply.player_info().name(), "Dot") << c.what;
    } else if (c.ret == CREATE_PLAYER) {
      EXPECT_NE(reply.account_id(), number) << c.what;
    }
  }
  // A user id that the account server verified never reaches a device's account.
  EXPECT_EQ(logIn(first, "\tdevice " + std::to_string(number)).ret(), ACCOUNT_PASSWD_ERROR);
}

TEST_F(Server, AChannelsAccountHasANumberTooWhichLeadsADeviceOnlyToItsOwn) {
  Caller device = call();
  const int deviceNumber = newDevicePlayer(device, "phone A", "Dot").first;
  Caller channel = call();
  const int channelNumber = logIn(channel, "ann").account_id();
  EXPECT_GT(channelNumber, 0);
  EXPECT_NE(channelNumber, deviceNumber);
  EXPECT_EQ(logIn(channel, "ann").account_id(), channelNumber) << "the number stays";
  Caller roleless = call();
  // Numbers are given in rising order, also to accounts that have no role yet.
  EXPECT_GT(logIn(roleless, "bob").account_id(), channelNumber) << "one without a role has one as well";

  // The client keeps the number of its last login, under an SDK or not, and a device sends it.
  const login::SLogin back = call().ask<login::SLogin>(game_cmd::CLogin, onDevice("phone A", channelNumber));
  // A channel's number is set aside and the device is led to its own account. Phone B below has
  // none, so it gets a new one.
  EXPECT_EQ(back.ret(), SUCCESS);
  EXPECT_EQ(back.player_info().name(), "Dot");
  EXPECT_EQ(back.account_id(), deviceNumber);
  const login::SLogin fresh = call().ask<login::SLogin>(game_cmd::CLogin, onDevice("phone B", channelNumber));
  EXPECT_EQ(fresh.ret(), CREATE_PLAYER) << "a channel's account is never reached from a device";
  EXPECT_THAT(fresh.account_id(), AllOf(Ne(channelNumber), Ne(deviceNumber), Gt(0)));
}

TEST_F(Server, ADeviceReconnectsWithThePassOfItsLoginUntilItLogsInAgain) {
  Caller first = call();
  const auto [number, pass] = newDevicePlayer(first, "phone A", "Dot");
  // Unlike a login's pass code, the reconnect pass is not used up: both trips succeed with the
  // same one.
  for (int trip = 0; trip < 2; ++trip) {
    EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnectOnDevice(number, pass)).ret(), SUCCESS) << trip;
  }
  // A wrong pass for a known number gets BE_RELOADED, while a number without a matching account
  // gets FAILUE.
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnectOnDevice(number, pass + 1)).ret(), BE_RELOADED);
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnectOnDevice(number + 1, pass)).ret(), FAILUE);

  Caller again = call();
  // The new login gives out a new pass, and from then on the old one is refused.
  const int newPass = again.ask<login::SLogin>(game_cmd::CLogin, onDevice("phone A", number)).pass_port();
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnectOnDevice(number, pass)).ret(), BE_RELOADED);
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnectOnDevice(number, newPass)).ret(), SUCCESS);
}

TEST_F(Server, TheServerSellsDiamondsItselfOnlyOnTheChannelWithoutAnSdk) {
  Caller channel = call();
  login::CLogin onChannel = verified(server, "ann");
  onChannel.set_platform(33);
  const int pass = channel.ask<login::SLogin>(game_cmd::CLogin, onChannel).pass_port();
  EXPECT_EQ(buyDiamonds(channel).ret(), FAILUE);
  // What a reconnect names does not change the channel of the login.
  login::CReconnect reconnect;
  reconnect.set_user_id("ann");
  // Claims the channel without an SDK, although the login was made on channel 33. The sale is
  // refused all the same.
  reconnect.set_platform(0);
  reconnect.set_passcode(pass);
  Caller back = call();
  ASSERT_EQ(back.ask<login::SReconnect>(game_cmd::CReconnect, reconnect).ret(), SUCCESS);
  EXPECT_EQ(buyDiamonds(back).ret(), FAILUE);
  // Nor does a verified login that names no channel, or the one without an SDK.
  for (const int platform : {-1, 0}) {
    // Each round needs a freshly verified login; -1 stands for leaving the platform unset.
    login::CLogin login = verified(server, "ann");
    if (platform >= 0) login.set_platform(platform);
    Caller caller = call();
    ASSERT_EQ(caller.ask<login::SLogin>(game_cmd::CLogin, login).ret(), SUCCESS);
    EXPECT_EQ(buyDiamonds(caller).ret(), FAILUE) << platform;
  }
  // None of the refused purchases may have left diamonds or a recorded charge behind.
  EXPECT_EQ(server.player("ann").info().diamond(), ann.info().diamond());
  EXPECT_EQ(server.player("ann").info().charge(), 0);

  Caller device = call();
  const auto [number, devicePass] = newDevicePlayer(device, "phone A", "Dot");
  const pro_player::SVirtualPay bought = buyDiamonds(device);
  EXPECT_EQ(bought.ret(), SUCCESS);
  EXPECT_GT(bought.diamond(), 0);
  Caller deviceBack = call();
  ASSERT_EQ(deviceBack.ask<login::SReconnect>(game_cmd::CReconnect, reconnectOnDevice(number, devicePass)).ret(), SUCCESS);
  // The device's login was on the channel that sells, and a reconnect carries this over, so a
  // second purchase succeeds.
  EXPECT_EQ(buyDiamonds(deviceBack).ret(), SUCCESS);
}

TEST_F(Server, OnlyPotionsThatAreOwnedCanBeDrunk) {
  Caller caller = call();
  logIn(caller, "ann");
  sandbox::Player player = server.player("ann");
  (*player.mutable_items())[30001] = 3;
  server.store("ann", player);
  // Returns the commands of all frames that arrive, because a refused request gets no frame at all
  // and an accepted one gets two.
  const auto drink = [&](int count) {
    pro_prop::CUseEnergyProp request;
    request.set_number(count);
    caller.sendBytes(sandbox::encodeFrame(game_cmd::CUseEnergyProp, request.SerializeAsString()));
    std::vector<int> commands;
    for (const sandbox::Frame& frame : caller.frames()) commands.push_back(frame.command());
    return commands;
  };
  // The player owns 3, so 4 is one too many; a count of 0 or below must not pass as affordable.
  for (const int count : {-1, 0, 4}) EXPECT_THAT(drink(count), IsEmpty()) << count;
  EXPECT_THAT(drink(3), ElementsAre(game_cmd::SAddProp, game_cmd::SEnergyChange));
  // Three potions of 30 energy each give 90.
  EXPECT_EQ(server.player("ann").info().energy(), ann.info().energy() + 90);
  EXPECT_THAT(drink(1), IsEmpty());
}

TEST_F(Server, APurchaseIsCheckedAndOutlivesACrash) {
  Caller caller = call();
  logIn(caller, "ann");
  // The client claims one earlier purchase while the server has counted none.
  EXPECT_EQ(buyEnergy(caller, 1), DIFFERENT_TIMES);
  edit([](auto& info) { info.set_diamond(49); });
  EXPECT_EQ(buyEnergy(caller, 0), LACK_OF_DIAMOND);
  edit([](auto& info) { info.set_diamond(50); });
  EXPECT_EQ(buyEnergy(caller, 0), SUCCESS);

  // The crash comes right after the successful reply, so the purchase must have been stored by
  // then.
  server.crashAndRestart();
  // The price of 50 took the whole balance, which shows that payment and energy both survived the
  // restart.
  EXPECT_EQ(server.player("ann").info().diamond(), 0);
  EXPECT_EQ(server.player("ann").info().energy(), ann.info().energy() + 100);
}

TEST_F(Server, EnergyGrowsToItsCapAndCountsResetAtTheNextDaysLogin) {
  edit([](auto& info) {
    info.set_energy(0);
    info.set_energy_buy_times(2);
  });
  Caller caller = call();
  logIn(caller, "ann");
  // Thirteen minutes bring 2 energy, and the server pushes the change without being asked.
  server.setTime(kStartTime + 13 * 60);
  EXPECT_THAT(caller.frames(), ElementsAre(Property(&sandbox::Frame::command, game_cmd::SEnergyChange)));
  EXPECT_EQ(server.player("ann").info().energy(), 2);
  // The count of 2 agrees with the stored one, so the refusal is about the day's limit and not
  // about differing counts.
  EXPECT_EQ(buyEnergy(caller, 2), NO_BUY_TIMES);

  server.setTime(kStartTime + 24 * 3600);
  const login::PlayerInfo tomorrow = logIn(caller, "ann").player_info();
  // A day's growth stops at the cap, and the login that reports it has also cleared the purchase
  // count.
  EXPECT_EQ(tomorrow.energy(), tomorrow.energy_max());
  EXPECT_EQ(tomorrow.energy_buy_times(), 0);
}

TEST_F(Server, APaymentIsCollectedOnce) {
  const auto pay = [&] {
    // The callback fills this in by reference, so it must live until frame() has run; 0 would mean
    // that no response came.
    int status = 0;
    engine::http::send({.url = server.contentUrl() + "pay", .form = "user=ann&order=A1&price=30"}, nullptr,
                       [&](const engine::http::Response& response) { status = response.status; });
    frame();
    return status;
  };
  Caller caller = call();
  logIn(caller, "ann");
  pro_player::CQueryPayOrder query;
  query.set_order_id("A1");
  const auto collect = [&] { return caller.ask<pro_player::SQueryPayOrder>(game_cmd::CQueryPayOrder, query); };

  // Before the payment there is nothing to collect, and this early query must not spoil the later
  // one.
  EXPECT_EQ(collect().ret(), FAILUE);
  EXPECT_EQ(pay(), 200);
  const auto paid = collect();
  // The pack at that price, with the first top-up's bonus.
  EXPECT_EQ(paid.diamond(), ann.info().diamond() + 300 + 300);
  EXPECT_EQ(paid.vip_level(), 2);
  // The same order number cannot be paid twice, and collecting it again yields nothing.
  EXPECT_EQ(pay(), 400);
  EXPECT_EQ(collect().ret(), FAILUE);
}

TEST_F(Server, ATakenPortAndAnUnwritableFolderGetOneLine) {
  // Runs the server program through the shell with its error output joined to the normal one, so
  // the text holds all it prints, up to 1,000 characters. The exit status must not be 0.
  const auto complaint = [](const std::string& options) {
    std::FILE* program = ::popen((TESSAN_SERVER " " + options + " 2>&1").c_str(), "r");
    std::string text(1000, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), program));
    EXPECT_NE(::pclose(program), 0);
    return text;
  };
  // The test's own server is running and holds this port. MatchesRegex compares the whole text, so
  // any extra line would fail the check.
  EXPECT_THAT(complaint("--data " + home().path() + " --port " + std::to_string(server.gamePort() - 1)),
              MatchesRegex("tessan-server: cannot listen on port [0-9]+: it is taken\n"));
  // The path leads below an ordinary file, where no folder can be made.
  EXPECT_THAT(complaint("--data " + home().write("file", "") + "/below"),
              MatchesRegex("tessan-server: cannot keep data in [^\n]+\n"));
  EXPECT_THAT(complaint("--colour"), MatchesRegex("tessan-server: [^\n]+--colour\n"));
}

}  // namespace
