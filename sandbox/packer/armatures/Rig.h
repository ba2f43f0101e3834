#pragma once

#include "sandbox/packer/core/Fields.h"
#include "sandbox/packer/core/Styles.h"
#include "sandbox/packer/pictures/Pictures.h"

namespace packer {

/// Assembles one armature from its recipe, in the form that the engine reads. It lives while that armature is packed.
class Rig {
public:
  Rig(const Styles& rigs, Pictures& pictures, Problems& problems) : m_rigs(rigs), m_pictures(pictures), m_problems(problems) {}

  /// `recipe` has had its own rig applied. Pictures that are drawn for it go into `partsFolder`.
  Json assemble(const std::string& name, const Json& recipe, std::string partsFolder);

private:
  /// One of the parts that a part of the recipe stands for, with how far it runs ahead in each movement.
  struct Copy {
    std::string name;
    double phase = 0;
  };
  struct Part {
    std::string name;
    bool hidden = false;
    std::vector<Copy> copies;
  };

  /// Adds a recipe's parts and movements, and those of the recipes that it combines.
  void include(const Json& recipe, const std::string& prefix, int depth);
  Part addPart(const std::string& name, const Json& recipe, const std::string& prefix);
  std::vector<Copy> addCopies(Json part, Fields& fields);
  void addMovement(const std::string& name, const Json& recipe, const std::vector<Part>& parts);
  Json& movementNamed(const std::string& name);
  bool hasPart(const std::string& name) const;
  Json pair(const Json* value, double fallback);

  const Styles& m_rigs;
  Pictures& m_pictures;
  Problems& m_problems;
  std::string m_partsFolder;
  Json m_parts = Json::array();
  Json m_movements = Json::array();
};

}  // namespace packer
