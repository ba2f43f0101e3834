/*
 * Runs the game behind three loopback ports: content, accounts and the game itself. An accepted
 * socket becomes a Connection whose frames go through `serve`, which applies the test's faults, to
 * a handler of the Game. Game, report, faults and connection set belong to the thread that runs
 * `m_io`; the content server's callbacks reach the game by posting a task there and waiting for
 * its result. Outside a test a timer ticks the game, while under test the clock is frozen and
 * orders from standard input move it.
 */
#include "sandbox/server/Server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <future>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/msg/Schema.h"
#include "sandbox/server/game/Presets.h"
#include "sandbox/server/net/Connection.h"
#include "sandbox/server/net/Content.h"
#include "sandbox/server/net/Framing.h"

namespace sandbox {
namespace {

using asio::ip::tcp;
using FrameHandler = void (Game::*)(Client&, const Frame&);

// Fixed, so that a test meets the same random course on each run.
constexpr unsigned kTestSeed = 1;
constexpr std::chrono::seconds kTickInterval{1};
// Bounds how long a content thread stays blocked when the game's thread is busy.
constexpr std::chrono::seconds kLongestWaitForGame{5};
/// How long the server waits to accept again when it has run out of descriptors or memory.
constexpr std::chrono::milliseconds kAcceptPause{100};
/// An order may carry a whole player, bags and all; it comes from the test, which is trusted.
constexpr ConnectionLimits kOrderLimits{1 << 26, std::chrono::hours(24), std::chrono::hours(24), std::chrono::hours(24)};

/// The errors after which accepting at once would fail again at once.
bool isOutOfResources(const asio::error_code& error) {
  // ENFILE, the limit of the whole system, is compared by its number; the limit of the process is
  // `no_descriptors`.
  return error == asio::error::no_descriptors || error.value() == ENFILE || error == asio::error::no_buffer_space ||
         error == asio::error::no_memory;
}

/// The reply to a request with nothing in it but a refusal.
std::optional<Frame> refusalOf(int request, int code) {
  std::string name = game_cmd::GameCmd_Name(request);
  game_cmd::GameCmd command = game_cmd::SLogin;
  // A reply is named like its request, with S for the first letter. CCreatePlayer skips this step
  // and keeps SLogin as its answer.
  if (request != game_cmd::CCreatePlayer && (name.empty() || !game_cmd::GameCmd_Parse(name.replace(0, 1, "S"), &command)))
    return std::nullopt;
  const auto reply = createMessage(command);
  if (!reply) return std::nullopt;
  // A reply with neither field as an int32 still goes out, without the code.
  for (const char* fieldName : {"ret", "result"}) {
    const auto* field = reply->GetDescriptor()->FindFieldByName(fieldName);
    if (field && field->cpp_type() == field->CPPTYPE_INT32) reply->GetReflection()->SetInt32(reply.get(), field, code);
  }
  return frameOf(*reply);
}

/// Joins the sockets to the game. All but the content server's own work runs on one thread.
class Server {
public:
  Server(const ServerOptions& options, std::unique_ptr<Database> database)
      : m_options(options),
        m_limits{kLongestBody, options.idleTime, options.partialFrameTime, options.loginTime},
        m_game(std::move(database), options.newRoles, options.underTest ? kTestSeed : std::random_device()(),
               allRoutes(options.cheats)) {}

  std::string run() {
    const auto taken = [](int port) { return "cannot listen on port " + std::to_string(port) + ": it is taken"; };
    const int port = m_options.port;
    // These two ports open before the content server, whose options carry their real numbers: with
    // 8460 they are 8461 and 8462, with 0 whatever the system chose.
    if (!listen(m_accounts, port ? port + 1 : 0)) return taken(port + 1);
    if (!listen(m_players, port ? port + 2 : 0)) return taken(port + 2);
    m_content.emplace(Content::Options{m_options.contentFolder, m_accounts.acceptor.local_endpoint().port(),
                                       m_players.acceptor.local_endpoint().port(),
                                       [this](const auto&... payment) { return recordPayment(payment...); },
                                       [this](const auto& form) { return serveQuestionDesk(form); }, m_options.contentTime});
    if (!m_content->listen(port)) return taken(port);

    asio::signal_set signals(m_io, SIGINT, SIGTERM, SIGHUP);
    signals.async_wait([this](asio::error_code, int) { m_io.stop(); });
    m_options.underTest ? takeOrders() : tickEverySecond();
    // Printed once the three ports listen, so whoever reads the address can connect; the flush
    // sends it through a pipe at once.
    std::printf("%s\n", m_content->url().c_str());
    std::fflush(stdout);
    m_io.run();
    return {};
  }

private:
  /// One port and what it serves.
  struct Listener {
    const char* name;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    FrameHandler handler;
    // Set by the first accept that lacks resources and cleared by the next that does not, so each
    // pause is logged once.
    bool isPaused = false;
    std::size_t connections = 0;
  };

  bool listen(Listener& listener, int port) {
    tcp::acceptor& acceptor = listener.acceptor;
    asio::error_code error;
    acceptor.open(tcp::v4(), error);
    // Has to come between open and bind: it lets a restarted server take a port whose old
    // connections still linger.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (!error) accept(listener);
    return !error;
  }

  void accept(Listener& listener) {
    listener.acceptor.async_accept([this, &listener](asio::error_code error, tcp::socket socket) {
      if (isOutOfResources(error)) return pause(listener, error);
      if (std::exchange(listener.isPaused, false)) engine::log("accepting connections again");
      // Accepting goes on before this socket is looked at, so another error or a full port does
      // not end it. A socket refused below is closed as it goes out of scope.
      accept(listener);
      if (error) return;
      if (listener.connections >= static_cast<std::size_t>(m_options.mostConnections)) {
        return engine::log("a connection to the %s port is refused: %zu are open there, the most that it takes", listener.name,
                           listener.connections);
      }
      admit(std::move(socket), listener);
    });
  }

  /// The connection waits in the queue of the port, and the loop does not spin on it.
  void pause(Listener& listener, const asio::error_code& error) {
    if (!std::exchange(listener.isPaused, true))
      engine::log("cannot accept a connection (%s), so the port waits until some are closed", error.message().c_str());
    listener.pause.expires_after(kAcceptPause);
    listener.pause.async_wait([this, &listener](asio::error_code) { accept(listener); });
  }

  void admit(tcp::socket socket, Listener& listener) {
    asio::error_code error;
    socket.set_option(tcp::no_delay(true), error);
    // Read before the socket is moved away. A client that has already left gives port 0 instead of
    // an exception.
    const int clientPort = socket.remote_endpoint(error).port();
    const int serverPort = socket.local_endpoint(error).port();
    const auto connection = std::make_shared<Connection>(std::move(socket), clientPort, serverPort, m_faults, m_limits);
    // The callbacks take the connection as an argument; capturing the shared pointer would make
    // the connection keep itself alive.
    connection->onFrame = [this, handler = listener.handler](Connection& from, const Frame& frame) {
      serve(from, frame, handler);
    };
    connection->onClosed = [this, &listener](Connection& gone) {
      m_game.onGone(gone);
      m_connections.erase(&gone);
      --listener.connections;
    };
    m_connections.insert(connection.get());
    ++listener.connections;
    // Started last, when the callbacks, the set and the count are ready for a frame or a close.
    connection->start();
  }

  void serve(Connection& from, const Frame& frame, FrameHandler handler) {
    // Noted before the faults apply, so the test also sees the frames that are ignored or refused.
    if (m_options.underTest) *m_report.add_received() = frame;
    if (std::ranges::count(m_faults.ignored(), frame.command()) > 0) return;
    if (!m_faults.refusals().contains(frame.command())) return (m_game.*handler)(from, frame);
    if (const auto refusal = refusalOf(frame.command(), m_faults.refusals().at(frame.command()))) from.send(*refusal);
  }

  void tickEverySecond() {
    m_timer.expires_after(kTickInterval);
    m_timer.async_wait([this](asio::error_code) {
      m_game.tick();
      // Set again only after a tick has finished, so ticks do not pile up behind a slow one.
      tickEverySecond();
    });
  }

  /// Runs on one of the content server's threads.
  bool recordPayment(const std::string& account, const std::string& orderId, int price) {
    // Copies the arguments, because the caller may give up and return while the task still waits
    // in the queue. The answer is then false, and the task stays queued.
    std::packaged_task<bool()> task([=, this] { return m_game.recordPayment(account, orderId, price); });
    std::future<bool> accepted = task.get_future();
    asio::post(m_io, [task = std::move(task)]() mutable { task(); });
    return accepted.wait_for(kLongestWaitForGame) == std::future_status::ready && accepted.get();
  }

  /// Runs on one of the content server's threads, as payments do.
  std::string serveQuestionDesk(const std::map<std::string, std::string>& form) {
    // The form is copied for the same reason; a late answer gives an empty text.
    std::packaged_task<std::string()> task([form, this] { return m_game.serveQuestionDesk(form); });
    std::future<std::string> reply = task.get_future();
    asio::post(m_io, [task = std::move(task)]() mutable { task(); });
    return reply.wait_for(kLongestWaitForGame) == std::future_status::ready ? reply.get() : std::string();
  }

  void takeOrders() {
    engine::clock::freeze();
    // Not put into `m_connections`, so pushes, drops and the traffic report leave the test's own
    // connection out.
    const auto test = std::make_shared<Connection>(Connection::Socket(m_io, {AF_UNIX, 0}, STDIN_FILENO), 0, 0,
                                                   Faults::default_instance(), kOrderLimits);
    test->onFrame = [this](Connection& from, const Frame& frame) {
      // An order that cannot be parsed is not obeyed but still gets its report, so the test can
      // wait for one reply to each frame.
      if (Order order; order.ParsePartialFromString(frame.body())) obey(order);
      for (const Connection* connection : m_connections) *m_report.add_traffic() = connection->traffic();
      m_report.set_account_port(m_accounts.acceptor.local_endpoint().port());
      m_report.set_game_port(m_players.acceptor.local_endpoint().port());
      Frame reply;
      // Empties the report, so the next one covers only what came after this order.
      reply.set_body(std::exchange(m_report, {}).SerializePartialAsString());
      from.send(reply);
    };
    test->onClosed = [this](Connection&) { m_io.stop(); };
    test->start();
  }

  void obey(const Order& order) {
    // The time moves first, so the rest of the order meets a game that has caught up with it.
    if (order.has_time()) {
      engine::clock::setWallTime(order.time());
      m_game.tick();
    }
    if (order.has_faults()) {
      m_faults = order.faults();
      m_content->setFailingPaths({m_faults.failing_paths().begin(), m_faults.failing_paths().end()});
    }
    for (Connection* connection : m_connections) {
      for (const Frame& frame : order.push()) connection->send(frame);
      connection->flush();
      if (order.drop()) connection->close();
    }
    if (order.has_account()) obeyAbout(order.account(), order);
  }

  // Create comes before store, so with both the stored record wins. The reported player is read
  // back from the database, and a failed save leaves it out.
  void obeyAbout(const std::string& account, const Order& order) {
    Database& database = m_game.database();
    if (order.has_create() &&
        !database.save(account, makePlayer(order.create(), database.nextPlayerId(), account, engine::clock::wallTime())))
      return;
    if (order.has_store() && !database.save(account, order.store())) return;
    if (auto player = database.load(account)) *m_report.mutable_player() = std::move(*player);
  }

  // A reference, so the options must outlive the server.
  const ServerOptions& m_options;
  ConnectionLimits m_limits;
  Game m_game;
  Faults m_faults;
  Report m_report;
  asio::io_context m_io;
  Listener m_accounts{"account", tcp::acceptor(m_io), asio::steady_timer(m_io), &Game::onAccountFrame};
  Listener m_players{"game", tcp::acceptor(m_io), asio::steady_timer(m_io), &Game::onGameFrame};
  asio::steady_timer m_timer{m_io};
  // Plain pointers, so `onClosed` has to take a connection out before it is destroyed.
  std::set<Connection*> m_connections;
  // Declared last and so destroyed first, while the game and `m_io` that its callbacks use still
  // exist.
  std::optional<Content> m_content;
};

}  // namespace

std::string runServer(const ServerOptions& options) {
  std::string error;
  auto database = Database::open(options.dataFolder, error);
  return database ? Server(options, std::move(database)).run() : error;
}

}  // namespace sandbox
