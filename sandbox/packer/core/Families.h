#pragma once

#include "sandbox/packer/core/Definitions.h"
#include "sandbox/packer/core/Sources.h"

namespace packer {

/// Writes out recipes that stand for a whole family through their "for" member. It holds the named lists of every feature's
/// lists.json, over which such recipes can run. The step that reads recipes owns it.
class Families {
public:
  Families(Sources& sources, Problems& problems);

  /// The object's members, with each family replaced by the names and recipes that it stands for.
  std::vector<JsonMember> expand(const Json& recipes) const;
  /// Takes "for" and "cycle" out of one recipe, and returns an object of variables for each member of its family.
  std::vector<Json> takeMembers(Json& recipe) const;

private:
  /// One object of variables for each of the family's members.
  std::vector<Json> variablesOf(const Json& range) const;

  Problems& m_problems;
  Definitions m_lists;
};

}  // namespace packer
