/*
 * Gives one turn a view of the database in which its own uncommitted changes already show. Single
 * records go through `held`, which remembers each one found, and guilds are copied into `m_guilds`
 * on first use. Look-ups over many players take the committed rows, drop those of held records and
 * derive them again from the records themselves. Changes are only marked here, in `m_changed` and
 * `m_changedGuilds`, and pushes only queued, for the caller to collect afterwards.
 */
#include "sandbox/server/game/World.h"

#include <algorithm>
#include <type_traits>

#include "sandbox/server/game/Turn.h"

namespace sandbox {

World::World(Database& database, std::string senderAccount, Player& sender, std::set<std::string> online)
    : m_database(database), m_senderAccount(std::move(senderAccount)), m_sender(sender), m_online(std::move(online)) {}

// The sender is tested first, so he never enters `m_read` and `withHeld` can add him separately
// without doubling his rows. An account that is not found is not remembered, so the next call asks
// the database again.
Player* World::held(const std::string& account) {
  if (account == m_senderAccount) return &m_sender;
  if (const auto cached = m_read.find(account); cached != m_read.end()) return cached->second;
  Player* player = m_database.held(account);
  if (player) m_read.emplace(account, player);
  return player;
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

// For an account already held, `held` answers from the sender or `m_read`, so the walk itself adds
// nothing to the cache.
void World::forEach(const std::function<void(const std::string& account, const Player& player)>& visit) {
  m_database.forEach([&](const std::string& account, const Player& stored) {
    const bool isHeld = account == m_senderAccount || m_read.contains(account);
    visit(account, isHeld ? *held(account) : stored);
  });
}

Player* World::change(const std::string& account) {
  Player* player = held(account);
  if (!player) return nullptr;
  // The sender is left out of the set because he is committed anyway. Others are marked as soon as
  // they are asked for, even if the caller then alters nothing.
  if (account != m_senderAccount) m_changed.insert(account);
  return player;
}

void World::pushTo(const std::string& account, const google::protobuf::Message& message) {
  // The message is turned into a frame now, so later changes to it do not reach the queue.
  m_pushes.emplace_back(account, frameOf(message));
}

bool World::isNameTaken(const std::string& name) const {
  const auto isCalledSo = [&](const Player& player) { return player.info().name() == name; };
  // A committed name may have been changed in this turn; a record that is held says.
  const auto stillHolds = [&](const std::string& account) {
    if (account == m_senderAccount) return isCalledSo(m_sender);
    const auto held = m_read.find(account);
    return held == m_read.end() || isCalledSo(*held->second);
  };
  // Held records reveal names taken in this turn, the database those taken before. If a held
  // player was renamed from Ash to Oak, Oak is found in `m_read`, while the committed row for Ash
  // fails `stillHolds` and leaves that name free.
  return isCalledSo(m_sender) || std::ranges::any_of(m_read, [&](const auto& held) { return isCalledSo(*held.second); }) ||
         std::ranges::any_of(m_database.accountsNamed(name), stillHolds);
}

const GuildRecord* World::guild(int guildId) {
  auto found = m_guilds.find(guildId);
  // A missing guild is stored as an empty optional, so it is looked up only once and reads the
  // same as a disbanded one.
  if (found == m_guilds.end()) found = m_guilds.emplace(guildId, m_database.guild(guildId)).first;
  return found->second ? &*found->second : nullptr;
}

std::vector<GuildRecord> World::guilds() {
  std::vector<GuildRecord> guilds;
  for (GuildRecord& stored : m_database.guilds()) {
    // Disbanded guilds have an entry too, so their committed row is skipped here and the loop
    // below adds nothing for them.
    if (!m_guilds.contains(stored.guild_id())) guilds.push_back(std::move(stored));
  }
  for (const auto& [id, held] : m_guilds) {
    if (held) guilds.push_back(*held);
  }
  std::ranges::stable_sort(guilds, [](const GuildRecord& a, const GuildRecord& b) {
    return a.chairman() != b.chairman() ? a.chairman() < b.chairman() : a.guild_id() < b.guild_id();
  });
  return guilds;
}

GuildRecord* World::changeGuild(int guildId) {
  if (!guild(guildId)) return nullptr;
  m_changedGuilds.insert(guildId);
  // `guild` has just loaded the entry and found it filled, so neither `at` nor the dereference can
  // fail.
  return &*m_guilds.at(guildId);
}

void World::foundGuild(const GuildRecord& guild) {
  // Assignment replaces an empty entry that an earlier look-up of this id may have left.
  m_guilds[guild.guild_id()] = guild;
  m_changedGuilds.insert(guild.guild_id());
}

void World::disbandGuild(int guildId) {
  // The entry is kept, but emptied: erasing it would let `guild` read the committed record again.
  m_guilds[guildId].reset();
  m_changedGuilds.insert(guildId);
}

// Brings committed rows up to date with this turn. If guild 7 has A and B committed, and B is held
// and has moved to guild 9, B's row is erased and `rowsOf` adds none for him, leaving A. `rowsOf`
// must therefore apply the same filter as the query that filled `stored`.
template <class Row>
std::vector<Row> World::withHeld(std::vector<Row> stored,
                                 const std::function<void(const Standing&, std::vector<Row>&)>& rowsOf) const {
  std::erase_if(stored, [&](const Row& row) {
    if constexpr (std::is_same_v<Row, std::string>) {
      return isHeld(row);
    } else {
      return isHeld(row.account);
    }
  });
  rowsOf(Standing::of(m_senderAccount, m_sender), stored);
  for (const auto& [account, player] : m_read) rowsOf(Standing::of(account, *player), stored);
  if constexpr (std::is_same_v<Row, std::string>) {
    std::ranges::sort(stored);
  } else {
    // Stable, so several rows of one account stay in the order in which they were added.
    std::ranges::stable_sort(stored, {}, &Row::account);
  }
  return stored;
}

std::vector<Member> World::members(int guildId) {
  return withHeld<Member>(m_database.members(guildId), [&](const Standing& standing, std::vector<Member>& rows) {
    // A standing names whichever guild the player is in now, so the id has to be compared.
    if (standing.member && standing.member->guildId == guildId) rows.push_back(*standing.member);
  });
}

std::vector<std::string> World::applicants(int guildId) {
  return withHeld<std::string>(m_database.applicants(guildId), [&](const Standing& standing, std::vector<std::string>& rows) {
    if (std::ranges::find(standing.applications, guildId) == standing.applications.end()) return;
    rows.push_back(standing.account);
  });
}

std::vector<LandHold> World::holdsOn(int domainId) {
  return withHeld<LandHold>(m_database.holdsOn(domainId), [&](const Standing& standing, std::vector<LandHold>& rows) {
    if (standing.land && standing.land->domainId == domainId) rows.push_back(*standing.land);
  });
}

std::vector<ArenaPlace> World::arenaPlaces() {
  return withHeld<ArenaPlace>(m_database.arenaPlaces(), [](const Standing& standing, std::vector<ArenaPlace>& rows) {
    if (standing.arena) rows.push_back(*standing.arena);
  });
}

std::vector<BattlePart> World::battleParts(std::int64_t window) {
  return withHeld<BattlePart>(m_database.battleParts(window), [&](const Standing& standing, std::vector<BattlePart>& rows) {
    if (standing.battle && standing.battle->window == window) rows.push_back(*standing.battle);
  });
}

std::vector<ChatLine> World::chatLines(int guildId) {
  return withHeld<ChatLine>(m_database.chatLines(guildId), [&](const Standing& standing, std::vector<ChatLine>& rows) {
    // One player can contribute several lines, and lines for other channels are passed over.
    for (const ChatLine& line : standing.spoken) {
      if (line.guildId == guildId) rows.push_back(line);
    }
  });
}

std::vector<std::string> World::keepersOf(int replayId) {
  return withHeld<std::string>(m_database.keepersOf(replayId), [&](const Standing& standing, std::vector<std::string>& rows) {
    if (std::ranges::find(standing.fights, replayId) != standing.fights.end()) rows.push_back(standing.account);
  });
}

std::vector<AuctionTickets> World::auctionTickets(std::int64_t run) {
  return withHeld<AuctionTickets>(m_database.auctionTickets(run),
                                  [&](const Standing& standing, std::vector<AuctionTickets>& rows) {
                                    for (const AuctionTickets& held : standing.tickets) {
                                      if (held.run == run) rows.push_back(held);
                                    }
                                  });
}

std::vector<Measures> World::measures() {
  return withHeld<Measures>(m_database.measures(),
                            [](const Standing& standing, std::vector<Measures>& rows) { rows.push_back(standing.measures); });
}

std::vector<Database::GuildChange> World::guildChanges() const {
  std::vector<Database::GuildChange> changes;
  for (const int id : m_changedGuilds) {
    // Each method that marks a guild also fills its entry, so `at` finds it. Null stands for a
    // disbanded guild, and the other pointers lead into `m_guilds`, so they must be used before
    // this world goes away or the guild is disbanded.
    const std::optional<GuildRecord>& guild = m_guilds.at(id);
    changes.emplace_back(id, guild ? &*guild : nullptr);
  }
  return changes;
}

}  // namespace sandbox
