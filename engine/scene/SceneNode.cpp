/*
 * Named children are held by weak pointers, so a lookup has to check what it finds.
 */
#include "engine/scene/SceneNode.h"

namespace engine {

void SceneNode::addComponent(std::string name, Node* component) {
  if (!component) return;
  if (Node* replaced = getComponent(name)) replaced->removeFromParent();
  addChild(component);
  m_components[std::move(name)] = component;
}

Node* SceneNode::getComponent(std::string_view name) const {
  const auto found = m_components.find(name);
  Node* component = found == m_components.end() ? nullptr : found->second.get();
  // A component moved to another parent counts as absent, though its entry stays.
  return component && component->getParent() == this ? component : nullptr;
}

}  // namespace engine
