#include "stages/SweepPage.h"

#include "data/Language.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/IconParts.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr Size kRowSize{480, 70};
constexpr int kPerRow = 5;
constexpr float kStepSeconds = 0.2f;
constexpr int kNamedRounds = 10;
constexpr int kTagsPerRound = 100;

std::string titleOf(int round) {
  return round <= kNamedRounds ? lang("sweep_" + std::to_string(round)) : lang("sweep_round", round);
}

Widget* frameFor(const PKRewardInfo& reward) {
  Widget* frame = ImageView::create("gonggong/chongwushiyong2.png");
  frame->addChild(RewardCell::create(reward.rewardType, reward.itemId));
  if (isCounted(reward))
    addAt(frame, AtlasLabel::create(std::to_string(std::max(reward.number, 0)), "gonggong/whitenum.png", {21, 30}, '0'),
          {20, -20});
  showTipWhilePressed(frame, {reward.rewardType, reward.itemId, reward.number});
  frame->setTouchEnabled(false);
  return frame;
}

}  // namespace

SweepPage::SweepPage(Size size, int round, std::vector<PKRewardInfo> rewards)
    : m_rewards(std::move(rewards)), m_list(ScrollView::create()), m_container(ImageView::create()), m_round(round) {
  constexpr Color kTitleInk{97, 50, 10};
  setSize(size);
  const Vec2 titlePlace = size.center() + Vec2{0, 50};
  addPicture(this, "jiesuan/saodang_dijizhan.png", titlePlace);
  addAt(this, Label::create(titleOf(round), 22), titlePlace)->setColor(kTitleInk);

  m_list->setSize(kRowSize);
  m_list->setTouchEnabled(false);
  addAt(this, m_list, size.center() - Vec2{kRowSize.width / 2, 60});
  m_list->addChild(m_container, 0, round);
}

void SweepPage::play(std::function<void()> done) {
  m_done = std::move(done);
  AddItems();
}

void SweepPage::AddItems() {
  if (m_placed == std::ssize(m_rewards)) return m_done();
  if (m_placed > 0 && m_placed % kPerRow == 0) return startRow();
  popInReward();
}

void SweepPage::startRow() {
  m_list->setInnerContainerSize({kRowSize.width, m_list->getInnerContainerSize().height + kRowSize.height});
  m_list->jumpToBottom();
  m_container->runAction(
      act::sequence({act::moveBy(kStepSeconds, {0, kRowSize.height}), act::call(this, &SweepPage::popInReward)}));
}

void SweepPage::popInReward() {
  constexpr float kFirstScale = 0.1f;
  constexpr float kFullScale = 0.7f;
  const auto column = static_cast<float>(m_placed % kPerRow);
  const auto row = static_cast<float>(m_placed / kPerRow);
  Widget* frame = frameFor(m_rewards[m_placed++]);
  frame->setTag(m_round * kTagsPerRound + m_placed);
  addAt(m_container, frame, {frame->getSize().width / 2 + column * kRowSize.width / kPerRow, kRowSize.height * (0.5f - row)});
  frame->setScale(kFirstScale);
  frame->runAction(act::sequence({act::scaleTo(kStepSeconds, kFullScale), act::call(this, &SweepPage::AddItems)}));
}

void SweepPage::allowTouches() {
  m_list->setTouchEnabled(m_placed > kPerRow);
  m_list->setBounceEnabled(m_placed > kPerRow);
  for (const auto& frame : m_container->getChildren()) static_cast<Widget*>(frame.get())->setTouchEnabled(true);
}
