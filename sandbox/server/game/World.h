#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/server/game/Database.h"

namespace google::protobuf {
class Message;
}

namespace sandbox {

/// Every player and what they share, as one request of one of them sees it: what it reads of the others, what it changes about
/// them and their guilds, and what it tells those who are online. A turn holds it.
///
/// What a handler changes through `change` and `changeGuild` is committed in the same transaction as the sender, and what it
/// sends through `pushTo` leaves only after that commit, as the sender's own pushes do. A player who is not online gets no push:
/// what he must learn belongs in his record, which his next login brings. The look-ups of guild members, lands, ranks and the
/// team battle, of chat lines, kept fights, auction tickets and measures read the tables beside the players, not their records,
/// and see this turn's changes as `forEach` does.
class World {
public:
  /// `sender` is the turn's own player, whom the world reads as it stands now.
  World(Database& database, std::string senderAccount, Player& sender, std::set<std::string> online);
  World(const World&) = delete;

  const std::string& senderAccount() const { return m_senderAccount; }
  /// Null when the account has no role.
  const Player* find(const std::string& account);
  const Player* findById(int playerId);
  /// Empty when no role has this id.
  std::string accountOf(int playerId) const;
  /// Every player with his account, the sender included and with this turn's changes, in the order of the accounts. It reads
  /// every record: a look-up that the tables beside the players can answer reads those instead.
  void forEach(const std::function<void(const std::string& account, const Player& player)>& visit);

  /// The record to change, committed with the sender's; for the sender, the sender's own. Null when the account has no role.
  Player* change(const std::string& account);

  /// A guild that a player founded, with its chairman; null when there is none.
  const GuildRecord* guild(int guildId);
  /// All of them, in the order of their chairmen's accounts.
  std::vector<GuildRecord> guilds();
  /// The guild to change, committed with the sender; null when there is none.
  GuildRecord* changeGuild(int guildId);
  void foundGuild(const GuildRecord& guild);
  void disbandGuild(int guildId);

  /// The players in a guild, bot or founded, in the order of their accounts.
  std::vector<Member> members(int guildId);
  /// Those who have applied to a guild, in the order of their accounts.
  std::vector<std::string> applicants(int guildId);
  std::vector<LandHold> holdsOn(int domainId);
  std::vector<ArenaPlace> arenaPlaces();
  std::vector<BattlePart> battleParts(std::int64_t window);
  /// The latest lines of one channel, by account and then as each record keeps them.
  std::vector<ChatLine> chatLines(int guildId);
  /// Those who keep a fight, to share or in their arena's history, in the order of their accounts.
  std::vector<std::string> keepersOf(int replayId);
  std::vector<AuctionTickets> auctionTickets(std::int64_t run);
  /// Every player's, for the rankings.
  std::vector<Measures> measures();
  /// Those online, in the order of their accounts.
  const std::set<std::string>& online() const { return m_online; }
  bool isOnline(const std::string& account) const { return m_online.contains(account); }
  /// Queued for after the commit; dropped when the player is not online by then.
  void pushTo(const std::string& account, const google::protobuf::Message& message);

  /// Whether any player, the sender too, is called so, counting this turn's changes. Names are unique among all players.
  bool isNameTaken(const std::string& name) const;

  /// For the game: what to commit besides the sender, and what to send once it is committed.
  std::vector<std::string> changedAccounts() const { return {m_changed.begin(), m_changed.end()}; }
  std::vector<Database::GuildChange> guildChanges() const;
  std::vector<std::pair<std::string, Frame>> takePushes() { return std::exchange(m_pushes, {}); }

private:
  Player* held(const std::string& account);
  bool isHeld(const std::string& account) const { return account == m_senderAccount || m_read.contains(account); }
  /// The rows of the committed tables for those whose records this turn does not hold, and those drawn from the records that
  /// it holds, in the order of the accounts.
  template <class Row>
  std::vector<Row> withHeld(std::vector<Row> stored, const std::function<void(const Standing&, std::vector<Row>&)>& rowsOf) const;

  Database& m_database;
  std::string m_senderAccount;
  Player& m_sender;
  std::set<std::string> m_online;
  std::map<std::string, Player*> m_read;  // Held by the database.
  std::set<std::string> m_changed;
  std::map<int, std::optional<GuildRecord>> m_guilds;  // Read or changed in this turn; none once disbanded.
  std::set<int> m_changedGuilds;
  std::vector<std::pair<std::string, Frame>> m_pushes;
};

}  // namespace sandbox
