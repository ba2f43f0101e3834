/*
 * Lists rewards in a scrolling column above one of two sets of buttons: a close button alone, or
 * one beside a button for another go. `initWithData` fills the list before the window is added,
 * then leaves the buttons to `setTypeRewardOnly`. Both ways out end in `close`, which at one
 * tutorial step also moves the guide on.
 */
#include "ui/RewardAlert.h"

#include <algorithm>

#include "Public/ListLayout.h"
#include "data/GlobalUserInfo.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "ui/cells/RewardGiftCell.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr Size kListSize{296, 312};
constexpr float kRowPitch = 106;
constexpr float kListMargin = 55;

constexpr Vec2 kBackButton{35, 595};

constexpr const char* kLayout = "PublicUI_tishijiangli.json";

}  // namespace

RewardAlert* RewardAlert::initWithData(const std::vector<RewardItem>& rewards) {
  RewardAlert* alert = engine::create<RewardAlert>();
  alert->setData(rewards);
  addWindow(alert, TAG_REWARD_POPUP);
  popIn(alert->m_box);
  alert->setTypeRewardOnly();
  return alert;
}

void RewardAlert::preparePictures() {
  prepareLayoutPictures(kLayout, Readied::Uploaded);
  RewardGiftCell::preparePictures();
}

// Gives blank entries for the caller to fill. A negative count becomes 0, since as an unsigned
// size it would turn into a huge one.
std::vector<RewardItem> RewardAlert::getDataFormat(int count) { return std::vector<RewardItem>(std::max(count, 0)); }

bool RewardAlert::init() {
  setTouchPriority(kModalPriority);
  m_box = addLayout(this, kLayout)->child("Image_bg");
  m_onlyClose = m_box->child("Button_close");
  // Has the same name as the button above, so it is looked up inside its own panel.
  m_closeBesideOneMore = m_box->child("Panel_2")->child("Button_close");
  m_oneMore = m_box->child("Panel_2")->child("Button_onemore");
  m_onlyClose->addTouchEventListener(this, &RewardAlert::close);
  m_closeBesideOneMore->addTouchEventListener(this, &RewardAlert::close);
  m_oneMore->addTouchEventListener(this, &RewardAlert::onemoreTouch);

  m_list = m_box->child<ScrollView>("ScrollView_27");
  m_list->setBackGroundColorEnabled(false);
  return true;
}

void RewardAlert::setData(const std::vector<RewardItem>& rewards) {
  const Size inner = getScrollViewSizeV(rewards.size(), 1, kRowPitch, kListMargin, kListSize.height, kListSize.width);
  m_list->setInnerContainerSize(inner);
  m_list->jumpToTop();

  // Cells go from the top down while y counts from the bottom: with an inner height of 430 the
  // first sits at 375 and the second at 375 - 106 = 269.
  Vec2 place{kListSize.width / 2, inner.height - kListMargin};
  for (const RewardItem& reward : rewards) {
    RewardGiftCell* cell = RewardGiftCell::create(reward);
    cell->setPosition(place);
    cell->setTouchEnabled(true);
    cell->addTouchEventListener(this, &RewardAlert::showTips);
    m_list->addChild(cell);
    place.y -= kRowPitch;
  }
}

// Switches the two sets against each other, so the two close buttons are not enabled together.
void RewardAlert::offerOneMore(bool offered) {
  m_onlyClose->setEnabled(!offered);
  m_closeBesideOneMore->setEnabled(offered);
  m_oneMore->setEnabled(offered);
}

void RewardAlert::close(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  popOutAndRemove(m_box, this);
  if (profile().Enum_NewbieGuideIndex != kGuideCloseHarvest) return;
  // A way back that has been set takes the place of the usual step to training.
  m_tutorialWayBack ? m_tutorialWayBack() : guideTo(kGuideTrain, kBackButton);
}

void RewardAlert::onemoreTouch(Widget* sender, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // Listeners hear of the wish before this alert starts to close. Handing the same event on lets
  // `close` pass its own test for `Ended`.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_REWARD_ONE_MORE);
  close(sender, event);
}

void RewardAlert::showTips(Widget* sender, TouchEvent event) {
  // The cast holds because `setData` attaches this handler to reward cells. A new sender would
  // have to be one too.
  const RewardItem& reward = static_cast<RewardGiftCell*>(sender)->m_data;
  followTouchWithTip(sender, event, [&](Vec2 point) { QorTip::show(&reward, point); });
}
