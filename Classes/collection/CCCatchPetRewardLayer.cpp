/*
 * Shows the featured pet's reward and lets an earned one be claimed. The list is loaded in init
 * and the window built on the first onEnter. OnButtonGet just sends the request; the contest calls
 * GetSucceed and closes the popup once the claim has gone through.
 */
#include "collection/CCCatchPetRewardLayer.h"

#include "collection/CCCatchPet.h"
#include "collection/CatchPetInfo.h"
#include "data/CatchingRules.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/RewardAlert.h"
#include "ui/Usable.h"
#include "ui/cells/RewardCell.h"
#include "ui/tips/QorTip.h"

using namespace engine;

bool CCCatchPetRewardLayer::init() {
  m_rewards = catchRewards(kFeaturedPetReward);
  return true;
}

void CCCatchPetRewardLayer::onEnter() {
  TouchGroup::onEnter();
  // onEnter runs each time the layer enters a scene, so the flag keeps a second entry from
  // building the window twice.
  if (std::exchange(m_isBuilt, true)) return;
  constexpr int kSlots = 3;
  Widget* body = addLayout(this, "zhangjiejiangliUI_1.json")->child("ImageView_diban1");
  body->find<Label>("Label_title")->setText(lang("catch_pet_featured_title"));
  body->find<Label>("Label_hint")->setText(lang("catch_pet_featured_reward"));
  body->child("ImageView_yilingqu")->setVisible(m_state == kRewardClaimed);
  body->child("Button_queding")->onTap(this, &CCCatchPetRewardLayer::OnButtonExit);
  Widget* claim = body->child("Button_lingqu");
  claim->onTap(this, &CCCatchPetRewardLayer::OnButtonGet);
  // A reward not yet earned and one already claimed both leave the button unusable.
  setUsable(claim, m_state == kRewardEarned);
  for (int i = 0; i < kSlots; ++i) {
    Widget* slot = body->find("ImageView_wuping" + std::to_string(i + 1));
    slot->setVisible(i < std::ssize(m_rewards));
    if (!slot->isVisible()) continue;
    const RewardItem& reward = m_rewards[i];
    slot->addChild(RewardCell::create(reward.reward_type, reward.config_id, reward.num, false));
    showTipWhilePressed(slot, reward);
  }
}

void CCCatchPetRewardLayer::OnButtonGet() { GAME_SEND(game_cmd::CGetReward, nullptr, true); }

void CCCatchPetRewardLayer::OnButtonExit() {
  // Closing through the contest also clears its weak pointer to this popup. Without a contest the
  // layer removes itself.
  if (CCCatchPet* contest = findWindow<CCCatchPet>(CCCatchPet::kTag)) return contest->OnCloseReward();
  removeFromParent();
}

void CCCatchPetRewardLayer::GetSucceed() const { RewardAlert::initWithData(m_rewards); }
