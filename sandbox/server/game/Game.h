#pragma once

#include <map>
#include <set>

#include "net/msg/verify.pb.h"
#include "sandbox/server/game/Database.h"
#include "sandbox/server/game/QuestionDesk.h"
#include "sandbox/server/game/Routes.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {

/// One connected client, as the game sees it. The network owns it.
class Client {
public:
  virtual ~Client() = default;
  virtual void send(const Frame& frame) = 0;

  /// Empty until it has logged in, and again once it was kicked off.
  std::string account;
  /// The distribution channel that the session logged in on; a reconnect keeps it.
  int channel = kNoChannel;

  static constexpr int kNoChannel = -1;
};

/// The account server and the game server, without their sockets: who is who, and each request's road from the database
/// through its handler and back.
class Game {
public:
  /// Loads the tables from the resource package. `seed` is for drops and luck, never for pass codes.
  Game(std::unique_ptr<Database> database, Preset newRoles, unsigned seed, Routes routes = allRoutes());

  void onAccountFrame(Client& client, const Frame& frame);
  void onGameFrame(Client& client, const Frame& frame);
  void onGone(Client& client) { m_online.erase(&client); }
  /// Pushes to the players who are online what the passing of time has brought them.
  void tick();
  /// What a payment channel reports. The player gets the diamonds when the client asks after the order.
  bool recordPayment(const std::string& account, const std::string& orderId, int price);

  /// The question box's form, answered as customer service answers it.
  std::string serveQuestionDesk(const QuestionDesk::Form& form);

  Database& database() { return *m_database; }

private:
  /// Pass codes are kept in memory only: after a restart, clients log in again. A login pass is good for one login, soon after
  /// the verification that gave it out; the reconnect pass serves the session of its login, until the next login.
  struct Passes {
    int login = 0;
    std::int64_t loginIssued = 0;
    int reconnect = 0;
    int channel = Client::kNoChannel;
  };

  pro_verify::SVerify verify(const pro_verify::CVerify& request);
  void logIn(Client& client, const login::CLogin& request);
  /// The account that a login under a channel's SDK names, when its pass is good. The pass is spent.
  std::optional<std::string> takeLoginPass(const login::CLogin& request);
  /// The account of a device that logs in by itself: the one of the number that it brings, or a new one when it brings none.
  std::optional<std::string> takeDevice(const login::CLogin& request);
  void createRole(Client& client, const login::CCreatePlayer& request);
  void reconnect(Client& client, const login::CReconnect& request);
  void admit(Client& client, const std::string& account, int channel);
  void welcome(Client& client, Player player);
  void play(Client& client, const std::function<void(Turn&)>& handler);
  std::set<std::string> onlineAccounts() const;
  void deliver(const std::string& account, const Frame& frame);

  std::unique_ptr<Database> m_database;
  QuestionDesk m_questionDesk{*m_database};
  Preset m_newRoles;
  Routes m_routes;
  std::mt19937 m_dice;
  std::map<std::string, Passes> m_passes;
  std::set<Client*> m_online;
};

}  // namespace sandbox
