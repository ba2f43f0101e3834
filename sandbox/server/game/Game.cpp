#include "sandbox/server/game/Game.h"

#include "data/LoginRules.h"
#include "data/PayRules.h"
#include "data/StoreTables.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sandbox/server/game/DeviceAccounts.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Names.h"
#include "sandbox/server/game/Presets.h"
#include "sandbox/server/game/Refight.h"

namespace sandbox {
namespace {

constexpr std::size_t kLongestId = 128;
constexpr int kHighestPrice = 100'000;

int now() { return static_cast<int>(engine::clock::wallTime()); }

/// Never 0, which stands for none.
int newPass() {
  std::random_device source;
  return std::uniform_int_distribution(100'000'000, INT32_MAX)(source);
}

template <class Request>
Request parsed(const Frame& frame) {
  Request request;
  if (!request.ParsePartialFromString(frame.body())) request.Clear();
  return request;
}

void refuseLogin(Client& client, err_msg::Result ret) { client.send(frameOf(answer<login::SLogin>(ret))); }

/// Only the device's own login is on the channel without an SDK. One that the account server verified came through a
/// channel's SDK, whatever channel it names.
int channelOf(const login::CLogin& request) {
  if (!request.has_user_id()) return kChannelWithoutSdk;
  return request.platform() == kChannelWithoutSdk ? Client::kNoChannel : request.platform();
}

}  // namespace

Game::Game(std::unique_ptr<Database> database, Preset newRoles, unsigned seed, Routes routes)
    : m_database(std::move(database)), m_newRoles(newRoles), m_routes(std::move(routes)), m_dice(seed) {
  loadStoreTables();
  loadBattleTables();
}

void Game::onAccountFrame(Client& client, const Frame& frame) {
  if (frame.command() == game_cmd::CVerifyCmd) client.send(frameOf(verify(parsed<pro_verify::CVerify>(frame))));
}

/// There is no channel to ask about the session, so every account that brings one is its own.
pro_verify::SVerify Game::verify(const pro_verify::CVerify& request) {
  if (request.pf_key().empty() || !isSoundText(request.user_id(), kLongestId))
    return answer<pro_verify::SVerify>(err_msg::FAILUE);
  auto reply = answer<pro_verify::SVerify>(err_msg::SUCCESS);
  reply.set_user_id(request.user_id());
  Passes& passes = m_passes[request.user_id()];
  reply.set_pass_code(passes.login = newPass());
  passes.loginIssued = now();
  return reply;
}

void Game::onGameFrame(Client& client, const Frame& frame) {
  switch (frame.command()) {
    case game_cmd::CLogin: return logIn(client, parsed<login::CLogin>(frame));
    case game_cmd::CCreatePlayer: return createRole(client, parsed<login::CCreatePlayer>(frame));
    case game_cmd::CReconnect: return reconnect(client, parsed<login::CReconnect>(frame));
  }
  const Routes::Handler* handler = m_routes.find(frame.command());
  if (!handler) return engine::log("no handler for command %d", frame.command());
  play(client, [&](Turn& turn) { (*handler)(turn, frame.body()); });
}

void Game::logIn(Client& client, const login::CLogin& request) {
  const std::optional<std::string> account = request.has_user_id() ? takeLoginPass(request) : takeDevice(request);
  if (!account) return refuseLogin(client, err_msg::ACCOUNT_PASSWD_ERROR);
  std::optional<Player> player = m_database->load(*account);
  if (player && player->is_banned()) return refuseLogin(client, err_msg::ACCOUNT_FORBIDEN);

  admit(client, *account, channelOf(request));
  if (player) return welcome(client, std::move(*player));
  // The account keeps its number from here on, role or not.
  auto reply = answer<login::SLogin>(err_msg::CREATE_PLAYER);
  if (const int number = m_database->numberOf(client.account)) reply.set_account_id(number);
  client.send(frameOf(reply));
}

std::optional<std::string> Game::takeLoginPass(const login::CLogin& request) {
  const auto passes = m_passes.find(request.user_id());
  if (passes == m_passes.end() || passes->second.login == 0 || passes->second.login != request.pass_code() ||
      now() - passes->second.loginIssued > kLoginPassSeconds) {
    return std::nullopt;
  }
  passes->second.login = 0;
  return request.user_id();
}

/// A number that was never given out, such as one kept from before the data was wiped, leads to a new account: nothing of it
/// could be taken, and the device would be locked out for good. A number given to another device is refused. A channel
/// account's number, which the client keeps as it keeps a device's, was left by a login under an SDK on the same install: it
/// leads back to the machine's own account.
std::optional<std::string> Game::takeDevice(const login::CLogin& request) {
  if (!isSoundText(request.machine_info(), kLongestId)) return std::nullopt;
  if (request.has_account_id()) {
    const std::string machine = m_database->machineOf(request.account_id());
    if (machine == request.machine_info()) return deviceAccount(request.account_id());
    if (machine.starts_with(kChannelAccountMark)) {
      if (const int own = m_database->latestDeviceOf(request.machine_info())) return deviceAccount(own);
    } else if (!machine.empty()) {
      return std::nullopt;
    }
  }
  const int number = m_database->addDevice(request.machine_info());
  if (number == 0) {
    engine::log("a new device's account could not be kept");
    return std::nullopt;
  }
  return deviceAccount(number);
}

void Game::createRole(Client& client, const login::CCreatePlayer& request) {
  if (client.account.empty() || m_database->load(client.account)) return refuseLogin(client, err_msg::FAILUE);
  if (!isSoundName(request.name()) || m_database->isNameTaken(request.name())) return refuseLogin(client, err_msg::NAME_ERROR);
  welcome(client, makePlayer(m_newRoles, m_database->nextPlayerId(), request.name(), now()));
}

void Game::reconnect(Client& client, const login::CReconnect& request) {
  const std::string account = request.has_user_id() ? request.user_id() : deviceAccount(request.account_id());
  const auto passes = m_passes.find(account);
  if (passes == m_passes.end() || passes->second.reconnect == 0)
    return client.send(frameOf(answer<login::SReconnect>(err_msg::FAILUE)));
  if (passes->second.reconnect != request.passcode())
    return client.send(frameOf(answer<login::SReconnect>(err_msg::BE_RELOADED)));

  admit(client, account, passes->second.channel);
  play(client, [](Turn& turn) {
    auto reply = answer<login::SReconnect>(err_msg::SUCCESS);
    reply.set_energy(turn.info().energy());
    reply.set_arena_point(turn.info().arena_point());
    reply.set_server_time(now());
    reply.set_diamond(turn.info().diamond());
    reply.set_vip_level(turn.info().vip_level());
    reply.set_charge(turn.info().charge());
    turn.push(reply);
  });
}

void Game::admit(Client& client, const std::string& account, int channel) {
  login::SKickOff kick;
  kick.set_reason(err_msg::BE_RELOADED);
  for (Client* other : m_online) {
    if (other == &client || other->account != account) continue;
    other->send(frameOf(kick));
    other->account.clear();
  }
  client.account = account;
  client.channel = channel;
  m_online.insert(&client);
}

void Game::welcome(Client& client, Player player) {
  // The reply carries the energy, so its push is not sent.
  World world(*m_database, client.account, player, {});
  Turn unheard{player, world, now(), m_dice};
  growEnergy(unheard);
  beginDay(player, now());
  if (!m_database->save(client.account, player)) return refuseLogin(client, err_msg::FAILUE);

  Passes& passes = m_passes[client.account];
  passes.channel = client.channel;
  auto reply = answer<login::SLogin>(err_msg::SUCCESS);
  *reply.mutable_player_info() = player.info();
  reply.set_pass_port(passes.reconnect = newPass());
  // A channel's account goes by its user id, and its number is only shown.
  if (const int number = m_database->numberOf(client.account)) reply.set_account_id(number);
  reply.set_server_time(now());
  client.send(frameOf(reply));
}

void Game::play(Client& client, const std::function<void(Turn&)>& handler) {
  // Only the records of those online stay in memory between their requests.
  std::set<std::string> online = onlineAccounts();
  m_database->keepOnly(online);
  Player* player = m_database->held(client.account);
  if (!player) return;
  World world(*m_database, client.account, *player, std::move(online));
  Turn turn{*player, world, now(), m_dice};
  turn.channel = client.channel;
  growEnergy(turn);
  m_routes.passTime(turn);
  handler(turn);

  std::vector<std::string> changed = world.changedAccounts();
  changed.push_back(client.account);
  if (!m_database->commit(changed, world.guildChanges())) {
    return engine::log("a request could not be committed, so it stays unanswered");
  }
  for (const Frame& frame : turn.sent) client.send(frame);
  for (const auto& [account, frame] : world.takePushes()) deliver(account, frame);
}

std::set<std::string> Game::onlineAccounts() const {
  std::set<std::string> accounts;
  for (const Client* client : m_online) {
    if (!client->account.empty()) accounts.insert(client->account);
  }
  return accounts;
}

void Game::deliver(const std::string& account, const Frame& frame) {
  for (Client* client : m_online) {
    if (client->account == account) client->send(frame);
  }
}

void Game::tick() {
  for (Client* client : m_online) play(*client, [](Turn&) {});
}

std::string Game::serveQuestionDesk(const QuestionDesk::Form& form) { return m_questionDesk.serve(form, now()); }

bool Game::recordPayment(const std::string& account, const std::string& orderId, int price) {
  std::optional<Player> player = m_database->load(account);
  if (!player || !isSoundText(orderId, kLongestId) || price <= 0 || price > kHighestPrice) return false;
  return player->mutable_orders()->insert({orderId, price * kDiamondsPerUnitPaid}).second && m_database->save(account, *player);
}

}  // namespace sandbox
