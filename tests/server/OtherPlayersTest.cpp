// Requests that reach other players, played on the game itself in this process, with handlers of the test's own.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "net/msg/chat.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/verify.pb.h"
#include "sandbox/server/game/Game.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Presets.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/TemporaryFolder.h"

using namespace testing;
using namespace sandbox;

namespace {

// The gift moves whole or not at all, so after one request the sender's stored gold is 10 lower
// and the receiver's 10 higher.
constexpr int kGift = 10;

/// Gives gold to the player whose id the request names, and tells him.
void giveGold(Turn& turn, const pro_chat::CSendToPlayer& request) {
  const std::string account = turn.world.accountOf(request.chat_player_id());
  Player* other = turn.world.change(account);
  // The receiver is looked up before anything is spent. The check for him comes first in the
  // condition, so an id nobody has costs the sender nothing, and a sender who cannot pay leaves
  // the receiver untouched.
  if (!other || !spend(turn.player, MONEY_GOLD, kGift)) return;
  credit(*other, MONEY_GOLD, kGift);
  pro_player::SGoldCoinChange news;
  // Read after the credit, so the news carries the new total and not the amount given.
  news.set_gold_coin(balance(*other, MONEY_GOLD));
  turn.world.pushTo(account, news);
  pushBalance(turn, MONEY_GOLD);
}

/// What the renaming handler below saw of the world after its change.
struct Sight {
  // Both flags start as the opposite of what the test expects, so a handler that never ran fails
  // it.
  bool isOldNameTaken = true;
  bool isNewNameTaken = false;
  std::vector<std::string> names;
  std::string nameById;
};
// Shared through a global because a handler is a plain function pointer and can capture nothing.
// Names are appended and not cleared, so one run of the handler per process is assumed.
Sight sight;

/// Renames the player whose id the request names, and looks at the world.
void renameOther(Turn& turn, const pro_chat::CSendToPlayer& request) {
  const std::string account = turn.world.accountOf(request.chat_player_id());
  Player* other = turn.world.change(account);
  // A copy, taken before the renaming overwrites the string it came from. The id must belong to a
  // stored player, as the result is used without a check.
  const std::string oldName = other->info().name();
  other->mutable_info()->set_name(request.chat_message().talk());
  sight.isOldNameTaken = turn.world.isNameTaken(oldName);
  sight.isNewNameTaken = turn.world.isNameTaken(request.chat_message().talk());
  turn.world.forEach([](const std::string&, const Player& player) { sight.names.push_back(player.info().name()); });
  sight.nameById = turn.world.findById(request.chat_player_id())->info().name();
}

/// Gives gold away and joins a guild, which the store refuses to note: the request cannot be committed. Any other text tells
/// the player his gold and changes nothing.
void joinOrTell(Turn& turn, const pro_chat::CSendToPlayer& request) {
  // This branch does not look at the id, so a caller may pass 0.
  if (request.chat_message().talk() != "join") {
    pro_player::SGoldCoinChange gold;
    gold.set_gold_coin(balance(turn.player, MONEY_GOLD));
    return turn.push(gold);
  }
  // The gift goes first, so two changed players and their messages are already waiting when the
  // guild makes the commit fail.
  giveGold(turn, request);
  turn.info().set_guild_id(7);
}

/// A store whose table of guild members takes no row, made before the game opens it.
void refuseGuildMembers(const std::string& folder) {
  sqlite3* handle = nullptr;
  // A failed assertion leaves only this helper, not the test that called it.
  ASSERT_EQ(sqlite3_open((folder + "/players.sqlite").c_str(), &handle), SQLITE_OK);
  // The trigger aborts each insert with an error while the table itself exists and can be read.
  // The result is only expected, not asserted, so the handle is closed either way.
  EXPECT_EQ(sqlite3_exec(handle,
                         "CREATE TABLE guild_members (account BLOB PRIMARY KEY, guild_id INTEGER NOT NULL, player_id INTEGER "
                         "NOT NULL, name BLOB NOT NULL, level INTEGER NOT NULL, icon_id INTEGER NOT NULL, contribution "
                         "INTEGER NOT NULL, boss_score INTEGER NOT NULL); CREATE TRIGGER refused BEFORE INSERT ON "
                         "guild_members BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(handle);
}

/// A connection as the game sees it.
class Peer : public Client {
public:
  explicit Peer(std::function<void()> onSend = {}) : m_onSend(std::move(onSend)) {}
  void send(const Frame& frame) override {
    frames.push_back(frame);
    // Runs after the frame is kept and while the game is still sending, which lets a test look at
    // the database at the very moment of delivery.
    if (m_onSend) m_onSend();
  }
  std::vector<int> commands() const {
    std::vector<int> commands;
    for (const Frame& frame : frames) commands.push_back(frame.command());
    return commands;
  }

  std::vector<Frame> frames;

private:
  std::function<void()> m_onSend;
};

// Keeps a game over a database in a temporary folder, with the players ann and bob stored in it. A
// test calls start first, since the game does not exist before that and the other helpers reach
// through it.
class OtherPlayers : public StageTest {
protected:
  static Routes testRoutes(void (*handler)(Turn&, const pro_chat::CSendToPlayer&)) {
    Routes routes;
    routes.on(game_cmd::CSendToPlayer, handler);
    return routes;
  }

  Game& start(void (*handler)(Turn&, const pro_chat::CSendToPlayer&)) {
    std::string error;
    game.emplace(Database::open(folder.path(), error), NEWCOMER, 1, testRoutes(handler));
    for (const char* account : {"ann", "bob"}) {
      // The account serves as the player's name too, which the renaming test counts on when it
      // looks for "ann" and "bob".
      const Player player = makePlayer(NEWCOMER, database().nextPlayerId(), account, kStartTime);
      EXPECT_TRUE(database().save(account, player));
    }
    return *game;
  }
  Database& database() { return game->database(); }
  // Reads from the database and not from what the game holds in memory, so it shows committed
  // state. The account must exist.
  Player stored(const std::string& account) { return *database().load(account); }

  // Takes the two steps of a client: a throwaway connection trades the account for a pass code,
  // then the peer logs in to the game with that code. The frames of the login are dropped at the
  // end, so a test sees only what its own requests cause.
  void logIn(Peer& peer, const std::string& account) {
    pro_verify::CVerify verify;
    verify.set_pf_key("session");
    verify.set_user_id(account);
    Frame frame;
    frame.set_command(game_cmd::CVerifyCmd);
    frame.set_body(verify.SerializePartialAsString());
    Peer desk;
    game->onAccountFrame(desk, frame);
    pro_verify::SVerify verified;
    verified.ParseFromString(desk.frames.at(0).body());

    login::CLogin login;
    login.set_user_id(account);
    login.set_pass_code(verified.pass_code());
    frame.set_command(game_cmd::CLogin);
    frame.set_body(login.SerializePartialAsString());
    game->onGameFrame(peer, frame);
    peer.frames.clear();
  }

  void ask(Peer& peer, int toPlayerId, const std::string& text = {}) {
    pro_chat::CSendToPlayer request;
    request.set_chat_player_id(toPlayerId);
    request.mutable_chat_message()->set_talk(text);
    Frame frame;
    frame.set_command(game_cmd::CSendToPlayer);
    frame.set_body(request.SerializePartialAsString());
    game->onGameFrame(peer, frame);
  }

  // Declared before the game, so it is destroyed after it and the folder outlives the open
  // database.
  TemporaryFolder folder;
  std::optional<Game> game;
};

TEST_F(OtherPlayers, AHandlerChangesAnotherPlayerWithItsSenderAndTellsHimOnceCommitted) {
  start(giveGold);
  const Player ann = stored("ann");
  const Player bob = stored("bob");
  std::vector<int> bobsGoldWhenTold;
  Peer annsClient;
  // Reads bob's stored gold whenever a frame reaches him. A message sent before the commit would
  // record the old balance here.
  Peer bobsClient([&] { bobsGoldWhenTold.push_back(balance(stored("bob"), MONEY_GOLD)); });
  logIn(annsClient, "ann");
  logIn(bobsClient, "bob");
  // The login also sent frames to bob and so filled this list; logIn clears only the peer's
  // frames.
  bobsGoldWhenTold.clear();

  ask(annsClient, bob.info().player_id());
  const int bobsGold = balance(bob, MONEY_GOLD) + kGift;
  EXPECT_EQ(balance(stored("bob"), MONEY_GOLD), bobsGold);
  EXPECT_EQ(balance(stored("ann"), MONEY_GOLD), balance(ann, MONEY_GOLD) - kGift);
  ASSERT_THAT(bobsClient.commands(), ElementsAre(game_cmd::SGoldCoinChange));
  pro_player::SGoldCoinChange news;
  news.ParseFromString(bobsClient.frames[0].body());
  EXPECT_EQ(news.gold_coin(), bobsGold);
  EXPECT_THAT(bobsGoldWhenTold, ElementsAre(bobsGold));
  EXPECT_THAT(annsClient.commands(), Not(IsEmpty()));

  // Nobody has that id: nothing changes, and nobody hears of it.
  annsClient.frames.clear();
  bobsClient.frames.clear();
  // The expected gold below is still one gift down and not two.
  ask(annsClient, 1);
  EXPECT_EQ(balance(stored("ann"), MONEY_GOLD), balance(ann, MONEY_GOLD) - kGift);
  EXPECT_THAT(bobsClient.frames, IsEmpty());
}

TEST_F(OtherPlayers, APlayerWhoIsNotOnlineIsChangedButNotTold) {
  start(giveGold);
  const Player bob = stored("bob");
  Peer annsClient;
  Peer bobsClient;
  logIn(annsClient, "ann");
  logIn(bobsClient, "bob");
  // Bob was online first, so this also checks that the game forgets a connection that has gone.
  game->onGone(bobsClient);

  ask(annsClient, bob.info().player_id());
  EXPECT_EQ(balance(stored("bob"), MONEY_GOLD), balance(bob, MONEY_GOLD) + kGift);
  EXPECT_THAT(bobsClient.frames, IsEmpty());
}

TEST_F(OtherPlayers, WhatATurnChangesIsWhatItReadsOfTheWorld) {
  start(renameOther);
  const Player bob = stored("bob");
  Peer annsClient;
  logIn(annsClient, "ann");

  ask(annsClient, bob.info().player_id(), "Cleo");
  EXPECT_FALSE(sight.isOldNameTaken);
  EXPECT_TRUE(sight.isNewNameTaken);
  // The renamed player shows up once, under his new name, and not a second time as the database
  // still has him.
  EXPECT_THAT(sight.names, ElementsAre("ann", "Cleo"));
  EXPECT_EQ(sight.nameById, "Cleo");
  EXPECT_EQ(stored("bob").info().name(), "Cleo");
  // The handler looked during its turn; this asks the database after the commit, where the old
  // name must be free as well.
  EXPECT_FALSE(database().isNameTaken("bob"));
}

TEST_F(OtherPlayers, ARequestThatCannotBeCommittedLeavesTheNextOneThePlayersAsCommitted) {
  // Has to come before start, which opens the database in the same folder.
  refuseGuildMembers(folder.path());
  start(joinOrTell);
  const Player ann = stored("ann");
  const Player bob = stored("bob");
  Peer annsClient;
  Peer bobsClient;
  logIn(annsClient, "ann");
  logIn(bobsClient, "bob");

  ask(annsClient, bob.info().player_id(), "join");
  EXPECT_THAT(annsClient.frames, IsEmpty()) << "a request that is not committed stays unanswered";
  EXPECT_THAT(bobsClient.frames, IsEmpty());
  // With no text the handler reports the gold the game now holds for each player. Had the failed
  // request left its changes in memory, ann would be told 10 too little and bob 10 too much.
  for (Peer* client : {&annsClient, &bobsClient}) {
    ask(*client, 0);
    ASSERT_THAT(client->commands(), ElementsAre(game_cmd::SGoldCoinChange));
  }
  pro_player::SGoldCoinChange told;
  told.ParseFromString(annsClient.frames[0].body());
  EXPECT_EQ(told.gold_coin(), balance(ann, MONEY_GOLD));
  told.ParseFromString(bobsClient.frames[0].body());
  EXPECT_EQ(told.gold_coin(), balance(bob, MONEY_GOLD));
  EXPECT_EQ(stored("ann").info().guild_id(), 0);
}

}  // namespace
