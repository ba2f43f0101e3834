/*
 * Shows a sheet of paper through a clipping stencil, with a roller on each side. `init` builds the
 * nodes, and `show` puts them in the rolled-up state and then widens the stencil while the rollers
 * move apart over the same time.
 */
#include "ui/PopScrollWindow.h"

#include "engine/scene/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "ui/Window.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr float kStencilSide = 20;
constexpr float kStencilHeightScale = 10;
constexpr float kUnrollSeconds = 0.5f;
constexpr int kRollerZ = 10;

}  // namespace

bool PopScrollWindow::init() {
  Node* scroll = addAt(this, Node::create(), visibleSize().center());
  scroll->setScale(4);
  m_leftRoller = addAt(scroll, Sprite::create("scrollL.png"), {}, kRollerZ);
  // Anchored by its right edge, as the other roller is by its left, so at x 0 the two meet without
  // overlapping.
  m_leftRoller->setAnchorPoint({1, 0.5f});
  m_rightRoller = addAt(scroll, Sprite::create("scrollR.png"), {}, kRollerZ);
  m_rightRoller->setAnchorPoint({0, 0.5f});

  ClippingNode* unrolled = addAt(scroll, ClippingNode::create({kStencilSide, kStencilSide}));
  m_stencil = unrolled->getStencil();
  m_paper = addAt(unrolled, Sprite::create("scrollM.png"));
  return true;
}

void PopScrollWindow::show() {
  const float width = m_paper->getContentSize().width;
  m_leftRoller->setPositionX(0);
  m_rightRoller->setPositionX(0);
  m_stencil->setScaleX(1);
  m_stencil->setScaleY(kStencilHeightScale);

  m_leftRoller->runAction(act::moveBy(kUnrollSeconds, {-width / 2, 0}));
  m_rightRoller->runAction(act::moveBy(kUnrollSeconds, {width / 2, 0}));
  // The scale counts in stencil widths: a paper 400 wide needs 400 / 20 = 20, while each roller
  // travels 200. The height scale stays as it was set above, so only the width grows.
  m_stencil->runAction(act::scaleTo(kUnrollSeconds, width / kStencilSide, kStencilHeightScale));
}
