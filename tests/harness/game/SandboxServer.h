#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "sandbox.pb.h"
#include "tests/harness/TemporaryFolder.h"

/// The real `tessan-server` in a process of its own, on free ports and with a clock that stands still until it is set.
/// A test owns it, and gives it orders.
class SandboxServer {
public:
  /// Where a server that another process of the same test started listens, and the end of its orders channel that this
  /// process inherited. The two processes give orders in turn, never at once.
  struct Shared {
    int orders = -1;
    std::string url;
    int accountPort = 0;
    int gamePort = 0;
  };

  /// `options` are added to the server's command line. With `shared`, nothing is started: the orders go to that server, which
  /// its owner ends.
  explicit SandboxServer(std::int64_t time, std::vector<std::string> options = {}, const std::optional<Shared>& shared = {});
  ~SandboxServer();

  /// What another process needs to reach this server, once it has inherited `orders` under the same number.
  Shared share() const { return {m_orders, m_url, accountPort(), gamePort()}; }

  /// Ends in '/'.
  const std::string& contentUrl() const { return m_url; }
  int accountPort() const { return m_report.account_port(); }
  int gamePort() const { return m_report.game_port(); }
  pid_t process() const { return m_process; }
  /// What is written here is served, and wins over the server's own documents.
  const TemporaryFolder& content() const { return m_content; }

  /// Waits until the server has read all that this process has sent to it, and all that it wrote in answer has arrived.
  void settle();
  void setTime(std::int64_t time);

  sandbox::Player create(const std::string& account, sandbox::Preset preset);
  sandbox::Player player(const std::string& account);
  void store(const std::string& account, const sandbox::Player& player);

  /// These five last until `behave`.
  void split();
  void delay();
  void refuse(int command, int code);
  void ignore(int command);
  void failPath(const std::string& path);
  void behave();
  /// Cuts every connection.
  void drop();
  /// Sends a frame down every connection.
  void push(int command, const std::string& body);
  void push(int command, const google::protobuf::Message& message) { push(command, message.SerializePartialAsString()); }

  /// The requests that have arrived, on either port.
  const std::vector<sandbox::Frame>& received();
  void forgetReceived();

  /// Kills the process without warning, and starts another, on other ports, over the same data.
  void crashAndRestart();

private:
  void spawn();
  void end(int signal);
  const sandbox::Report& ask(const sandbox::Order& order);
  void sendFaults();

  TemporaryFolder m_data;
  TemporaryFolder m_content;
  pid_t m_process = 0;
  int m_orders = -1;
  std::string m_url;
  std::int64_t m_time;
  std::vector<std::string> m_options;
  sandbox::Faults m_faults;
  sandbox::Report m_report;
  std::vector<sandbox::Frame> m_received;
};
