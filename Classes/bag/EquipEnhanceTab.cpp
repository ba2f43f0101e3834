// The forge's enhance tab: gold raises a piece's enhance level, up to the player's own, and now and then by several at once.

#include <fmt/format.h>

#include <limits>

#include "bag/EquipBlock.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/ForgeTab.h"
#include "bag/ForgeWidgets.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/TaskManager.h"
#include "data/TutorialSteps.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/equip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"

using namespace engine;

namespace {

/// Two main attributes of one record at its enhance level: name and value labels, and the level as "+%d".
struct AttrColumn {
  Label* level;
  Label* value1;
  Label* value2;
  Label* name1;
  Label* name2;
};

class EnhanceTab : public ForgeTab {
public:
  EnhanceTab(EquipStrengthLayer& forge, Widget* root);

  void setData(Equip* equip) override;
  void clear() override;
  void onReply(const char* data, int len) override;

private:
  void QHsetOneAttr(Equip& equip, const AttrColumn& column);
  void QHqianhuaBtnTouch(TouchEvent event);
  void send(int equipId);
  void QHplayBaojiEff(int levels);
  void QHhidBaojiEff() { m_baoji->setVisible(false); }

  EquipStrengthLayer& m_forge;
  Widget* m_root;
  Widget* m_block;
  EquipBlock m_equipBlock;
  Widget* m_baoji;
  AtlasLabel* m_level;
  AtlasLabel* m_cap;
  AttrColumn m_now;
  AttrColumn m_next;
  AtlasLabel* m_cost;
  AtlasLabel* m_gold;
  Widget* m_button;
  bool m_capped = false;
  int m_sentFor = -1;  ///< The piece of the request in flight, -1 when none is.
};

EnhanceTab::EnhanceTab(EquipStrengthLayer& forge, Widget* root)
    : m_forge(forge),
      m_root(root),
      m_block(root->child("Image_qianghua")),
      m_equipBlock(m_block, forgeBlockNames("Label_shuxing3")),
      m_baoji(root->child("Panel_baoji")),
      m_level(m_block->child<AtlasLabel>("Label_LV_0")),
      m_cap(m_block->child<AtlasLabel>("Label_LV_2")),
      m_now{root->child<Label>("Label_lv1"), root->child<Label>("Label_shuxing1"), root->child<Label>("Label_shuxing3"),
            root->child<Label>("Label_shuxing1_0"), root->child<Label>("Label_shuxing3_0")},
      m_next{root->child<Label>("Label_lv2"), root->child<Label>("Label_shuxing2"), root->child<Label>("Label_shuxing4"),
             root->child<Label>("Label_shuxing2_0"), root->child<Label>("Label_shuxing4_0")},
      m_cost(root->child<AtlasLabel>("Label_price_0")),
      m_gold(root->child<AtlasLabel>("Label_price")),
      m_button(root->child("Button_xiangqing")) {
  m_baoji->setTouchEnabled(false);
  m_baoji->setVisible(false);
  m_button->addTouchEventListener(weakCallback(&forge, [this](Widget*, TouchEvent event) { QHqianhuaBtnTouch(event); }));
}

void EnhanceTab::setData(Equip* equip) {
  if (!equip) return m_forge.QHreset();
  const int level = equip->nEnhanceLevel;
  const int playerLevel = profile().nLevel;
  const std::int64_t gold = profile().nGameCoin;
  m_level->setText(std::to_string(level));
  m_cap->setText(std::to_string(playerLevel));
  m_capped = isEnhanceCapped(level, playerLevel);
  m_level->setColor(m_capped ? kShortColor : kWhite);

  for (Label* name : {m_now.name1, m_now.name2, m_next.name1, m_next.name2}) name->setVisible(true);
  QHsetOneAttr(*equip, m_now);
  Equip next = *equip;  // A preview: the store keeps its level.
  // A level at the top of an int, which only a lying server sends, previews no further.
  const int nextLevel = level == std::numeric_limits<int>::max() ? level : level + 1;
  next.nEnhanceLevel = nextLevel;
  QHsetOneAttr(next, m_next);

  const int cost = EquipCFGManager::getInstence()->getEnhanceCost(nextLevel);
  m_cost->setText(std::to_string(cost));
  m_gold->setText(std::to_string(gold));
  m_gold->setColor(gold >= cost ? kWhite : kShortColor);
  setUsable(m_button, gold >= cost && !m_capped, Withheld::Grey);

  m_equipBlock.show(*equip);
}

void EnhanceTab::QHsetOneAttr(Equip& equip, const AttrColumn& column) {
  EquipCFGManager::getInstence()->getAttr(&equip);
  column.level->setText(fmt::format("+{}", equip.nEnhanceLevel));
  const auto show = [&](std::size_t entry, Label* name, Label* value) {
    std::string valueText;
    name->setText(Config::getInstence()->GetAttrNameAndValueStr(equip.attrs[entry].type, equip.attrs[entry].value, valueText));
    value->setText(valueText);
  };
  show(0, column.name1, column.value1);
  show(1, column.name2, column.value2);
}

void EnhanceTab::clear() {
  m_level->setText("0");
  m_cap->setText("0");
  for (const AttrColumn* column : {&m_now, &m_next}) {
    for (Label* label : {column->level, column->value1, column->value2}) label->setText("");
    for (Label* label : {column->name1, column->name2}) label->setVisible(false);
  }
  m_cost->setText("");
  m_gold->setText("");
  m_button->setTouchEnabled(false);
}

void EnhanceTab::QHqianhuaBtnTouch(TouchEvent event) {
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  const Equip* equip = m_forge.selected(EquipStrengthLayer::kEnhance);
  if (event == TouchEvent::Began) {
    // The tutorial's finger presses rather than taps: its request leaves at once, and the release only moves the step on.
    if (step != kGuideEnhance || !equip) return;
    step = kGuideCloseForge;
    return send(equip->nEquipId);
  }
  // The reply may have reached the piece's cap and made the button deaf before the finger lifts: the release comes as a
  // cancel then, and still ends the step, or the tutorial would wait for it for ever.
  const bool released = event == TouchEvent::Ended || event == TouchEvent::Cancelled;
  if (released && step == kGuideCloseForge) {
    step = kGuideLeaveTeamAgain;
    return;
  }
  if (event != TouchEvent::Ended || step == kGuideEnhance) return;
  if (!equip) return;
  if (m_capped) return (void)showMessage("qianghua_max");
  send(equip->nEquipId);
}

void EnhanceTab::send(int equipId) {
  m_sentFor = equipId;
  pro_equip::CEquipEnhance request;
  request.set_equip_id(equipId);
  GAME_SEND(game_cmd::CEquipEnhance, &request, true);
}

void EnhanceTab::onReply(const char* data, int len) {
  const auto reply = parseReply<pro_equip::SEquipEnhance>(data, len);
  // The reply belongs to the piece it was asked for, whatever is selected by now.
  Equip* equip = m_sentFor == -1 ? nullptr : CGlobalEquipInfo::GetInstance()->findEquip(std::exchange(m_sentFor, -1));
  if (succeeded(reply) && equip) {
    if (reply->has_gold_coin()) profile().nGameCoin = reply->gold_coin();
    if (reply->has_enhance_level()) {
      const int jump = reply->enhance_level() - equip->nEnhanceLevel;
      if (jump > 1) QHplayBaojiEff(jump);
      equip->nEnhanceLevel = reply->enhance_level();
    }
    TaskManager::getInstence()->taskProcessChange(Enum_Task_EquipEnhance, 1, equip->nEquipId);
    m_forge.QHupdateCells();
    QorEventCenter::getInstence()->dispatchEvent(EVENT_EQUIP_CHANGED);
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  }
  setData(m_forge.selected(EquipStrengthLayer::kEnhance));
}

void EnhanceTab::QHplayBaojiEff(int levels) {
  constexpr Vec2 kStart{-596, -200};
  constexpr Vec2 kEnd{-596, -100};
  constexpr float kRiseSeconds = 0.6f;
  m_baoji->child<AtlasLabel>("AtlasLabel_baoji")->setText(std::to_string(levels));
  m_baoji->setPosition(kStart);
  m_baoji->setVisible(true);
  m_baoji->stopAllActions();
  m_baoji->runAction(act::sequence({act::moveTo(kRiseSeconds, kEnd), act::call([this] { QHhidBaojiEff(); })}));
}

}  // namespace

std::unique_ptr<ForgeTab> makeEnhanceTab(EquipStrengthLayer& forge, Widget* root) {
  return std::make_unique<EnhanceTab>(forge, root);
}
