/*
 * Builds the pieces from which a panel shows its rewards: the reward rows, the list that holds
 * them, and the bar, total and go button below it. A tier of a definition becomes rewards through
 * rewardsOf, the rewards become an ActivityCellReward, and stackRewardRows places the finished
 * rows in the list that addRewardList made. The total label hangs on the bar, so addTotalBar has
 * to come before addTotalLabel. The helpers keep nothing between calls; whatever they build
 * belongs to the widget it is added to.
 */
#include "activity/ActivityRewards.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "Public/RewardIcons.h"
#include "activity/ActivityBase.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "data/QorEvent.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "shell/Feature.h"
#include "ui/QorEventCenter.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

namespace {

constexpr Color kTextColor{73, 28, 3};
constexpr float kRewardHeight = 40;
constexpr float kFrameStep = 58;
constexpr Size kRewardListSize{455, 262};
constexpr float kBarY = -290;
constexpr Color kTotalColor{97, 50, 10};

}  // namespace

bool ActivityReward::init() {
  if (!Widget::init()) return false;
  setAnchorPoint({0.5f, 1});
  return true;
}

// The y axis points up, so the lowest child is the one with the smallest y: children at -10 and
// -106 give 40 + 106 = 146. The flag lets the first child set the value even when it stands above
// 0, so a lone child at 10 gives 30, not 40.
int ActivityReward::getContentHeight() const {
  float lowest = 0;
  bool any = false;
  for (const auto& child : getChildren()) {
    if (!any || child->getPosition().y < lowest) lowest = child->getPosition().y;
    any = true;
  }
  return static_cast<int>(kRewardHeight - lowest);
}

// For a pet, `num` is what the star lookup takes and not a count; 5 of anything else reads "x5".
// If either widget is null, neither is changed.
void ActivityReward::setOneReward(const RewardItem& reward, ImageView* picture, Label* text) {
  if (!picture || !text) return;
  text->setText(reward.reward_type == reward_type_pet ? lang("x_star_cn", PetManager::getInstence()->getStar(reward.num))
                                                      : "x" + std::to_string(reward.num));
  picture->setScale(0.4f);
  picture->loadTexture(GetIconAddress(reward.reward_type, reward.config_id));
}

// Only stores the arguments. The widgets are made in init(), so getDesEx() returns null until that
// has run.
ActivityCellReward::ActivityCellReward(std::vector<RewardItem> rewards, std::string title, ActivityCellEnum state,
                                       std::string description)
    : m_rewards(std::move(rewards)), m_title(std::move(title)), m_state(state), m_descriptionText(std::move(description)) {}

bool ActivityCellReward::init() {
  if (!ImageView::init()) return false;
  loadTexture("task/JC_imgPan01.png");
  setAnchorPoint({0, 1});

  ImageView* stripe = ImageView::create("huodong/JC_imgTu07.jpg");
  stripe->setPosition({225, -65});
  addChild(stripe);

  // The frames stand at x = 45, 103, 161 and so on. The row neither wraps nor scrolls, so the
  // caller must keep the rewards few enough for its width.
  for (size_t i = 0; i < m_rewards.size(); ++i) {
    const RewardItem& reward = m_rewards[i];
    ImageView* frame = ImageView::create("pinzhikuang/prop_blue.png");
    frame->setPosition({kFrameStep * static_cast<float>(i) + 45, -64});
    frame->setScale(0.6f);
    addChild(frame);
    const bool isPet = reward.reward_type == reward_type_pet;
    // Only a pet hands its number to the cell. Anything else passes 0 here and gets its count from
    // the digit label below.
    frame->addChild(RewardCell::create(reward.reward_type, reward.config_id, isPet ? reward.num : 0, true));
    if (!isPet) {
      AtlasLabel* count = AtlasLabel::create(std::to_string(reward.num), "pet/CSUI_lvnum.png", {12, 16}, '0');
      // Anchored at its right edge, so a longer count grows to the left and keeps its place in the
      // frame's corner.
      count->setAnchorPoint({1, 0.5f});
      count->setPosition({40, -31});
      count->setScale(1.2f);
      frame->addChild(count);
    }
  }

  Label* title = Label::create(m_title, 22);
  title->setAnchorPoint({0, 0.5f});
  title->setPosition({13, -13});
  title->setScale(0.8f);
  title->setColor(kTextColor);
  addChild(title);

  if (m_state == kCellNotCompleted || m_state == kCellSentToMailbox) {
    ImageView* badge =
        ImageView::create(m_state == kCellNotCompleted ? "huodong/hd6ui_weiwancheng.png" : "huodong/JCHD_qingchashou.png");
    badge->setPosition({420, -61});
    addChild(badge);
  }

  m_description = Label::create(m_descriptionText, 22);
  m_description->setAnchorPoint({1, 0.5f});
  m_description->setPosition({430, -15});
  m_description->setScale(0.8f);
  m_description->setColor(kTextColor);
  addChild(m_description);
  return true;
}

// FindMember may be called only on an object, hence the check before it. A tier that is no object,
// or whose "reward" is absent or no array, gives an empty list. Each array element adds one entry,
// so positions match the definition.
std::vector<RewardItem> rewardsOf(const rapidjson::Value& tier) {
  std::vector<RewardItem> rewards;
  if (!tier.IsObject()) return rewards;
  const auto found = tier.FindMember("reward");
  if (found == tier.MemberEnd() || !found->value.IsArray()) return rewards;
  for (const rapidjson::Value& reward : found->value.GetArray()) {
    rewards.push_back({leadingNumber(reward, "rewardType"), leadingNumber(reward, "rewardID"), leadingNumber(reward, "number")});
  }
  return rewards;
}

ScrollView* addRewardList(Widget* panel, const std::string& name) {
  ScrollView* list = ScrollView::create();
  if (!name.empty()) list->setName(name);
  list->setAnchorPoint({0.5f, 1});
  list->setSize(kRewardListSize);
  // The inner area starts as large as the view, so a list that gets no rows has nothing to scroll.
  list->setInnerContainerSize(kRewardListSize);
  list->setPosition({-26, 2});
  panel->addChild(list);
  return list;
}

// Rows are anchored at their top edge, so each y is where a row's top goes. Two rows need 212,
// less than the view's 262, and start from 262: tops at 262 and 156. Three rows need 318 and start
// from there: 318, 212 and 106, the last one ending at 0. Without the larger of the two heights, a
// short list would sit at the bottom of the view.
void stackRewardRows(ScrollView* list, const std::vector<ActivityCellReward*>& rows) {
  const float height = static_cast<float>(rows.size()) * kRewardRowPitch;
  const float top = std::max(list->getSize().height, height);
  for (size_t i = 0; i < rows.size(); ++i) {
    list->addChild(rows[i]);
    rows[i]->setPositionY(top - static_cast<float>(i) * kRewardRowPitch);
  }
  list->setInnerContainerSize({list->getSize().width, height});
}

ImageView* addTotalBar(Widget* panel) {
  ImageView* bar = ImageView::create("task/JC_imgZhedang.png");
  bar->setPosition({-27, kBarY});
  panel->addChild(bar);
  return bar;
}

Label* addTotalLabel(ImageView* bar, const std::string& name) {
  Label* total = Label::create("", 22);
  total->setName(name);
  total->setColor(kTotalColor);
  total->setPosition({-98, 0});
  total->setScale(0.9f);
  bar->addChild(total);
  return total;
}

// No listener is attached here; the caller adds its own. The button is a child of the panel and
// not of the bar, and shares the bar's y to stand level with it.
Button* addGoButton(Widget* panel, const std::string& name) {
  Button* go = Button::create("fanyi/JCHD_qianwang1.png", "fanyi/JCHD_qianwang2.png", "huodong/JCHD_qianwang3.png");
  go->setName(name);
  go->setPosition({140, kBarY});
  go->setTouchEnabled(true);
  panel->addChild(go);
  return go;
}

// Closing the hall may drop the last other reference to the panel, possibly while its own button
// is still being handled. The local reference keeps it alive until the top-up screen has been
// opened.
void leaveHallForTopUp(Ref* panel) {
  // The hall goes first: the top-up screen opens on the scene that it leaves.
  const RefPtr<Ref> keep(panel);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE);
  openFeature(Feature::TopUp);
}
