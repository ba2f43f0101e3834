/*
 * Places the cells of a sideways picker, sizes its list from the same constants, and switches the
 * two end markers by scroll position.
 */
#include "common/PickerEnds.h"

#include "Public/ListLayout.h"
#include "engine/ui/Widgets.h"

engine::Vec2 pickerCellPlace(int index, float innerHeight) {
  constexpr float kCellDrop = 55;
  // A column fills before the next begins: index 3 stands at x 150 and at `innerHeight` - 155.
  return {static_cast<float>(index / kPickerRows) * kPickerStep + kPickerMargin,
          innerHeight - static_cast<float>(index % kPickerRows) * kPickerStep - kCellDrop};
}

engine::Size pickerListSize(int count) {
  return getScrollViewSizeH(count, kPickerRows, kPickerStep, kPickerMargin, kPickerListWidth, kPickerListHeight);
}

void showPickerEnds(const engine::ScrollView& list, float visibleWidth, engine::Widget& leftEnd, engine::Widget& rightEnd) {
  const float width = list.getInnerContainerSize().width;
  const float x = list.getInnerPosition().x;
  // The inner x falls below 0 as the list scrolls: with width 1000 and 700 visible, the right end
  // is reached at -300.
  leftEnd.setVisible(width <= visibleWidth || x >= 0);
  rightEnd.setVisible(width <= visibleWidth || x <= -(width - visibleWidth));
}
