#pragma once

#include "sandbox/packer/core/Families.h"
#include "sandbox/packer/layouts/LayoutEntry.h"

namespace packer {

/// Undoes the abbreviations of a layout's source: styles, includes, repetition and variables. The layouts step owns it.
class LayoutExpander {
public:
  LayoutExpander(const Definitions& styles, const Definitions& layouts, const Families& families, Problems& problems)
      : m_styles(styles), m_layouts(layouts), m_families(families), m_problems(problems) {}

  std::vector<LayoutEntry> expand(const Json& source) const;

private:
  /// The definitions being applied, outermost first, by which one that contains itself is recognised.
  using Trail = std::vector<const Json*>;

  void expandRepeated(Json source, const Json& variables, const Trail& trail, std::vector<LayoutEntry>& entries) const;
  void expandOne(const Json& source, Json variables, const Trail& trail, std::vector<LayoutEntry>& entries) const;

  /// A child as written, and the definitions that it came through.
  struct Child {
    Json source;
    Trail trail;
  };
  struct Merged {
    Json properties = Json::object();
    Json parameters = Json::object();
    std::vector<Child> children;
    bool isFaulty = false;  ///< The entry is dropped, since each of its keys would draw a complaint of its own.
  };
  void apply(Json source, const Json& variables, const Trail& trail, Merged& merged) const;
  void applyNamed(const Definitions& definitions, const Json& names, const Json& variables, const Trail& trail,
                  Merged& merged) const;

  const Definitions& m_styles;
  const Definitions& m_layouts;
  const Families& m_families;
  Problems& m_problems;
};

}  // namespace packer
