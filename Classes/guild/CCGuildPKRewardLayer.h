#pragma once

#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class ScrollView;
enum class ScrollEvent;
}  // namespace engine

/// One row of the boss rewards table.
struct GuildPKRewardInfo {
  int reward_id = 0;
  int score = 0;  ///< The player's boss score that it needs.
  int reward_type = 0;
  int item_id = 0;
  int item_number = 0;
  int gold_coin = 0;
  int pet_coin = 0;
  int flag = 0;  ///< Its bits in the fetched rewards.
};

/// One reward: the score it needs, its item, gold and pet coins, and whether the score is reached. Its tag is the reward's id.
/// The reward list owns it.
class CCGuildPKRewardImage : public engine::ImageView {
public:
  static CCGuildPKRewardImage* create(GuildPKRewardInfo info) { return engine::create<CCGuildPKRewardImage>(info); }
  explicit CCGuildPKRewardImage(GuildPKRewardInfo info) : m_info(info) {}
  ~CCGuildPKRewardImage() override = default;
  bool init() override;
  const GuildPKRewardInfo& info() const { return m_info; }

private:
  GuildPKRewardInfo m_info;
};

/// The boss rewards that the player has not fetched yet; touching one that the score reaches fetches it. The boss window owns
/// it; a touch beside the list closes it.
class CCGuildPKRewardLayer : public engine::TouchGroup {
public:
  static constexpr int kZOrder = 100;
  static CCGuildPKRewardLayer* create() { return engine::create<CCGuildPKRewardLayer>(); }
  CCGuildPKRewardLayer();
  bool init() override;

  void OnButtonEixt();
  void OnScrollViewEvent(engine::ScrollView* sender, engine::ScrollEvent event);
  void OnGetReward(engine::Widget* row);
  void OnSFetchGuildReward(const char* data, int len);
  void OnGetSucc();

private:
  void fillList();

  engine::ScrollView* m_list = nullptr;
  std::vector<GuildPKRewardInfo> m_rewards;
  engine::Widget* m_up = nullptr;
  engine::Widget* m_down = nullptr;
  int m_pendingRewardId = 0;
  LifetimeLog m_lifetime{"CCGuildPKRewardLayer"};
  Replies m_replies{this};
};
