#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "net/AddressPolicy.h"

/// One blocking download that streams, for files too large for the engine's HTTP client. A value, for any one thread.
struct Transfer {
  static constexpr unsigned kStallSeconds = 30;

  struct Result {
    int code = 0;     ///< libcurl's. An error page that arrives whole counts as 0.
    long status = 0;  ///< HTTP's.

    bool hasArrived() const { return code == 0; }
    bool isWhatWasAskedFor() const { return hasArrived() && status == 200; }
  };

  /// Follows redirects as far as the policy allows. `write` is given the last address's body, and ends the transfer with false.
  Result perform(const std::function<bool(std::string_view bytes)>& write) const;

  std::string url;
  AddressPolicy policy;
  unsigned connectSeconds = 0;  ///< 0 is no limit of our own.
  /// A transfer that brings no byte for this long has stalled, and fails; a large package may take as long as it likes
  /// otherwise. 0 waits for ever.
  unsigned stallSeconds = kStallSeconds;
  std::stop_token stop = {};  ///< Heard within a second.
  /// The percentage stays 0 while the length is unknown.
  std::function<void(int percent)> onProgress = nullptr;
};
