/*
 * Resolves recipes that name a style: `apply` looks the style up, fills in its parameters, lays
 * the recipe's members over it and repeats while the result names a further style. Placeholders of
 * the form {name} are replaced by `substituteText`, and `substitute` does this for a copy of a
 * whole tree.
 */
#include "sandbox/packer/core/Styles.h"

#include <algorithm>

#include "sandbox/packer/core/Fields.h"

namespace packer {
namespace {

constexpr int kLongestInheritance = 16;

Json substituteText(const Json& value, const Json& variables) {
  std::string text = value.text();
  Place place = value.place();
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const Json* variable = variables.find(std::string_view(text).substr(open + 1, close - open - 1));
    if (!variable) {
      // An unknown name stays as it is, and the search goes on behind this brace: in "{x{size}"
      // the inner placeholder is still found.
      ++open;
      continue;
    }
    // If the result is wrong, the likelier culprit is whoever gave the variable.
    if (variable->place().line > 0) place = variable->place();
    // A text that is just one placeholder takes the variable's type: with size 12, "{size}"
    // becomes the number 12, but "{size}px" the text "12px".
    if (close - open + 1 == text.size()) {
      Json whole = *variable;
      whole.setPlace(std::move(place));
      return whole;
    }
    const std::string replacement = variable->toText();
    text.replace(open, close - open + 1, replacement);
    // Skips the inserted text, so a variable whose text contains its own placeholder cannot loop
    // forever.
    open += replacement.size();
  }
  Json result(std::move(text));
  result.setPlace(std::move(place));
  return result;
}

void substituteInPlace(Json& value, const Json& variables) {
  if (value.text().find('{') != std::string::npos) {
    value = substituteText(value, variables);
    return;
  }
  for (Json& item : value.items()) substituteInPlace(item, variables);
  for (auto& [key, member] : value.members()) {
    if (key.find('{') != std::string::npos) key = substituteText(key, variables).toText();
    substituteInPlace(member, variables);
  }
}

}  // namespace

Json substitute(const Json& value, const Json& variables) {
  Json result = value;
  substituteInPlace(result, variables);
  return result;
}

Styles::Styles(const std::string& key, std::vector<std::string> additive, Problems& problems)
    : m_key(key), m_additive(std::move(additive)), m_problems(problems), m_styles(key, problems) {}

std::optional<Json> Styles::apply(Json recipe) const {
  for (int depth = 0; expectType(recipe, Json::Type::Object, "a recipe", m_problems); ++depth) {
    const Json name = recipe.take(m_key);
    if (name.isNull()) return recipe;
    const Json* style = m_styles.require(name.toText(), name.place());
    if (!style || !expectType(*style, Json::Type::Object, "a " + m_key, m_problems)) break;
    // Sixteen styles can be chained; needing a seventeenth is taken for a cycle.
    if (depth == kLongestInheritance) {
      m_problems.report(style->place(), m_key + " " + inQuotes(name.toText()) + " builds on itself");
      break;
    }
    recipe = instantiate(*style, std::move(recipe));
  }
  return std::nullopt;
}

Json Styles::instantiate(Json style, Json recipe) const {
  const Json parameters = style.take("params");
  Json arguments = Json::object();
  for (const auto& [name, fallback] : parameters.members()) {
    // Taken out, so that an argument does not become a member of the result. Null counts as not
    // given. A fallback may use earlier parameters: with "w" given as 20, a later "h" of "{w}" is
    // 20.
    Json given = recipe.take(name);
    arguments.set(name, given.isNull() ? substitute(fallback, arguments) : std::move(given));
  }
  // Done before the recipe's members are added, so those are not searched for the style's
  // parameters.
  substituteInPlace(style, arguments);

  for (auto& [key, value] : recipe.members()) {
    Json* inherited = style.find(key);
    if (inherited && inherited->type() == value.type() && std::ranges::count(m_additive, key) > 0) {
      // Objects gain the recipe's members, which win over inherited ones, and lists are appended:
      // [1, 2] and [3] give [1, 2, 3].
      inherited->merge(value);
      for (Json& item : value.items()) inherited->push(std::move(item));
    } else if (!inherited || !value.isNull()) {
      style.set(key, std::move(value));
    }
  }
  style.setPlace(recipe.place());
  return style;
}

}  // namespace packer
