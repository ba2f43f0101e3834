/*
 * Expands a recipe with a "for" field into one recipe per member of a range, list or table. Each
 * member is first turned into an object of variables, with its name or number under "n", and these
 * are then substituted into both the recipe's name and its body. Recipes without "for" pass
 * through in their place, so the order of the source is kept.
 */
#include "sandbox/packer/core/Families.h"

#include <cstdio>

#include "sandbox/packer/core/Styles.h"

namespace packer {
namespace {

constexpr int kLargestFamily = 5000;

Json memberNamed(Json name) {
  Json variables = Json::object();
  variables.set("n", std::move(name));
  return variables;
}

/// The numbers of a text such as "1..20"; none for any other text.
std::vector<Json> numbersOf(const std::string& range) {
  int first = 0, last = 0;
  char rest = 0;
  std::vector<Json> members;
  // Nine digits always fit an int. The last field catches trailing text: "1..20x" reads three
  // values and is refused. "1..5000" is the longest range from 1, and "5..1" has no members.
  if (std::sscanf(range.c_str(), "%9d..%9d%c", &first, &last, &rest) != 2 || last - first >= kLargestFamily) return members;
  for (int number = first; number <= last; ++number) members.push_back(memberNamed(number));
  return members;
}

/// A field that only some rows have is null in the others, which leaves a style's default in force.
std::vector<Json> rowsOf(const Json& table) {
  // From {"a": {"hp": 5}, "b": {"mp": 2}}, the row "a" gets "hp" 5 and a null "mp".
  Json blank = Json::object();
  for (const auto& [name, row] : table.members()) {
    for (const auto& [field, value] : row.members()) blank.set(field, {});
  }
  std::vector<Json> members;
  for (const auto& [name, row] : table.members()) {
    Json& variables = members.emplace_back(blank);
    variables.merge(memberNamed(name));
    variables.merge(row);
    // A row that is a bare value, as in {"a": 3}, gives "n" as "a" and "value" as 3.
    if (!row.isObject()) variables.set("value", row);
  }
  return members;
}

}  // namespace

Families::Families(Sources& sources, Problems& problems) : m_problems(problems), m_lists("list", problems) {
  for (const Json& file : sources.readObjects("lists.json")) m_lists.addAll(file);
}

std::vector<Json> Families::variablesOf(const Json& range) const {
  // Shared lists are tried first, so a list's name wins over reading the text as a range.
  const Json* named = m_lists.find(range.text());
  const Json& list = named ? *named : range;
  std::vector<Json> members = list.isString() ? numbersOf(list.text()) : rowsOf(list);
  for (const Json& name : list.items()) members.push_back(memberNamed(name));
  if (members.empty()) {
    m_problems.report(range.place(), "\"for\" must be a range like \"1..20\", a list, an object or the name of a shared list");
  }
  return members;
}

std::vector<Json> Families::takeMembers(Json& recipe) const {
  std::vector<Json> members = variablesOf(recipe.take("for"));
  const Json cycles = recipe.take("cycle");
  for (size_t index = 0; index < members.size(); ++index) {
    for (const auto& [variable, values] : cycles.members()) {
      // The values repeat in step with the members: ["left", "right"] over "1..3" gives left,
      // right, left. Anything without items is given to every member as it is. Being set last, a
      // cycle replaces a row's field of the same name.
      members[index].set(variable, values.items().empty() ? values : values.items()[index % values.items().size()]);
    }
  }
  return members;
}

std::vector<JsonMember> Families::expand(const Json& recipes) const {
  std::vector<JsonMember> expanded;
  // Each entry is copied, because taking fields out changes the recipe.
  for (auto [name, recipe] : recipes.members()) {
    if (recipe["for"].isNull()) {
      // A "for" that is present but null is removed too, so it does not reach the steps that read
      // the recipe.
      recipe.take("for");
      expanded.push_back({std::move(name), std::move(recipe)});
      continue;
    }
    for (const Json& variables : takeMembers(recipe)) {
      expanded.push_back({substitute(name, variables).toText(), substitute(recipe, variables)});
    }
  }
  return expanded;
}

}  // namespace packer
