#include "sandbox/server/net/Content.h"

#include <fmt/core.h>
#include <httplib.h>

#include <charconv>

#include "Public/TextCodec.h"
#include "sandbox/server/game/ActivityPlan.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kThreads = 2;
/// The longest form that the question box sends; a payment's is shorter still.
constexpr std::size_t kLongestForm = 1023;
constexpr int kPayloadTooLarge = 413;
constexpr const char* kPayPath = "/pay";
constexpr const char* kQuestionsPath = "/questions";

/// The two forms are the only bodies that this server reads. The library would keep any other whole, however it came.
bool bringsUnreadBody(const httplib::Request& request) {
  if (request.method == "GET" || request.method == "HEAD" || request.method == "OPTIONS") return false;
  return request.method != "POST" || (request.path != kPayPath && request.path != kQuestionsPath);
}

constexpr const char* kServerList = R"({{
  "notice": "Welcome to Tessan, trainer!\nThis world runs on your own machine, and your progress is kept there.\nTap Start to set out.",
  "server": [{{"id": 1, "sid": 1, "name": "Fern Vale", "ip": "{}", "port": {}, "state": 0, "tuijian": 1}}]
}})";

constexpr const char* kNothingNewer = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>code_version</key><integer>300</integer></dict></plist>
)";

/// The fields of the query and then of a url-encoded body, which is read only up to the longest form. The library refuses a
/// declared length above that by itself; a chunked body, or one that runs to the end of the connection, is cut off here.
std::optional<std::multimap<std::string, std::string>> readForm(const httplib::Request& request, httplib::Response& response,
                                                                const httplib::ContentReader& reader) {
  std::string body;
  bool isTooLong = false;
  const bool isWhole = reader([&](const char* data, std::size_t length) {
    isTooLong = length > kLongestForm - body.size();
    if (!isTooLong) body.append(data, length);
    return !isTooLong;
  });
  // Otherwise the library has set the status: 413 for a declared length past the bound, 400 for a body that broke off.
  if (isTooLong) response.status = kPayloadTooLarge;
  if (!isWhole) return std::nullopt;

  std::multimap<std::string, std::string> form(request.params.begin(), request.params.end());
  if (!request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) return form;
  for (std::string_view rest = body; !rest.empty();) {
    const std::string_view field = rest.substr(0, rest.find('&'));
    rest.remove_prefix(std::min(rest.size(), field.size() + 1));
    const std::size_t equals = field.find('=');
    if (field.empty() || equals == 0) continue;
    form.emplace(UrlDecode(field.substr(0, equals)),
                 equals == std::string_view::npos ? std::string() : UrlDecode(field.substr(equals + 1)));
  }
  return form;
}

}  // namespace

Content::Content(Options options) : m_options(std::move(options)), m_server(std::make_unique<httplib::Server>()) {
  m_server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  m_server->set_keep_alive_max_count(1);
  m_server->set_tcp_nodelay(true);
  m_server->set_payload_max_length(kLongestForm);
  m_server->set_read_timeout(m_options.timeout);
  m_server->set_write_timeout(m_options.timeout);
  // Counted in whole seconds: a silent connection waits at least one for its request.
  m_server->set_keep_alive_timeout(std::max<time_t>(1, std::chrono::ceil<std::chrono::seconds>(m_options.timeout).count()));
  // The library's own choice would share a taken port with whoever has it.
  m_server->set_socket_options([](socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  m_server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(m_mutex);
    if (std::ranges::count(m_failingPaths, request.path) > 0) {
      response.status = 500;
      response.set_content("<h1>Something went wrong</h1>", "text/html");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!bringsUnreadBody(request)) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
  });
  m_server->set_mount_point("/", m_options.folder);
  const auto post = [this](const char* path, void (Content::*serve)(const Form&, httplib::Response&) const) {
    m_server->Post(
        path, [this, serve](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
          if (const auto form = readForm(request, response, reader)) (this->*serve)(*form, response);
        });
  };
  post(kPayPath, &Content::pay);
  post(kQuestionsPath, &Content::askQuestionDesk);
}

Content::~Content() { m_server->stop(); }

bool Content::listen(int port) {
  if (port != 0 && !m_server->bind_to_port(kLoopback, port)) return false;
  if (port == 0) port = m_server->bind_to_any_port(kLoopback);
  if (port < 0) return false;
  m_url = fmt::format("http://{}:{}/", kLoopback, port);
  addDocuments();
  m_thread = std::jthread([this] { m_server->listen_after_bind(); });
  // Stopping a server that is not running yet would do nothing.
  while (!m_server->is_running()) std::this_thread::yield();
  return true;
}

void Content::addDocuments() {
  const auto serve = [this](const char* path, std::string text) {
    m_server->Get(path,
                  [text](const httplib::Request&, httplib::Response& response) { response.set_content(text, "text/plain"); });
  };
  serve("/login_info.json", fmt::format(R"({{"id": 1, "ip": "{}", "port": {}}})", kLoopback, m_options.accountPort));
  serve("/server_list.json", fmt::format(kServerList, kLoopback, m_options.gamePort));
  serve("/cdn_path", m_url);
  serve("/version.xml", kNothingNewer);

  // The activities' definitions and scripts, from the sandbox's calendar.
  const auto serveActivityFile = [](std::optional<std::string> (*find)(int), const httplib::Request& request,
                                    httplib::Response& response) {
    int id = 0;
    const std::string number = request.matches[1];
    std::from_chars(number.data(), number.data() + number.size(), id);
    const auto text = find(id);
    if (!text) response.status = 404;
    if (text) response.set_content(*text, "text/plain");
  };
  m_server->Get(R"(/activities/ClientActivity(\d+)\.json)", [serveActivityFile](const auto& request, auto& response) {
    serveActivityFile(activityDefinition, request, response);
  });
  m_server->Get(R"(/scripts/Activity(\d+)\.lua)", [serveActivityFile](const auto& request, auto& response) {
    serveActivityFile(activityScript, request, response);
  });
}

/// A field that comes twice counts once, the first time.
void Content::pay(const Form& form, httplib::Response& response) const {
  const auto field = [&form](const char* key) {
    const auto found = form.lower_bound(key);
    return found == form.end() || found->first != key ? std::string() : found->second;
  };
  const std::string priceText = field("price");
  int price = 0;
  std::from_chars(priceText.data(), priceText.data() + priceText.size(), price);
  const bool accepted = m_options.recordPayment(field("user"), field("order"), price);
  response.status = accepted ? 200 : 400;
}

void Content::askQuestionDesk(const Form& form, httplib::Response& response) const {
  std::map<std::string, std::string> fields;
  for (const auto& [key, value] : form) fields.emplace(key, value);
  const std::string reply = m_options.serveQuestionDesk ? m_options.serveQuestionDesk(fields) : std::string();
  if (reply.empty()) {
    response.status = 503;
    return;
  }
  response.set_content(reply, "application/json");
}

void Content::setFailingPaths(std::vector<std::string> paths) {
  const std::lock_guard lock(m_mutex);
  m_failingPaths = std::move(paths);
}

}  // namespace sandbox
