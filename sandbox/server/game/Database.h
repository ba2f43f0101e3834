#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox.pb.h"

struct sqlite3;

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

/// The roles, by account, the devices that log in by themselves and the questions to customer service, in one SQLite file. The
/// server owns it.
class Database {
public:
  using Change = std::pair<std::string, const Player*>;

  /// Null, with the reason in `error`, when the folder cannot be written or another server is using it.
  static std::unique_ptr<Database> open(const std::string& folder, std::string& error);
  ~Database();

  /// With its record as stored, when `record` is given.
  std::optional<Player> load(const std::string& account, std::string* record = nullptr) const;
  /// The bytes under which a player is stored, maps in the order of their keys, so that two equal players give the same.
  /// Comparing them costs a fraction of comparing the players field by field through reflection.
  static std::string recordOf(const Player& player);
  /// Empty when no role has this id.
  std::string accountOf(int playerId) const;
  /// Every role, in the order of their accounts.
  void forEach(const std::function<void(const std::string& account, const Player& player)>& visit) const;
  /// True once the player is committed: killing the server from then on loses nothing.
  [[nodiscard]] bool save(const std::string& account, const Player& player);
  /// All of them or none, in one transaction.
  [[nodiscard]] bool save(const std::vector<Change>& changes);
  /// The accounts whose roles are called so, as committed.
  std::vector<std::string> accountsNamed(const std::string& name) const;
  bool isNameTaken(const std::string& name) const { return !accountsNamed(name).empty(); }
  int nextPlayerId() const;

  /// The number of a new account for a device that logs in without a channel's SDK; 0 when it could not be kept.
  int addDevice(const std::string& machine);
  /// The device that an account number was given to; empty for none.
  std::string machineOf(int accountId) const;

  /// The asker's latest question that is not yet acknowledged.
  std::optional<Question> openQuestion(const Asker& asker) const;
  /// The new question's id, or 0 when it could not be kept.
  int addQuestion(const Asker& asker, const Question& question, const std::string& playerName);
  bool answerQuestion(int id, const std::string& answer);
  /// Only an answered question of the asker's own can be acknowledged.
  bool acknowledgeQuestion(const Asker& asker, int id);

private:
  Database() = default;
  bool upgrade();
  bool write(const std::string& account, const Player& player);

  sqlite3* m_handle = nullptr;
};

}  // namespace sandbox
