#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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

/// One of a player's latest lines in chat: which channel, when, and where his record keeps it.
struct ChatLine {
  std::string account;
  int guildId = 0;  // 0 for the world channel.
  std::int64_t time = 0;
  int position = 0;  // In the record's lines.
  bool operator==(const ChatLine&) const = default;
};

/// A player's tickets for one lot of an auction.
struct AuctionTickets {
  std::string account;
  std::int64_t run = 0;  // When the auction began.
  int playerId = 0;
  std::string name;
  int lot = 0;
  int tickets = 0;
  bool operator==(const AuctionTickets&) const = default;
};

/// What the server-opening week ranks a player by.
struct Measures {
  std::string account;
  std::string name;
  int level = 0;
  int arenaRank = 0;  // 0 off the ladder.
  int strength = 0;   // The enhancement of all his equipment.
  int tasksTaken = 0;
  int power = 0;
  int training = 0;
  bool operator==(const Measures&) const = default;
};

/// What the tables beside the players show of one player to the others: his guild, his applications, his land, his rank, his
/// part in the team battle, where his latest lines of chat are, the fights that he keeps, his tickets of the auction and his
/// measures. It is drawn from his record whenever that is written, so the two never differ, and so that finding who is where
/// reads no record but those that it shows.
struct Standing {
  std::string account;
  std::optional<Member> member;
  std::vector<int> applications;  // The guilds applied to.
  std::optional<LandHold> land;
  std::optional<ArenaPlace> arena;
  std::optional<BattlePart> battle;
  std::vector<ChatLine> spoken;
  std::vector<int> fights;  // The replays of those that he may share and of his arena's history.
  std::vector<AuctionTickets> tickets;
  Measures measures;

  static Standing of(const std::string& account, const Player& player);
  bool operator==(const Standing&) const = default;
};

/// The roles, by account, the guilds that players found, the devices that log in by themselves and the questions to customer
/// service, in one SQLite file. The server owns it.
///
/// A player is stored as his own record; the guild that he chairs lives in the guilds' table, and what the others need to find
/// of him in the tables of his standing. `load` and `save` of a whole player carry his guild in `chaired`, as orders, reports
/// and old files do; a turn changes the records that are `held` alone, reaches guilds through the world, and `commit`s.
///
/// A held record is parsed once and kept with its bytes and its standing between requests, so that a request parses nothing
/// and writes only what it changed. It is never ahead of the file but during a turn: a commit that fails forgets the records
/// that it was to write.
class Database {
public:
  /// A founded guild to keep, or with null to remove.
  using GuildChange = std::pair<int, const GuildRecord*>;

  /// Null, with the reason in `error`, when the folder cannot be written or another server is using it.
  static std::unique_ptr<Database> open(const std::string& folder, std::string& error);
  ~Database();

  /// The whole player as committed, the guild that he chairs included.
  std::optional<Player> load(const std::string& account) const;
  /// His own record only, as committed.
  std::optional<Player> record(const std::string& account) const;
  /// The bytes under which a player is stored, maps in the order of their keys, so that two equal players give the same.
  /// Comparing them costs a fraction of comparing the players field by field through reflection.
  static std::string recordOf(const Player& player);
  /// Empty when no role has this id.
  std::string accountOf(int playerId) const;
  /// Every role's record, in the order of their accounts.
  void forEach(const std::function<void(const std::string& account, const Player& player)>& visit) const;
  /// The whole player, and the guild in his `chaired` as the one that he chairs; his held record is let go. True once
  /// committed: killing the server from then on loses nothing.
  [[nodiscard]] bool save(const std::string& account, const Player& player);
  /// The record to read and change in a turn, kept in memory until `keepOnly` lets it go; null when the account has no role.
  Player* held(const std::string& account);
  /// Writes what the turn has changed of these held records, and the guilds, all of it or none, in one transaction. On
  /// failure the records are forgotten, to be read again from the file.
  [[nodiscard]] bool commit(const std::vector<std::string>& accounts, const std::vector<GuildChange>& guilds = {});
  /// Lets go of the held records of all other accounts.
  void keepOnly(const std::set<std::string>& accounts);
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
  /// The lines of one channel, by account and then as each record keeps them.
  std::vector<ChatLine> chatLines(int guildId) const;
  /// Those who keep a fight.
  std::vector<std::string> keepersOf(int replayId) const;
  std::vector<AuctionTickets> auctionTickets(std::int64_t run) const;
  /// Every role's.
  std::vector<Measures> measures() const;
  /// The number of a new account for a device that logs in without a channel's SDK; 0 when it could not be kept.
  int addDevice(const std::string& machine);
  /// The device that an account number was given to; empty for none, and a channel account's row for one of those.
  std::string machineOf(int accountId) const;
  /// The latest number that the machine got as a device; 0 for none.
  int latestDeviceOf(const std::string& machine) const;
  /// The number of any account, given on its first ask; 0 when it could not be kept.
  int numberOf(const std::string& account);

  /// The asker's latest question that is not yet acknowledged.
  std::optional<Question> openQuestion(const Asker& asker) const;
  /// The new question's id, or 0 when it could not be kept.
  int addQuestion(const Asker& asker, const Question& question, const std::string& playerName);
  bool answerQuestion(int id, const std::string& answer);
  /// Only an answered question of the asker's own can be acknowledged.
  bool acknowledgeQuestion(const Asker& asker, int id);

private:
  /// A record as written: its bytes, and the columns and standing that go with them.
  struct Written {
    std::string bytes;
    std::string name;
    int playerId = 0;
    Standing standing;

    static Written of(const std::string& account, const Player& player, std::string bytes);
  };
  /// A held record, and what the file holds of it.
  struct Held {
    Player player;
    Written committed;
  };

  Database() = default;
  bool upgrade(int version);
  /// Only what differs from `before`, which is null when nothing is known of it.
  bool write(const std::string& account, const Written& record, const Written* before = nullptr);
  bool writeStanding(const std::string& account, const Standing& standing, const Standing* before);
  bool writeGuild(int guildId, const GuildRecord* guild);
  bool inTransaction(const std::function<bool()>& work);
  /// Prepared once and kept: the statements are few and run on every request.
  sqlite3_stmt* prepared(const char* sql) const;

  sqlite3* m_handle = nullptr;
  mutable std::map<const char*, sqlite3_stmt*> m_statements;
  std::map<std::string, Held> m_held;
};

}  // namespace sandbox
