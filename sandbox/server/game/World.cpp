#include "sandbox/server/game/World.h"

#include "sandbox/server/game/Turn.h"

namespace sandbox {

World::World(Database& database, std::string senderAccount, Player& sender, std::set<std::string> online)
    : m_database(database), m_senderAccount(std::move(senderAccount)), m_sender(sender), m_online(std::move(online)) {}

Player* World::held(const std::string& account) {
  if (account == m_senderAccount) return &m_sender;
  if (const auto cached = m_read.find(account); cached != m_read.end()) return &cached->second;
  std::optional<Player> player = m_database.load(account);
  return player ? &m_read.emplace(account, std::move(*player)).first->second : nullptr;
}

const Player* World::find(const std::string& account) { return held(account); }

const Player* World::findById(int playerId) {
  if (m_sender.info().player_id() == playerId) return &m_sender;
  const std::string account = accountOf(playerId);
  return account.empty() ? nullptr : held(account);
}

std::string World::accountOf(int playerId) const {
  if (m_sender.info().player_id() == playerId) return m_senderAccount;
  return m_database.accountOf(playerId);
}

void World::forEach(const std::function<void(const std::string& account, const Player& player)>& visit) {
  m_database.forEach([&](const std::string& account, const Player& stored) {
    const bool isHeld = account == m_senderAccount || m_read.contains(account);
    visit(account, isHeld ? *held(account) : stored);
  });
}

Player* World::change(const std::string& account) {
  Player* player = held(account);
  if (!player) return nullptr;
  if (account != m_senderAccount) m_changed.insert(account);
  return player;
}

void World::pushTo(const std::string& account, const google::protobuf::Message& message) {
  m_pushes.emplace_back(account, frameOf(message));
}

bool World::isNameTaken(const std::string& name) const {
  const auto isCalledSo = [&](const Player& player) { return player.info().name() == name; };
  // A committed name may have been changed in this turn; a record that is held says.
  const auto stillHolds = [&](const std::string& account) {
    if (account == m_senderAccount) return isCalledSo(m_sender);
    const auto held = m_read.find(account);
    return held == m_read.end() || isCalledSo(held->second);
  };
  return isCalledSo(m_sender) || std::ranges::any_of(m_read, [&](const auto& held) { return isCalledSo(held.second); }) ||
         std::ranges::any_of(m_database.accountsNamed(name), stillHolds);
}

std::vector<Database::Change> World::changes() const {
  std::vector<Database::Change> changes;
  for (const std::string& account : m_changed) changes.emplace_back(account, &m_read.at(account));
  return changes;
}

}  // namespace sandbox
