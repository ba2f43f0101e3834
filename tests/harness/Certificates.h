#pragma once

#include <string>
#include <utility>
#include <vector>

/// Certificates made on the spot, so that tests can speak TLS to servers on this machine. Each key is new; nothing is stored.
namespace certificates {

/// Both in PEM.
struct Credentials {
  std::string certificate;
  std::string key;
};

struct Request {
  /// Addresses and host names that the certificate is for; the first is its common name.
  std::vector<std::string> names = {};
  bool isAuthority = false;
  /// Valid from this many days from now to that many; negative days lie in the past.
  int firstDay = -1;
  int lastDay = 1;
};

/// Signed by `issuer`, or by its own key without one.
Credentials make(const Request& request, const Credentials* issuer = nullptr);

/// For 127.0.0.1 and localhost, signed by `authority`: what a client that trusts the authority accepts.
Credentials forThisMachine(const Credentials& authority);

/// Certificates for this machine that a client which trusts `authority` must still refuse, each with what is wrong with it.
std::vector<std::pair<std::string, Credentials>> untrustworthy(const Credentials& authority);

}  // namespace certificates
