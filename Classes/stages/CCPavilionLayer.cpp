/*
 * Fills the window of the open gym, whose number picks the building's picture and the first stage;
 * that stage supplies the description and the rewards shown. The challenge button opens the choice
 * of difficulty as a tagged child, through which a successful purchase of attempts later finds it.
 */
#include "stages/CCPavilionLayer.h"

#include <ctime>

#include "data/DataTable.h"
#include "data/GlodalTollgate.h"
#include "data/Gyms.h"
#include "data/TimeSyn.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "stages/DifficultyPopUp.h"
#include "ui/MainBgLayer.h"
#include "ui/cells/RewardCell.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr int kRewardSlots = 5;

int openGym() { return CGlodalTollgate::GetInstance()->GetWeek(); }

/// Without a row for the stage the slots stay empty.
void showRewards(const Widget* body, int stage) {
  // The first row for the stage is used, and later ones are ignored.
  for (const JsonRow& row : DataTable("AllData/st_reward_show.json")) {
    if (row.integer("config_id") != stage) continue;
    for (int i = 0; i < kRewardSlots; ++i) {
      // The table's columns count from 1 and the slots from 0, so `Image_prop_0` shows the first
      // reward.
      const RewardItem reward{row.integer("reward_type", i + 1), row.integer("reward_id", i + 1)};
      Widget* slot = body->child("Image_prop_" + std::to_string(i));
      slot->addChild(RewardCell::create(reward.reward_type, reward.config_id));
      showTipWhilePressed(slot, reward);
    }
    return;
  }
}

}  // namespace

bool CCPavilionLayer::init() {
  const int firstStage = firstStageOfGym(openGym());
  addChild(MainBgLayer::create(), -1);
  const Widget* body = addLayout(this, "daoguanUI.json")->child("ImageView_bg");
  body->child("Button_close")->onTap(this, &CCPavilionLayer::OnButtonClose);
  body->child("Button_tiaozhan")->onTap(this, &CCPavilionLayer::OnButtonGoIn);
  body->child<ImageView>("Image_bg")->loadTexture(GetBuildingName());
  body->child<Label>("Label_shijian")->setText(GetWeekName());
  body->child<Label>("Label_jieshao")->setText(CGlodalTollgate::GetInstance()->GetTollgateDesc(firstStage));
  showRewards(body, firstStage);
  return true;
}

std::string CCPavilionLayer::GetBuildingName() { return "fanyi/daoguan/DGUI_1" + std::to_string(openGym()) + ".png"; }

std::string CCPavilionLayer::GetWeekName() {
  const std::time_t now = TimeSyn::getInstence()->getNowServerTime();
  std::tm local{};
  // Converts the server's time in the device's time zone. `tm_wday` runs from 0 for Sunday to 6,
  // so a Sunday reads `Open_Week_0`.
  localtime_r(&now, &local);
  return lang("Open_Week_" + std::to_string(local.tm_wday));
}

void CCPavilionLayer::OnButtonGoIn() { addChild(CCPavilionMessageLayer::create(), 0, TAG_GYM_DIFFICULTY); }

void CCPavilionLayer::OnBuyTimesSucc() {
  // The player may have closed the choice before the purchase succeeds; then there is nothing to
  // update.
  if (auto* popUp = getChildByTag<DifficultyPopUp>(TAG_GYM_DIFFICULTY)) popUp->OnupdataTimes();
}

void CCPavilionLayer::OnButtonClose() {
  removeFromParent();
  // The layer may be gone after its removal, so nothing here may touch a member.
  openFeature(Feature::AdventureMenu);
}
