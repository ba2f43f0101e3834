/*
 * Fills the profile window from the shared player data and leads its buttons to child windows, the
 * channel's SDK or the settings. init finds the panel and binds the handlers, but the figures are
 * written by updateContent, which show calls and which runs again at each name or icon event. The
 * sound switch is read anew at every update, the compatibility switch only once, while binding.
 */
#include "profile/RoleInfoLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "Public/PicturePaths.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "profile/AskKeyLayer.h"
#include "profile/ChangeIconLayer.h"
#include "profile/ChangeNameLayer.h"
#include "profile/GiftPackageLayer.h"
#include "shell/SDKCenter.h"
#include "shell/Sound.h"
#include "ui/QorEventCenter.h"
#include "ui/Usable.h"

using namespace engine;

namespace {

/// The channel whose gift button binds the account instead.
constexpr int kPlatformBindingOnGiftButton = 110;
// Channel 110 is in this list too, so there the gift button and Button_27 both lead to the
// binding.
constexpr int kPlatformsWithBinding[] = {kPlatformBindingOnGiftButton, 39};
/// The channels whose SDK logs out; on the others logging out quits the game.
constexpr int kPlatformsWithLogout[] = {114, 120};

constexpr int kNameZOrder = 100;
constexpr int kIconZOrder = 101;
constexpr int kInvitationZOrder = 102;

int platform() { return Config::getInstence()->getSDK_platform(); }

bool isAnyOf(int value, std::span<const int> values) { return std::ranges::find(values, value) != values.end(); }

}  // namespace

RoleInfoLayer::RoleInfoLayer() {
  // The event centre is handed this window's address, so the destructor has to take both
  // registrations back; otherwise a later event would reach a destroyed window.
  QorEventCenter::getInstence()->registerQorEvent(EVENT_NAME_CHANGED, this, &RoleInfoLayer::updateContent);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_ICON_CHANGED, this, &RoleInfoLayer::updateContent);
}

RoleInfoLayer::~RoleInfoLayer() {
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_NAME_CHANGED, this);
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_ICON_CHANGED, this);
}

bool RoleInfoLayer::init() {
  m_panel = addLayout(this, "touxiangUI.json")->child("Image_di");
  bindButtons();
  return true;
}

void RoleInfoLayer::bindButtons() {
  m_panel->child("Button_18")->onTap(this, &RoleInfoLayer::OnButtonClose);
  m_panel->child("Button_touxiang")->onTap(this, &RoleInfoLayer::OnButtonIcon);
  m_panel->child("Button_change_name")->onTap(this, &RoleInfoLayer::OnButtonName);
  m_panel->child<CheckBox>("CheckBox_sound")->addEventListener(this, &RoleInfoLayer::OnSoundSwitch);

  Widget* gift = m_panel->child("Button_libao");
  if (platform() == kPlatformBindingOnGiftButton) {
    gift->onTap(this, &RoleInfoLayer::OnButtonBind);
  } else {
    gift->onTap(this, &RoleInfoLayer::OnButtonGift);
  }
  // This comes after the handler is chosen and applies to both: with open_gift at 0 the button is
  // disabled on the channel where it binds, too.
  if (Config::getInstence()->getConstDataInt("open_gift") == 0) gift->setEnabled(false);

  m_panel->child("Button_tuichu")->onTap(this, &RoleInfoLayer::OnButtonLogout);
  // Where the channel cannot bind, the button stays in its place, greyed.
  Widget* bind = m_panel->child("Button_27");
  if (isAnyOf(platform(), kPlatformsWithBinding)) {
    bind->onTap(this, &RoleInfoLayer::OnButtonBind);
  } else {
    setUsable(bind, false);
  }
  m_panel->child("Button_yaoqing")->onTap(this, &RoleInfoLayer::OnButtonInvitation);

  auto* compatibility = m_panel->child<CheckBox>("CheckBox_jianrong");
  // The state is set before the listener is added, so that showing the stored mode does not count
  // as the player switching it.
  compatibility->setSelectedState(profile().isUseSpecialMode);
  compatibility->addEventListener(this, &RoleInfoLayer::OnSpecialModeSwitch);
}

void RoleInfoLayer::show() {
  QorLayer::show();
  popIn(m_panel);
  updateContent();
}

void RoleInfoLayer::updateContent() {
  const tagGlobalUserData& player = profile();
  m_panel->child<ImageView>("Image_icon")->loadTexture(GetRoleIconPath(player.nIconID));
  m_panel->child<Label>("Label_name")->setText(player.szNickName);
  m_panel->child<AtlasLabel>("AtlasLabel_lv")->setText(fmt::format("{}", player.nLevel));

  const int need = Config::getInstence()->getExpByLevel(player.nLevel);
  // A need of 0 shows a full bar, which also keeps the division from a zero divisor, and
  // experience beyond the need stops at 100. The product is formed in 64 bits, as a 32-bit int
  // would overflow from about 21.5 million experience. With 450 of 1200 the bar gets 45000 / 1200,
  // cut to 37.
  const int percent = need == 0 || player.nLevelExp >= need ? 100 : static_cast<int>(std::int64_t{player.nLevelExp} * 100 / need);
  m_panel->child<LoadingBar>("ProgressBar_jingyan")->setPercent(percent);
  m_panel->child<Label>("Label_exp")->setText(fmt::format("{}/{}", player.nLevelExp, need));
  m_panel->child<AtlasLabel>("AtlasLabel_player_id")->setText(fmt::format("{}", Config::getInstence()->getAccountId()));
  m_panel->child<CheckBox>("CheckBox_sound")->setSelectedState(ZV_GetMusicCan());
  m_panel->child<ImageView>("Image_zhenying")->loadTexture(getCampPath(player.nCamp));
}

void RoleInfoLayer::OnButtonClose() { popOutAndRemove(m_panel, this); }

void RoleInfoLayer::OnButtonIcon() { addChild(ChangeIconLayer::create(), kIconZOrder); }

void RoleInfoLayer::OnButtonName() { addChild(ChangeNameLayer::create(), kNameZOrder); }

void RoleInfoLayer::OnButtonGift() {
  log("exchane gift touch !");
  addChild(GiftPackageLayer::create());
}

void RoleInfoLayer::OnButtonInvitation() { addChild(AskKeyLayer::create(), kInvitationZOrder); }

void RoleInfoLayer::OnButtonBind() { SDK_Bind(); }

void RoleInfoLayer::OnButtonLogout() {
  // The return keeps a channel with its own logout from closing the client as well.
  if (isAnyOf(platform(), kPlatformsWithLogout)) return SDKCenter_LogOut();
  OnCloseClient();
}

void RoleInfoLayer::OnSoundSwitch(CheckBox*, CheckBoxEvent event) {
  const bool on = event == CheckBoxEvent::Selected;
  // The running state and the stored setting change together, so that they agree.
  ZV_SetMusic(on);
  engine::settings().setBool("music", on);
}

void RoleInfoLayer::OnSpecialModeSwitch(CheckBox*, CheckBoxEvent event) { setSpecialMode(event == CheckBoxEvent::Selected); }
