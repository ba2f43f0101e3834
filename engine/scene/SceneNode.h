#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A node of a scene file: a plain node that may also carry named components. A component is a node of its own, drawn and
/// touched as the node's child, and found again by its name.
class SceneNode : public Node {
public:
  static SceneNode* create() { return engine::create<SceneNode>(); }

  /// Adds the component as a child too. A second component of the same name replaces the first.
  void addComponent(std::string name, Node* component);
  /// Null when the node has no component of this name.
  Node* getComponent(std::string_view name) const;

private:
  std::map<std::string, WeakPtr<Node>, std::less<>> m_components;  // Children of this node, which owns them.
};

}  // namespace engine
