#pragma once

#include <functional>

#include <vector>

#include "data/RewardItem.h"
#include "engine/ui/TouchGroup.h"

namespace engine {
class ScrollView;
}

/// The rewards of a reply's repeated `RewardInfo` field.
template <class RewardInfos>
std::vector<RewardItem> rewardsOf(const RewardInfos& infos) {
  std::vector<RewardItem> rewards;
  for (const auto& info : infos) rewards.push_back({info.reward_type(), info.item_id(), info.number()});
  return rewards;
}

/// The pop-up that lists what the player has just received. The scene owns it, and it closes itself.
class RewardAlert : public engine::TouchGroup {
public:
  /// Each call opens a new one, over any that are open.
  static RewardAlert* initWithData(const std::vector<RewardItem>& rewards);
  /// The same for a repeated field of `pro_common::RewardInfo`.
  template <class RewardInfos>
  static RewardAlert* initWithRewardArray(const RewardInfos& infos) {
    return initWithData(rewardsOf(infos));
  }
  /// Has the loader decode, and the frames upload, the pop-up's pictures, for an opener whose request is about to bring it:
  /// its sheets are the most of the frame in which it first opens.
  static void preparePictures();
  /// Empty rewards, for a script to fill in.
  static std::vector<RewardItem> getDataFormat(int count);

  bool init() override;
  void setData(const std::vector<RewardItem>& rewards);
  void setTypeRewardOnly() { offerOneMore(false); }
  /// Adds the button that asks, through `EVENT_REWARD_ONE_MORE`, for the same item to be used again.
  void setTypeOneMore() { offerOneMore(true); }
  /// Where the practice tutorial's finger goes when this alert closes on its step, in place of the screen's back corner: the
  /// opener knows where its way back lies.
  void setTutorialWayBack(std::function<void()> guide) { m_tutorialWayBack = std::move(guide); }

private:
  void offerOneMore(bool offered);
  void close(engine::Widget*, engine::TouchEvent event);
  void onemoreTouch(engine::Widget* sender, engine::TouchEvent event);
  void showTips(engine::Widget* sender, engine::TouchEvent event);

  engine::Widget* m_box = nullptr;
  engine::Widget* m_onlyClose = nullptr;
  engine::ScrollView* m_list = nullptr;
  engine::Widget* m_closeBesideOneMore = nullptr;
  engine::Widget* m_oneMore = nullptr;
  std::function<void()> m_tutorialWayBack;
};
