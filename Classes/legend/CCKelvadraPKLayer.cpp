/*
 * Shows the tries left, opens a difficulty panel over the window, sends the player into the chosen
 * stage and sells extra tries. The count is worked out afresh by remainingTries() from the stage
 * store and the profile; m_nRemainTimes is the copy that the labels and checks read, so it has to
 * be refreshed after a change. A purchase runs from OnButtonBuy() through a confirmation to
 * OnButtonIsBuy(), and only the server's reply changes the profile. The difficulty panel comes and
 * goes while the window stays, and m_pDifficultyWidget is null whenever it is closed.
 */
#include "legend/CCKelvadraPKLayer.h"

#include "Public/PlayerData.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/LegendEvent.h"
#include "data/QorEvent.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/shop.pb.h"
#include "net/msg/tollgate.pb.h"
#include "shell/Hub.h"
#include "stages/StageChecks.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;

namespace {

constexpr const char* kOpenLairPicture = "varkelutosmira/YL_imgDitu02.jpg";

// Slots count from 1, as the names in the layout do.
Widget* entryOf(Widget* list, int slot) { return list->child("ScrollView_nandu2")->child("Image_nandu" + std::to_string(slot)); }

}  // namespace

bool CCKelvadraPKLayer::init() {
  if (!TouchGroup::init()) return false;
  Widget* body = addLayout(this, "kelvadraUi_2.json")->child("Image_1");
  body->child("Button_guanbi")->onTap(this, &CCKelvadraPKLayer::OnButtonExit);
  body->child("Button_shangdian")->onTap(this, &CCKelvadraPKLayer::OnButtonShop);
  body->child("Button_zhandou")->onTap(this, &CCKelvadraPKLayer::OnButtonOpenPK);
  m_pTimesLabel = body->child("Image_34")->child<AtlasLabel>("AtlasLabel_35");
  m_nRemainTimes = remainingTries();
  m_pTimesLabel->setText(std::to_string(m_nRemainTimes));
  // Registered after the label is bound, because the reply leads to OnUpdateTimes(), which writes
  // to that label without testing it.
  m_replies.on(game_cmd::SBuyZorvathTimes, &CCKelvadraPKLayer::OnSBuyZorvathTimes);
  return true;
}

// Bought tries add to the allowance: with 3 allowed, 2 used and 1 bought, 3 - 2 + 1 leaves 2.
int CCKelvadraPKLayer::remainingTries() {
  const CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  return stages.GetQXRNMaxTimes() - stages.GetQXRNTimes() + profile().nbuy_zorvath_times;
}

void CCKelvadraPKLayer::OnButtonExit() {
  removeFromParent();
  // Removal may destroy this window, so nothing from here on may touch a member.
  SetMainLayerEnabled(true);
}

void CCKelvadraPKLayer::OnButtonShop() {
  profile().nCurSeleShopId = kLegendShopId;
  pro_shop::CGetShopItems request;
  request.set_shop_id(kLegendShopId);
  GAME_SEND(game_cmd::CGetShopItems, &request, true);
}

void CCKelvadraPKLayer::OnButtonOpenPK() {
  // A second panel would overwrite the pointer to the first, which could then no longer be closed.
  if (m_pDifficultyWidget) return;
  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  m_pDifficultyWidget = addLayout(this, "nanduxuanze.json");
  Widget* list = m_pDifficultyWidget->child("Image_25");
  // The entries filled below sit in ScrollView_nandu2; this other list of the same layout is
  // switched off.
  list->child("ScrollView_nandu")->setEnabled(false);
  for (int slot = 1; slot <= kLegendStages; ++slot) {
    // Slot 1 is kLegendFirstStage itself, and slot 3 the stage two after it.
    const int stage = kLegendFirstStage - 1 + slot;
    const int neededLevel = stages.GetMaxLV(stage);
    const bool isOpen = profile().nLevel >= neededLevel;
    Widget* entry = entryOf(list, slot);
    entry->child<ImageView>("Image_di")->loadTexture(kOpenLairPicture);
    Widget* button = entry->child("Button_zhuangtai");
    // The tag is how OnButtonGoInPK() learns which stage was tapped.
    button->setTag(stage);
    button->onTap(this, &CCKelvadraPKLayer::OnButtonGoInPK);
    setUsable(button, isOpen);
    auto* level = entry->child<Label>("Label_lv");
    level->setText(formatText("LV.%d", neededLevel));
    level->setVisible(!isOpen);
    entry->child<Label>("Label_xingdongli1")->setText(formatText("%d", stages.GetData(Enum_use_energy, stage)));
  }
  Widget* footer = list->child("Image_bg");
  footer->child("Button_14")->onTap(this, &CCKelvadraPKLayer::OnButtonBuy);
  footer->child("Button_close")->onTap(this, &CCKelvadraPKLayer::OnButtonCloseWidget);
  showTriesPanel();
}

void CCKelvadraPKLayer::showTriesPanel() {
  // OnUpdateTimes() also calls this while the panel is closed, for example after a battle.
  if (!m_pDifficultyWidget) return;
  m_nRemainTimes = remainingTries();
  Widget* footer = m_pDifficultyWidget->child("Image_25")->child("Image_bg");
  const bool hasTries = m_nRemainTimes > 0;
  footer->child("Image_cishuyongwan")->setVisible(!hasTries);
  Widget* left = footer->child("Image_shengyucishu");
  left->setVisible(hasTries);
  if (hasTries) left->child<AtlasLabel>("AtlasLabel_shengyucishu")->setText(std::to_string(m_nRemainTimes));
  Widget* buy = footer->child("Button_14");
  // Tries are on sale only below the full allowance: with a maximum of 3, the button shows at 2
  // left and hides at 3, whether those were bought or not.
  const bool mayBuy = m_nRemainTimes < CGlodalTollgate::GetInstance()->GetQXRNMaxTimes();
  buy->setVisible(mayBuy);
  buy->setTouchEnabled(mayBuy);
}

void CCKelvadraPKLayer::OnButtonCloseWidget() {
  if (!m_pDifficultyWidget) return;
  m_pDifficultyWidget->removeFromParent();
  // Null lets OnButtonOpenPK() build a new panel and keeps showTriesPanel() off the removed one.
  m_pDifficultyWidget = nullptr;
}

/// Energy comes before tries, and both before the bags.
void CCKelvadraPKLayer::OnButtonGoInPK(Widget* sender) {
  const int stage = sender->getTag();
  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  // Selected before the energy check, whose query names no stage. The selection stays even if a
  // later check turns the player back.
  stages.SetTollgateId(stage);
  if (!ensureEnergy(this, stages.GetData(Enum_use_energy))) return;
  if (m_nRemainTimes <= 0) {
    showMessage("Number_over");
    return;
  }
  if (isFullPackage(kAnyBag)) return;
  sendBeginStage(stage);
  // Comes last, since it removes the panel that holds the tapped button.
  OnButtonCloseWidget();
}

void CCKelvadraPKLayer::OnButtonBuy() {
  const tagGlobalUserData& player = profile();
  const Config& config = *Config::getInstence();
  // The limit is tested against the purchase about to be made: with a limit of 3, 2 bought passes
  // as 3 > 3 is false, and 3 bought is refused. The price below is looked up for that same next
  // purchase.
  if (player.nbuy_zorvath_times + 1 > config.getVipCfg(player.nVIP)->buy_dokawn_times) {
    showMessage("buy_times_over");
    return;
  }
  const int price = config.getConsumeByType(kConsumeZorvathAttempt, player.nbuy_zorvath_times + 1);
  if (player.nRMBCoin < price) return VIPAndDiamondAlert::show(false);
  askToConfirmUntitled(this, lang("Buy_Times", price), [this] { OnButtonIsBuy(); });
}

/// The purchase counts once the server has taken it: a refused one leaves the count and the next price as they were.
void CCKelvadraPKLayer::OnButtonIsBuy() {
  pro_tollgate::CBuyZorvathTimes request;
  // This is the number already bought, so the first purchase sends 0.
  request.set_buy_times(profile().nbuy_zorvath_times);
  m_isBuying = true;
  GAME_SEND(game_cmd::CBuyZorvathTimes, &request, true);
}

void CCKelvadraPKLayer::OnSBuyZorvathTimes(const char* data, int len) {
  const auto reply = parseReply<pro_tollgate::SBuyZorvathTimes>(data, len);
  // exchange() reads and clears the flag in one step, so a reply that no purchase is waiting for
  // changes nothing, and a refusal uses up the flag as well.
  if (!reply || !std::exchange(m_isBuying, false) || reply->ret() != 0) return;
  // Raised before OnUpdateTimes(), which computes the tries from it.
  ++profile().nbuy_zorvath_times;
  OnUpdateTimes();
  // The balance comes from the server rather than from subtracting the price, and stays as it was
  // when the reply carries none.
  if (reply->has_diamond()) profile().nRMBCoin = reply->diamond();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void CCKelvadraPKLayer::OnUpdateTimes() {
  m_nRemainTimes = remainingTries();
  m_pTimesLabel->setText(std::to_string(m_nRemainTimes));
  showTriesPanel();
}
