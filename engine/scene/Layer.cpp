/*
 * Ties layers to the touch dispatcher and gives layers and scenes the director's window size. The
 * touch setters reach the dispatcher only while the layer runs; otherwise they just store the
 * value, and `onEnter` registers from it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"

namespace engine {

Layer::Layer() {
  setPlacement(Placement::PositionAtCorner);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(director().getWinSize());
}

void Layer::setTouchEnabled(bool enabled) {
  if (std::exchange(m_touchEnabled, enabled) == enabled || !isRunning()) return;
  enabled ? registerWithTouchDispatcher() : touchDispatcher().remove(this);
}

void Layer::setTouchPriority(int priority) {
  m_touchPriority = priority;
  if (m_touchEnabled && isRunning()) registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() { touchDispatcher().add(this, m_touchPriority, true); }

void Layer::onEnter() {
  if (m_touchEnabled) registerWithTouchDispatcher();
  Node::onEnter();
}

void Layer::onExit() {
  touchDispatcher().remove(this);
  Node::onExit();
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) { renderer.fillRect(localBounds(), m_fill, state); }

void LayerMultiplex::switchTo(std::size_t page) {
  if (page >= m_pages.size()) return;
  // Without cleanup the page keeps its actions and schedules for when it is shown again. On the
  // first call `m_shown` is null, which `removeChild` ignores.
  removeChild(m_shown, false);
  m_shown = m_pages[page];
  addChild(m_shown);
}

Scene::Scene() {
  setPlacement(Placement::PositionAtCorner);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(director().getWinSize());
}

}  // namespace engine
