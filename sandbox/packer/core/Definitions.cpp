/*
 * Keeps the first definition of a name and reports any later one, leaving the first in place.
 * Lookups return pointers into the map; adding more names does not move them, so they last as long
 * as the object.
 */
#include "sandbox/packer/core/Definitions.h"

#include "sandbox/packer/core/Fields.h"

namespace packer {

void Definitions::add(const std::string& name, Json definition) {
  if (const Json* first = find(name)) {
    return m_problems.report(definition.place(),
                             m_kind + " " + inQuotes(name) + " is already defined at " + first->place().toString());
  }
  m_definitions.emplace(name, std::move(definition));
}

void Definitions::addAll(const Json& object) {
  // Null is tested first, so that an absent field passes without a report.
  if (object.isNull() || !expectType(object, Json::Type::Object, "the " + m_kind + "s", m_problems)) return;
  for (const auto& [name, definition] : object.members()) add(name, definition);
}

const Json* Definitions::find(std::string_view name) const {
  const auto found = m_definitions.find(name);
  return found == m_definitions.end() ? nullptr : &found->second;
}

const Json* Definitions::require(std::string_view name, const Place& user) const {
  const Json* definition = find(name);
  if (!definition) m_problems.report(user, "unknown " + m_kind + " " + inQuotes(name));
  return definition;
}

}  // namespace packer
