/*
 * Lays a fallen enemy's rewards on the field as bags and flies them to the drop counter. Each bag
 * has an entry in m_rewardUIs from its fall to its landing; a tap or the wave's end starts the
 * flight, and the landing raises the counter and erases the entry. When the list is found empty at
 * the wave's end or after a landing, the battle is told that the field is cleared.
 */
#include "battle_view/BattleDrops.h"

#include "Public/RewardIcons.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/RewardItem.h"
#include "data/StageRules.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr int kBagTagsPerEnemy = 100;
constexpr int kSparkleTagsPerEnemy = 10000;

constexpr Vec2 kFirstBagOffset{-10, -10};
constexpr float kTumbleSeconds = 0.3f;
constexpr float kTumbleHeight = 30;

constexpr Vec2 kRise{0, 80};
constexpr float kRiseSeconds = 0.4f;
constexpr float kRiseEasing = 0.3f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void BattleDrops::OnDetectionReward(int enemyId, float x, float y) {
  // Counts bags alone, so a pet among the rewards leaves no gap in the row.
  int bags = 0;
  for (const PKRewardInfo& reward : m_rewardInfos) {
    if (reward.dropPos != dropPosition(m_battle.m_wave, enemyId)) continue;
    if (reward.rewardType == reward_type_pet) {
      m_battle.OnPlayCatchPet(x, y);
    } else {
      dropBag(reward, {x, y}, bags++);
    }
  }
}

void BattleDrops::dropBag(const PKRewardInfo& reward, Vec2 from, int bagsBefore) {
  ImageView* bag = ImageView::create("gonggong/PKbaobao1.png");
  Armature* sparkle = Armature::create("TX_diaoluo");
  // The tap and the flight keep a reference to this entry, which a std::list leaves valid while
  // others come and go; a vector could move it.
  PKRewardUI& lying = m_rewardUIs.emplace_back(PKRewardUI{reward, bag, sparkle});

  bag->setName("Image_bag");
  bag->setTag(reward.dropPos * kBagTagsPerEnemy + bagsBefore);
  bag->setTouchEnabled(true);
  bag->onTap(&m_battle,
             [this, &lying] { OnPickUpArmature(lying, GetIconAddress(lying.reward.rewardType, lying.reward.itemId)); });
  sparkle->setTag(reward.dropPos * kSparkleTagsPerEnemy + bagsBefore);
  sparkle->playByIndex(0);

  // With a bag 60 wide, an enemy's third bag (bagsBefore 2) rests 130 to the left of the fall and
  // 10 below it.
  const Vec2 restingPlace = from + kFirstBagOffset - Vec2{bag->getSize().width * static_cast<float>(bagsBefore), 0};
  for (Node* node : std::initializer_list<Node*>{bag, sparkle}) {
    node->setPosition(from);
    node->runAction(act::jumpTo(kTumbleSeconds, restingPlace, kTumbleHeight));
    m_battle.hud().topLayer()->addChild(node);
  }
}

void BattleDrops::OnMoveAllReward() {
  for (PKRewardUI& lying : m_rewardUIs) OnPickUpArmature(lying, "gonggong/PKbaobao.png");
  m_battle.show().OnRemoveAllWeather();
  // With no bag left to land, no landing would make this call; otherwise the last one does.
  if (m_rewardUIs.empty()) m_battle.onFieldCleared();
}

void BattleDrops::OnPickUpArmature(PKRewardUI& lying, std::string_view picture) {
  // A null sparkle marks a bag already in flight, so the wave's end does not launch a tapped one
  // twice.
  if (!lying.sparkle) return;
  std::exchange(lying.sparkle, nullptr)->removeFromParent();
  lying.bag->setTouchEnabled(false);
  lying.bag->loadTexture(picture);

  // Read once per flight: at scale 2 the 1.1 seconds become 0.55, and a later change of speed
  // leaves this bag as it is.
  const float speed = m_battle.m_speedScale;
  lying.bag->runAction(act::sequence({
      act::easeIn(act::moveBy(kRiseSeconds / speed, kRise), kRiseEasing / speed),
      act::delay(kHoverSeconds / speed),
      act::moveTo(kFlightSeconds / speed, kDropCounterPosition),
      act::call([this, &lying] { OnRewardMoveOver(lying); }),
  }));
}

void BattleDrops::OnRewardMoveOver(PKRewardUI& landed) {
  m_battle.hud().OnRewardIncrease(std::max(landed.reward.number, 1));
  landed.bag->removeFromParent();
  // Matches by address, since two bags may hold equal rewards. `landed` dangles once its entry is
  // erased, so nothing may read it below.
  m_rewardUIs.remove_if([gone = &landed](const PKRewardUI& other) { return &other == gone; });
  if (m_rewardUIs.empty()) m_battle.onFieldCleared();
}
