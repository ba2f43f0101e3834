// The store on its own: a file of the version before guilds had a table of their own opens with every guild and member found.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "sandbox/server/game/Database.h"
#include "sandbox/server/game/Presets.h"
#include "sandbox/server/game/World.h"
#include "tests/harness/TemporaryFolder.h"

using namespace testing;
using namespace sandbox;

namespace {

constexpr int kGuild = 1001;
constexpr std::int64_t kStart = 1'800'000'000;

/// Writes players as the second version of the file kept them: whole, each guild in its chairman's record.
void writeSecondVersion(const std::string& folder, const std::vector<std::pair<std::string, Player>>& players) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open((folder + "/players.sqlite").c_str(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle,
                         "CREATE TABLE players (account BLOB PRIMARY KEY, name BLOB NOT NULL, record BLOB NOT NULL, "
                         "player_id INTEGER); PRAGMA user_version = 2;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  for (const auto& [account, player] : players) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle, "INSERT INTO players VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    const std::string record = Database::recordOf(player);
    sqlite3_bind_blob(insert, 1, account.data(), static_cast<int>(account.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert, 2, player.info().name().data(), static_cast<int>(player.info().name().size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert, 3, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 4, player.info().player_id());
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
  }
  sqlite3_close(handle);
}

/// Takes the file back to the third version, which had the tables of guilds, lands, ranks and the team battle only.
void makeThirdVersion(const std::string& folder) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open((folder + "/players.sqlite").c_str(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle,
                         "DROP TABLE chat_lines; DROP TABLE kept_fights; DROP TABLE auction_tickets; DROP TABLE measures; "
                         "PRAGMA user_version = 3;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(handle);
}

/// A player who has spoken in both channels, keeps a shared fight and one of the arena, holds tickets of an auction and has
/// something to be ranked by.
Player talker(int playerId, const std::string& name) {
  Player player = makePlayer(NEWCOMER, playerId, name, kStart);
  player.mutable_info()->set_level(12);
  player.mutable_info()->set_power(900);
  player.set_trainer_level(3);
  player.mutable_arena()->set_rank(40);
  for (const auto& [time, guildId] : {std::pair{kStart + 5, 0}, {kStart + 3, kGuild}, {kStart + 1, 0}}) {
    SpokenLine& line = *player.add_spoken();
    line.set_time(time);
    line.set_guild_id(guildId);
    line.mutable_message()->set_talk(name + " at " + std::to_string(time));
  }
  player.add_replays()->mutable_replayer_pack()->set_replayer_id(11);
  player.mutable_arena()->add_history()->mutable_record()->set_replayer_id(12);
  player.set_auction_run(kStart);
  (*player.mutable_auction_tickets())[2] = 1;
  (*player.mutable_auction_tickets())[0] = 3;
  player.clear_equips();
  for (const int enhanced : {3, 4}) player.add_equips()->set_enhance_level(enhanced);
  player.clear_tasks();
  for (const int status : {4, 1, 4}) player.add_tasks()->set_status(status);
  return player;
}

TEST(Database, AThirdVersionFileFindsEveryPlayersLinesFightsTicketsAndMeasures) {
  TemporaryFolder folder;
  std::string error;
  auto database = Database::open(folder.path(), error);
  ASSERT_TRUE(database) << error;
  ASSERT_TRUE(database->save("ann", talker(100001, "ann")));
  ASSERT_TRUE(database->save("bob", makePlayer(NEWCOMER, 100002, "bob", kStart)));
  database.reset();
  makeThirdVersion(folder.path());

  database = Database::open(folder.path(), error);
  ASSERT_TRUE(database) << error;
  EXPECT_THAT(database->chatLines(0), ElementsAre(ChatLine{"ann", 0, kStart + 5, 0}, ChatLine{"ann", 0, kStart + 1, 2}));
  EXPECT_THAT(database->chatLines(kGuild), ElementsAre(ChatLine{"ann", kGuild, kStart + 3, 1}));
  for (const int replayId : {11, 12}) EXPECT_THAT(database->keepersOf(replayId), ElementsAre("ann")) << replayId;
  EXPECT_THAT(database->keepersOf(13), IsEmpty());
  EXPECT_THAT(database->auctionTickets(kStart), ElementsAre(AuctionTickets{"ann", kStart, 100001, "ann", 0, 3},
                                                            AuctionTickets{"ann", kStart, 100001, "ann", 2, 1}));
  EXPECT_THAT(database->auctionTickets(kStart + 1), IsEmpty()) << "tickets count only for their own run";
  const std::vector<Measures> measures = database->measures();
  ASSERT_THAT(measures, SizeIs(2)) << "every role is ranked";
  EXPECT_EQ(measures[0], (Measures{"ann", "ann", 12, 40, 7, 2, 900, 3}));
  EXPECT_EQ(measures[1].account, "bob");
  EXPECT_EQ(measures[1].arenaRank, 0) << "off the ladder";
}

TEST(Database, AnotherPlayersChangesShowInTheLookUpsAtOnceAndInTheTablesOnceCommitted) {
  TemporaryFolder folder;
  std::string error;
  const auto database = Database::open(folder.path(), error);
  ASSERT_TRUE(database) << error;
  ASSERT_TRUE(database->save("ann", talker(100001, "ann")));
  ASSERT_TRUE(database->save("bob", makePlayer(NEWCOMER, 100002, "bob", kStart)));

  Player& bob = *database->held("bob");
  World world(*database, "bob", bob, {"ann", "bob"});
  bob.add_replays()->mutable_replayer_pack()->set_replayer_id(11);
  bob.mutable_info()->set_level(30);
  Player& ann = *world.change("ann");
  ann.clear_auction_tickets();
  ann.mutable_spoken()->erase(ann.mutable_spoken()->begin());
  ann.mutable_arena()->clear_history();

  const auto expectChanged = [](auto& where, const char* when) {
    EXPECT_THAT(where.chatLines(0), ElementsAre(Field(&ChatLine::position, 1))) << when;
    EXPECT_THAT(where.keepersOf(11), ElementsAre("ann", "bob")) << when;
    EXPECT_THAT(where.keepersOf(12), IsEmpty()) << when;
    EXPECT_THAT(where.auctionTickets(kStart), IsEmpty()) << when;
    EXPECT_THAT(where.measures(), ElementsAre(Field(&Measures::level, 12), Field(&Measures::level, 30))) << when;
  };
  expectChanged(world, "in the turn");
  EXPECT_THAT(database->keepersOf(12), ElementsAre("ann")) << "the file is not ahead of the commit";
  ASSERT_TRUE(database->commit({"ann", "bob"}));
  expectChanged(*database, "committed");
}

TEST(Database, AnOlderFileGivesEachGuildItsRowAndFindsItsMembersAndLands) {
  TemporaryFolder folder;
  Player chair = makePlayer(VETERAN, 100001, "ann", kStart);
  chair.mutable_info()->set_guild_id(kGuild);
  chair.mutable_guild()->set_contribution(30);
  chair.set_boss_score(7);
  GuildRecord& founded = *chair.mutable_chaired();
  founded.set_guild_id(kGuild);
  founded.set_name("Sunrise");
  founded.set_exp(40);
  Player member = makePlayer(VETERAN, 100002, "bob", kStart);
  member.mutable_info()->set_guild_id(kGuild);
  member.mutable_land()->set_domain_id(3);
  member.mutable_land()->set_occupy_time(kStart);
  writeSecondVersion(folder.path(), {{"ann", chair}, {"bob", member}});

  std::string error;
  const auto database = Database::open(folder.path(), error);
  ASSERT_TRUE(database) << error;
  const std::vector<GuildRecord> guilds = database->guilds();
  ASSERT_EQ(guilds.size(), 1u);
  EXPECT_EQ(guilds[0].name(), "Sunrise");
  EXPECT_EQ(guilds[0].exp(), 40);
  EXPECT_EQ(guilds[0].chairman(), "ann");
  EXPECT_FALSE(database->record("ann")->has_chaired()) << "the guild has left its chairman's record";
  EXPECT_EQ(database->load("ann")->chaired().name(), "Sunrise") << "and a whole player still carries it";

  const std::vector<Member> members = database->members(kGuild);
  ASSERT_THAT(members, SizeIs(2));
  EXPECT_EQ(members[0].account, "ann");
  EXPECT_EQ(members[0].contribution, 30);
  EXPECT_EQ(members[0].bossScore, 7);
  EXPECT_EQ(members[1].name, "bob");
  EXPECT_THAT(database->holdsOn(3), ElementsAre(Field(&LandHold::account, "bob")));
}

TEST(Database, AWholePlayerStoredAgainChairsOnlyWhatHeCarries) {
  TemporaryFolder folder;
  std::string error;
  const auto database = Database::open(folder.path(), error);
  ASSERT_TRUE(database) << error;
  Player chair = makePlayer(NEWCOMER, database->nextPlayerId(), "ann", kStart);
  chair.mutable_info()->set_guild_id(kGuild);
  chair.mutable_chaired()->set_guild_id(kGuild);
  ASSERT_TRUE(database->save("ann", chair));
  ASSERT_TRUE(database->save("ann", *database->load("ann")));
  EXPECT_THAT(database->guilds(), SizeIs(1)) << "a player loaded and stored keeps his guild";

  chair.clear_chaired();
  chair.mutable_info()->set_guild_id(0);
  ASSERT_TRUE(database->save("ann", chair));
  EXPECT_THAT(database->guilds(), IsEmpty());
  EXPECT_THAT(database->members(kGuild), IsEmpty());
}

}  // namespace
