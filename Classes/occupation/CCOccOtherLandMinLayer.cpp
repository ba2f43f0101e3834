/*
 * Fills the pop-up once from its own copy of the holder's record, then refreshes just the state
 * pictures and the fight lock every second. A touch on the rob button runs through OnButtonOCC, a
 * confirmation if the player already holds land, and OnZhanling, which passes the domain and
 * player ids to the occupation screen. That screen also receives the close and plus touches
 * directly. The lock starts from the shared occupation state, not from the holder's record.
 */
#include "occupation/CCOccOtherLandMinLayer.h"

#include <fmt/format.h>

#include "Public/PicturePaths.h"
#include "data/GlodalOCC.h"
#include "data/Language.h"
#include "data/PetConfig.h"
#include "data/PetItem.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"
#include "occupation/CCOccupationLayer.h"
#include "occupation/LandPopups.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/icons/PetIconPK.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr const char* kLockBar = "ProgressBar_5";
constexpr const char* kLockTime = "Label_time";
constexpr const char* kFightCost = "5";
constexpr int kPetSeats = 5;

int lockStart() { return CGlodalOCC::GetInstance()->GetGlobalUserData()->occupy_time; }

}  // namespace

bool CCOccOtherLandMinLayer::init() {
  if (!TouchGroup::init()) return false;
  CCOccupationLayer* lands = land_popups::screen();
  Widget* body = addLayout(this, "xiuxingUI_qiangduo.json")->find("Image_1");

  m_faceImage = body->find<ImageView>("Image_qishi1");
  m_stateImage = body->find<ImageView>("Image_qishi2");
  // Needs both image pointers, so it follows the two lookups.
  showState();
  body->find<ImageView>("Image_touxiang")->loadTexture(GetRoleIconPath(m_info.icon_id));
  body->find<AtlasLabel>("AtlasLabel_zhandouli")->setText(std::to_string(m_info.fight_power));
  body->find<Label>("Label_56")->setText(m_info.name);
  m_tlLabel = body->find<Label>("Label_tili");
  land_popups::showArenaPoints(m_tlLabel);
  land_popups::showYield(body, m_potential, m_gold);
  body->find<Label>("Label_tili_0")->setText(kFightCost);

  m_fightButton = body->find("Button_fight");
  land_popups::showFightLock(m_fightButton, kLockBar, kLockTime, lockStart());
  m_fightButton->addTouchEventListener(this, &CCOccOtherLandMinLayer::OnButtonOCC);
  // Without an occupation screen the pop-up still opens, but these two buttons get no listener
  // here.
  if (lands) {
    body->find("Button_close")->addTouchEventListener(lands, &CCOccupationLayer::OnButtonCloseOtherLand);
    body->find("Button_plus")->addTouchEventListener(lands, &CCOccupationLayer::OnButtonbuyPVPTL);
  }

  // Seats without a pet, or whose pet has no config, are hidden: with three known pets, seats 4
  // and 5 disappear and get no listener.
  for (int i = 0; i < kPetSeats; ++i) {
    Widget* seat = body->find(fmt::format("Image_pet{}", i + 1));
    const PetConfig* kind =
        i < std::ssize(m_info.pets) ? PetManager::getInstence()->getPetConfig(m_info.pets[i].config_id) : nullptr;
    seat->setVisible(kind != nullptr);
    if (!kind) continue;
    const tagOccOtherPetInfo& pet = m_info.pets[i];
    PetIconPK* icon = PetIconPK::create();
    icon->setData(kind->icon_id, pet.advance, pet.star, kind->form != 0, pet.level);
    seat->addChild(icon);
    // The tag carries the index into m_info.pets back to OnClickPet.
    seat->setTag(i);
    seat->setTouchEnabled(true);
    seat->addTouchEventListener(this, &CCOccOtherLandMinLayer::OnClickPet);
  }
  schedule(&CCOccOtherLandMinLayer::updateRun, 1.0f);
  return true;
}

void CCOccOtherLandMinLayer::showState() {
  const int state = CCOccupationLayer::getOccState(m_info.is_occupy, m_info.occupy_time);
  m_faceImage->loadTexture(fmt::format("xiuxing/ytui_biaoqing{}.png", state));
  m_stateImage->loadTexture(fmt::format("fanyi/xiuxing/ytui2_zi{}.png", state));
}

void CCOccOtherLandMinLayer::updateRun(float) {
  showState();
  // A bright button counts as unlocked, so the lock is refreshed just while the button is dim.
  if (m_fightButton->isBright()) return;
  land_popups::showFightLock(m_fightButton, kLockBar, kLockTime, lockStart());
}

void CCOccOtherLandMinLayer::updataTL() { land_popups::showArenaPoints(m_tlLabel); }

void CCOccOtherLandMinLayer::OnButtonOCC(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // With no land of his own the player is not asked: the dialog's handler is called as if he had
  // confirmed.
  if (!CGlodalOCC::GetInstance()->GetGlobalUserData()->has_rescal) return OnZhanling(kDialogConfirm);
  UIDialogLayer::initDialog(this, &CCOccOtherLandMinLayer::OnZhanling, lang("title"), lang("OCC_HAVE_LAND_OCC"), MB_TWO_BUTTONS);
}

void CCOccOtherLandMinLayer::OnZhanling(int button) {
  if (button != kDialogConfirm) return;
  // The screen is looked up again here, since the dialog's answer comes later than the touch.
  if (CCOccupationLayer* lands = land_popups::screen()) lands->OnQiangduo(m_info.domain_id, m_info.player_id);
}

void CCOccOtherLandMinLayer::OnClickPet(Widget* sender, TouchEvent event) {
  const int index = sender->getTag();
  if (index < 0 || index >= std::ssize(m_info.pets)) return;
  followTouchWithTip(sender, event, [this, index](Vec2 point) {
    const tagOccOtherPetInfo& pet = m_info.pets[index];
    // The tip takes a PetItem, so one is filled with the three values copied here; its other
    // fields keep their defaults.
    PetItem blank;
    blank.config_id = pet.config_id;
    blank.level = pet.level;
    blank.advance = pet.advance;
    QorTip::show(&blank, point);
  });
}
