/*
 * Runs an https server on a thread of its own, offers routes that relay to a plain http server,
 * and points OpenSSL at an authority through the environment. Certificates and keys go through
 * files in temporary folders, because both the server and the variable take paths.
 */
#include "tests/harness/TlsSite.h"

#include <cstdio>
#include <cstdlib>

TlsSite::TlsSite(const certificates::Credentials& credentials, const std::function<void(httplib::Server&)>& addRoutes) {
  const std::string certificate = m_folder.write("certificate.pem", credentials.certificate);
  const std::string key = m_folder.write("key.pem", credentials.key);
  m_server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
  if (!m_server->is_valid()) {
    std::fputs("TLS site: the certificate or its key was refused\n", stderr);
    std::abort();
  }
  // One request to a connection, so that stopping never waits for a client that keeps its connection.
  m_server->set_keep_alive_max_count(1);
  addRoutes(*m_server);
  // Binding on this thread makes the port known before the constructor returns. The wait below
  // ensures that the server is running, so url can be used at once and stop finds a server to
  // stop.
  m_port = m_server->bind_to_any_port("127.0.0.1");
  m_thread = std::jthread([this] { m_server->listen_after_bind(); });
  while (!m_server->is_running()) std::this_thread::yield();
}

TlsSite::~TlsSite() {
  // Has to come before the join, as the thread ends only when listening does.
  m_server->stop();
  m_thread.join();
}

std::string TlsSite::url(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

std::function<void(httplib::Server&)> forwardingTo(const std::string& origin, std::function<void(const std::string& path)> seen) {
  std::string host = origin.ends_with('/') ? origin.substr(0, origin.size() - 1) : origin;
  // Both lambdas hold copies, since the routes outlive this call.
  return [host, seen](httplib::Server& server) {
    server.Get(".*", [host, seen](const httplib::Request& request, httplib::Response& response) {
      if (seen) seen(request.path);
      httplib::Client client(host);
      const auto answer = client.Get(request.path);
      if (!answer) {
        // An origin that gives no answer becomes a 502, unlike an error status from the origin,
        // which is passed on as it is.
        response.status = 502;
        return;
      }
      response.status = answer->status;
      response.set_content(answer->body, answer->get_header_value("Content-Type"));
    });
  };
}

TrustedAuthority::TrustedAuthority(const certificates::Credentials& authority) {
  ::setenv("SSL_CERT_FILE", m_folder.write("authority.pem", authority.certificate).c_str(), 1);
}

TrustedAuthority::~TrustedAuthority() { ::unsetenv("SSL_CERT_FILE"); }
