/*
 * Runs the sandbox server as a child process, or joins one that is already running, and directs it
 * over a stream socket: one framed `Order` out, one framed `Report` back. Orders go through `ask`,
 * which keeps the latest report in `m_report` and gathers the client's requests in `m_received`.
 * `settle` repeats empty orders until the byte counts in the report match the kernel's, and calls
 * that must not overtake the client's traffic settle first. Faults are kept here as one set and
 * sent whole at each change. A broken link aborts the test process.
 */
#include "tests/harness/game/SandboxServer.h"

#include <gtest/gtest.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "sandbox/server/net/Framing.h"

using namespace sandbox;

namespace {

constexpr int kDescriptorsSearched = 64;
// Together with the pause below, about four seconds of sleep (20,000 times 200 microseconds)
// before `settle` gives up.
constexpr int kMostSettleRounds = 20'000;
constexpr int kMicrosecondsBetweenRounds = 200;
/// `tcpi_state` of a socket that is connected both ways.
constexpr int kEstablished = 1;
/// With this much unread, the rest may not arrive before the client reads.
constexpr int kFullWindow = 1 << 15;
/// A report may carry a whole player, bags and all.
constexpr std::size_t kLongestReport = 1 << 26;

[[noreturn]] void giveUp(const char* why) {
  std::fprintf(stderr, "sandbox server: %s\n", why);
  std::abort();
}

// Serves for both ends of a socket, by `getpeername` or `getsockname`. It gives 0 for a descriptor
// that is closed, not connected or not IPv4, so a search can try every number without knowing what
// is behind it.
int portOf(int (*name)(int, sockaddr*, socklen_t*), int descriptor) {
  sockaddr_in address = {};
  socklen_t length = sizeof address;
  return name(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET
             ? ntohs(address.sin_port)
             : 0;
}

/// Whether the kernel's byte counts for this process's sockets equal the server's. Asking the kernel needs no hook in the client.
bool hasSettled(const Report& report) {
  for (int descriptor = 0; descriptor < kDescriptorsSearched; ++descriptor) {
    const int peer = portOf(::getpeername, descriptor);
    tcp_info info = {};
    socklen_t length = sizeof info;
    if (peer != report.account_port() && peer != report.game_port()) continue;
    if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 || info.tcpi_state != kEstablished) continue;

    // A client port is one connection's only together with the server's: the kernel may give it to one of each port at once.
    const int own = portOf(::getsockname, descriptor);
    const auto traffic = std::ranges::find_if(report.traffic(), [&](const Report::Traffic& connection) {
      return connection.client_port() == own && connection.server_port() == peer;
    });
    // The client is connected but the report does not list the connection yet, so a newer report
    // is needed.
    if (traffic == report.traffic().end()) return false;
    // What the client has written, whether or not it has left the machine. The kernel counts
    // repeated bytes as sent again, so they come off, and what still waits in the queue is added:
    // 1000 sent, 100 of them repeats, and 50 waiting make 950.
    const std::int64_t written = info.tcpi_bytes_sent - info.tcpi_bytes_retrans + info.tcpi_notsent_bytes;
    const std::int64_t received = info.tcpi_bytes_received;
    int unread = 0;
    ::ioctl(descriptor, FIONREAD, &unread);
    // Both directions have to agree: the server has read all that the client wrote, and all that
    // the server wrote has arrived here. The second is waived when the client has a lot unread, or
    // the wait could never end, since the client does not read during it.
    if (traffic->read() != written || (traffic->written() != received && unread < kFullWindow)) return false;
  }
  // Also the answer when the client has no connection at all.
  return true;
}

}  // namespace

SandboxServer::SandboxServer(std::int64_t time, std::vector<std::string> options, const std::optional<Shared>& shared)
    : m_time(time), m_options(std::move(options)) {
  if (!shared) {
    spawn();
    return;
  }
  m_orders = shared->orders;
  m_url = shared->url;
  m_report.set_account_port(shared->accountPort);
  m_report.set_game_port(shared->gamePort);
}

SandboxServer::~SandboxServer() {
  // Only a server that was spawned here is ended and waited for. For a shared one, giving up the
  // descriptor is enough.
  if (m_process != 0)
    end(0);
  else
    ::close(m_orders);
}

void SandboxServer::spawn() {
  int ends[2];
  // Close-on-exec keeps both ends out of the child, except for the copies that `adddup2` makes as
  // its standard input and output, which lose the flag.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) giveUp("no socket pair");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  std::vector<const char*> arguments = {
      TESSAN_SERVER, "--test", "--port", "0", "--data", m_data.path().c_str(), "--content", m_content.path().c_str()};
  for (const std::string& option : m_options) arguments.push_back(option.c_str());
  arguments.push_back(nullptr);
  const int error = ::posix_spawn(&m_process, TESSAN_SERVER, &actions, nullptr, const_cast<char**>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  m_orders = ends[0];
  if (error != 0) giveUp("cannot be started");

  m_url.clear();
  // Read byte by byte, so that nothing behind the line is swallowed. The child's end is already
  // closed on this side, so a child that dies early ends the loop instead of leaving it blocked.
  for (char letter = 0; ::read(m_orders, &letter, 1) == 1 && letter != '\n';) m_url += letter;
  if (m_url.empty()) giveUp("did not say where it listens");
  // Besides the clock, this brings the first report of the new process. After a restart `m_report`
  // would otherwise still describe the old one.
  setTime(m_time);
}

/// Without a signal the server ends by itself, which gives the sanitizers their say.
void SandboxServer::end(int signal) {
  if (signal != 0) ::kill(m_process, signal);
  ::close(m_orders);
  // The descriptor has to be closed before this wait: without a signal, nothing else here tells
  // the server to stop.
  int status = 0;
  ::waitpid(m_process, &status, 0);
  EXPECT_TRUE(signal != 0 || status == 0) << "the sandbox server ended with status " << status;
}

void SandboxServer::crashAndRestart() {
  // Killed without a chance to tidy up. The new process gets the same data directory and, through
  // `spawn`, the last time that was set.
  end(SIGKILL);
  spawn();
}

// The returned reference is to `m_report`, which the next call overwrites, so callers copy what
// they want to keep. `received` is appended to `m_received` for the same reason.
const Report& SandboxServer::ask(const Order& order) {
  const std::string request = encodeFrame(0, order.SerializePartialAsString());
  // Without MSG_NOSIGNAL, a server that has died would end the test by SIGPIPE before the message
  // could be printed.
  if (::send(m_orders, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) giveUp("has gone");

  std::string bytes;
  Frame frame;
  for (char chunk[4096]; decodeFrame(bytes, frame, kLongestReport) != Decoded::Whole;) {
    const ssize_t count = ::read(m_orders, chunk, sizeof chunk);
    if (count <= 0) giveUp("has gone");
    bytes.append(chunk, count);
  }
  m_report.ParsePartialFromString(frame.body());
  m_received.insert(m_received.end(), m_report.received().begin(), m_report.received().end());
  return m_report;
}

void SandboxServer::settle() {
  for (int round = 0; !hasSettled(m_report); ++round) {
    if (round == kMostSettleRounds) giveUp("does not settle");
    // The first two orders go out without a pause, as the server has often caught up by then.
    if (round > 1) ::usleep(kMicrosecondsBetweenRounds);
    // An empty order changes nothing here but fetches fresh counts.
    ask({});
  }
}

void SandboxServer::setTime(std::int64_t time) {
  Order order;
  order.set_time(m_time = time);
  ask(order);
}

Player SandboxServer::create(const std::string& account, Preset preset) {
  Order order;
  order.set_account(account);
  order.set_create(preset);
  return ask(order).player();
}

Player SandboxServer::player(const std::string& account) {
  // Lets the requests that are under way reach the server first, so that the player includes their
  // effect.
  settle();
  Order order;
  order.set_account(account);
  return ask(order).player();
}

void SandboxServer::store(const std::string& account, const Player& player) {
  Order order;
  order.set_account(account);
  *order.mutable_store() = player;
  ask(order);
}

void SandboxServer::sendFaults() {
  // What the client has already sent is still met by the faults that were in force before.
  settle();
  Order order;
  *order.mutable_faults() = m_faults;
  ask(order);
}

void SandboxServer::split() {
  // The faults add up: after `split` and `refuse` both hold, until `behave` clears them.
  m_faults.set_split(true);
  sendFaults();
}

void SandboxServer::delay() {
  m_faults.set_delay(true);
  sendFaults();
}

void SandboxServer::refuse(int command, int code) {
  (*m_faults.mutable_refusals())[command] = code;
  sendFaults();
}

void SandboxServer::ignore(int command) {
  m_faults.add_ignored(command);
  sendFaults();
}

void SandboxServer::failPath(const std::string& path) {
  m_faults.add_failing_paths(path);
  sendFaults();
}

void SandboxServer::behave() {
  m_faults.Clear();
  // The cleared set is sent as well, for `mutable_faults` marks the field as present even when it
  // is empty.
  sendFaults();
}

void SandboxServer::drop() {
  settle();
  Order order;
  order.set_drop(true);
  ask(order);
}

void SandboxServer::push(int command, const std::string& body) {
  settle();
  Order order;
  Frame& frame = *order.add_push();
  frame.set_command(command);
  frame.set_body(body);
  ask(order);
}

const std::vector<Frame>& SandboxServer::received() {
  settle();
  return m_received;
}

void SandboxServer::forgetReceived() {
  // A request still under way would otherwise be gathered after the clearing and count as a new
  // one.
  settle();
  m_received.clear();
}
