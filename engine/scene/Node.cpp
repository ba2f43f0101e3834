/*
 * Keeps a tree of nodes in drawing order and passes enter, exit, cleanup, transforms and colour
 * down it. A parent holds references to its children, while `m_parent` is a plain pointer that has
 * to be cleared by hand. Insertion keeps `m_children` sorted by z-order, and both `visit` and
 * `isDrawnAbove` rely on that. Exit only pauses actions and schedules; cleanup drops them.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/ActionRunner.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Renderer.h"

namespace engine {

Node::~Node() {
  // A child that someone else still holds outlives this node and must not point back to it.
  for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::setOpacity(int opacity) { m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::setZOrder(int zOrder) {
  m_zOrder = zOrder;
  if (!m_parent) return;
  // The list may hold the last reference, so this one keeps the node alive between the erase and
  // the insertion.
  RefPtr<Node> self = this;
  std::erase(m_parent->m_children, this);
  m_parent->insertInOrder(std::move(self));
}

void Node::insertInOrder(RefPtr<Node> child) {
  // The place is after siblings of equal order, so those draw in the order they were added: a new
  // 1 among 0, 1, 1, 2 lands at index 3.
  const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, [](Node* sibling) { return sibling->m_zOrder; });
  m_children.insert(place, std::move(child));
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->m_zOrder);
}

void Node::addChild(Node* child, int zOrder) {
  if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  // Without cleanup, a node that moves between parents keeps its actions and schedules.
  child->removeFromParent(false);
  child->m_zOrder = zOrder;
  child->m_tag = tag;
  child->m_parent = this;
  insertInOrder(child);
  if (m_running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->m_parent != this) return;
  // The pool's reference outlasts the erase below, so the child stays valid for the handlers and
  // the caller until the pool drains.
  child->retain();
  child->autorelease();
  // Out of the list first, so that an exit handler that looks for it, or removes it again, finds it gone.
  if (std::erase(m_children, child) == 0) return;
  if (child->m_running) child->onExit();
  if (cleanup) child->cleanup();
  // A handler may have added the child again, here or to another node; then its parent is already
  // right and stays.
  if (child->m_parent == this && std::ranges::find(m_children, child, &RefPtr<Node>::get) == m_children.end()) {
    child->m_parent = nullptr;
  }
}

void Node::removeAllChildren(bool cleanup) {
  for (Node* child : std::vector(m_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(m_children, tag, [](Node* child) { return child->m_tag; });
  return found == m_children.end() ? nullptr : found->get();
}

void Node::onEnter() {
  m_running = true;
  resumeSchedulerAndActions();
  // Handlers may add or remove children, so the loop walks a copy. The checks pass over a child
  // that has left or that `addChild` has already entered, and stop the rest once this node itself
  // has exited.
  for (Node* child : std::vector(m_children)) {
    if (m_running && child->m_parent == this && !child->m_running) child->onEnter();
  }
}

void Node::onExit() {
  m_running = false;
  pauseSchedulerAndActions();
  for (Node* child : std::vector(m_children)) {
    if (child->m_parent == this && child->m_running) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (Node* child : m_children) child->cleanup();
}

Rect Node::localBounds() const { return {m_placement == Placement::OriginAtAnchor ? -anchorInPoints() : Vec2{}, m_size}; }

Transform Node::toParent() const {
  const Vec2 position = m_parent ? m_position + m_parent->childOffset() : m_position;
  if (m_placement == Placement::OriginAtAnchor) return Transform::of(position, m_scale, m_rotation);
  const Vec2 anchor = anchorInPoints();
  // With the anchor at (50, 50) and the position at (10, 10), the pivot is (60, 60): unscaled, the
  // corner lands on (10, 10), and scaling or turning leaves the pivot in place.
  const Vec2 pivot = m_placement == Placement::PositionAtCorner ? position + anchor : position;
  return Transform::of(pivot, m_scale, m_rotation) * Transform::of(-anchor);
}

Transform Node::toWorld() const { return m_parent ? m_parent->toWorld() * toParent() : toParent(); }

void Node::runAction(ActionPtr action, int tag) {
  if (!action) return;
  action->start(*this);
  m_actions.push_back({std::move(action), tag, true});
  ActionRunner::enlist(*this);
}

void Node::stopActionByTag(int tag) {
  for (RunningAction& running : m_actions) {
    // The entry is emptied and not erased, so the others keep their places; counting skips the
    // empty ones.
    if (running.tag == tag) running.action = nullptr;
  }
}

void Node::stopAllActions() {
  for (RunningAction& running : m_actions) running.action = nullptr;
}

int Node::numberOfRunningActions() const {
  return static_cast<int>(
      std::ranges::count_if(m_actions, [](const RunningAction& running) { return running.action != nullptr; }));
}

void Node::pauseSchedulerAndActions() {
  m_actionsPaused = m_schedulesPaused = true;
  scheduler().setPaused(this, true);
}

void Node::resumeSchedulerAndActions() {
  m_actionsPaused = m_schedulesPaused = false;
  scheduler().setPaused(this, false);
}

void Node::schedule(CallbackKey key, Scheduler::Callback callback, Timing timing) {
  scheduler().schedule(this, std::move(key), std::move(callback), timing, m_schedulesPaused);
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
  if (!isDrawn()) return;
  const DrawState own{parent.transform * toParent(), parent.color * m_color, m_grey};
  // Children inherit this alpha, so the whole subtree can be skipped. Returning before the clip is
  // pushed keeps pushes and pops paired.
  if (own.color.a == 0) return;
  const Color tint = m_cascadeColor ? own.color : parent.color;
  const DrawState inherited{own.transform, {tint.r, tint.g, tint.b, own.color.a}};

  const std::optional<Rect> clip = clipRect();
  if (clip) renderer.pushClip(own.transform.apply(*clip));
  auto child = m_children.begin();
  // Children with a negative order lie behind the node's own drawing. The list is walked in place,
  // so it must not change during a visit.
  for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) (*child)->visit(renderer, inherited);
  draw(renderer, own);
  for (; child != m_children.end(); ++child) (*child)->visit(renderer, inherited);
  if (clip) renderer.popClip();
}

namespace {

/// The child indices that lead from the root to the node, and then its own place among its children.
std::vector<int> drawingPath(const Node& node) {
  const auto behind = std::ranges::count_if(node.getChildren(), [](Node* child) { return child->getZOrder() < 0; });
  // Children take the even numbers and the node an odd one between them: with two behind, they are
  // 0 and 2, the node is 3 and the next child 4. With none behind, it is -1.
  std::vector<int> path{2 * static_cast<int>(behind) - 1};
  for (const Node* step = &node; step->getParent(); step = step->getParent()) {
    const auto& siblings = step->getParent()->getChildren();
    path.push_back(2 * static_cast<int>(std::ranges::find(siblings, step, &RefPtr<Node>::get) - siblings.begin()));
  }
  std::ranges::reverse(path);
  return path;
}

}  // namespace

// Paths compare number by number from the root, so the first branch where they part decides.
bool isDrawnAbove(const Node& upper, const Node& lower) { return drawingPath(upper) > drawingPath(lower); }

}  // namespace engine
