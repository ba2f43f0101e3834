#pragma once

#include <set>

#include "sandbox/packer/core/Json.h"

namespace packer {

/// Reads the members of one JSON object by type and reports those of the wrong type. A null member counts as absent.
/// It lives on the stack of whoever reads the object.
class Fields {
public:
  /// Reports a value that is no object.
  Fields(const Json& object, Problems& problems);

  /// The member, whatever its type, or nullptr.
  const Json* find(std::string_view key);
  /// As `find`, but a member of another type is reported and not returned.
  const Json* find(std::string_view key, Json::Type type);
  /// As `find`, and a missing member is reported too.
  const Json* require(std::string_view key, Json::Type type);

  bool flag(std::string_view key, bool fallback = false);
  double number(std::string_view key, double fallback = 0);
  std::string text(std::string_view key, std::string_view fallback = {});
  const std::vector<Json>& items(std::string_view key);
  const std::vector<JsonMember>& members(std::string_view key);

  /// Reports each member that nobody has asked for, which is how a misspelt key is caught.
  void rejectOthers();

private:
  const Json& m_object;
  Problems& m_problems;
  std::set<std::string, std::less<>> m_asked;
};

/// Whether the value has the type; if not, reports that `what` must have it.
bool expectType(const Json& value, Json::Type type, const std::string& what, Problems& problems);

}  // namespace packer
