/*
 * Expands one layout source into entries by recursion. `expandRepeated` runs `expandOne` once, or
 * once for each member of a "for"; `expandOne` has `apply` collect includes, styles and the source
 * itself into a `Merged`, settles the variables, and sends the children back to `expandRepeated`.
 * Variables are passed down by value or const reference, so siblings don't see each other's.
 */
#include "sandbox/packer/layouts/LayoutExpander.h"

#include <algorithm>
#include <sstream>

#include "sandbox/packer/core/Fields.h"
#include "sandbox/packer/core/Styles.h"

namespace packer {
namespace {

// Any string that isn't empty counts as true, even "false".
bool isTrue(const Json& value) { return value.isString() ? !value.text().empty() : value.boolean(); }

}  // namespace

std::vector<LayoutEntry> LayoutExpander::expand(const Json& source) const {
  std::vector<LayoutEntry> entries;
  // The trail compares addresses, so `source` must be the stored definition itself, not a copy,
  // for a layout that includes itself to be recognised.
  expandRepeated(source, Json::object(), {&source}, entries);
  return entries;
}

void LayoutExpander::expandRepeated(Json source, const Json& variables, const Trail& trail,
                                    std::vector<LayoutEntry>& entries) const {
  if (!expectType(source, Json::Type::Object, "a widget", m_problems)) return;
  if (!source.find("for")) return expandOne(source, variables, trail, entries);

  // Only the keys that steer the repetition are filled in here. The others may name variables that
  // a member supplies, so they wait for `expandOne`.
  for (const char* key : {"for", "cycle", "firstTag"}) source.set(key, substitute(source[key], variables));
  const Json firstTag = source.take("firstTag");
  const bool isTagged = !firstTag.isNull() && expectType(firstTag, Json::Type::Number, "\"firstTag\"", m_problems);
  double tag = firstTag.number();
  for (const Json& member : m_families.takeMembers(source)) {
    Json inner = variables;
    inner.merge(member);
    // Counts members, not surviving entries: from 10, three members get 10, 11 and 12, and an "if"
    // that drops the second leaves 10 and 12.
    if (isTagged) source.set("tag", tag++);
    expandOne(source, std::move(inner), trail, entries);
  }
}

void LayoutExpander::expandOne(const Json& source, Json variables, const Trail& trail, std::vector<LayoutEntry>& entries) const {
  Merged merged;
  apply(source, variables, trail, merged);
  if (merged.isFaulty) return;
  for (auto& [name, value] : merged.parameters.members()) {
    // A property with a parameter's name is its argument. With "caption" in "params", a "caption"
    // beside the "include" replaces the default and doesn't stay behind as an unknown key.
    if (merged.properties.find(name)) value = merged.properties.take(name);
  }
  // Defaults and arguments see the outer variables, not each other.
  variables.merge(substitute(merged.parameters, variables));
  const Json condition = merged.properties.take("if");
  // Tested after the parameters, which it may use, and before the children, so that a dropped
  // entry costs no complaints from below.
  if (!condition.isNull() && !isTrue(substitute(condition, variables))) return;

  LayoutEntry entry;
  entry.properties = substitute(merged.properties, variables);
  entry.properties.setPlace(source.place());
  for (Child& child : merged.children) expandRepeated(std::move(child.source), variables, child.trail, entry.children);
  entries.push_back(std::move(entry));
}

/// Lays the source over what it includes and over its styles: properties and parameters replace, children add up.
void LayoutExpander::apply(Json source, const Json& variables, const Trail& trail, Merged& merged) const {
  // The order sets the precedence: include, then style, then the source's own keys, later ones
  // replacing earlier ones. Included children likewise come before the entry's own.
  applyNamed(m_layouts, source.take("include"), variables, trail, merged);
  applyNamed(m_styles, source.take("style"), variables, trail, merged);

  const Json parameters = source.take("params");
  if (!parameters.isNull() && expectType(parameters, Json::Type::Object, "\"params\"", m_problems)) {
    merged.parameters.merge(parameters);
  }
  Json children = source.take("children");
  if (!children.isNull() && expectType(children, Json::Type::Array, "\"children\"", m_problems)) {
    // The child keeps the trail because it is expanded only after this call chain has returned; a
    // layout included again inside its own children would otherwise recurse without end.
    for (Json& child : children.items()) merged.children.push_back({std::move(child), trail});
  }
  merged.properties.merge(source);
}

void LayoutExpander::applyNamed(const Definitions& definitions, const Json& names, const Json& variables, const Trail& trail,
                                Merged& merged) const {
  if (names.isNull() || !expectType(names, Json::Type::String, "a style or include", m_problems)) return;
  // Several names may be given, split at whitespace: with "big red", red is applied last and wins.
  // The entry's own parameters aren't known yet, so names can use only outer variables.
  std::istringstream words(substitute(names, variables).toText());
  for (std::string name; words >> name;) {
    const Json* definition = definitions.require(name, names.place());
    if (!definition || !expectType(*definition, Json::Type::Object, inQuotes(name), m_problems)) {
      merged.isFaulty = true;
      continue;
    }
    if (std::ranges::find(trail, definition) != trail.end()) {
      m_problems.report(names.place(), inQuotes(name) + " contains itself");
      merged.isFaulty = true;
      continue;
    }
    // A copy for each name, so that the same style may be used twice side by side and only nesting
    // counts as a cycle.
    Trail longer = trail;
    longer.push_back(definition);
    apply(*definition, variables, longer, merged);
  }
}

}  // namespace packer
