#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

/// The content server, on threads of its own. It writes "login_info.json", "server_list.json", "cdn_path" and "version.xml"
/// itself, unless its folder has a file of that name; update packages lie in that folder too. It also stands in for a
/// payment channel: a POST to "pay" with `user`, `order` and `price`; and for customer service: a POST to "questions", whose
/// form the question desk answers. A body longer than any of those forms is refused with 413 before it is kept.
class Content {
public:
  struct Options {
    std::string folder;
    int accountPort;
    int gamePort;
    std::function<bool(const std::string& account, const std::string& orderId, int price)> recordPayment;
    /// A JSON text; empty when the desk could not answer in time.
    std::function<std::string(const std::map<std::string, std::string>& form)> serveQuestionDesk;
    /// A client that leaves a request unfinished, or an answer unread, for this long is dropped.
    std::chrono::milliseconds timeout = std::chrono::seconds(5);
  };

  explicit Content(Options options);
  ~Content();

  /// Port 0 is any free one. False when the port is taken.
  bool listen(int port);
  const std::string& url() const { return m_url; }
  void setFailingPaths(std::vector<std::string> paths);

private:
  void addDocuments();
  using Form = std::multimap<std::string, std::string>;
  void pay(const Form& form, httplib::Response& response) const;
  void askQuestionDesk(const Form& form, httplib::Response& response) const;

  Options m_options;
  std::string m_url;
  std::unique_ptr<httplib::Server> m_server;
  std::mutex m_mutex;
  std::vector<std::string> m_failingPaths;
  std::jthread m_thread;
};

}  // namespace sandbox
