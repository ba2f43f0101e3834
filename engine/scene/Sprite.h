#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// A node that shows one picture, anchored at its centre and as large as the picture.
class Sprite : public Node {
public:
  static Sprite* create(std::string_view path = {}) { return create(Picture::load(path)); }
  static Sprite* create(Picture picture) { return engine::create<Sprite>(std::move(picture)); }
  explicit Sprite(Picture picture = {});

  const Picture& getPicture() const { return m_picture; }
  void setPicture(Picture picture);

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  Picture m_picture;
};

}  // namespace engine
