/*
 * Lets the player pick a number of potions and sends it in a single request, then closes without
 * waiting for a reply. The limit is worked out once, in init, and choose keeps the count and its
 * label in step for every button that changes it.
 */
#include "ui/CCUseTLLayer.h"

#include <algorithm>

#include "Public/RewardIcons.h"
#include "data/GlobalPropInfo.h"
#include "data/ItemIds.h"
#include "data/Language.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/prop.pb.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr int kMostAtOnce = 10;

}  // namespace

void CCUseTLLayer::show() { addWindow(create(), TAG_NEWBIE_GUIDE); }

bool CCUseTLLayer::init() {
  const int owned = CGlobalPropInfo::GetInstance()->propNum(kStaminaPotion);
  // Owning 3 potions gives a limit of 3, and owning 25 gives 10.
  m_maximum = std::min(kMostAtOnce, owned);
  setTouchPriority(kModalPriority);

  m_body = addLayout(this, "PublicUI_tili.json")->child("Image_diban");
  m_body->child("Button_guanbi")->onTap(this, &CCUseTLLayer::OnButtonExit);
  // Button_down lowers the count through OnButtonR, and Button_up raises it through OnButtonL.
  m_body->child("Button_down")->onTap(this, &CCUseTLLayer::OnButtonR);
  m_body->child("Button_up")->onTap(this, &CCUseTLLayer::OnButtonL);
  m_body->child("Button_Max")->onTap(this, &CCUseTLLayer::OnButtonMax);
  m_body->child("Button_shiyong")->onTap(this, &CCUseTLLayer::OnButtonUse);
  m_body->child<Label>("Label_zi1")->setText(lang("useTLpotion", m_maximum));
  m_body->child<Label>("Label_Num")->setText(std::to_string(owned));
  m_body->child<ImageView>("Image_daoju")->loadTexture(GetIconAddress(reward_type_prop, kStaminaPotion));
  // Without potions the count starts at 0 and stays there, since the limit is then 0 as well.
  choose(std::min(1, owned));
  return true;
}

void CCUseTLLayer::choose(int count) {
  m_count = count;
  m_body->child<Label>("Label_Num2")->setText(std::to_string(count));
}

void CCUseTLLayer::OnButtonL() {
  if (m_count < m_maximum) choose(m_count + 1);
}

void CCUseTLLayer::OnButtonR() {
  if (m_count > 1) choose(m_count - 1);
}

void CCUseTLLayer::OnButtonUse() {
  pro_prop::CUseEnergyProp request;
  request.set_number(m_count);
  // Only pushes answer this, and a push never ends a wait.
  GAME_SEND(game_cmd::CUseEnergyProp, &request, false);
  removeFromParent();
}
