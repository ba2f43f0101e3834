// The forge's level-up tab: gold and a number of one item turn a piece into the next of its chain. The piece keeps its id and
// what enhancing, enchanting and refining gave it; only its kind changes.

#include "bag/EquipBlock.h"
#include "bag/EquipLevelUpLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/ForgeTab.h"
#include "bag/ForgeWidgets.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PropManger.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/equip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/cells/EquipCells.h"

using namespace engine;

namespace {

constexpr int kComparisonZOrder = 1000;
/// The level-up row of a kind of piece; null at the end of its chain.
const EquipLevelUpConfig* levelUpRow(int configId) {
  const EquipCFGManager& tables = *EquipCFGManager::getInstence();
  return tables.canLvUp(configId) ? tables.getEquipLvUpConfig(configId) : nullptr;
}

/// A cell in the middle of its frame, which places its children from its centre.
EquipBagCell* cellIn(Widget* frame) {
  EquipBagCell* cell = EquipBagCell::create();
  cell->alwaysHideEquipFlag(true);
  frame->addChild(cell);
  return cell;
}

class LevelUpTab : public ForgeTab {
public:
  LevelUpTab(EquipStrengthLayer& forge, Widget* root);

  void setData(Equip* equip) override;
  void onReply(const char* data, int len) override;

private:
  /// The selected piece, when it has a next one.
  const Equip* selectedWithRow(const EquipLevelUpConfig** row) const;
  void LUlvupTouch();
  void LUpropTouch();
  /// The comparison pop-up of a piece and what it becomes; with the celebration after a real level-up.
  void LUShowEquipLvChange(const Equip& before, int nextConfig, bool afterLevelUp);

  EquipStrengthLayer& m_forge;
  EquipBlock m_equipBlock;
  Widget* m_nowFrame;
  Widget* m_nextFrame;
  EquipBagCell* m_now;
  EquipBagCell* m_next;
  Label* m_nowName;
  Label* m_nextName;
  AtlasLabel* m_price;
  AtlasLabel* m_gold;
  ImageView* m_itemPicture;
  AtlasLabel* m_itemsOwned;
  AtlasLabel* m_itemsNeed;
  Widget* m_button;
  int m_sentFor = -1;  ///< The piece of the request in flight, -1 when none is.
  int m_sentConfig = 0;
};

LevelUpTab::LevelUpTab(EquipStrengthLayer& forge, Widget* root)
    : m_forge(forge),
      m_equipBlock(root, forgeBlockNames("Label_shuxing3_0")),
      m_nowFrame(root->child("Image_kuang3")),
      m_nextFrame(root->child("Image_kuang4")),
      m_now(cellIn(m_nowFrame)),
      m_next(cellIn(m_nextFrame)),
      m_nowName(root->child<Label>("Label_gold")),
      m_nextName(root->child<Label>("Label_name1")),
      m_price(root->child<AtlasLabel>("Label_price_0_0")),
      m_gold(root->child<AtlasLabel>("Label_price_1")),
      m_itemPicture(root->child("Image_kuang2_0")->child<ImageView>("Image_kuang2_1")),
      m_itemsOwned(root->child<AtlasLabel>("Label_price_1_2")),
      m_itemsNeed(root->child<AtlasLabel>("Label_price_0_0_1")),
      m_button(root->child("Button_shengji")) {
  m_button->onTap(&forge, [this] { LUlvupTouch(); });
  m_itemPicture->onTap(&forge, [this] { LUpropTouch(); });
  // Both pieces open the same comparison, without the celebration.
  for (Widget* frame : {m_nowFrame, m_nextFrame})
    frame->onTap(&forge, [this] {
      const EquipLevelUpConfig* row = nullptr;
      if (const Equip* equip = selectedWithRow(&row)) LUShowEquipLvChange(*equip, row->next_config_id, false);
    });
}

const Equip* LevelUpTab::selectedWithRow(const EquipLevelUpConfig** row) const {
  const Equip* equip = m_forge.selected(EquipStrengthLayer::kLevelUp);
  *row = equip ? levelUpRow(equip->nConfigId) : nullptr;
  return *row ? equip : nullptr;
}

void LevelUpTab::setData(Equip* equip) {
  const EquipLevelUpConfig* row = equip ? levelUpRow(equip->nConfigId) : nullptr;
  if (!row) {
    // Nothing to level up: no pieces to compare, no cost, and a button that cannot send.
    for (Widget* frame : {m_nowFrame, m_nextFrame}) {
      frame->setVisible(false);
      frame->setTouchEnabled(false);
    }
    m_nowName->setText("");
    m_nextName->setText("");
    for (AtlasLabel* atlas : {m_price, m_itemsOwned, m_itemsNeed}) atlas->setText("0");
    m_itemPicture->setVisible(false);
    m_itemPicture->setTouchEnabled(false);
    m_button->setBright(false);
    setUsable(m_button, false, Withheld::Grey);
    return;
  }
  Equip next = *equip;  // A preview: the store keeps its kind.
  next.nConfigId = row->next_config_id;
  m_now->setData(equip);
  m_next->setData(&next);
  m_nowName->setText(equip->getConfig()->name);
  m_nextName->setText(next.getConfig()->name);

  const std::int64_t gold = profile().nGameCoin;
  m_price->setText(std::to_string(row->gold_coin));
  m_gold->setText(std::to_string(gold));
  m_gold->setColor(gold >= row->gold_coin ? kWhite : kShortColor);

  const int owned = CGlobalPropInfo::GetInstance()->propNum(row->prop_id);
  m_itemsOwned->setText(std::to_string(owned));
  m_itemsNeed->setText(std::to_string(row->prop_number));
  m_itemsOwned->setColor(owned >= row->prop_number ? kWhite : kShortColor);
  if (const PropConfig* item = PropManger::getInstence()->getPropConfig(row->prop_id))
    m_itemPicture->loadTexture(CGlobalPropInfo::getPropIconPath(item->icon_id));

  for (Widget* widget : {m_nowFrame, m_nextFrame, static_cast<Widget*>(m_itemPicture)}) {
    widget->setVisible(true);
    widget->setTouchEnabled(true);
  }
  m_button->setBright(true);
  setUsable(m_button, true, Withheld::Grey);
  m_equipBlock.show(*equip);
}

void LevelUpTab::LUlvupTouch() {
  const EquipLevelUpConfig* row = nullptr;
  const Equip* equip = selectedWithRow(&row);
  if (!equip) return;
  if (profile().nGameCoin < row->gold_coin) return (void)showMessage("not_enough_gold");
  if (CGlobalPropInfo::GetInstance()->propNum(row->prop_id) < row->prop_number) return (void)showMessage("Prop_insufficient");
  m_sentFor = equip->nEquipId;
  m_sentConfig = equip->nConfigId;
  pro_equip::CEquipLevelup request;
  request.set_equip_id(equip->nEquipId);
  GAME_SEND(game_cmd::CEquipLevelup, &request, true);
}

void LevelUpTab::LUpropTouch() {
  const EquipLevelUpConfig* row = nullptr;
  if (!selectedWithRow(&row)) return;
  DiaoLuoLayer::show(reward_type_prop, row->prop_id, CGlobalPropInfo::GetInstance()->propNum(row->prop_id));
}

void LevelUpTab::LUShowEquipLvChange(const Equip& before, int nextConfig, bool afterLevelUp) {
  Equip after = before;
  after.nConfigId = nextConfig;
  auto* comparison = EquipLevelUpLayer::create();
  m_forge.addChild(comparison, kComparisonZOrder);
  comparison->setData(before, after, afterLevelUp);
}

void LevelUpTab::onReply(const char* data, int len) {
  const auto reply = parseReply<pro_equip::SEquipLevelup>(data, len);
  if (!reply || m_sentFor == -1) return;  // Nobody here asked for it.
  const int equipId = std::exchange(m_sentFor, -1);
  if (!succeeded(reply)) return (void)showMessage("equip_level_up_failed");

  if (reply->has_gold_coin()) profile().nGameCoin = reply->gold_coin();
  if (reply->has_prop_id() && reply->has_prop_num())
    CGlobalPropInfo::GetInstance()->propChange(reply->prop_id(), reply->prop_num());
  // The piece it was asked for, at the kind it had then: the table says what it becomes, whatever the reply's config says.
  Equip* equip = CGlobalEquipInfo::GetInstance()->findEquip(equipId);
  const EquipLevelUpConfig* row = levelUpRow(m_sentConfig);
  if (equip && row && equip->nConfigId == m_sentConfig) {
    LUShowEquipLvChange(*equip, row->next_config_id, true);
    equip->nConfigId = row->next_config_id;
  }
  m_forge.reloadAndSelect(-1);
  // The team screen and the picker beneath show the piece's new attributes too.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_EQUIP_CHANGED);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

}  // namespace

std::unique_ptr<ForgeTab> makeLevelUpTab(EquipStrengthLayer& forge, Widget* root) {
  return std::make_unique<LevelUpTab>(forge, root);
}
