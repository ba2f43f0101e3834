#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sandbox.pb.h"

struct sqlite3;

namespace sandbox {

/// The roles, by account, in one SQLite file. The server owns it.
class Database {
public:
  /// Null, with the reason in `error`, when the folder cannot be written or another server is using it.
  static std::unique_ptr<Database> open(const std::string& folder, std::string& error);
  ~Database();

  std::optional<Player> load(const std::string& account) const;
  /// True once the player is committed: killing the server from then on loses nothing.
  [[nodiscard]] bool save(const std::string& account, const Player& player);
  bool isNameTaken(const std::string& name) const;
  int nextPlayerId() const;

private:
  Database() = default;

  sqlite3* m_handle = nullptr;
};

}  // namespace sandbox
