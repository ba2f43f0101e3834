#pragma once

#include <string>

/// Which addresses the client downloads from. Updates carry scripts, so they come over https, or over plain http from this
/// machine alone. A value that any thread may use.
struct AddressPolicy {
  /// Plain http to any host needs "allow_plain_http" in the package's own "info.xml"; a downloaded one has no say.
  static AddressPolicy ofPackage();

  bool allows(const std::string& url) const;

  bool allowsPlainHttp = false;
};
