#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.3f;
/// A page turns when it is pulled by this share of its width, or flicked at this speed.
constexpr float kTurningShare = 0.25f;
constexpr float kTurningSpeed = 400;

}  // namespace

void PageView::addPage(Widget* page) {
  if (!page) return;
  addChild(page, 0);
  placePage(getPageCount() - 1);
}

void PageView::removeAllPages() {
  removeAllChildren();
  stopGliding();
  m_index = 0;
  setOffset(0);
}

Widget* PageView::getPage(int index) const {
  return index >= 0 && index < getPageCount() ? dynamic_cast<Widget*>(getChildren()[index].get()) : nullptr;
}

void PageView::scrollToPage(int index) {
  if (index < 0 || index >= getPageCount()) return;
  m_index = index;
  glideTo(offsetOf(index), kSlideSeconds);
}

float PageView::lowestOffset() const { return offsetOf(std::max(0, getPageCount() - 1)); }

void PageView::onLetGo(float speed) {
  const float pulled = offset() - offsetOf(m_index);
  if (pulled == 0) return;
  if (getPageCount() == 0 || getSize().width <= 0) return setOffset(0);

  // The view may be anywhere, since a finger can catch it in the middle of a long slide.
  const float position = -offset() / getSize().width;
  const bool isFlick = std::abs(speed) > kTurningSpeed;
  const float needed = isFlick ? 0 : kTurningShare;
  const bool isForward = (isFlick ? speed : pulled) < 0;
  const float nearest = isForward ? std::ceil(position - needed) : std::floor(position + needed);

  scrollToPage(std::clamp(wasDragged() ? static_cast<int>(nearest) : m_index, 0, getPageCount() - 1));
}

void PageView::layOut() {
  for (int index = 0; index < getPageCount(); ++index) placePage(index);
  if (!isMoving()) setOffset(offsetOf(m_index));
}

void PageView::placePage(int index) {
  Widget* page = getPage(index);
  if (!page) return;
  page->setSize(getSize());
  page->setPosition(Vec2(-offsetOf(index), 0) - page->localBounds().origin);
}

void PageView::copySpecialProperties(const Widget& other) {
  ScrollArea::copySpecialProperties(other);
  m_index = static_cast<const PageView&>(other).m_index;
}

}  // namespace engine
