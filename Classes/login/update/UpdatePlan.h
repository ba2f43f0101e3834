#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace engine {
class PropertyList;
}

/// One resource package.
struct GameUpdateInfo {
  std::string versionKey;  ///< What the downloader knows it by.
  std::string packageUrl;
  int version = 0;             ///< The resource version that it reaches.
  std::int64_t kilobytes = 0;  ///< What its description says that it unpacks to.
};

/// The packages that a device still lacks, in the order in which they have to be applied.
struct UpdatePlan {
  std::deque<GameUpdateInfo> packages;
  std::int64_t kilobytes = 0;
};

/// Reads "version.xml": first its unbroken run of numbered folders, then those of its "updates" that lead further.
UpdatePlan planUpdate(const engine::PropertyList& versions, int installedVersion);
