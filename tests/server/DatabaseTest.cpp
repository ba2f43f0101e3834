// The store on its own: a file of the version before guilds had a table of their own opens with every guild and member found.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "sandbox/server/game/Database.h"
#include "sandbox/server/game/Presets.h"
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
