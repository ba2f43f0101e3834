/*
 * Lays out a bag's items as a scrolling row of cells and keeps each cell's tag, position and place
 * in the list in agreement. A tab collects its items by effect, builds the strip from them, and
 * forwards scroll events so that the arrows follow. The cell size is measured in the build and
 * reused by later removals, so a build has to come first. A separate helper floats a gained number
 * up over the tab.
 */
#include "pets/CareStrip.h"

#include <algorithm>

#include "data/GlobalPropInfo.h"
#include "data/PropManger.h"
#include "data/RewardItem.h"
#include "engine/scene/Actions.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/ImageView.h"

using namespace engine;

std::vector<FeedProp> careItemsOf(int effect) {
  std::vector<FeedProp> items;
  for (const auto& [id, item] : CGlobalPropInfo::GetInstance()->tagProp) {
    if (PropManger::getInstence()->getPropConfig(id)->effect == effect) items.push_back({item.nNumber, id});
  }
  std::ranges::sort(items, std::greater{}, &FeedProp::nPropId);
  return items;
}

CareStrip::CareStrip(ScrollView* strip, Widget* leftArrow, Widget* rightArrow)
    : m_strip(strip), m_left(leftArrow), m_right(rightArrow) {}

void CareStrip::build(const std::vector<FeedProp>& items, const Decorate& decorate) {
  // The cells leave the strip before the list of plain pointers to them is cleared.
  for (RewardCell* cell : m_cells) cell->removeFromParent();
  m_cells.clear();
  m_strip->setBounceEnabled(true);
  // Whole division drops the remainder: a strip 400 wide gives cells of 133.
  m_cellWidth = static_cast<int>(m_strip->getSize().width) / kCellsInView;
  m_cellHeight = static_cast<int>(m_strip->getSize().height);
  for (const FeedProp& item : items) {
    const int index = cellCount();
    RewardCell* cell = RewardCell::create(reward_type_prop, item.nPropId, item.nCount, false);
    cell->setPosition(placeOf(index));
    cell->setTag(index);
    cell->setTouchEnabled(true);
    m_strip->addChild(cell);
    m_cells.push_back(cell);
    // The cell already has its tag, place and parent here, so the callback can rely on them.
    decorate(cell, item);
  }
  m_strip->setInnerContainerSize({static_cast<float>(m_cellWidth * cellCount()), static_cast<float>(m_cellHeight)});
  m_strip->jumpToLeft();
  m_left->setVisible(false);
  // The strip stands at its left end, so only the right arrow can be needed, and only from the
  // fourth cell on.
  m_right->setVisible(hasMoreThanAView());
}

RewardCell* CareStrip::cell(int index) const {
  return index >= 0 && index < cellCount() ? m_cells[static_cast<std::size_t>(index)] : nullptr;
}

void CareStrip::removeCell(int index) {
  RewardCell* gone = cell(index);
  if (!gone) return;
  gone->removeFromParent();
  m_cells.erase(m_cells.begin() + index);
  // After the erase, `index` is the cell that followed the removed one. Removing cell 1 of four
  // turns the former 2 and 3 into 1 and 2.
  for (int later = index; later < cellCount(); ++later) {
    m_cells[static_cast<std::size_t>(later)]->setTag(later);
    m_cells[static_cast<std::size_t>(later)]->setPosition(placeOf(later));
  }
  m_strip->setInnerContainerSize({static_cast<float>(m_cellWidth * cellCount()), static_cast<float>(m_cellHeight)});
}

void CareStrip::onScroll(ScrollEvent event) {
  switch (event) {
    case ScrollEvent::Scrolling:
      // Between the ends both arrows show; the end events below then hide the one on their side.
      m_left->setVisible(hasMoreThanAView());
      m_right->setVisible(hasMoreThanAView());
      break;
    case ScrollEvent::ScrollToLeft:
    case ScrollEvent::BounceLeft: m_left->setVisible(false); break;
    case ScrollEvent::ScrollToRight:
    case ScrollEvent::BounceRight: m_right->setVisible(false); break;
    default: break;
  }
}

void CareStrip::hideArrows() {
  m_left->setVisible(false);
  m_right->setVisible(false);
}

Vec2 CareStrip::placeOf(int index) const {
  // The position is the cell's centre: with a width of 100, index 2 lies at 250.
  return {static_cast<float>(m_cellWidth * index + m_cellWidth / 2), static_cast<float>(m_cellHeight / 2)};
}

void floatGain(Node* overlay, const FloatingGain& look, Vec2 at, int gain) {
  constexpr float kWaitSeconds = 0.2f;
  constexpr float kRiseSeconds = 0.5f;
  constexpr Vec2 kRise{0, 100};
  constexpr float kScale = 0.9f;
  ImageView* caption = ImageView::create(look.caption);
  caption->setAnchorPoint({1, 0.5f});
  caption->setScale(kScale);
  caption->setPosition(at);
  AtlasLabel* number = AtlasLabel::create(std::to_string(gain), look.digits, look.glyph, '0');
  number->setAnchorPoint({0, 0.5f});
  number->setScale(look.numberScale);
  // As a child, the number rises with the caption and goes when the caption is removed, 0.7
  // seconds after the start.
  caption->addChild(number);
  overlay->addChild(caption);
  caption->runAction(act::sequence({act::delay(kWaitSeconds), act::moveBy(kRiseSeconds, kRise), act::removeSelf()}));
}
