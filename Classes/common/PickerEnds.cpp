#include "common/PickerEnds.h"

#include "engine/ui/Widgets.h"

void showPickerEnds(const engine::ScrollView& list, float visibleWidth, engine::Widget& leftEnd, engine::Widget& rightEnd) {
  const float width = list.getInnerContainerSize().width;
  const float x = list.getInnerPosition().x;
  leftEnd.setVisible(width <= visibleWidth || x >= 0);
  rightEnd.setVisible(width <= visibleWidth || x <= -(width - visibleWidth));
}
