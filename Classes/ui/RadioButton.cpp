/*
 * Lets a touch on a button select it by way of its group, which sets the look of each member and
 * tells the listener. A touched button does not change itself but asks its parent, so outside a
 * group it does nothing. Some tutorial steps change which touch counts.
 */
#include "ui/RadioButton.h"

#include "ui/CCNewbieGuideLayer.h"

using namespace engine;

namespace {

// Twice the tutorial leads through the welfare hall's task tab to the first task's claim button.
constexpr Vec2 kClaimButton{480, 460};

bool pointsAtTaskTab(Enum_NewbieGuide step) { return step == kGuideOpenFirstTasks || step == kGuideOpenSecondTasks; }
bool pointsAtClaimButton(Enum_NewbieGuide step) { return step == kGuideClaimFirstTask || step == kGuideClaimSecondTask; }

}  // namespace

RadioButton::RadioButton(Widget* normal, Widget* selected, ImageView* background)
    : m_normal(normal), m_selected(selected), m_background(background) {
  setTouchEnabled(true);
  addTouchEventListener(this, &RadioButton::btnOnTouch);
  addChild(background);
  addChild(normal);
  addChild(selected);
  // `m_isSelected` starts out true, so this call passes the early return in `setSelect` and hides
  // the selected widget.
  setSelect(false);
}

void RadioButton::setSelect(bool isSelected) {
  if (isSelected == m_isSelected) return;
  m_isSelected = isSelected;
  m_selected->setVisible(isSelected);
  m_normal->setVisible(!isSelected);
}

void RadioButton::setImageBK(std::string_view file) {
  if (m_background) m_background->loadTexture(file);
}

void RadioButton::btnOnTouch(Widget*, TouchEvent event) {
  const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
  if (pointsAtTaskTab(step)) {
    // At these steps the press itself selects, and it also moves the tutorial one step on. The
    // other touch events are dropped.
    if (event != TouchEvent::Began) return;
    guideTo(step + 1, kClaimButton);
    selectInGroup();
  } else if (event == TouchEvent::Ended && !pointsAtClaimButton(step)) {
    selectInGroup();
  }
}

void RadioButton::selectInGroup() {
  if (auto* group = dynamic_cast<RadioButtonGroup*>(getParent())) group->setSelectTarget(this);
}

RadioButtonGroup* RadioButtonGroup::create(std::initializer_list<RadioButton*> buttons) {
  auto* group = engine::create<RadioButtonGroup>();
  for (RadioButton* button : buttons) group->addButton(button);
  return group;
}

void RadioButtonGroup::setSelectTarget(RadioButton* button) {
  for (Node* child : getChildren()) {
    // A null target equals no member, so it deselects them all.
    if (auto* member = dynamic_cast<RadioButton*>(child)) member->setSelect(member == button);
  }
  // Choosing the same button again sets the looks but does not notify. While the listener runs,
  // `m_lastSelected` still holds the previous choice.
  if (button != m_lastSelected) notify(m_listener, button);
  m_lastSelected = button;
}
