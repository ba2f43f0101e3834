/*
 * Keeps players, guilds, questions and device accounts in one SQLite file. A player is stored as
 * one serialized record, and the parts that are searched across players are derived from it as a
 * Standing and written to tables beside it, so lists can be read without parsing records. Records
 * change in two ways: `save` writes one player at once, while `held` hands out a copy in memory
 * that `commit` compares with the last stored bytes and writes when it differs. Both write record
 * and tables in one transaction. Statements come from a cache, so two queries alive at the same
 * time must not share one.
 */
#include "sandbox/server/game/Database.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <variant>

#include "data/Task.h"
#include "sandbox/server/game/DeviceAccounts.h"

namespace sandbox {
namespace {

// The first player gets this id; `nextPlayerId` adds the number of stored players to it.
constexpr int kFirstPlayerId = 100001;

// The exclusive lock keeps a second server off the same file; writing the version takes it at once. The first version lacked
// the player id, the second kept each guild in its chairman's record and had no tables beside the players, and the third
// lacked those of the chat's lines, the kept fights, the auction's tickets and the measures; `upgrade` mends them all.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS players (account BLOB PRIMARY KEY, name BLOB NOT NULL, record BLOB NOT NULL, player_id INTEGER);
  CREATE TABLE IF NOT EXISTS questions (id INTEGER PRIMARY KEY AUTOINCREMENT, zone INTEGER NOT NULL, server INTEGER NOT NULL,
    player INTEGER NOT NULL, player_name BLOB NOT NULL, title INTEGER NOT NULL, question BLOB NOT NULL, answer BLOB NOT NULL,
    status INTEGER NOT NULL, asked_at INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS guilds (guild_id INTEGER PRIMARY KEY, chairman BLOB NOT NULL, record BLOB NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_members (account BLOB PRIMARY KEY, guild_id INTEGER NOT NULL, player_id INTEGER NOT NULL,
    name BLOB NOT NULL, level INTEGER NOT NULL, icon_id INTEGER NOT NULL, contribution INTEGER NOT NULL,
    boss_score INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_applications (account BLOB NOT NULL, guild_id INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS lands (account BLOB PRIMARY KEY, domain_id INTEGER NOT NULL, since INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS arena_ranks (account BLOB PRIMARY KEY, arena_rank INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS team_battle (account BLOB PRIMARY KEY, window_start INTEGER NOT NULL, area INTEGER NOT NULL,
    camp INTEGER NOT NULL, player_id INTEGER NOT NULL, name BLOB NOT NULL, kills INTEGER NOT NULL, losses INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS chat_lines (account BLOB NOT NULL, guild_id INTEGER NOT NULL, time INTEGER NOT NULL,
    position INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS kept_fights (account BLOB NOT NULL, replay_id INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS auction_tickets (account BLOB NOT NULL, run_start INTEGER NOT NULL, player_id INTEGER NOT NULL,
    name BLOB NOT NULL, lot INTEGER NOT NULL, tickets INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS measures (account BLOB PRIMARY KEY, name BLOB NOT NULL, level INTEGER NOT NULL,
    arena_rank INTEGER NOT NULL, strength INTEGER NOT NULL, tasks_taken INTEGER NOT NULL, power INTEGER NOT NULL,
    training INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS devices (account_id INTEGER PRIMARY KEY AUTOINCREMENT, machine BLOB NOT NULL);
)";
// Runs after `upgrade`, because the index on `player_id` needs a column that a file of the first
// version lacks until then. The version is written last, so a file whose upgrade failed keeps its
// old number.
constexpr const char* kIndices = R"(
  CREATE INDEX IF NOT EXISTS players_by_name ON players (name);
  CREATE INDEX IF NOT EXISTS players_by_id ON players (player_id);
  CREATE INDEX IF NOT EXISTS questions_by_asker ON questions (zone, server, player, status);
  CREATE INDEX IF NOT EXISTS guilds_by_chairman ON guilds (chairman);
  CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members (guild_id);
  CREATE INDEX IF NOT EXISTS guild_applications_by_account ON guild_applications (account);
  CREATE INDEX IF NOT EXISTS guild_applications_by_guild ON guild_applications (guild_id);
  CREATE INDEX IF NOT EXISTS lands_by_domain ON lands (domain_id);
  CREATE INDEX IF NOT EXISTS team_battle_by_window ON team_battle (window_start);
  CREATE INDEX IF NOT EXISTS chat_lines_by_account ON chat_lines (account);
  CREATE INDEX IF NOT EXISTS chat_lines_by_guild ON chat_lines (guild_id);
  CREATE INDEX IF NOT EXISTS kept_fights_by_account ON kept_fights (account);
  CREATE INDEX IF NOT EXISTS kept_fights_by_replay ON kept_fights (replay_id);
  CREATE INDEX IF NOT EXISTS auction_tickets_by_account ON auction_tickets (account);
  CREATE INDEX IF NOT EXISTS auction_tickets_by_run ON auction_tickets (run_start);
  PRAGMA user_version = 4;
)";
// Must equal the `user_version` that ends `kIndices`: a lower one in the file, other than 0, makes
// `upgrade` write the records again.
constexpr int kVersion = 4;

using Parameter = std::variant<std::string_view, std::int64_t>;

/// One run of a prepared statement, stepped once at construction and again by `next`; the statement is reset for its next
/// run when this ends.
class Query {
public:
  // Parameters are numbered from 1, in the order given. Text is bound as a blob because the
  // columns hold blobs, and SQLite never finds a blob equal to a text. The bytes are copied, since
  // the strings may be temporaries that end before the last step.
  Query(sqlite3_stmt* statement, std::initializer_list<Parameter> parameters = {}) : m_statement(statement) {
    int index = 0;
    for (const Parameter& parameter : parameters) {
      if (const auto* bytes = std::get_if<std::string_view>(&parameter)) {
        sqlite3_bind_blob64(m_statement, ++index, bytes->data(), bytes->size(), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_int64(m_statement, ++index, std::get<std::int64_t>(parameter));
      }
    }
    // The first step happens here, so a statement without rows has done its work once the Query is
    // built, and a caller can ask `isDone` of a temporary.
    next();
  }
  // A copy would share the statement, and the first of the two to end would reset it while the
  // other still reads.
  Query(const Query&) = delete;
  ~Query() {
    // Ends the read and frees the statement for its next user. The bindings go too, so no value
    // carries over to a later run.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
  }

  void next() { m_status = sqlite3_step(m_statement); }
  // True for an INSERT, UPDATE or DELETE that has succeeded and for a SELECT that has run out of
  // rows. After an error neither this nor `hasRow` is true.
  bool isDone() const { return m_status == SQLITE_DONE; }
  bool hasRow() const { return m_status == SQLITE_ROW; }
  int integer(int column = 0) const { return sqlite3_column_int(m_statement, column); }
  std::int64_t wide(int column) const { return sqlite3_column_int64(m_statement, column); }
  // SQLite gives a null pointer for an empty blob as well as for NULL; both come back as an empty
  // string.
  std::string bytes(int column = 0) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return data ? std::string(data, sqlite3_column_bytes(m_statement, column)) : std::string();
  }
  // Accepts a record whose required fields are unset, since records are written without that check
  // too.
  bool parseInto(google::protobuf::MessageLite& message, int column = 0) const {
    const void* data = sqlite3_column_blob(m_statement, column);
    return message.ParsePartialFromArray(data, sqlite3_column_bytes(m_statement, column));
  }

private:
  sqlite3_stmt* m_statement;
  int m_status;
};

std::int64_t wide(int value) { return value; }

}  // namespace

// Derives the rows beside the record from the record alone, so the same player gives the same
// standing. `writeStanding` relies on that to leave unchanged tables alone.
Standing Standing::of(const std::string& account, const Player& player) {
  Standing standing;
  standing.account = account;
  const login::PlayerInfo& info = player.info();
  // Guild 0 means no guild: the member stays empty, and the account gets no row in
  // `guild_members`.
  if (info.guild_id() != 0) {
    standing.member = Member{.account = account,
                             .guildId = info.guild_id(),
                             .playerId = info.player_id(),
                             .name = info.name(),
                             .level = info.level(),
                             .iconId = info.icon_id(),
                             .contribution = player.guild().contribution(),
                             .bossScore = player.boss_score()};
  }
  for (const GuildPlace::Application& application : player.guild().applications())
    standing.applications.push_back(application.guild_id());
  if (player.has_land())
    standing.land = LandHold{.account = account, .domainId = player.land().domain_id(), .since = player.land().occupy_time()};
  // A rank of 0 or below means no place, so only positive ranks reach `arena_ranks`; the measures
  // below hold 0 instead.
  if (player.has_arena() && player.arena().rank() > 0)
    standing.arena = ArenaPlace{.account = account, .rank = player.arena().rank()};
  // Window, area and counts come from the battle, but camp, id and name from the player's info, so
  // a new name changes this part too.
  if (player.has_team_battle()) {
    const TeamBattle& part = player.team_battle();
    standing.battle = BattlePart{.account = account,
                                 .window = part.window(),
                                 .area = part.area(),
                                 .camp = info.camp(),
                                 .playerId = info.player_id(),
                                 .name = info.name(),
                                 .kills = part.kills(),
                                 .losses = part.losses()};
  }
  // The position is the line's index in the record, which lets a reader go from a row back to the
  // line itself.
  for (int at = 0; at < player.spoken_size(); ++at) {
    const SpokenLine& line = player.spoken(at);
    standing.spoken.push_back({.account = account, .guildId = line.guild_id(), .time = line.time(), .position = at});
  }
  // Kept replays and the arena's history go into one list. A fight that is in both appears twice,
  // which `keepersOf` evens out with DISTINCT.
  for (const pro_chat::ReplayerPack& fight : player.replays()) standing.fights.push_back(fight.replayer_pack().replayer_id());
  for (const ArenaFight& fight : player.arena().history()) standing.fights.push_back(fight.record().replayer_id());
  for (const auto& [lot, tickets] : player.auction_tickets()) {
    standing.tickets.push_back({.account = account,
                                .run = player.auction_run(),
                                .playerId = info.player_id(),
                                .name = info.name(),
                                .lot = lot,
                                .tickets = tickets});
  }
  // A map's order is its own: the same tickets must make the same standing.
  std::ranges::sort(standing.tickets, {}, &AuctionTickets::lot);
  // Unlike the parts above, the measures are filled for a player with nothing to show as well.
  // Strength is the sum of the enhance levels: 3, 0 and 5 give 8.
  standing.measures = {
      .account = account,
      .name = info.name(),
      .level = info.level(),
      .arenaRank = std::max(player.arena().rank(), 0),
      .strength = std::accumulate(player.equips().begin(), player.equips().end(), 0,
                                  [](int sum, const pro_equip::EquipInfo& equip) { return sum + equip.enhance_level(); }),
      .tasksTaken =
          static_cast<int>(std::ranges::count_if(player.tasks(), [](const auto& task) { return task.status() == kTaskTaken; })),
      .power = info.power(),
      .training = player.trainer_level()};
  return standing;
}

// Returns null and sets `error` when the folder, the file, the set-up or the upgrade fails. The
// order is fixed: the tables, the version read from the file, the upgrade, then the indices.
std::unique_ptr<Database> Database::open(const std::string& folder, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  std::unique_ptr<Database> database(new Database);
  const auto isSetUp = [&] {
    // `failure` is tested first, so without a folder nothing is opened. SQLite hands out a handle
    // even when opening fails, and the message below is read from it.
    if (failure || sqlite3_open((folder + "/players.sqlite").c_str(), &database->m_handle) != SQLITE_OK) return false;
    if (sqlite3_exec(database->m_handle, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    const int version = Query(database->prepared("PRAGMA user_version")).integer();
    return database->upgrade(version) && sqlite3_exec(database->m_handle, kIndices, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  if (isSetUp()) return database;
  // The exclusive lock of another server shows up as SQLITE_BUSY; other errors of the database are
  // told in SQLite's own words.
  const bool isInUse = !failure && sqlite3_errcode(database->m_handle) == SQLITE_BUSY;
  error = "cannot keep data in " + folder + ": ";
  error += failure ? failure.message() : isInUse ? "another server is using it" : sqlite3_errmsg(database->m_handle);
  return nullptr;
}

/// A file of an earlier version has every record written again: that fills the tables beside the players and takes each
/// guild out of its chairman's record into its own.
bool Database::upgrade(int version) {
  // A new file reads as version 0 and already has its full tables from `kSetUp`.
  if (version == 0 || version >= kVersion) return true;
  // Adds the column at the end, where `kSetUp` has it too, so the REPLACE in `write`, which goes
  // by position, fits old and new files alike.
  if (version == 1 && !Query(prepared("ALTER TABLE players ADD COLUMN player_id INTEGER")).isDone()) return false;
  // The players are collected first, because saving while `forEach` still reads would change the
  // table under its open statement.
  std::vector<std::pair<std::string, Player>> players;
  forEach([&](const std::string& account, const Player& player) { players.emplace_back(account, player); });
  // One transaction around the whole run: each `save` joins it, and the first that fails undoes
  // those before it.
  return inTransaction(
      [&] { return std::ranges::all_of(players, [this](const auto& player) { return save(player.first, player.second); }); });
}

// The statements have to go before the close, which SQLite refuses while one is left.
Database::~Database() {
  for (const auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
  sqlite3_close(m_handle);
}

// Returns the cached statement for this SQL and prepares it on first use. The cache owns it, so
// callers must not finalize it. A failed prepare leaves a null, which is tried again at the next
// call.
sqlite3_stmt* Database::prepared(const char* sql) const {
  sqlite3_stmt*& statement = m_statements[sql];
  if (!statement) sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr);
  return statement;
}

// Runs `work` as a whole or not at all. A nested call finds autocommit off and joins the open
// transaction; its failure must then be passed on as false, so that the outermost call rolls back.
bool Database::inTransaction(const std::function<bool()>& work) {
  if (sqlite3_get_autocommit(m_handle) == 0) return work();
  // IMMEDIATE takes the write lock now rather than at the first write, so a lock that cannot be
  // had is met before `work` has begun.
  if (!Query(prepared("BEGIN IMMEDIATE")).isDone()) return false;
  // A failed commit is rolled back like failed work, so the next BEGIN does not find a transaction
  // still open.
  if (work() && Query(prepared("COMMIT")).isDone()) return true;
  Query(prepared("ROLLBACK"));
  return false;
}

// Reads the record as stored, without the guild that the player chairs, which `load` adds. Empty
// for an unknown account and for a record that cannot be parsed.
std::optional<Player> Database::record(const std::string& account) const {
  const Query query(prepared("SELECT record FROM players WHERE account = ?"), {account});
  Player player;
  if (!query.hasRow() || !query.parseInto(player)) return std::nullopt;
  return player;
}

std::optional<Player> Database::load(const std::string& account) const {
  std::optional<Player> player = record(account);
  if (!player) return std::nullopt;
  // Puts the guild back into the player, the reverse of what `save` does. `mutable_chaired` is
  // reached only with a row at hand, so `has_chaired` stays false where there is no guild row. The
  // chairman is cleared because `save` sets it again from the account.
  const Query chaired(prepared("SELECT record FROM guilds WHERE chairman = ? ORDER BY guild_id LIMIT 1"), {account});
  if (chaired.hasRow() && chaired.parseInto(*player->mutable_chaired())) player->mutable_chaired()->clear_chairman();
  return player;
}

// Equal players must give equal bytes, since `commit` finds changes by comparing them. A map has
// no fixed order, so the deterministic mode is needed to write its entries sorted by key.
std::string Database::recordOf(const Player& player) {
  std::string bytes;
  google::protobuf::io::StringOutputStream stream(&bytes);
  google::protobuf::io::CodedOutputStream coded(&stream);
  coded.SetSerializationDeterministic(true);
  player.SerializePartialToCodedStream(&coded);
  // The stream makes `bytes` longer than what has been written; this cuts the unused end off
  // before the string is returned.
  coded.Trim();
  return bytes;
}

std::string Database::accountOf(int playerId) const {
  const Query query(prepared("SELECT account FROM players WHERE player_id = ?"), {wide(playerId)});
  return query.hasRow() ? query.bytes() : std::string();
}

// Visits the players in the order of their accounts and skips a record that cannot be parsed. The
// visitor gets the record as stored, without the guild that `load` adds.
void Database::forEach(const std::function<void(const std::string& account, const Player& player)>& visit) const {
  // Its own statement, since a visit may read more records.
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(m_handle, "SELECT account, record FROM players ORDER BY account", -1, &statement, nullptr);
  for (Query query(statement); query.hasRow(); query.next()) {
    if (Player player; query.parseInto(player, 1)) visit(query.bytes(0), player);
  }
  // Comes after the loop, whose Query resets the statement as it ends and must not touch a
  // finalized one.
  sqlite3_finalize(statement);
}

// `bytes` must be the serialized form of `player`, since nothing here compares the two. The name,
// id and standing kept beside them let the next write see which columns and tables have changed.
Database::Written Database::Written::of(const std::string& account, const Player& player, std::string bytes) {
  return {.bytes = std::move(bytes),
          .name = player.info().name(),
          .playerId = player.info().player_id(),
          .standing = Standing::of(account, player)};
}

// `before` is what the file holds for the account. When it is null, the row is replaced whole and
// the tables beside it are written afresh. Call it inside a transaction, since a failure may leave
// a part of the work done.
bool Database::write(const std::string& account, const Written& record, const Written* before) {
  // The name and the id have indices of their own, which a record that keeps them leaves alone.
  const bool keepsColumns = before && before->name == record.name && before->playerId == record.playerId;
  const bool isWritten =
      keepsColumns ? Query(prepared("UPDATE players SET record = ? WHERE account = ?"), {record.bytes, account}).isDone()
                   : Query(prepared("REPLACE INTO players VALUES (?, ?, ?, ?)"),
                           {account, record.name, record.bytes, wide(record.playerId)})
                         .isDone();
  return isWritten && writeStanding(account, record.standing, before ? &before->standing : nullptr);
}

// Rewrites only the tables whose part of the standing has changed. The account's rows are deleted
// and inserted anew rather than compared one by one: applications to guilds 7 and 9 that become
// just 9 cost one DELETE and one INSERT. The first failure ends it, and the caller's transaction
// undoes the rest.
bool Database::writeStanding(const std::string& account, const Standing& standing, const Standing* before) {
  // Has three answers: empty when the part is unchanged and its table can be skipped, true when
  // the old rows are gone, false when the DELETE failed. Without `before` nothing counts as
  // unchanged.
  const auto replaces = [&](const char* removal, bool isSame) {
    return isSame ? std::optional<bool>() : std::optional(Query(prepared(removal), {account}).isDone());
  };
  if (const auto removed = replaces("DELETE FROM guild_members WHERE account = ?", before && before->member == standing.member)) {
    if (!*removed) return false;
    // A player who has left the guild has no member now, so the DELETE was all there was to do.
    // Lands, arena ranks and team battles work alike.
    if (const auto& member = standing.member;
        member && !Query(prepared("INSERT INTO guild_members VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {account, wide(member->guildId), wide(member->playerId), member->name, wide(member->level),
                          wide(member->iconId), wide(member->contribution), wide(member->bossScore)})
                       .isDone())
      return false;
  }
  // The lists are compared in order, so the same guilds in another order count as a change and are
  // written again.
  if (const auto removed =
          replaces("DELETE FROM guild_applications WHERE account = ?", before && before->applications == standing.applications)) {
    if (!*removed) return false;
    for (const int guildId : standing.applications) {
      if (!Query(prepared("INSERT INTO guild_applications VALUES (?, ?)"), {account, wide(guildId)}).isDone()) return false;
    }
  }
  if (const auto removed = replaces("DELETE FROM lands WHERE account = ?", before && before->land == standing.land)) {
    if (!*removed) return false;
    if (const auto& land = standing.land;
        land && !Query(prepared("INSERT INTO lands VALUES (?, ?, ?)"), {account, wide(land->domainId), land->since}).isDone())
      return false;
  }
  if (const auto removed = replaces("DELETE FROM arena_ranks WHERE account = ?", before && before->arena == standing.arena)) {
    if (!*removed) return false;
    if (const auto& arena = standing.arena;
        arena && !Query(prepared("INSERT INTO arena_ranks VALUES (?, ?)"), {account, wide(arena->rank)}).isDone())
      return false;
  }
  // The row of an old battle stays until this part of the record changes, so a reader has to ask
  // for its window.
  if (const auto removed = replaces("DELETE FROM team_battle WHERE account = ?", before && before->battle == standing.battle)) {
    if (!*removed) return false;
    if (const auto& battle = standing.battle;
        battle && !Query(prepared("INSERT INTO team_battle VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {account, battle->window, wide(battle->area), wide(battle->camp), wide(battle->playerId), battle->name,
                          wide(battle->kills), wide(battle->losses)})
                       .isDone())
      return false;
  }
  // When a line leaves the record the later ones move down, so the account's lines are rewritten
  // together and their positions stay right.
  if (const auto removed = replaces("DELETE FROM chat_lines WHERE account = ?", before && before->spoken == standing.spoken)) {
    if (!*removed) return false;
    for (const ChatLine& line : standing.spoken) {
      if (!Query(prepared("INSERT INTO chat_lines VALUES (?, ?, ?, ?)"),
                 {account, wide(line.guildId), line.time, wide(line.position)})
               .isDone())
        return false;
    }
  }
  // The table has no key, so a fight listed twice in the standing gives two rows and no error.
  if (const auto removed = replaces("DELETE FROM kept_fights WHERE account = ?", before && before->fights == standing.fights)) {
    if (!*removed) return false;
    for (const int replayId : standing.fights) {
      if (!Query(prepared("INSERT INTO kept_fights VALUES (?, ?)"), {account, wide(replayId)}).isDone()) return false;
    }
  }
  // Each row repeats the player's id and name, so a new name rewrites these rows even when the
  // tickets are the same.
  if (const auto removed =
          replaces("DELETE FROM auction_tickets WHERE account = ?", before && before->tickets == standing.tickets)) {
    if (!*removed) return false;
    for (const AuctionTickets& held : standing.tickets) {
      if (!Query(prepared("INSERT INTO auction_tickets VALUES (?, ?, ?, ?, ?, ?)"),
                 {account, held.run, wide(held.playerId), held.name, wide(held.lot), wide(held.tickets)})
               .isDone())
        return false;
    }
  }
  // An account has exactly one row here, so REPLACE by the primary key does without a DELETE
  // before it.
  if (const Measures& measures = standing.measures; !before || before->measures != measures) {
    if (!Query(prepared("REPLACE INTO measures VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {account, measures.name, wide(measures.level), wide(measures.arenaRank), wide(measures.strength),
                wide(measures.tasksTaken), wide(measures.power), wide(measures.training)})
             .isDone())
      return false;
  }
  return true;
}

// A null guild removes the row, and removing one that is not there counts as success. The
// chairman's column is filled from the record, so the chairman must be set before the call.
bool Database::writeGuild(int guildId, const GuildRecord* guild) {
  if (!guild) return Query(prepared("DELETE FROM guilds WHERE guild_id = ?"), {wide(guildId)}).isDone();
  return Query(prepared("REPLACE INTO guilds VALUES (?, ?, ?)"),
               {wide(guildId), guild->chairman(), guild->SerializePartialAsString()})
      .isDone();
}

// Writes a player together with the guild in its `chaired` member. The account's guild row is
// deleted first, so a guild that comes back under a new id leaves no old row behind, and a player
// passed without `chaired` ends up with no guild row.
bool Database::save(const std::string& account, const Player& player) {
  // The held copy would be out of date now. Pointers that `held` gave for this account end here,
  // so `player` must not be the held object itself.
  m_held.erase(account);
  return inTransaction([&] {
    if (!Query(prepared("DELETE FROM guilds WHERE chairman = ?"), {account}).isDone()) return false;
    if (!player.has_chaired()) return write(account, Written::of(account, player, recordOf(player)));
    GuildRecord guild = player.chaired();
    guild.set_chairman(account);
    // The guild is stored once, in its own table, so it is taken out of a copy before the record
    // is serialized.
    Player own = player;
    own.clear_chaired();
    return write(account, Written::of(account, own, recordOf(own))) && writeGuild(guild.guild_id(), &guild);
  });
}

// Returns the copy in memory that the caller may change, read from the file on first use, or null
// for an unknown account or a record that cannot be parsed. Changes reach the file through
// `commit`. The pointer ends when `save`, a failed `commit` or `keepOnly` drops the account. The
// chaired guild is not merged in, so its changes go to `commit` separately.
Player* Database::held(const std::string& account) {
  if (const auto found = m_held.find(account); found != m_held.end()) return &found->second.player;
  const Query query(prepared("SELECT record FROM players WHERE account = ?"), {account});
  Held held;
  if (!query.hasRow() || !query.parseInto(held.player)) return nullptr;
  // Remembers the bytes as they lie in the file, for `commit` to compare with the player's new
  // ones.
  held.committed = Written::of(account, held.player, query.bytes());
  return &m_held.emplace(account, std::move(held)).first->second.player;
}

// Writes the listed players that have changed and the given guilds as one unit. Accounts that are
// not held are passed over, and a null guild deletes its row.
bool Database::commit(const std::vector<std::string>& accounts, const std::vector<GuildChange>& guilds) {
  // Refers into the caller's list and into `m_held`, so neither may lose an entry until the commit
  // is over.
  struct Change {
    const std::string& account;
    Held& held;
    Written record;
  };
  std::vector<Change> changes;
  for (const std::string& account : accounts) {
    const auto found = m_held.find(account);
    if (found == m_held.end()) continue;
    // The record is kept in its canonical form, so an unchanged player gives the same bytes, and the same standing.
    std::string bytes = recordOf(found->second.player);
    if (bytes == found->second.committed.bytes) continue;
    changes.push_back({account, found->second, Written::of(account, found->second.player, std::move(bytes))});
  }
  // With nothing to write, no transaction is opened.
  if (changes.empty() && guilds.empty()) return true;
  const bool isCommitted = inTransaction([&] {
    return std::ranges::all_of(
               changes, [this](const Change& change) { return write(change.account, change.record, &change.held.committed); }) &&
           std::ranges::all_of(guilds, [this](const GuildChange& change) { return writeGuild(change.first, change.second); });
  });
  if (!isCommitted) {
    // The copies in memory are ahead of the file now. Dropping each listed account, changed or
    // not, makes the next `held` read the stored state; pointers handed out before are no longer
    // valid.
    for (const std::string& account : accounts) m_held.erase(account);
    return false;
  }
  // Done only after the transaction has succeeded, since `committed` has to match the file.
  for (Change& change : changes) change.held.committed = std::move(change.record);
  return true;
}

// Drops the other copies without writing them, so their changes have to be committed before.
void Database::keepOnly(const std::set<std::string>& accounts) {
  std::erase_if(m_held, [&](const auto& held) { return !accounts.contains(held.first); });
}

// Ordered by chairman and then by id, so repeated calls list the guilds alike. A record that
// cannot be parsed is left out.
std::vector<GuildRecord> Database::guilds() const {
  std::vector<GuildRecord> guilds;
  for (Query query(prepared("SELECT record FROM guilds ORDER BY chairman, guild_id")); query.hasRow(); query.next()) {
    if (GuildRecord guild; query.parseInto(guild)) guilds.push_back(std::move(guild));
  }
  return guilds;
}

std::optional<GuildRecord> Database::guild(int guildId) const {
  const Query query(prepared("SELECT record FROM guilds WHERE guild_id = ?"), {wide(guildId)});
  GuildRecord guild;
  if (!query.hasRow() || !query.parseInto(guild)) return std::nullopt;
  return guild;
}

// Answered from the table beside the players, without parsing a record. The column numbers follow
// the order of the SELECT, so the two have to change together; the same holds for the list readers
// below.
std::vector<Member> Database::members(int guildId) const {
  std::vector<Member> members;
  for (Query query(prepared("SELECT account, player_id, name, level, icon_id, contribution, boss_score FROM guild_members "
                            "WHERE guild_id = ? ORDER BY account"),
                   {wide(guildId)});
       query.hasRow(); query.next()) {
    members.push_back({.account = query.bytes(0),
                       .guildId = guildId,
                       .playerId = query.integer(1),
                       .name = query.bytes(2),
                       .level = query.integer(3),
                       .iconId = query.integer(4),
                       .contribution = query.integer(5),
                       .bossScore = query.integer(6)});
  }
  return members;
}

// DISTINCT, because the table has no key and a player's record may name the same guild twice.
std::vector<std::string> Database::applicants(int guildId) const {
  std::vector<std::string> accounts;
  for (Query query(prepared("SELECT DISTINCT account FROM guild_applications WHERE guild_id = ? ORDER BY account"),
                   {wide(guildId)});
       query.hasRow(); query.next())
    accounts.push_back(query.bytes());
  return accounts;
}

// `lands` is unique by account only, so one domain may come back with several holds, each with its
// own start.
std::vector<LandHold> Database::holdsOn(int domainId) const {
  std::vector<LandHold> holds;
  for (Query query(prepared("SELECT account, since FROM lands WHERE domain_id = ? ORDER BY account"), {wide(domainId)});
       query.hasRow(); query.next())
    holds.push_back({.account = query.bytes(0), .domainId = domainId, .since = query.wide(1)});
  return holds;
}

std::vector<ArenaPlace> Database::arenaPlaces() const {
  std::vector<ArenaPlace> places;
  for (Query query(prepared("SELECT account, arena_rank FROM arena_ranks ORDER BY account")); query.hasRow(); query.next())
    places.push_back({.account = query.bytes(0), .rank = query.integer(1)});
  return places;
}

// Matches the window's start exactly, so rows left from other battles stay out.
std::vector<BattlePart> Database::battleParts(std::int64_t window) const {
  std::vector<BattlePart> parts;
  for (Query query(prepared("SELECT account, area, camp, player_id, name, kills, losses FROM team_battle "
                            "WHERE window_start = ? ORDER BY account"),
                   {window});
       query.hasRow(); query.next()) {
    parts.push_back({.account = query.bytes(0),
                     .window = window,
                     .area = query.integer(1),
                     .camp = query.integer(2),
                     .playerId = query.integer(3),
                     .name = query.bytes(4),
                     .kills = query.integer(5),
                     .losses = query.integer(6)});
  }
  return parts;
}

// Tells where the lines are, not what they say: account and position lead to the line in the
// player's record.
std::vector<ChatLine> Database::chatLines(int guildId) const {
  std::vector<ChatLine> lines;
  for (Query query(prepared("SELECT account, time, position FROM chat_lines WHERE guild_id = ? ORDER BY account, position"),
                   {wide(guildId)});
       query.hasRow(); query.next())
    lines.push_back({.account = query.bytes(0), .guildId = guildId, .time = query.wide(1), .position = query.integer(2)});
  return lines;
}

std::vector<std::string> Database::keepersOf(int replayId) const {
  std::vector<std::string> accounts;
  for (Query query(prepared("SELECT DISTINCT account FROM kept_fights WHERE replay_id = ? ORDER BY account"), {wide(replayId)});
       query.hasRow(); query.next())
    accounts.push_back(query.bytes());
  return accounts;
}

// Rows of another run stay in the table until their owner's tickets change, and the run's start
// keeps them out of the result.
std::vector<AuctionTickets> Database::auctionTickets(std::int64_t run) const {
  std::vector<AuctionTickets> held;
  for (Query query(prepared("SELECT account, player_id, name, lot, tickets FROM auction_tickets WHERE run_start = ? "
                            "ORDER BY account, lot"),
                   {run});
       query.hasRow(); query.next()) {
    held.push_back({.account = query.bytes(0),
                    .run = run,
                    .playerId = query.integer(1),
                    .name = query.bytes(2),
                    .lot = query.integer(3),
                    .tickets = query.integer(4)});
  }
  return held;
}

// Players without an arena place are in the list too, with rank 0.
std::vector<Measures> Database::measures() const {
  std::vector<Measures> all;
  for (Query query(prepared("SELECT account, name, level, arena_rank, strength, tasks_taken, power, training FROM measures "
                            "ORDER BY account"));
       query.hasRow(); query.next()) {
    all.push_back({.account = query.bytes(0),
                   .name = query.bytes(1),
                   .level = query.integer(2),
                   .arenaRank = query.integer(3),
                   .strength = query.integer(4),
                   .tasksTaken = query.integer(5),
                   .power = query.integer(6),
                   .training = query.integer(7)});
  }
  return all;
}

// The index on names is not a unique one, so several accounts may come back.
std::vector<std::string> Database::accountsNamed(const std::string& name) const {
  std::vector<std::string> accounts;
  for (Query query(prepared("SELECT account FROM players WHERE name = ?"), {name}); query.hasRow(); query.next())
    accounts.push_back(query.bytes());
  return accounts;
}

// Finds the asker's latest question that is not yet acknowledged, by the highest id. The
// comparison works only while `kAcknowledged` is above the statuses of open questions.
std::optional<Question> Database::openQuestion(const Asker& asker) const {
  const Query query(
      prepared("SELECT id, title, question, answer, status, asked_at FROM questions WHERE zone = ? AND server = ? AND "
               "player = ? AND status < ? ORDER BY id DESC LIMIT 1"),
      {std::int64_t{asker.zone}, std::int64_t{asker.server}, std::int64_t{asker.player}, std::int64_t{Question::kAcknowledged}});
  if (!query.hasRow()) return std::nullopt;
  return Question{.id = query.integer(0),
                  .title = query.integer(1),
                  .text = query.bytes(2),
                  .answer = query.bytes(3),
                  .status = query.integer(4),
                  .askedAt = query.wide(5)};
}

// The NULL lets SQLite choose the id, which starts at 1, so 0 can stand for a failure. The answer
// begins empty.
int Database::addQuestion(const Asker& asker, const Question& question, const std::string& playerName) {
  const bool isAdded =
      Query(prepared("INSERT INTO questions VALUES (NULL, ?, ?, ?, ?, ?, ?, '', ?, ?)"),
            {std::int64_t{asker.zone}, std::int64_t{asker.server}, std::int64_t{asker.player}, playerName,
             std::int64_t{question.title}, question.text, std::int64_t{Question::kBeingHandled}, question.askedAt})
          .isDone();
  return isAdded ? static_cast<int>(sqlite3_last_insert_rowid(m_handle)) : 0;
}

// An UPDATE that matches no row succeeds as well, so the count of changed rows decides. An unknown
// question, or one already answered, gives false.
bool Database::answerQuestion(int id, const std::string& answer) {
  return Query(prepared("UPDATE questions SET answer = ?, status = ? WHERE id = ? AND status = ?"),
               {answer, std::int64_t{Question::kAnswered}, std::int64_t{id}, std::int64_t{Question::kBeingHandled}})
             .isDone() &&
         sqlite3_changes(m_handle) == 1;
}

// The asker is part of the condition, so the id alone does not close another player's question,
// and one without an answer stays open.
bool Database::acknowledgeQuestion(const Asker& asker, int id) {
  return Query(prepared("UPDATE questions SET status = ? WHERE id = ? AND zone = ? AND server = ? AND player = ? AND status = ?"),
               {std::int64_t{Question::kAcknowledged}, std::int64_t{id}, std::int64_t{asker.zone}, std::int64_t{asker.server},
                std::int64_t{asker.player}, std::int64_t{Question::kAnswered}})
             .isDone() &&
         sqlite3_changes(m_handle) == 1;
}

// With three players stored the next id is 100004. Nothing is reserved: the same id comes back
// until a row is added.
int Database::nextPlayerId() const { return kFirstPlayerId + Query(prepared("SELECT count(*) FROM players")).integer(); }

// Adds a row at each call, even for a machine that has one already; `latestDeviceOf` finds the
// newest. Returns 0 on failure.
int Database::addDevice(const std::string& machine) {
  const bool isAdded = Query(prepared("INSERT INTO devices VALUES (NULL, ?)"), {machine}).isDone();
  return isAdded ? static_cast<int>(sqlite3_last_insert_rowid(m_handle)) : 0;
}

// Empty for an unknown number. For an account that `numberOf` added, this is the text from
// `channelAccountRow`.
std::string Database::machineOf(int accountId) const {
  const Query query(prepared("SELECT machine FROM devices WHERE account_id = ?"), {std::int64_t{accountId}});
  return query.hasRow() ? query.bytes() : std::string();
}

// max() yields one row even when nothing matches, with a NULL in it that reads as 0.
int Database::latestDeviceOf(const std::string& machine) const {
  const Query query(prepared("SELECT max(account_id) FROM devices WHERE machine = ?"), {machine});
  return query.hasRow() ? query.integer() : 0;
}

// Gives an account a lasting number. One for which `deviceNumberOf` has a number keeps that;
// another is looked up in `devices` under its row text and added at the first call, so later calls
// find the same number. 0 means that the row could not be added.
int Database::numberOf(const std::string& account) {
  if (const int device = deviceNumberOf(account)) return device;
  const std::string row = channelAccountRow(account);
  {
    // The block ends the SELECT before `addDevice` inserts into the same table.
    const Query query(prepared("SELECT account_id FROM devices WHERE machine = ?"), {row});
    if (query.hasRow()) return query.integer();
  }
  return addDevice(row);
}

}  // namespace sandbox
