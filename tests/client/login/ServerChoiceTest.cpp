/*
 * Checks which server the title offers, how the chooser and the paged list change it, and what a
 * start does when the server is stopped or full or the list cannot be read. serveServers() takes
 * one state for each server, and the last visit comes from the "server_id" setting. Both take
 * effect when the title opens or when a start fetches the list again, so tests set them before
 * that step.
 */
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "login/CXuanFu.h"
#include "login/ServerListLayer.h"
#include "net/MsgPool.h"
#include "tests/client/login/LoginTest.h"

using namespace engine;
using namespace testing;

namespace {

class ServerChoice : public LoginTest {
protected:
  CXuanFu* openChooser(int servers, int lastVisited) {
    // The parentheses matter: they make `servers` entries with the same state, where braces would
    // make a list of two numbers.
    serveServers(std::vector<int>(servers, kServerGood));
    settings().setInt("server_id", lastVisited);
    openTitle();
    tap("Button_fuwuqi");
    return window<CXuanFu>();
  }
};

TEST_F(ServerChoice, TheDefaultIsTheLastVisitedOrElseOneInTheBestState) {
  // A server visited last wins whatever its state, as Server 2 does with 3. No list here has a
  // ninth server, so a 9 leaves the choice to the states: the lowest number wins, and among equals
  // the last, so {3, 3, 3} gives Server 3.
  const struct {
    std::vector<int> states;
    int lastVisited;
    const char* chosen;
  } cases[] = {{{0, 3, 0}, 2, "Server 2"}, {{1, 0, 2, 3}, 9, "Server 2"}, {{3, 2, 3}, 9, "Server 2"}, {{3, 3, 3}, 9, "Server 3"}};
  for (const auto& [states, lastVisited, chosen] : cases) {
    serveServers(states);
    settings().setInt("server_id", lastVisited);
    openTitle();
    EXPECT_EQ(textOf("Label_8"), chosen);
  }
}

TEST_F(ServerChoice, AStoppedServerIsAskedAboutAgainAndAFullOneTakesNoNewRole) {
  serveServers({kServerStopped});
  openTitle();
  pressStart();
  // The wait for a stopped server lasts five seconds: it still runs at 4.5 and ends in the dialog
  // at 5.
  advance(4.5);
  EXPECT_TRUE(isWaiting());
  advance(0.5);
  dismiss("server_is_stop");

  serveServers({kServerFull});
  // The first press learns the new state and ends without a dialog. It takes a second press to go
  // on to the server, which then refuses a player without a role.
  pressStart();
  advance(5);
  EXPECT_EQ(dialogText(), "");
  pressStart();
  dismiss("server_role_full");
  EXPECT_FALSE(MsgPool::getInstence()->isConnected());
  EXPECT_TRUE(canTap("Button_fuwuqi"));
}

TEST_F(ServerChoice, WithoutAListTheChooserClosesAndStartFetchesItAgain) {
  server().failPath("/server_list.json");
  openTitle();
  dismiss("server_list_file_cannot_download");
  EXPECT_EQ(dialogText(), lang("server_list_file_cannot_download")) << "confirming tries again";
  cancel();
  tap("Button_fuwuqi");
  tap("Button_close");
  EXPECT_FALSE(isOpen<CXuanFu>());

  server().behave();
  // This press fetches the missing list and updates the label but does not log in, so the player
  // sees the server's name first.
  pressStart();
  EXPECT_EQ(textOf("Label_8"), "Fern Vale");
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CLogin)));
}

TEST_F(ServerChoice, BrokenListsAreReported) {
  allowMissing("server_list.json");
  // In order: text that is no JSON, JSON without a server list, a "server" that is no array, and a
  // list that lacks the notice.
  const std::pair<const char*, std::string> cases[] = {
      {"<html>", lang("Server_list_read_error")},
      {"[]", "no Server!"},
      {R"({"notice": "", "server": 7})", "no Server!"},
      {R"({"server": [{"state": "?"}, 3]})", "server list not has member : notice !"}};
  for (const auto& [list, message] : cases) {
    server().content().write("server_list.json", list);
    openTitle();
    EXPECT_EQ(dialogText(), message) << list;
  }
  confirm();
  pressStart();
  dismiss("can_not_connect");
  EXPECT_FALSE(isWaiting());
}

TEST_F(ServerChoice, ZonesHoldTenServersWithTheNewestOnTop) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {21, {"21", "11-20", "1-10"}}, {30, {"21-30", "11-20", "1-10"}}, {25, {"21-25", "11-20", "1-10"}}};
  CXuanFu* chooser = nullptr;
  for (const auto& [count, captions] : cases) {
    // Server 3 lies in zone 1-10, the third box from the top, so the tag is 2 counting from 0. The
    // case with 25 servers comes last because the steps after the loop use its chooser.
    chooser = openChooser(count, 3);
    EXPECT_EQ(texts(chooser->GetButtonScorll()), captions);
    EXPECT_EQ(chooser->GetTag(), 2);
  }
  // The second tap hits a box that is already ticked and must not untick it. Zone 21-25 has rows 0
  // to 4, so row 5 cannot be tapped and row 4 is Server 25.
  for (int taps = 0; taps < 2; ++taps) {
    tap(chooser->zoneBox(0));
    EXPECT_TRUE(chooser->zoneBox(0)->getSelectedState());
    EXPECT_FALSE(chooser->zoneBox(2)->getSelectedState());
    EXPECT_FALSE(canTap("Image_xinxi_5"));
  }
  tap("Image_xinxi_4");
  EXPECT_FALSE(isOpen<CXuanFu>());
  EXPECT_EQ(textOf("Label_8"), "Server 25");
}

TEST_F(ServerChoice, ALongColumnOpensOnTheCurrentZone) {
  // 140 servers fill 14 zones, and box 13 at the bottom holds 1-10. Server 60 belongs to box 8,
  // from where the bottom is still in view; Server 61 belongs to box 7, from where it is not.
  for (const int current : {1, 60, 61, 140}) {
    const CXuanFu* chooser = openChooser(140, current);
    EXPECT_TRUE(canTap(chooser->zoneBox(chooser->GetButtonID(current)))) << current;
    EXPECT_EQ(canTap(chooser->zoneBox(13)), current <= 60);
  }
  shot("login-many-servers");
}

TEST_F(ServerChoice, ThePagedListOpensOnItsLastPageAndTellsThePanel) {
  serveServers({0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 1});
  openTitle();
  const std::vector<serverData>& servers = *LoginServerLayer::current()->GetServerListData();
  auto* list = create<ServerListLayer>();
  scene()->addChild(list, 11);
  list->setLoginServer(LoginServerLayer::current());
  list->loadCells(servers);
  advance(1);
  EXPECT_EQ(textOf("Label_page"), "2/2");
  EXPECT_FALSE(canTap("Button_you"));
  // No current server is set yet, so this tap changes nothing. After setCurrent() with the
  // eleventh entry, the same label chooses Server 11 at the end of the test.
  tap("Label_last_name");
  EXPECT_TRUE(list->isVisible());

  list->setCurrent(servers[10]);
  tap("Button_zuo");
  EXPECT_FALSE(canTap("Button_zuo"));
  shot("login-paged-servers");
  // The second cell of the first page, hence Server 2; choosing it also hides the list.
  tap(static_cast<Widget*>(list->find<PageView>("PagetView_box")->getPage(0)->getChildren()[1].get()));
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(textOf("Label_8"), "Server 2");

  list->show();
  drag("PagetView_box", {-400, 0});
  advance(1);
  EXPECT_EQ(textOf("Label_page"), "2/2");
  tap("Label_last_name");
  EXPECT_EQ(textOf("Label_8"), "Server 11");
}

}  // namespace
