#include <gmock/gmock.h>

#include "engine/core/Http.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/verify.pb.h"
#include "sandbox/server/net/Framing.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/Caller.h"

using namespace testing;
using namespace err_msg;

namespace {

class Server : public StageTest {
protected:
  Caller call() { return {server, server.gamePort()}; }

  login::SLogin logIn(Caller& caller, const std::string& account) {
    return caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, account));
  }
  static int buyEnergy(Caller& caller, int boughtBefore) {
    pro_player::CBuyEnergy request;
    request.set_buy_times(boughtBefore);
    return caller.ask<pro_player::SBuyEnergy>(game_cmd::CBuyEnergy, request).ret();
  }
  void edit(const std::function<void(login::PlayerInfo&)>& change) {
    sandbox::Player player = server.player("ann");
    change(*player.mutable_info());
    server.store("ann", player);
  }

  SandboxServer server{kStartTime};
  const sandbox::Player ann = server.create("ann", sandbox::NEWCOMER);
};

TEST_F(Server, NothingIsDoneWithoutTheRightPassCode) {
  Caller caller = call();
  login::CLogin login = verified(server, "ann");
  login.set_pass_code(login.pass_code() - 1);
  EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CLogin, login).ret(), ACCOUNT_PASSWD_ERROR);
  login.set_user_id("never verified");
  login.clear_pass_code();
  EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CLogin, login).ret(), ACCOUNT_PASSWD_ERROR);
  EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CCreatePlayer, login::CCreatePlayer()).ret(), FAILUE);
  EXPECT_EQ(buyEnergy(caller, 0), -1);
}

TEST_F(Server, ARoleIsCreatedOnceUnderASoundAndFreeName) {
  Caller caller = call();
  EXPECT_EQ(logIn(caller, "bob").ret(), CREATE_PLAYER);
  const std::pair<std::string, Result> attempts[] = {
      {"", NAME_ERROR},      {"ann", NAME_ERROR},    {"a\nb", NAME_ERROR}, {std::string(32, 'b'), NAME_ERROR},
      {"a\xff", NAME_ERROR}, {"Bob'); --", SUCCESS}, {"Other", FAILUE}};
  for (const auto& [name, ret] : attempts) {
    login::CCreatePlayer request;
    request.set_name(name);
    EXPECT_EQ(caller.ask<login::SLogin>(game_cmd::CCreatePlayer, request).ret(), ret) << name;
  }
  EXPECT_EQ(server.player("bob").pets_size(), 7);  // A team of five, and two to devour.
  EXPECT_NE(server.player("bob").info().camp(), 0);
}

TEST_F(Server, ASecondLoginKicksTheFirstAndVoidsItsPassNumber) {
  Caller first = call();
  Caller second = call();
  login::CReconnect reconnect;
  reconnect.set_user_id("ann");
  reconnect.set_passcode(logIn(first, "ann").pass_port());
  const int newPass = logIn(second, "ann").pass_port();

  EXPECT_THAT(first.frames(), ElementsAre(Property(&sandbox::Frame::command, game_cmd::SKickOff)));
  EXPECT_EQ(buyEnergy(first, 0), -1);
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnect).ret(), BE_RELOADED);
  reconnect.set_passcode(newPass);
  EXPECT_EQ(call().ask<login::SReconnect>(game_cmd::CReconnect, reconnect).diamond(), ann.info().diamond());
}

TEST_F(Server, OnlyPotionsThatAreOwnedCanBeDrunk) {
  Caller caller = call();
  logIn(caller, "ann");
  sandbox::Player player = server.player("ann");
  (*player.mutable_items())[30001] = 3;
  server.store("ann", player);
  const auto drink = [&](int count) {
    pro_prop::CUseEnergyProp request;
    request.set_number(count);
    caller.sendBytes(sandbox::encodeFrame(game_cmd::CUseEnergyProp, request.SerializeAsString()));
    std::vector<int> commands;
    for (const sandbox::Frame& frame : caller.frames()) commands.push_back(frame.command());
    return commands;
  };
  for (const int count : {-1, 0, 4}) EXPECT_THAT(drink(count), IsEmpty()) << count;
  EXPECT_THAT(drink(3), ElementsAre(game_cmd::SAddProp, game_cmd::SEnergyChange));
  EXPECT_EQ(server.player("ann").info().energy(), ann.info().energy() + 90);
  EXPECT_THAT(drink(1), IsEmpty());
}

TEST_F(Server, APurchaseIsCheckedAndOutlivesACrash) {
  Caller caller = call();
  logIn(caller, "ann");
  EXPECT_EQ(buyEnergy(caller, 1), DIFFERENT_TIMES);
  edit([](auto& info) { info.set_diamond(49); });
  EXPECT_EQ(buyEnergy(caller, 0), LACK_OF_DIAMOND);
  edit([](auto& info) { info.set_diamond(50); });
  EXPECT_EQ(buyEnergy(caller, 0), SUCCESS);

  server.crashAndRestart();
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
  server.setTime(kStartTime + 13 * 60);
  EXPECT_THAT(caller.frames(), ElementsAre(Property(&sandbox::Frame::command, game_cmd::SEnergyChange)));
  EXPECT_EQ(server.player("ann").info().energy(), 2);
  EXPECT_EQ(buyEnergy(caller, 2), NO_BUY_TIMES);

  server.setTime(kStartTime + 24 * 3600);
  const login::PlayerInfo tomorrow = logIn(caller, "ann").player_info();
  EXPECT_EQ(tomorrow.energy(), tomorrow.energy_max());
  EXPECT_EQ(tomorrow.energy_buy_times(), 0);
}

TEST_F(Server, APaymentIsCollectedOnce) {
  const auto pay = [&] {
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

  EXPECT_EQ(collect().ret(), FAILUE);
  EXPECT_EQ(pay(), 200);
  const auto paid = collect();
  EXPECT_EQ(paid.diamond(), ann.info().diamond() + 300);
  EXPECT_EQ(paid.vip_level(), 2);
  EXPECT_EQ(pay(), 400);
  EXPECT_EQ(collect().ret(), FAILUE);
}

TEST_F(Server, ATakenPortAndAnUnwritableFolderGetOneLine) {
  const auto complaint = [](const std::string& options) {
    std::FILE* program = ::popen((TESSAN_SERVER " " + options + " 2>&1").c_str(), "r");
    std::string text(1000, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), program));
    EXPECT_NE(::pclose(program), 0);
    return text;
  };
  EXPECT_THAT(complaint("--data " + home().path() + " --port " + std::to_string(server.gamePort() - 1)),
              MatchesRegex("tessan-server: cannot listen on port [0-9]+: it is taken\n"));
  EXPECT_THAT(complaint("--data " + home().write("file", "") + "/below"),
              MatchesRegex("tessan-server: cannot keep data in [^\n]+\n"));
  EXPECT_THAT(complaint("--colour"), MatchesRegex("tessan-server: [^\n]+--colour\n"));
}

}  // namespace
