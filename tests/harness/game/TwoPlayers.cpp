#include "tests/harness/game/TwoPlayers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace {

/// Set only in the second player's process: where the first player's sandbox listens.
constexpr const char* kSecondPlayerVariable = "TESSAN_SECOND_PLAYER";
/// The descriptors that the second player's process inherits. High enough to be free in the first's at the spawn, and below
/// which the client's own connections are found.
constexpr int kOrdersDescriptor = 60;
constexpr int kFromFirstDescriptor = 61;
constexpr int kToFirstDescriptor = 62;

std::optional<SandboxServer::Shared> sharedServerOfFirst() {
  const char* place = std::getenv(kSecondPlayerVariable);
  if (!place) return std::nullopt;
  SandboxServer::Shared shared;
  shared.orders = kOrdersDescriptor;
  std::istringstream(place) >> shared.url >> shared.accountPort >> shared.gamePort;
  return shared;
}

}  // namespace

/// What passes with the turn.
struct TwoPlayersTest::Baton {
  std::int64_t wallTime = 0;
  bool isFailed = false;
};

TwoPlayersTest::TwoPlayersTest() : Game({}, sharedServerOfFirst()) {
  m_isSecond = std::getenv(kSecondPlayerVariable) != nullptr;
  if (!m_isSecond) {
    startSecondPlayer();
    return;
  }
  // A first player that a time-out kills takes this one along, and the sandbox then ends as its orders channel closes.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  m_hasTurn = false;
  m_fromOther = kFromFirstDescriptor;
  m_toOther = kToFirstDescriptor;
  java().setAccount(kSecond);
}

TwoPlayersTest::~TwoPlayersTest() {
  ::close(m_fromOther);
  ::close(m_toOther);
}

void TwoPlayersTest::startSecondPlayer() {
  int toSecond[2];
  int fromSecond[2];
  if (::pipe2(toSecond, O_CLOEXEC) != 0 || ::pipe2(fromSecond, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes for the second player";
    m_isOver = true;
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, server().share().orders, kOrdersDescriptor);
  posix_spawn_file_actions_adddup2(&actions, toSecond[0], kFromFirstDescriptor);
  posix_spawn_file_actions_adddup2(&actions, fromSecond[1], kToFirstDescriptor);
  posix_spawn_file_actions_addclosefrom_np(&actions, kToFirstDescriptor + 1);

  const SandboxServer::Shared shared = server().share();
  const std::string place = shared.url + " " + std::to_string(shared.accountPort) + " " + std::to_string(shared.gamePort);
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
  std::vector<std::string> environment = {std::string(kSecondPlayerVariable) + "=" + place};
  // The test program's own settings, such as a shard or a report file, are the first player's alone.
  for (char** variable = environ; *variable; ++variable)
    if (!std::string_view(*variable).starts_with("GTEST_")) environment.emplace_back(*variable);
  std::vector<char*> variables;
  for (std::string& variable : environment) variables.push_back(variable.data());
  variables.push_back(nullptr);
  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  char* arguments[] = {program.data(), const_cast<char*>(filter.c_str()), nullptr};

  const int error = ::posix_spawn(&m_secondPlayer, program.c_str(), &actions, nullptr, arguments, variables.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(toSecond[0]);
  ::close(fromSecond[1]);
  m_toOther = toSecond[1];
  m_fromOther = fromSecond[0];
  if (error != 0) {
    ADD_FAILURE() << "the second player's process could not be started";
    m_secondPlayer = 0;
    m_isOver = true;
  }
}

void TwoPlayersTest::startPlayer(const PlayerSetup& setup) {
  const std::string name = me();
  createRole(setup.with([name](sandbox::Player& player) { player.mutable_info()->set_name(name); }), name);
  launch();
  logIn();
}

void TwoPlayersTest::play(const char* player, const std::function<void()>& turn) {
  const bool isMine = std::string_view(player) == me();
  if (m_isOver) return;
  if (!isMine) {
    if (m_hasTurn) give(false);
    return;
  }
  if (!m_hasTurn) take();
  if (m_isOver) return;
  turn();
  if (HasFatalFailure()) {
    give(true);
    m_isOver = true;
  }
}

void TwoPlayersTest::take() {
  Baton baton;
  if (::read(m_fromOther, &baton, sizeof baton) != sizeof baton) {
    ADD_FAILURE() << "the other player's process has gone before handing over the turn";
    m_isOver = true;
    return;
  }
  m_hasTurn = true;
  if (baton.isFailed) {
    ADD_FAILURE() << "the other player's turn failed; its output says how";
    m_isOver = true;
    return;
  }
  // Both clocks show the later time; what the other did while this client slept lies in its socket.
  engine::clock::setWallTime(std::max(engine::clock::wallTime(), baton.wallTime));
  frame();
}

void TwoPlayersTest::give(bool isFailed) {
  // All that this client sent has been read, and all that the server wrote back has arrived.
  server().settle();
  const Baton baton{engine::clock::wallTime(), isFailed};
  m_hasTurn = false;
  if (::write(m_toOther, &baton, sizeof baton) != sizeof baton) {
    ADD_FAILURE() << "the other player's process has gone";
    m_isOver = true;
  }
}

void TwoPlayersTest::TearDown() {
  if (m_isSecond) {
    // The client ends in its own turn, so that the first's server is still there to see it leave.
    if (!m_hasTurn && !m_isOver) take();
    quit();
    return;
  }
  if (m_hasTurn && !m_isOver) give(false);
  ::close(m_toOther);
  m_toOther = -1;
  if (m_secondPlayer == 0) return;
  // The second player ends its client and its process; until then this sandbox stays.
  int status = 0;
  ::waitpid(m_secondPlayer, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the second player's process failed (status " << status << "); its output is above";
}
