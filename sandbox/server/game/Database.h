#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox.pb.h"

struct sqlite3;

namespace sandbox {

/// The roles, by account, in one SQLite file. The server owns it.
class Database {
public:
  using Change = std::pair<std::string, const Player*>;

  /// Null, with the reason in `error`, when the folder cannot be written or another server is using it.
  static std::unique_ptr<Database> open(const std::string& folder, std::string& error);
  ~Database();

  std::optional<Player> load(const std::string& account) const;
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

private:
  Database() = default;
  bool upgrade();
  bool write(const std::string& account, const Player& player);

  sqlite3* m_handle = nullptr;
};

}  // namespace sandbox
