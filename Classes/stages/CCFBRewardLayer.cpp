/*
 * Shows a chapter's star box and lets the player claim it once. The button just sends a request;
 * the claim is recorded when the hub's OnGetSucceed calls GetSucceed, after which the hub closes
 * this pop-up.
 */
#include "stages/CCFBRewardLayer.h"

#include <algorithm>

#include "data/GlodalTollgate.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCFBLayer.h"
#include "ui/RewardAlert.h"
#include "ui/Usable.h"
#include "ui/cells/RewardCell.h"
#include "ui/tips/QorTip.h"

using namespace engine;

// Chapters count from 1, so 0 or less is taken as chapter 1.
CCFBRewardLayer::CCFBRewardLayer(CCFBLayer& hub, bool elite, int chapter)
    : m_hub(hub), m_chapter(std::max(chapter, 1)), m_elite(elite) {}

bool CCFBRewardLayer::init() {
  const StarBoxState state = CCFBLayer::getGetStart(m_elite, m_chapter);
  Widget* body = addLayout(this, "zhangjiejiangliUI_1.json")->find("ImageView_diban1");
  body->child("ImageView_yilingqu")->setVisible(state == kBoxClaimed);
  body->child("Button_queding")->onTap(&m_hub, &CCFBLayer::OnClosePassReward);

  Widget* claim = body->child("Button_lingqu");
  claim->onTap(this, &CCFBRewardLayer::OnButtonGet);
  // Lacking stars and an earlier claim both leave the button unusable; the claimed picture above
  // tells the two apart.
  setUsable(claim, state == kBoxClaimable);
  // The claim's answer opens the reward pop-up, whose sheets would take most of that frame to decode and upload.
  if (state == kBoxClaimable) RewardAlert::preparePictures();
  showRewards(body);
  return true;
}

void CCFBRewardLayer::showRewards(Widget* body) {
  // The layout is used for three rewards at most. With two, slot 3 is hidden and skipped before
  // rewards[2] would be read.
  constexpr int kSlots = 3;
  const std::vector<tagPassReward>& rewards = m_hub.chapterRewards(m_elite, m_chapter);
  for (int i = 0; i < kSlots; ++i) {
    Widget* slot = body->child("ImageView_wuping" + std::to_string(i + 1));
    slot->setVisible(i < std::ssize(rewards));
    if (!slot->isVisible()) continue;
    slot->addChild(RewardCell::create(rewards[i].reward_type, rewards[i].config_id, rewards[i].num));
    showTipWhilePressed(slot, rewards[i]);
  }
}

// Changes nothing locally, so without an answer the box remains claimable.
void CCFBRewardLayer::OnButtonGet() {
  pro_tollgate::CGetChapterReward request;
  request.set_chapter_id(m_chapter);
  request.set_gate_type(m_elite ? kFBElite : kFBNormal);
  GAME_SEND(game_cmd::CGetChapterReward, &request, true);
}

void CCFBRewardLayer::GetSucceed() {
  // Recorded before the alert opens. The alert gets the full reward list, not just the three shown
  // here.
  CGlodalTollgate::GetInstance()->SetRewardState(m_elite, m_chapter, true);
  RewardAlert::initWithData(m_hub.chapterRewards(m_elite, m_chapter));
}
