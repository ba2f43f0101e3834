#include "mail/MailTheme.h"

#include <algorithm>

#include "data/GlobalUserInfo.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "mail/MailLayer.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mail.pb.h"
#include "shell/TalkingData.h"
#include "ui/Usable.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

namespace {

constexpr float kTextSize = 17;
constexpr float kCountSize = 16;
constexpr float kTextWidth = 340;
/// A short text still fills the view.
constexpr int kShortestText = 194;
constexpr int kShortTextHeight = 199;
constexpr float kIconScale = 1.2f;
constexpr float kPropChipScale = 2.3f;
constexpr Vec2 kIconPlace{50, 50};
constexpr Vec2 kPropChipPlace{95, 95};

bool showsCount(int type) {
  return type == reward_type_petchip || type == reward_type_equipchip || type == reward_type_prop || type == reward_type_propchip;
}

void reloadOpenList() {
  if (MailLayer* list = MailLayer::GetMailLayer()) list->reloadcell();
}

}  // namespace

void MailTheme::MailThemeShow(const pro_mail::SReadMail& reply) {
  if (!runningScene()) return;
  MailTheme* dialog = create();
  runningScene()->addChild(dialog, kZOrder);
  dialog->SetData(reply);
  dialog->reload();
}

bool MailTheme::init() {
  Widget* body = addLayout(this, "youjianneirong.json")->child("Image_41")->child("ImageView_DT");
  Widget* goods = body->child("Panel_youjiangli");
  m_claim = goods->child<Button>("Button_LQ");
  m_claim->onTap(this, &MailTheme::claim);
  body->child("Button_YYD")->onTap(this, &MailTheme::close);
  body->child("Button_sure")->onTap(this, &MailTheme::close);
  m_textView = body->child<ScrollView>("ScrollView_Huadong2");
  m_textView->setBounceEnabled(true);
  m_title = body->child<Label>("Label_faxingren");
  for (int slot = 0; slot < kSlots; ++slot) {
    m_slots[slot] = goods->find("reward" + std::to_string(slot + 1));
    m_slotPlaces[slot] = m_slots[slot]->getPosition();
    m_counts[slot] = goods->find<Label>("reward_num" + std::to_string(slot + 1));
    m_counts[slot]->setText("");
  }
  return true;
}

void MailTheme::onEnter() {
  QorLayer::onEnter();
  setTouchEnabled(true);
}

/// A mail that the store no longer holds keeps its id, and shows what the reply brings.
void MailTheme::SetData(const pro_mail::SReadMail& reply) {
  const MailInfo* stored = GolbalMailList::GetInstance()->getMailInfo(reply.mail_id());
  if (stored) {
    m_mail = *stored;
  } else {
    m_mail.mail_id = reply.mail_id();
  }
  if (reply.has_context()) m_text = reply.context();
  for (const auto& reward : reply.rewards()) m_rewards.push_back({reward.reward_type(), reward.item_id(), reward.number()});
}

void MailTheme::reload() {
  setUsable(m_claim, !m_rewards.empty() && m_mail.status != kMailClaimed);
  showText();
  showGoods();
}

void MailTheme::showText() {
  m_title->setText(m_mail.title);
  Label* text = Label::create(m_mail.sender + ":\n        " + m_text + "\n\n\n", kTextSize);
  text->setTextAreaSize({m_textView->getSize().width, 0});
  int height = static_cast<int>(text->getSize().height) + 5;
  if (height < kShortestText) height = kShortTextHeight;
  text->setAnchorPoint({0, 1});
  text->setPosition({5, static_cast<float>(height - 5)});
  m_textView->removeAllChildren();
  m_textView->setInnerContainerSize({kTextWidth, static_cast<float>(height)});
  m_textView->addChild(text);
  m_textView->jumpToTop();
}

/// An attachment that shows nothing still takes its slot; a slot that no attachment takes is not drawn, so that a notice
/// shows no empty frames.
void MailTheme::showGoods() {
  const int shown = std::min<int>(kSlots, static_cast<int>(m_rewards.size()));
  for (int slot = 0; slot < kSlots; ++slot) m_slots[slot]->setVisible(slot < shown);
  centreSlotsInUse(shown);
  for (int slot = 0; slot < shown; ++slot) {
    const RewardInfo& reward = m_rewards[slot];
    if (reward.reward_type < reward_type_pet || reward.reward_type > reward_type_propchip) continue;
    if (reward.reward_type == reward_type_prop && reward.item_id == 0) continue;
    // A pet's number is its strive, which gives its stars. Other counts stand in the slot's own label, not twice.
    const int shownNumber = reward.reward_type == reward_type_pet ? reward.number : 0;
    RewardCell* icon = RewardCell::create(reward.reward_type, reward.item_id, shownNumber, true);
    // Every icon of the kit has one size, so an item chip takes the others' scale and place rather than fill the dialog.
    icon->setScale(kIconScale);
    // The places are measured from the slot's corner; children stand on its anchor.
    const Size slotSize = m_slots[slot]->getSize();
    const Vec2 anchor = m_slots[slot]->getAnchorPoint();
    icon->setPosition(kIconPlace - Vec2{anchor.x * slotSize.width, anchor.y * slotSize.height});
    m_slots[slot]->addChild(icon);
    if (!showsCount(reward.reward_type)) continue;
    m_counts[slot]->setFontSize(kCountSize);
    m_counts[slot]->setText(std::to_string(reward.number));
  }
}

/// The layout lines the five frames up across the panel; fewer goods keep the frames' spacing and stand in the middle.
void MailTheme::centreSlotsInUse(int shown) {
  if (shown <= 0) return;
  const float first = m_slotPlaces[0].x;
  const float pitch = (m_slotPlaces[kSlots - 1].x - first) / (kSlots - 1);
  const float middle = (first + m_slotPlaces[kSlots - 1].x) / 2;
  for (int slot = 0; slot < shown; ++slot)
    m_slots[slot]->setPosition({middle + (slot - (shown - 1) / 2.0f) * pitch, m_slotPlaces[slot].y});
}

void MailTheme::claim() {
  GolbalMailList::GetInstance()->setCurrentReward(m_rewards);
  pro_mail::CGetMailReward request;
  request.set_mail_id(m_mail.mail_id);
  GAME_SEND(game_cmd::CGetMailReward, &request, true);
  removeFromParent();
}

void MailTheme::close() {
  reloadOpenList();
  removeFromParent();
}

void MailTheme::GetReward(int mailId) {
  GolbalMailList* mailbox = GolbalMailList::GetInstance();
  const MailInfo* mail = mailbox->getMailInfo(mailId);
  const std::string title = mail ? mail->title : std::string();
  for (const RewardInfo& reward : mailbox->getCurrentReward()) {
    if (reward.reward_type == reward_type_prop && reward.item_id == MONEY_DIAMOND)
      TalkingData::RewardDiamond(reward.number, "mail:" + title);
  }
  mailbox->DeleteMail(mailId);
  reloadOpenList();
}
