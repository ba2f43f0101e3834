/*
 * Shares each listener as one record between the list, the claimants of the current touch and the
 * sorted copy that a pass walks, so layers may come and go inside their own handlers. A touch is
 * offered in sorted order as it begins; whoever accepts it becomes a claimant, and later events go
 * to claimants alone.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Layer.h"

namespace engine {

void TouchDispatcher::add(Layer* layer, int priority, bool swallows) {
  const auto known = std::ranges::find(m_listeners, layer, [](const auto& listener) { return listener->layer.get(); });
  // Overwrites the record in place, so a layer that holds the touch keeps its claim under the new
  // terms.
  Listener& listener = known != m_listeners.end() ? **known : *m_listeners.emplace_back(std::make_shared<Listener>());
  listener = {layer, priority, swallows};
}

void TouchDispatcher::remove(const Layer* layer) {
  for (const auto& listener : m_listeners) {
    // Cleared before it is erased, because claimants and a pass under way share the record and
    // skip it once its layer is null.
    if (listener->layer.get() == layer) listener->layer = nullptr;
  }
  std::erase_if(m_listeners, [](const auto& listener) { return !listener->layer; });
}

TouchDispatcher::Listeners TouchDispatcher::sorted() const {
  Listeners listeners = m_listeners;
  std::erase_if(listeners, [](const auto& listener) { return !listener->layer; });
  std::ranges::stable_sort(listeners, [](const auto& a, const auto& b) {
    return a->priority != b->priority ? a->priority < b->priority : isDrawnAbove(*a->layer.get(), *b->layer.get());
  });
  return listeners;
}

std::vector<Layer*> TouchDispatcher::servingOrder() const {
  std::vector<Layer*> layers;
  for (const auto& listener : sorted()) layers.push_back(listener->layer);
  return layers;
}

void TouchDispatcher::began(Vec2 location) {
  // Claimants of an unfinished touch hear it cancelled at its own last position, before that is
  // overwritten.
  cancelled();
  m_touch = {location, location, location};
  const AutoreleasePool pool;
  for (const auto& listener : sorted()) {
    const RefPtr<Layer> layer = listener->layer.get();
    if (!layer || !layer->ccTouchBegan(m_touch)) continue;
    m_claimants.push_back(listener);
    if (listener->swallows) return;
  }
}

void TouchDispatcher::moved(Vec2 location) { tell(m_claimants, &Layer::ccTouchMoved, location); }

// The claims are emptied before anyone is told, so a handler that calls `cancelled` finds none
// left to tell twice.
void TouchDispatcher::ended(Vec2 location) { tell(std::exchange(m_claimants, {}), &Layer::ccTouchEnded, location); }

void TouchDispatcher::cancelled() { tell(std::exchange(m_claimants, {}), &Layer::ccTouchCancelled, m_touch.location); }

void TouchDispatcher::cancelBelow(const Layer& cover) {
  const Listeners order = sorted();
  const auto first = std::ranges::find(order, &cover, [](const auto& listener) { return listener->layer.get(); });
  if (first == order.end()) return;
  Listeners below;
  std::erase_if(m_claimants, [&](const auto& claimant) {
    // Searching from after `cover` spares its own claim: in the order A, cover, B, with all three
    // holding the touch, only B loses it.
    if (std::find(std::next(first), order.end(), claimant) == order.end()) return false;
    below.push_back(claimant);
    return true;
  });
  if (!below.empty()) tell(std::move(below), &Layer::ccTouchCancelled, m_touch.location);
}

void TouchDispatcher::tell(Listeners claimants, void (Layer::*event)(const Touch&), Vec2 location) {
  m_touch.previous = std::exchange(m_touch.location, location);
  const AutoreleasePool pool;
  for (const auto& claimant : claimants) {
    if (const RefPtr<Layer> layer = claimant->layer.get()) (layer.get()->*event)(m_touch);
  }
}

TouchDispatcher& touchDispatcher() {
  static TouchDispatcher instance;
  return instance;
}

}  // namespace engine
