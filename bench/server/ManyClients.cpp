// The sandbox under many players at once: fifty clients on loopback, each asking as fast as its answers come, with every change
// committed before its answer. The figures are the rate, the latency and the server's own processor time for each request; the
// store is read afterwards, and every answered change must be in it.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/msg/equip.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/handbook.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/tollgate.pb.h"
#include "sandbox/server/net/Framing.h"
#include "tests/harness/game/Caller.h"

namespace {

constexpr int kClients = 50;
constexpr auto kRun = std::chrono::seconds(10);
/// The avatars that every player may wear.
constexpr int kFreeAvatars = 6;
constexpr std::int64_t kTime = 1781524800;

using Clock = std::chrono::steady_clock;

/// One player's connection, which waits for each answer before it asks again. Its thread owns it.
class Line {
public:
  explicit Line(int port) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    m_isOpen = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int on = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  Line(const Line&) = delete;
  ~Line() { ::close(m_socket); }

  /// The body of the first frame of the command `answer`, once the request has been sent; the pushes and the rest of a pack
  /// that come with it are passed over. Empty when the line is cut.
  std::optional<std::string> ask(int command, const google::protobuf::Message& request, int answer) {
    const std::string bytes = sandbox::encodeFrame(command, request.SerializePartialAsString());
    if (!m_isOpen || ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
      return std::nullopt;
    }
    for (;;) {
      for (sandbox::Frame frame; sandbox::decodeFrame(m_bytes, frame) == sandbox::Decoded::Whole;) {
        if (frame.command() == answer) return frame.body();
      }
      char chunk[16384];
      const ssize_t count = ::recv(m_socket, chunk, sizeof chunk, 0);
      if (count <= 0) return m_isOpen = false, std::nullopt;
      m_bytes.append(chunk, count);
    }
  }

private:
  int m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
  bool m_isOpen = false;
  std::string m_bytes;
};

/// What one player asked and what its answers said, to hold the store to afterwards.
struct Player {
  std::string account;
  std::vector<int> stacks;  ///< Its items, sold one stack a request.
  int sold = 0;
  std::int64_t goldAfterSale = -1;
  int avatar = 0;  ///< The last that an answer accepted.
  int requests = 0;
  int refused = 0;
  bool isCut = false;
  std::vector<double> latencies;  ///< Milliseconds.
};

/// A mix of what a player in the town asks: mostly lists, some avatar changes, and a sale now and then.
void play(Line& line, Player& player, const std::atomic<bool>& stop) {
  for (int turn = 0; !stop; ++turn) {
    const auto start = Clock::now();
    bool isAccepted = true;
    std::optional<std::string> body;
    switch (turn % 8) {
      case 0:
      case 4: {
        pro_player::CChangeIcon request;
        const int avatar = 1 + turn / 4 % kFreeAvatars;
        request.set_icon_id(avatar);
        body = line.ask(game_cmd::CChangeIcon, request, game_cmd::SChangeIcon);
        pro_player::SChangeIcon reply;
        if (body && reply.ParsePartialFromString(*body) && reply.ret() == err_msg::SUCCESS) player.avatar = avatar;
        isAccepted = reply.ret() == err_msg::SUCCESS;
        break;
      }
      case 1: body = line.ask(game_cmd::CPropList, pro_prop::CPropList(), game_cmd::SPropList); break;
      case 2: body = line.ask(game_cmd::CTollgateList, pro_tollgate::CTollgateList(), game_cmd::STollgateList); break;
      case 3: body = line.ask(game_cmd::CPetPack, pro_pet::CPetPack(), game_cmd::SPetPack); break;
      case 5: body = line.ask(game_cmd::CEquipList, pro_equip::CEquipList(), game_cmd::SEquipList); break;
      case 6: body = line.ask(game_cmd::CGetHandBook, pro_handbook::CGetHandBook(), game_cmd::SGetHandBook); break;
      case 7: {
        if (player.sold == static_cast<int>(player.stacks.size())) {
          body = line.ask(game_cmd::CPropList, pro_prop::CPropList(), game_cmd::SPropList);
          break;
        }
        pro_prop::CSaleProp request;
        request.add_prop_id(player.stacks[player.sold]);
        body = line.ask(game_cmd::CSaleProp, request, game_cmd::SSaleProp);
        pro_prop::SSaleProp reply;
        isAccepted = body && reply.ParsePartialFromString(*body) && reply.ret() == err_msg::SUCCESS;
        if (isAccepted) {
          ++player.sold;
          player.goldAfterSale = reply.gold_coin();
        }
        break;
      }
    }
    if (!body) return void(player.isCut = true);
    player.latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    ++player.requests;
    player.refused += isAccepted ? 0 : 1;
  }
}

/// The processor time, user and system, that a process has used so far, in microseconds; 0 when it cannot be read.
double processorMicroseconds(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // The name in parentheses may hold spaces; the fields after it are counted from its end. The times are the 12th and 13th.
  const std::size_t end = stat.rfind(')');
  if (end == std::string::npos) return 0;
  std::istringstream fields(stat.substr(end + 2));
  std::string skipped;
  for (int i = 0; i < 11; ++i) fields >> skipped;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) * 1e6 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double percentile(std::vector<double>& values, double fraction) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

/// How many answered changes the store lacks: an avatar that is not the last accepted, a sold stack still held, or gold that
/// differs from the last sale's total.
int lostChanges(SandboxServer& server, const std::vector<Player>& players) {
  int lost = 0;
  for (const Player& player : players) {
    const sandbox::Player stored = server.player(player.account);
    if (player.avatar != 0 && stored.info().icon_id() != player.avatar) ++lost;
    for (int i = 0; i < player.sold; ++i) lost += stored.items().contains(player.stacks[i]) ? 1 : 0;
    if (player.goldAfterSale >= 0 && stored.info().gold_coin() != player.goldAfterSale) ++lost;
  }
  return lost;
}

void fiftyPlayersAtOnce(benchmark::State& state) {
  for (auto _ : state) {
    SandboxServer server{kTime};
    std::vector<Player> players(kClients);
    std::vector<std::unique_ptr<Line>> lines;
    for (int i = 0; i < kClients; ++i) {
      Player& player = players[i];
      player.account = "player" + std::to_string(i);
      const sandbox::Player created = server.create(player.account, sandbox::VETERAN);
      for (const auto& [id, count] : created.items()) player.stacks.push_back(id);
      auto& line = *lines.emplace_back(std::make_unique<Line>(server.gamePort()));
      const auto body = line.ask(game_cmd::CLogin, verified(server, player.account), game_cmd::SLogin);
      login::SLogin reply;
      if (!body || !reply.ParsePartialFromString(*body) || reply.ret() != err_msg::SUCCESS) {
        return state.SkipWithError("a player could not log in");
      }
    }

    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const double cpuAtStart = processorMicroseconds(server.process());
    for (int i = 0; i < kClients; ++i) threads.emplace_back([&, i] { play(*lines[i], players[i], stop); });
    std::this_thread::sleep_for(kRun);
    stop = true;
    for (std::thread& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double serverCpu = processorMicroseconds(server.process()) - cpuAtStart;

    std::vector<double> latencies;
    int requests = 0, refused = 0, sales = 0, cut = 0;
    for (const Player& player : players) {
      latencies.insert(latencies.end(), player.latencies.begin(), player.latencies.end());
      requests += player.requests;
      refused += player.refused;
      sales += player.sold;
      cut += player.isCut ? 1 : 0;
    }
    state.counters["requests_per_s"] = requests / seconds;
    state.counters["server_cpu_us"] = requests > 0 ? serverCpu / requests : 0;
    state.counters["median_ms"] = percentile(latencies, 0.5);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["longest_ms"] = percentile(latencies, 1);
    state.counters["refused"] = refused;
    state.counters["sales"] = sales;
    state.counters["cut"] = cut;
    state.counters["lost_changes"] = lostChanges(server, players);
  }
}

BENCHMARK(fiftyPlayersAtOnce)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
