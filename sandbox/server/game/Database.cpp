#include "sandbox/server/game/Database.h"

#include <sqlite3.h>

#include <filesystem>

namespace sandbox {
namespace {

constexpr int kFirstPlayerId = 100001;

// The exclusive lock keeps a second server off the same file; writing the version takes it at once.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS players (account BLOB PRIMARY KEY, name BLOB NOT NULL, record BLOB NOT NULL);
  PRAGMA user_version = 1;
)";

/// One statement whose parameters are all byte strings.
class Query {
public:
  Query(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {}) {
    sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr);
    int index = 0;
    for (const std::string_view bytes : parameters)
      sqlite3_bind_blob64(m_statement, ++index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    m_status = sqlite3_step(m_statement);
  }
  Query(const Query&) = delete;
  ~Query() { sqlite3_finalize(m_statement); }

  bool isDone() const { return m_status == SQLITE_DONE; }
  bool hasRow() const { return m_status == SQLITE_ROW; }
  int integer() const { return sqlite3_column_int(m_statement, 0); }
  bool parseInto(Player& player) const {
    const void* bytes = sqlite3_column_blob(m_statement, 0);
    return player.ParsePartialFromArray(bytes, sqlite3_column_bytes(m_statement, 0));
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
      sqlite3_exec(database->m_handle, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK) {
    return database;
  }
  const bool isInUse = !failure && sqlite3_errcode(database->m_handle) == SQLITE_BUSY;
  error = "cannot keep data in " + folder + ": ";
  error += failure ? failure.message() : isInUse ? "another server is using it" : sqlite3_errmsg(database->m_handle);
  return nullptr;
}

Database::~Database() { sqlite3_close(m_handle); }

std::optional<Player> Database::load(const std::string& account) const {
  const Query query(m_handle, "SELECT record FROM players WHERE account = ?", {account});
  Player player;
  return query.hasRow() && query.parseInto(player) ? std::optional(std::move(player)) : std::nullopt;
}

bool Database::save(const std::string& account, const Player& player) {
  return Query(m_handle, "REPLACE INTO players VALUES (?, ?, ?)",
               {account, player.info().name(), player.SerializePartialAsString()})
      .isDone();
}

bool Database::isNameTaken(const std::string& name) const {
  return Query(m_handle, "SELECT 1 FROM players WHERE name = ?", {name}).hasRow();
}

int Database::nextPlayerId() const { return kFirstPlayerId + Query(m_handle, "SELECT count(*) FROM players").integer(); }

}  // namespace sandbox
