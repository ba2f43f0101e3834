#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "tests/harness/Certificates.h"
#include "tests/harness/TemporaryFolder.h"

/// An https server on 127.0.0.1 that presents the certificate it is given, on a free port of its own, for as long as it lives.
class TlsSite {
public:
  TlsSite(const certificates::Credentials& credentials, const std::function<void(httplib::Server&)>& addRoutes);
  ~TlsSite();

  /// "https://127.0.0.1:PORT" followed by the path.
  std::string url(std::string_view path) const;

private:
  TemporaryFolder m_folder;
  std::unique_ptr<httplib::SSLServer> m_server;
  int m_port = 0;
  std::jthread m_thread;
};

/// Answers every GET with what the plain http server at `origin` answers for it, and tells `seen` of each path, on the
/// server's own thread.
std::function<void(httplib::Server&)> forwardingTo(const std::string& origin,
                                                   std::function<void(const std::string& path)> seen = {});

/// Makes the game's https clients trust this authority, through the variable that OpenSSL's own tools read, while it lives.
class TrustedAuthority {
public:
  explicit TrustedAuthority(const certificates::Credentials& authority);
  TrustedAuthority(const TrustedAuthority&) = delete;
  TrustedAuthority& operator=(const TrustedAuthority&) = delete;
  ~TrustedAuthority();

private:
  TemporaryFolder m_folder;
};
