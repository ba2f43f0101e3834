#pragma once

#include <map>

#include "sandbox/packer/core/Json.h"

namespace packer {

/// Named things of one kind (styles, texts, rigs) gathered from all features, where each name may be defined only once.
/// The step that reads them owns it.
class Definitions {
public:
  /// `kind` names them in messages: "style".
  Definitions(std::string kind, Problems& problems) : m_kind(std::move(kind)), m_problems(problems) {}

  /// Reports a name that is taken, with both places.
  void add(const std::string& name, Json definition);
  /// Adds each member of an object. Null adds nothing.
  void addAll(const Json& object);

  const Json* find(std::string_view name) const;
  /// As `find`, but an unknown name is reported at the place that uses it.
  const Json* require(std::string_view name, const Place& user) const;
  const std::map<std::string, Json, std::less<>>& all() const { return m_definitions; }

private:
  std::string m_kind;
  Problems& m_problems;
  std::map<std::string, Json, std::less<>> m_definitions;
};

}  // namespace packer
