#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "data/RewardItem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

/// A column of reward rows that a panel fills; it hangs from its top edge. The panel owns it.
class ActivityReward : public engine::Widget {
public:
  static ActivityReward* create() { return engine::create<ActivityReward>(); }
  bool init() override;

  /// 40 below the lowest child, or 40 when there is none.
  int getContentHeight() const;
  /// Shows one reward in a picture and a label: a pet's stars, or the count of anything else.
  static void setOneReward(const RewardItem& reward, engine::ImageView* picture, engine::Label* text);
};

/// What a reward row's badge says.
enum ActivityCellEnum : int { kCellNoBadge = 0, kCellNotCompleted = 1, kCellSentToMailbox = 2 };

/// One reward row of a panel: a title, up to a row of rewards, a state badge and a description that the panel may change.
class ActivityCellReward : public engine::ImageView {
public:
  static ActivityCellReward* create(const std::vector<RewardItem>& rewards, const std::string& title, ActivityCellEnum state,
                                    const std::string& description) {
    return engine::create<ActivityCellReward>(rewards, title, state, description);
  }
  ActivityCellReward(std::vector<RewardItem> rewards, std::string title, ActivityCellEnum state, std::string description);
  bool init() override;

  engine::Label* getDesEx() const { return m_description; }

private:
  std::vector<RewardItem> m_rewards;
  std::string m_title;
  ActivityCellEnum m_state;
  std::string m_descriptionText;
  engine::Label* m_description = nullptr;
};

/// The rewards of a definition's "reward" array, in order.
std::vector<RewardItem> rewardsOf(const rapidjson::Value& tier);

/// How far apart the rows of a panel's reward list stand.
inline constexpr float kRewardRowPitch = 106;

/// The list of reward rows that a tier panel shows under its heading; it scrolls once the rows outgrow it.
engine::ScrollView* addRewardList(engine::Widget* panel, const std::string& name = "");
/// The rows from the top of the list down, one a pitch; the list becomes as tall as they are.
void stackRewardRows(engine::ScrollView* list, const std::vector<ActivityCellReward*>& rows);
/// The bar below the reward list, where a panel shows its total and its go button.
engine::ImageView* addTotalBar(engine::Widget* panel);
/// The label of the panel's total on that bar.
engine::Label* addTotalLabel(engine::ImageView* bar, const std::string& name);
/// The go button beside the bar, which leads out of the hall.
engine::Button* addGoButton(engine::Widget* panel, const std::string& name);
/// Closes the hall and opens the top-up screen on the scene that it leaves.
void leaveHallForTopUp(engine::Ref* panel);
