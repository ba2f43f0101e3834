#include "engine/scene/ActionRunner.h"

#include "engine/scene/Actions.h"

namespace engine {
namespace {

std::vector<WeakPtr<Node>> animated;

}  // namespace

void ActionRunner::enlist(Node& node) {
  if (!std::exchange(node.m_enlisted, true)) animated.emplace_back(&node);
}

void ActionRunner::update(float seconds) {
  // What an action starts, on any node, waits for the next frame.
  const std::size_t count = animated.size();
  for (Node* node : animated) {
    if (!node) continue;
    for (Node::RunningAction& running : node->m_actions) running.isNew = false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const AutoreleasePool pool;
    if (const RefPtr<Node> node = animated[i].get()) step(*node, seconds);
  }
  std::erase_if(animated, [](Node* node) {
    if (node) node->m_enlisted = !node->m_actions.empty();
    return !node || !node->m_enlisted;
  });
}

void ActionRunner::step(Node& node, float seconds) {
  // By index, because an action may add to the list.
  for (std::size_t i = 0; i < node.m_actions.size() && !node.m_actionsPaused; ++i) {
    const ActionPtr action = node.m_actions[i].action;
    if (action && !node.m_actions[i].isNew && action->step(node, seconds)) node.m_actions[i].action = nullptr;
  }
  std::erase_if(node.m_actions, [](const Node::RunningAction& running) { return !running.action; });
}

}  // namespace engine
