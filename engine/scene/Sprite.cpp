/*
 * Keeps the node's content size in step with its picture, since drawing fits the picture to the
 * node's local bounds.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Renderer.h"

namespace engine {

Sprite::Sprite(Picture picture) {
  setAnchorPoint({0.5f, 0.5f});
  setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
  m_picture = std::move(picture);
  setContentSize(m_picture.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) { renderer.drawPicture(m_picture, localBounds(), state); }

}  // namespace engine
