/*
 * Lays out one sweep round as a title above a list of rewards, and has `RewardReveal` bring the
 * rewards in. Touches stay off until `allowTouches`, which reaches only the frames already in the
 * container, so it belongs after `play` has reported its end.
 */
#include "stages/SweepPage.h"

#include "data/Language.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/IconParts.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr const char* kFramePicture = "gonggong/chongwushiyong2.png";
constexpr Size kRowSize{480, 70};
constexpr int kNamedRounds = 10;
constexpr int kTagsPerRound = 100;

std::string titleOf(int round) {
  // Rounds 1 to 10 have texts of their own, `sweep_1` to `sweep_10`. Round 11 is the first to put
  // its number into the shared text.
  return round <= kNamedRounds ? lang("sweep_" + std::to_string(round)) : lang("sweep_round", round);
}

RewardReveal::Look revealLook() {
  constexpr float kStepSeconds = 0.2f;
  return {.firstCell = {Picture::load(kFramePicture).size().width / 2, kRowSize.height / 2},
          .columnStep = kRowSize.width / RewardReveal::kCellsPerRow,
          .rowStep = kRowSize.height,
          .rowSeconds = kStepSeconds,
          .cellSeconds = kStepSeconds,
          .seedScale = 0.1f,
          .fullScale = 0.7f};
}

Widget* frameFor(const PKRewardInfo& reward) {
  Widget* frame = ImageView::create(kFramePicture);
  frame->addChild(RewardCell::create(reward.rewardType, reward.itemId));
  if (isCounted(reward))
    addAt(frame, AtlasLabel::create(std::to_string(std::max(reward.number, 0)), "gonggong/whitenum.png", {21, 30}, '0'),
          {20, -20});
  showTipWhilePressed(frame, {reward.rewardType, reward.itemId, reward.number});
  // The tip is already attached, but the frame takes no touch until `allowTouches`.
  frame->setTouchEnabled(false);
  return frame;
}

}  // namespace

// `m_reveal` is given the list and the container, so both have to stay declared before it in the
// class: members are initialised in that order.
SweepPage::SweepPage(Size size, int round, std::vector<PKRewardInfo> rewards)
    : m_rewards(std::move(rewards)),
      m_list(ScrollView::create()),
      m_container(ImageView::create()),
      m_round(round),
      m_reveal(this, m_list, m_container, revealLook()) {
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
  const auto makeFrame = [this](int index) {
    Widget* frame = frameFor(m_rewards[index]);
    // Round 2 numbers its frames from 201. Tags stay distinct between rounds up to 100 rewards
    // each, as the hundredth of round 2 gets 300 and round 3 starts at 301.
    frame->setTag(m_round * kTagsPerRound + index + 1);
    return frame;
  };
  m_reveal.play(static_cast<int>(m_rewards.size()), makeFrame, std::move(done));
}

void SweepPage::allowTouches() {
  // A single row fits the list's window, so only several rows scroll or bounce.
  m_list->setTouchEnabled(m_reveal.hasSeveralRows());
  m_list->setBounceEnabled(m_reveal.hasSeveralRows());
  // The cast relies on the container holding nothing but widgets, such as the frames from `play`.
  for (const auto& frame : m_container->getChildren()) static_cast<Widget*>(frame.get())->setTouchEnabled(true);
}
