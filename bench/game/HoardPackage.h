#pragma once

#include <string>
#include <vector>

#include "tests/harness/TemporaryFolder.h"

/// The sample package with a longer item table, for a collector whose bag holds more kinds than the sample game has. Every
/// file is the package's own, linked, but for the item table, which gains made-up materials that look like the real ones.
/// It lasts as long as the object, and both the client and the sandbox server are to be pointed at it.
class HoardPackage {
public:
  /// From the package in that folder, with enough kinds of item besides the currencies.
  HoardPackage(const std::string& packageFolder, int itemKinds);

  /// Ends in '/'.
  const std::string& path() const { return m_folder.path(); }
  /// The server's command line that plays by this package.
  std::vector<std::string> serverOptions() const { return {"--resources", path()}; }
  /// The ids of the kinds that the bag can hold, the package's own first.
  const std::vector<int>& itemIds() const { return m_itemIds; }

private:
  TemporaryFolder m_folder;
  std::vector<int> m_itemIds;
};
