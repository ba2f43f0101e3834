#pragma once

#include "sandbox/packer/core/Definitions.h"

namespace packer {

/// The value with each "{name}" of `variables` replaced, in texts and in keys. A text that is nothing but "{name}" takes
/// the variable's type. Other braces stay.
Json substitute(const Json& value, const Json& variables);

/// Named recipes with parameters, which other recipes build on. The step that reads them owns it.
class Styles {
public:
  /// `key` is the member by which a recipe names its style. Where the style and the recipe both have one of the `additive`
  /// members, the recipe adds to the style's list or object; any other member replaces the style's.
  Styles(const std::string& key, std::vector<std::string> additive, Problems& problems);

  void addAll(const Json& styles) { m_styles.addAll(styles); }

  /// The recipe with its style, and that style's own style, written out. Nothing when one of them is at fault.
  std::optional<Json> apply(Json recipe) const;

private:
  Json instantiate(Json style, Json recipe) const;

  std::string m_key;
  std::vector<std::string> m_additive;
  Problems& m_problems;
  Definitions m_styles;
};

}  // namespace packer
