#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace sandbox {

/// A device that logs in without a channel's SDK goes by the number that the game server gave it. No user id that the account
/// server takes can be the account of one, since it takes none with a control character.
inline constexpr std::string_view kDeviceAccountPrefix = "\tdevice ";

inline std::string deviceAccount(int number) { return std::string(kDeviceAccountPrefix) + std::to_string(number); }

/// Every account has a number, which the profile shows, and all are drawn from the devices' table, so that the number of an
/// account under a channel's SDK never names a device. Its row holds the user id behind this mark, which no machine has.
inline constexpr std::string_view kChannelAccountMark = "\tchannel ";

inline std::string channelAccountRow(std::string_view userId) { return std::string(kChannelAccountMark) + std::string(userId); }

/// 0 for an account under a channel's SDK, which goes by its user id.
inline int deviceNumberOf(std::string_view account) {
  if (!account.starts_with(kDeviceAccountPrefix)) return 0;
  int number = 0;
  std::from_chars(account.data() + kDeviceAccountPrefix.size(), account.data() + account.size(), number);
  return number;
}

}  // namespace sandbox
