#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside the bounding box of its stencil: a plain node with a size, which is never drawn itself.
/// Moving or scaling the stencil, with actions too, moves the clip.
class ClippingNode : public Node {
public:
  /// The stencil starts centred on this node's origin.
  static ClippingNode* create(Size stencilSize) { return engine::create<ClippingNode>(stencilSize); }
  explicit ClippingNode(Size stencilSize) {
    m_stencil->setContentSize(stencilSize);
    m_stencil->setAnchorPoint({0.5f, 0.5f});
    addChild(m_stencil);
  }

  Node* getStencil() const { return m_stencil; }
  std::optional<Rect> clipRect() const override { return m_stencil->boundingBox(); }

private:
  RefPtr<Node> m_stencil = Node::create();
};

}  // namespace engine
