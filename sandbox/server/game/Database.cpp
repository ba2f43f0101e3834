#include "sandbox/server/game/Database.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <sqlite3.h>

#include <filesystem>
#include <variant>

namespace sandbox {
namespace {

constexpr int kFirstPlayerId = 100001;
constexpr int kVersion = 2;

// The exclusive lock keeps a second server off the same file; writing the version takes it at once. The first version lacked
// the player id, which `upgrade` fills in.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS players (account BLOB PRIMARY KEY, name BLOB NOT NULL, record BLOB NOT NULL, player_id INTEGER);
  CREATE TABLE IF NOT EXISTS questions (id INTEGER PRIMARY KEY AUTOINCREMENT, zone INTEGER NOT NULL, server INTEGER NOT NULL,
    player INTEGER NOT NULL, player_name BLOB NOT NULL, title INTEGER NOT NULL, question BLOB NOT NULL, answer BLOB NOT NULL,
    status INTEGER NOT NULL, asked_at INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS devices (account_id INTEGER PRIMARY KEY AUTOINCREMENT, machine BLOB NOT NULL);
)";
constexpr const char* kIndices = R"(
  CREATE INDEX IF NOT EXISTS players_by_name ON players (name);
  CREATE INDEX IF NOT EXISTS players_by_id ON players (player_id);
  CREATE INDEX IF NOT EXISTS questions_by_asker ON questions (zone, server, player, status);
  PRAGMA user_version = 2;
)";

using Parameter = std::variant<std::string_view, std::int64_t>;

/// One statement, stepped once at construction and again by `next`.
class Query {
public:
  Query(sqlite3* database, const char* sql, std::initializer_list<Parameter> parameters = {}) {
    sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr);
    int index = 0;
    for (const Parameter& parameter : parameters) {
      if (const auto* bytes = std::get_if<std::string_view>(&parameter)) {
        sqlite3_bind_blob64(m_statement, ++index, bytes->data(), bytes->size(), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_int64(m_statement, ++index, std::get<std::int64_t>(parameter));
      }
    }
    next();
  }
  Query(const Query&) = delete;
  ~Query() { sqlite3_finalize(m_statement); }

  void next() { m_status = sqlite3_step(m_statement); }
  bool isDone() const { return m_status == SQLITE_DONE; }
  bool hasRow() const { return m_status == SQLITE_ROW; }
  int integer(int column = 0) const { return sqlite3_column_int(m_statement, column); }
  std::int64_t wide(int column) const { return sqlite3_column_int64(m_statement, column); }
  std::string bytes(int column = 0) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return data ? std::string(data, sqlite3_column_bytes(m_statement, column)) : std::string();
  }
  bool parseInto(Player& player, int column = 0) const {
    const void* data = sqlite3_column_blob(m_statement, column);
    return player.ParsePartialFromArray(data, sqlite3_column_bytes(m_statement, column));
  }

private:
  sqlite3_stmt* m_statement = nullptr;
  int m_status;
};

}  // namespace

std::unique_ptr<Database> Database::open(const std::string& folder, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  std::unique_ptr<Database> database(new Database);
  if (!failure && sqlite3_open((folder + "/players.sqlite").c_str(), &database->m_handle) == SQLITE_OK &&
      sqlite3_exec(database->m_handle, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK && database->upgrade() &&
      sqlite3_exec(database->m_handle, kIndices, nullptr, nullptr, nullptr) == SQLITE_OK) {
    return database;
  }
  const bool isInUse = !failure && sqlite3_errcode(database->m_handle) == SQLITE_BUSY;
  error = "cannot keep data in " + folder + ": ";
  error += failure ? failure.message() : isInUse ? "another server is using it" : sqlite3_errmsg(database->m_handle);
  return nullptr;
}

bool Database::upgrade() {
  if (Query(m_handle, "PRAGMA user_version").integer() != 1) return true;
  if (!Query(m_handle, "ALTER TABLE players ADD COLUMN player_id INTEGER").isDone()) return false;
  std::vector<Change> changes;
  std::vector<Player> players;
  forEach([&](const std::string& account, const Player& player) {
    players.push_back(player);
    changes.emplace_back(account, nullptr);
  });
  for (std::size_t i = 0; i < changes.size(); ++i) changes[i].second = &players[i];
  return save(changes);
}

Database::~Database() { sqlite3_close(m_handle); }

std::optional<Player> Database::load(const std::string& account, std::string* record) const {
  const Query query(m_handle, "SELECT record FROM players WHERE account = ?", {account});
  Player player;
  if (!query.hasRow() || !query.parseInto(player)) return std::nullopt;
  if (record) *record = query.bytes();
  return player;
}

std::string Database::recordOf(const Player& player) {
  std::string bytes;
  google::protobuf::io::StringOutputStream stream(&bytes);
  google::protobuf::io::CodedOutputStream coded(&stream);
  coded.SetSerializationDeterministic(true);
  player.SerializePartialToCodedStream(&coded);
  coded.Trim();
  return bytes;
}

std::string Database::accountOf(int playerId) const {
  const Query query(m_handle, "SELECT account FROM players WHERE player_id = ?", {std::int64_t{playerId}});
  return query.hasRow() ? query.bytes() : std::string();
}

void Database::forEach(const std::function<void(const std::string& account, const Player& player)>& visit) const {
  for (Query query(m_handle, "SELECT account, record FROM players ORDER BY account"); query.hasRow(); query.next()) {
    if (Player player; query.parseInto(player, 1)) visit(query.bytes(0), player);
  }
}

bool Database::write(const std::string& account, const Player& player) {
  return Query(m_handle, "REPLACE INTO players VALUES (?, ?, ?, ?)",
               {account, player.info().name(), recordOf(player), std::int64_t{player.info().player_id()}})
      .isDone();
}

bool Database::save(const std::string& account, const Player& player) { return write(account, player); }

bool Database::save(const std::vector<Change>& changes) {
  if (!Query(m_handle, "BEGIN IMMEDIATE").isDone()) return false;
  const bool isWritten =
      std::ranges::all_of(changes, [this](const Change& change) { return write(change.first, *change.second); });
  if (isWritten && Query(m_handle, "COMMIT").isDone()) return true;
  Query(m_handle, "ROLLBACK");
  return false;
}

std::vector<std::string> Database::accountsNamed(const std::string& name) const {
  std::vector<std::string> accounts;
  for (Query query(m_handle, "SELECT account FROM players WHERE name = ?", {name}); query.hasRow(); query.next())
    accounts.push_back(query.bytes());
  return accounts;
}

std::optional<Question> Database::openQuestion(const Asker& asker) const {
  const Query query(
      m_handle,
      "SELECT id, title, question, answer, status, asked_at FROM questions WHERE zone = ? AND server = ? AND "
      "player = ? AND status < ? ORDER BY id DESC LIMIT 1",
      {std::int64_t{asker.zone}, std::int64_t{asker.server}, std::int64_t{asker.player}, std::int64_t{Question::kAcknowledged}});
  if (!query.hasRow()) return std::nullopt;
  return Question{.id = query.integer(0),
                  .title = query.integer(1),
                  .text = query.bytes(2),
                  .answer = query.bytes(3),
                  .status = query.integer(4),
                  .askedAt = query.wide(5)};
}

int Database::addQuestion(const Asker& asker, const Question& question, const std::string& playerName) {
  const bool isAdded =
      Query(m_handle, "INSERT INTO questions VALUES (NULL, ?, ?, ?, ?, ?, ?, '', ?, ?)",
            {std::int64_t{asker.zone}, std::int64_t{asker.server}, std::int64_t{asker.player}, playerName,
             std::int64_t{question.title}, question.text, std::int64_t{Question::kBeingHandled}, question.askedAt})
          .isDone();
  return isAdded ? static_cast<int>(sqlite3_last_insert_rowid(m_handle)) : 0;
}

bool Database::answerQuestion(int id, const std::string& answer) {
  return Query(m_handle, "UPDATE questions SET answer = ?, status = ? WHERE id = ? AND status = ?",
               {answer, std::int64_t{Question::kAnswered}, std::int64_t{id}, std::int64_t{Question::kBeingHandled}})
             .isDone() &&
         sqlite3_changes(m_handle) == 1;
}

bool Database::acknowledgeQuestion(const Asker& asker, int id) {
  return Query(m_handle, "UPDATE questions SET status = ? WHERE id = ? AND zone = ? AND server = ? AND player = ? AND status = ?",
               {std::int64_t{Question::kAcknowledged}, std::int64_t{id}, std::int64_t{asker.zone}, std::int64_t{asker.server},
                std::int64_t{asker.player}, std::int64_t{Question::kAnswered}})
             .isDone() &&
         sqlite3_changes(m_handle) == 1;
}

int Database::nextPlayerId() const { return kFirstPlayerId + Query(m_handle, "SELECT count(*) FROM players").integer(); }

int Database::addDevice(const std::string& machine) {
  const bool isAdded = Query(m_handle, "INSERT INTO devices VALUES (NULL, ?)", {machine}).isDone();
  return isAdded ? static_cast<int>(sqlite3_last_insert_rowid(m_handle)) : 0;
}

std::string Database::machineOf(int accountId) const {
  const Query query(m_handle, "SELECT machine FROM devices WHERE account_id = ?", {std::int64_t{accountId}});
  return query.hasRow() ? query.bytes() : std::string();
}

}  // namespace sandbox
