/*
 * Reveals cells through a chain of actions instead of a loop: play fits the area and starts next,
 * and addCell grows a cell whose end calls next again. Between rows, next scrolls the container
 * first. m_shown tells next whether to add, scroll or finish.
 */
#include "ui/RewardReveal.h"

#include "engine/scene/Actions.h"

using namespace engine;

RewardReveal::RewardReveal(Node* owner, ScrollView* area, Node* container, Look look)
    : m_owner(owner), m_area(area), m_container(container), m_look(look) {}

void RewardReveal::fitAreaToOneRow() {
  const Size size = m_area->getSize();
  const float slack = size.height - m_look.rowStep;
  m_area->setSize({size.width, m_look.rowStep});
  // Half the height cut off, corrected for the anchor, keeps the area's centre in place: shrinking
  // from 300 to 100 with anchor 0 moves it up by 200 * 0.5 = 100.
  m_area->setPositionY(m_area->getPositionY() + slack * (0.5f - m_area->getAnchorPoint().y));
  m_area->setInnerContainerSize({m_area->getInnerContainerSize().width, m_look.rowStep});
  m_area->jumpToBottom();
  m_container->setPositionY(m_look.rowStep / 2 - m_look.firstCell.y);
}

void RewardReveal::play(int count, MakeCell makeCell, std::function<void()> done) {
  m_count = count;
  m_makeCell = std::move(makeCell);
  m_done = std::move(done);
  fitAreaToOneRow();
  next();
}

void RewardReveal::next() {
  // Tested before the row break, so that exactly five cells end without opening an empty second
  // row.
  if (m_shown == m_count) return m_done();
  if (m_shown == 0 || m_shown % kCellsPerRow != 0) return addCell();

  const Size inner = m_area->getInnerContainerSize();
  m_area->setInnerContainerSize({inner.width, inner.height + m_look.rowStep});
  m_area->jumpToBottom();
  m_container->runAction(act::sequence(
      {act::moveBy(m_look.rowSeconds, {0, m_look.rowStep}), act::call(weakCallback(m_owner, [this] { addCell(); }))}));
}

void RewardReveal::addCell() {
  const int index = m_shown++;
  const auto column = static_cast<float>(index % kCellsPerRow);
  const auto row = static_cast<float>(index / kCellsPerRow);
  Widget* cell = m_makeCell(index);
  cell->setPosition(m_look.firstCell + Vec2{column * m_look.columnStep, -row * m_look.rowStep});
  cell->setScale(m_look.seedScale);
  m_container->addChild(cell);
  cell->runAction(
      act::sequence({act::scaleTo(m_look.cellSeconds, m_look.fullScale), act::call(weakCallback(m_owner, [this] { next(); }))}));
}
