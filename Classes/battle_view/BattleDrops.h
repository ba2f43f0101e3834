#pragma once

#include <list>
#include <vector>

#include "battle_view/BattleKinds.h"
#include "engine/ui/ImageView.h"

class CCGamePKLayer;

/// The bags that beaten enemies leave on the field, and their flight to the counter. The battle screen owns it.
/// They are only a show: the server has decided the drops, and hands them over whether they are picked up or not.
class BattleDrops {
public:
  BattleDrops(CCGamePKLayer& battle, std::vector<PKRewardInfo> drops) : m_battle(battle), m_rewardInfos(std::move(drops)) {}

  const std::vector<PKRewardInfo>& all() const { return m_rewardInfos; }

  /// An enemy has fallen at this point.
  void OnDetectionReward(int enemyId, float x, float y);
  /// The wave is over: picks up every bag that still lies there, and clears the weather.
  void OnMoveAllReward();

private:
  /// One bag, lying or flying. Its nodes are children of the top layer.
  struct PKRewardUI {
    PKRewardInfo reward;
    engine::ImageView* bag = nullptr;
    engine::Node* sparkle = nullptr;  ///< Null once the bag is picked up.
  };

  void dropBag(const PKRewardInfo& reward, engine::Vec2 from, int bagsBefore);
  void OnPickUpArmature(PKRewardUI& lying, std::string_view picture);
  void OnRewardMoveOver(PKRewardUI& landed);

  CCGamePKLayer& m_battle;
  std::vector<PKRewardInfo> m_rewardInfos;
  std::list<PKRewardUI> m_rewardUIs;
};
