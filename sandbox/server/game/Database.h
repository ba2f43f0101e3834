#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox.pb.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

/// A question to customer service, as the question desk keeps it.
struct Question {
  enum Status { kBeingHandled = 1, kAnswered = 2, kAcknowledged = 3 };

  int id = 0;
  int title = 0;
  std::string text;
  std::string answer;
  int status = kBeingHandled;
  std::int64_t askedAt = 0;
};

/// Who asks: the service knows a player by zone, server and id.
struct Asker {
  int zone = 0;
  int server = 0;
  int player = 0;
};

/// A player in a guild, as the guild's members see him.
struct Member {
  std::string account;
  int guildId = 0;
  int playerId = 0;
  std::string name;
  int level = 0;
  int iconId = 0;
  int contribution = 0;
  int bossScore = 0;
  bool operator==(const Member&) const = default;
};

/// A player's hold on a land.
struct LandHold {
  std::string account;
  int domainId = 0;
  std::int64_t since = 0;
  bool operator==(const LandHold&) const = default;
};

/// A player's place on the arena's ladder.
struct ArenaPlace {
  std::string account;
  int rank = 0;
  bool operator==(const ArenaPlace&) const = default;
};

/// A player's part in a window of the camp team battle.
struct BattlePart {
  std::string account;
  std::int64_t window = 0;
  int area = 0;
  int camp = 0;  // As the player's info has it.
  int playerId = 0;
  std::string name;
  int kills = 0;
  int losses = 0;
  bool operator==(const BattlePart&) const = default;
};

/// What the tables beside the players show of one player to the others: his guild, his applications, his land, his rank and
/// his part in the team battle. It is drawn from his record whenever that is written, so the two never differ, and so that
/// finding who is where reads no record.
struct Standing {
  std::string account;
  std::optional<Member> member;
  std::vector<int> applications;  // The guilds applied to.
  std::optional<LandHold> land;
  std::optional<ArenaPlace> arena;
  std::optional<BattlePart> battle;

  static Standing of(const std::string& account, const Player& player);
  bool operator==(const Standing&) const = default;
};

/// The roles, by account, the guilds that players found, and the questions to customer service, in one SQLite file. The server
/// owns it.
///
/// A player is stored as his own record; the guild that he chairs lives in the guilds' table, and what the others need to find
/// of him in the tables of his standing. `load` and `save` of a whole player carry his guild in `chaired`, as orders, reports
/// and old files do; a turn reads the `record` alone and reaches guilds through the world.
class Database {
public:
  using Change = std::pair<std::string, const Player*>;
  /// A founded guild to keep, or with null to remove.
  using GuildChange = std::pair<int, const GuildRecord*>;

  /// Null, with the reason in `error`, when the folder cannot be written or another server is using it.
  static std::unique_ptr<Database> open(const std::string& folder, std::string& error);
  ~Database();

  /// The whole player, the guild that he chairs included, with his record as stored when `record` is given.
  std::optional<Player> load(const std::string& account, std::string* record = nullptr) const;
  /// His own record only.
  std::optional<Player> record(const std::string& account, std::string* bytes = nullptr) const;
  /// The bytes under which a player is stored, maps in the order of their keys, so that two equal players give the same.
  /// Comparing them costs a fraction of comparing the players field by field through reflection.
  static std::string recordOf(const Player& player);
  /// Empty when no role has this id.
  std::string accountOf(int playerId) const;
  /// Every role's record, in the order of their accounts.
  void forEach(const std::function<void(const std::string& account, const Player& player)>& visit) const;
  /// The whole player, and the guild in his `chaired` as the one that he chairs. True once committed: killing the server
  /// from then on loses nothing.
  [[nodiscard]] bool save(const std::string& account, const Player& player);
  /// Records and guilds, all of them or none, in one transaction.
  [[nodiscard]] bool save(const std::vector<Change>& players, const std::vector<GuildChange>& guilds = {});
  /// The accounts whose roles are called so, as committed.
  std::vector<std::string> accountsNamed(const std::string& name) const;
  bool isNameTaken(const std::string& name) const { return !accountsNamed(name).empty(); }
  int nextPlayerId() const;

  /// The founded guilds, each with its chairman, in the order of their chairmen's accounts.
  std::vector<GuildRecord> guilds() const;
  std::optional<GuildRecord> guild(int guildId) const;
  /// As committed, in the order of the accounts.
  std::vector<Member> members(int guildId) const;
  std::vector<std::string> applicants(int guildId) const;
  std::vector<LandHold> holdsOn(int domainId) const;
  std::vector<ArenaPlace> arenaPlaces() const;
  std::vector<BattlePart> battleParts(std::int64_t window) const;

  /// The asker's latest question that is not yet acknowledged.
  std::optional<Question> openQuestion(const Asker& asker) const;
  /// The new question's id, or 0 when it could not be kept.
  int addQuestion(const Asker& asker, const Question& question, const std::string& playerName);
  bool answerQuestion(int id, const std::string& answer);
  /// Only an answered question of the asker's own can be acknowledged.
  bool acknowledgeQuestion(const Asker& asker, int id);

private:
  Database() = default;
  bool upgrade(int version);
  bool write(const std::string& account, const Player& player);
  bool writeStanding(const std::string& account, const Standing& standing);
  bool writeGuild(int guildId, const GuildRecord* guild);
  bool inTransaction(const std::function<bool()>& work);
  /// Prepared once and kept: the statements are few and run on every request.
  sqlite3_stmt* prepared(const char* sql) const;

  sqlite3* m_handle = nullptr;
  mutable std::map<const char*, sqlite3_stmt*> m_statements;
};

}  // namespace sandbox
