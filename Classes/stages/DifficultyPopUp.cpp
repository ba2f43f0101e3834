/*
 * Lists a dungeon's stages by difficulty, starts the one tapped and sells further attempts. The
 * subclasses supply the dungeon and the purchase request, while the layout, the checks and the
 * confirmation are shared. The attempts and purchases are read from `dungeon()` anew at each step,
 * and `OnupdataTimes` redraws the footer when they have changed.
 */
#include "stages/DifficultyPopUp.h"

#include "Public/PlayerData.h"
#include "data/GlodalTollgate.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tollgate.pb.h"
#include "stages/StageChecks.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;

namespace {

// The requests differ in type and command but share the `buy_times` field, which carries the
// purchases made before this one.
template <class Request>
void sendPurchase(game_cmd::GameCmd command, int purchasesSoFar) {
  Request request;
  request.set_buy_times(purchasesSoFar);
  GAME_SEND(command, &request, true);
}

}  // namespace

bool DifficultyPopUp::init() {
  constexpr Vec2 kHintOffset{620, 302};
  constexpr int kHintZOrder = 5;
  m_body = addLayout(this, "nanduxuanze.json")->child("Image_25");
  m_footer = m_body->child("Image_bg");
  m_footer->child("Button_close")->onTap(this, &DifficultyPopUp::OnClose);
  m_body->child("ScrollView_nandu2")->setEnabled(false);
  for (int slot = 0; const int stage : dungeon().stages) showStage(slot++, stage);

  Widget* buy = m_footer->child("Button_14");
  buy->onTap(this, &DifficultyPopUp::OnButtonbuyTimes);
  Armature* hint = Armature::load("TX_dianjigoumai");
  hint->play("actione");
  // The hint hangs on this layer and not on the button, so its place is worked out from the canvas
  // origin.
  hint->setPosition(canvasOrigin() + buy->getPosition() + kHintOffset);
  addChild(hint, kHintZOrder);
  m_buyHint = hint;
  // Comes last because it shows or hides the hint through `m_buyHint`.
  OnupdataTimes();
  return true;
}

Widget* DifficultyPopUp::row(int slot) const {
  return m_body->child("ScrollView_nandu")->child("Image_nandu" + std::to_string(slot + 1));
}

void DifficultyPopUp::showStage(int slot, int stage) {
  CGlodalTollgate* stages = CGlodalTollgate::GetInstance();
  const int neededLevel = stages->GetMaxLV(stage);
  const bool isOpen = profile().nLevel >= neededLevel;
  Widget* button = row(slot)->child("Button_zhuangtai");
  // The tag carries the stage to `OnClickGuanKa`, which serves every row.
  button->setTag(stage);
  setUsable(button, isOpen);
  button->onTap(this, &DifficultyPopUp::OnClickGuanKa);
  auto* level = row(slot)->child<Label>("Label_lv");
  level->setText("LV." + std::to_string(neededLevel));
  level->setVisible(!isOpen);
  row(slot)->child<Label>("Label_xingdongli1")->setText(std::to_string(stages->GetData(Enum_use_energy, stage)));
}

void DifficultyPopUp::OnupdataTimes() {
  const Dungeon today = dungeon();
  const bool isUsedUp = today.attemptsLeft() < 1;
  // Attempts are for sale once one of the free ones is gone: with 2 free, the button is off at 2
  // left and on at 1 or 0. The hint waits for 0.
  m_footer->child("Button_14")->setEnabled(today.attemptsLeft() < today.freeAttempts);
  m_buyHint->setVisible(isUsedUp);
  m_footer->child("Image_cishuyongwan")->setVisible(isUsedUp);
  Widget* attempts = m_footer->child("Image_shengyucishu");
  attempts->setVisible(!isUsedUp);
  attempts->child<AtlasLabel>("AtlasLabel_shengyucishu")->setText(std::to_string(today.attemptsLeft()));
}

void DifficultyPopUp::OnClickGuanKa(Widget* button) {
  CGlodalTollgate* stages = CGlodalTollgate::GetInstance();
  // Selected before the checks, since the energy lookup below names no stage. A failed check
  // leaves the selection in place and the window open, with nothing sent.
  stages->SetTollgateId(button->getTag());
  if (!ensureEnergy(this, stages->GetData(Enum_use_energy))) return;
  if (dungeon().attemptsLeft() < 1) {
    showMessage("Number_over");
    return;
  }
  if (isFullPackage(kAnyBag)) return;

  sendBeginStage(button->getTag());
  // Removed after the send, which still reads the button's tag.
  removeFromParent();
}

void DifficultyPopUp::OnButtonbuyTimes() {
  const Dungeon today = dungeon();
  if (today.purchases >= today.purchasesAllowed) {
    showMessage("buy_times_over");
    return;
  }
  // Prices the next purchase: after 2 purchases, the price of the third is looked up.
  const int price = Config::getInstence()->getConsumeByType(today.priceList, today.purchases + 1);
  if (profile().nRMBCoin < price) return VIPAndDiamondAlert::show(false);
  askToConfirmUntitled(this, lang("Buy_Times", price), [this] { requestAttempt(); });
}

void CCMessageDayFBLayer::requestAttempt() const {
  // Any kind other than the raider dungeon sends the water request.
  if (m_kind == kRaiderDungeon)
    return sendPurchase<pro_tollgate::CBuyRaiderTimes>(game_cmd::CBuyRaiderTimes, dungeon().purchases);
  sendPurchase<pro_tollgate::CBuyWaterTimes>(game_cmd::CBuyWaterTimes, dungeon().purchases);
}

bool CCPavilionMessageLayer::init() {
  // The base has to load the layout first, because `row` looks under `m_body`.
  if (!DifficultyPopUp::init()) return false;
  for (int slot = 0; slot < Dungeon::kStages; ++slot)
    row(slot)->child<ImageView>("Image_di")->loadTexture("varkelutosmira/YL_imgDitu01.jpg");
  return true;
}

void CCPavilionMessageLayer::requestAttempt() const {
  sendPurchase<pro_tollgate::CBuyDokawnTimes>(game_cmd::CBuyDokawnTimes, dungeon().purchases);
}
