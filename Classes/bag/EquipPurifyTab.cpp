// The forge's refine tab: gold and refining dust raise a piece's refine level by one, up to 25, and every fifth step also eats
// spare copies of the piece. Each five levels awaken a new stage of the wearer, which a pop-up announces.

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "bag/EquipBlock.h"
#include "bag/EquipPurifyScucessLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/ForgeTab.h"
#include "bag/ForgeWidgets.h"
#include "data/EquipRules.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetItem.h"
#include "data/PropManger.h"
#include "data/RewardItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/equip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"

using namespace engine;

namespace {

constexpr int kSuccessZOrder = 1000;

/// One of the three refine bonuses, at the current and at the next level.
struct BonusPair {
  Label* now;
  Label* next;
};

/// The refine bonus of one attribute at a level: every step from 0 to the level adds the base and the step's growth.
int refineBonus(int base, int grow, int level) {
  int bonus = 0;
  // Step 0 counts too, so level 0 already gives the base: base 10 and growth 2 give 10 at level 0
  // and 10 + 12 + 14 + 16 = 52 at level 3.
  for (int step = 0; step <= level; ++step) bonus += base + grow * step;
  return bonus;
}

// Fills the refine panel from a piece, sends the request and applies its reply. The confirm tap
// notes which piece and level it asked for, and onReply works from that note, since the selection
// can change meanwhile. A successful reply first updates the stores, then the forge's lists, and
// the panel last, because each reads from the one before.
class PurifyTab : public ForgeTab {
public:
  PurifyTab(EquipStrengthLayer& forge, Widget* root);

  void setData(Equip* equip) override;
  void onReply(const char* data, int len) override;

private:
  void loadJuexingData();
  const std::string& stageText(int stage) const;
  void findPurifyMaterial(const Equip& equip);
  void onPurifyConfirmTouched();
  void showPurifyPropTips();
  void showPurifyResult(const Equip& equip);
  void showPieces(const Equip& equip);

  EquipStrengthLayer& m_forge;
  Widget* m_root;
  EquipBlock m_equipBlock;
  Label* m_stageText;
  Label* m_toNextStage;
  Label* m_levelNow;
  Label* m_levelNext;
  std::array<BonusPair, 3> m_bonuses;  ///< Hit points, attack, defence.
  AtlasLabel* m_price;
  AtlasLabel* m_gold;
  AtlasLabel* m_materialNeed;
  AtlasLabel* m_materialOwned;
  ImageView* m_materialPicture;
  Button* m_button;
  ImageView* m_piecesSlot;
  AtlasLabel* m_piecesOwned;
  AtlasLabel* m_piecesNeed;
  Widget* m_piecesMark;

  int m_materialId = kPurifyMaterialId;
  // Dust owned, as last read by setData or told by a reply. The confirm check and the item's
  // pop-up use this figure and do not ask the store again.
  int m_materialCount = 0;
  std::vector<int> m_candidates;  ///< Ids of the spare copies that the next fifth step may eat, in list order.
  // What the last successful step gave besides its price; each successful reply starts it afresh.
  std::vector<RewardItem> m_gains;
  std::map<int, std::string> m_awakenings;  ///< By stage.
  int m_sentFor = -1;                       ///< The piece of the request in flight, -1 when none is.
  // The refine level at the time of sending. The new level, the price paid and the stage test are
  // all derived from it when the reply comes.
  int m_sentLevel = 0;
};

PurifyTab::PurifyTab(EquipStrengthLayer& forge, Widget* root)
    : m_forge(forge),
      m_root(root),
      m_equipBlock(root, forgeBlockNames("Label_shuxing3_0")),
      m_stageText(root->child<Label>("Label_miaosu1")),
      m_toNextStage(root->child<Label>("Label_LV_0")),
      m_levelNow(root->child<Label>("Label_lv1_0_0")),
      m_levelNext(root->child<Label>("Label_lv2_0_0")),
      m_bonuses{{{root->child<Label>("Label_lv1_0"), root->child<Label>("Label_lv2_0")},
                 {root->child<Label>("Label_shuxing1_3"), root->child<Label>("Label_shuxing2_1")},
                 {root->child<Label>("Label_shuxing3_1"), root->child<Label>("Label_shuxing4_1")}}},
      m_price(root->child<AtlasLabel>("Label_price_0_0_2")),
      m_gold(root->child<AtlasLabel>("Label_price_1_2")),
      m_materialNeed(root->child<AtlasLabel>("Label_price_0_0")),
      m_materialOwned(root->child<AtlasLabel>("Label_price_1")),
      m_materialPicture(root->child("Image_kuang2_0")->child<ImageView>("Image_kuang2_1")),
      m_button(root->child<Button>("Button_shengji")),
      m_piecesSlot(root->child<ImageView>("Image_kuang2_1")),
      m_piecesOwned(root->child<AtlasLabel>("Label_price_1_3")),
      m_piecesNeed(root->child<AtlasLabel>("Label_price_0_0_1")),
      m_piecesMark(root->child("Label_price_0_1_0_1")) {
  // The texts must be there before the first setData, which shows stage 0 even when no piece is
  // selected.
  loadJuexingData();
  m_materialPicture->setTouchEnabled(true);
  m_materialPicture->onTap(&forge, [this] { showPurifyPropTips(); });
  m_button->onTap(&forge, [this] { onPurifyConfirmTouched(); });
  // A tap greys the button in its own frame, the first to draw its sheet in greys: the loader decodes them ahead instead.
  if (const Picture face = Picture::load(m_button->getTexturePath())) face.texture->prepare(true);
}

void PurifyTab::loadJuexingData() {
  if (m_awakenings.empty()) m_awakenings = EquipPurifyScucessLayer::readAwakenings();
}

const std::string& PurifyTab::stageText(int stage) const {
  // The result is a reference, so the fallback for a stage without a text has to outlive the call.
  static const std::string kNone;
  const auto found = m_awakenings.find(stage);
  return found == m_awakenings.end() ? kNone : found->second;
}

void PurifyTab::setData(Equip* equip) {
  const EquipConfig* row = equip ? equip->getConfig() : nullptr;
  // No piece, a piece without a table row and a piece of too low quality all get the same blank
  // panel. The row is tested first because its quality is read right after.
  if (!row || row->quality < kPurifyMinQuality) {
    for (Label* label : {m_levelNow, m_levelNext}) label->setText("0");
    for (const BonusPair& bonus : m_bonuses)
      for (Label* label : {bonus.now, bonus.next}) label->setText("0");
    for (AtlasLabel* atlas : {m_price, m_materialOwned, m_materialNeed}) atlas->setText("0");
    m_materialPicture->setVisible(false);
    setUsable(m_button, false, Withheld::Grey);
    m_stageText->setText(stageText(0));
    m_toNextStage->setText("0");
    return;
  }
  const int level = equip->nRefineLevel;
  m_levelNow->setText(std::to_string(level));
  m_levelNext->setText(std::to_string(level + 1));
  const std::array<std::pair<int, int>, 3> columns{{{row->refine_hp, row->refine_hp_grow},
                                                    {row->refine_attack, row->refine_attack_grow},
                                                    {row->refine_defense, row->refine_defense_grow}}};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto [base, grow] = columns[i];
    // These are totals over the steps so far, not the gain of one step: with base 10 and growth 2,
    // level 4 shows 70 and the next level 90.
    m_bonuses[i].now->setText(std::to_string(refineBonus(base, grow, level)));
    m_bonuses[i].next->setText(std::to_string(refineBonus(base, grow, level + 1)));
  }

  const std::int64_t gold = profile().nGameCoin;
  const std::int64_t price = purifyGoldPrice(level);
  m_price->setText(std::to_string(price));
  m_gold->setText(std::to_string(gold));
  m_gold->setColor(gold < price ? kShortColor : kWhite);

  // An item without a table row keeps whatever picture is there; the amounts are filled in all the
  // same.
  if (const PropConfig* material = PropManger::getInstence()->getPropConfig(m_materialId))
    m_materialPicture->loadTexture(CGlobalPropInfo::getPropIconPath(material->icon_id));
  m_materialPicture->setVisible(true);
  m_materialCount = CGlobalPropInfo::GetInstance()->propNum(m_materialId);
  m_materialOwned->setText(std::to_string(m_materialCount));
  m_materialNeed->setText(std::to_string(purifyMaterialNeed(level)));
  m_materialOwned->setColor(m_materialCount < purifyMaterialNeed(level) ? kShortColor : kWhite);

  // At the top level no step is left, so the button goes grey whatever the player owns. A shortage
  // does not grey it: the figures change colour, and the tap answers with a message.
  setUsable(m_button, level < kPurifyMaxLevel, Withheld::Grey);
  showPieces(*equip);

  m_stageText->setText(stageText(purifyStage(level)));
  m_toNextStage->setText(std::to_string(purifyLevelsToNextStage(level)));
  m_equipBlock.show(*equip);
}

void PurifyTab::showPieces(const Equip& equip) {
  // Without this, each piece shown would stack its picture on the previous one.
  m_piecesSlot->removeAllChildren();
  const int level = equip.nRefineLevel;
  // Copies are needed only when the step from this level completes a stage, and not at the top
  // level, where no step follows.
  const bool needsPieces = level < kPurifyMaxLevel && isPurifyStageStep(level);
  for (Widget* widget : std::initializer_list<Widget*>{m_piecesSlot, m_piecesOwned, m_piecesNeed, m_piecesMark})
    widget->setVisible(needsPieces);
  if (!needsPieces) return;
  // The slot places its children from its centre; the picture shrinks to fit inside its border.
  constexpr float kFill = 0.85f;
  // The table row exists here, since setData returns early without one.
  ImageView* picture = ImageView::create(CGlobalEquipInfo::getEquipPath(equip.getConfig()->icon_id));
  const float width = picture->getSize().width;
  // The scale follows the width alone: a picture 200 wide in a slot 100 wide gets 0.85 * 100 / 200
  // = 0.425. A width of 0 would divide by zero, so such a picture keeps its scale.
  if (width > 0) picture->setScale(kFill * m_piecesSlot->getSize().width / width);
  m_piecesSlot->addChild(picture);
  findPurifyMaterial(equip);
  const int need = purifyPiecesNeed(level);
  m_piecesNeed->setText(std::to_string(need));
  m_piecesOwned->setText(std::to_string(m_candidates.size()));
  m_piecesOwned->setColor(static_cast<int>(m_candidates.size()) < need ? kShortColor : kWhite);
}

// Collects the candidates from the forge's refine list, so a piece which that list leaves out is
// not offered. The test gets the candidate's id, kind, level and whether it is worn, beside the id
// and kind of the piece to refine.
void PurifyTab::findPurifyMaterial(const Equip& equip) {
  m_candidates.clear();
  for (const int id : m_forge.listOf(EquipStrengthLayer::kPurify)) {
    // An id can outlast its piece, because the list changes only on a reload.
    const Equip* piece = CGlobalEquipInfo::GetInstance()->findEquip(id);
    if (piece && isPurifyPiece(piece->nEquipId, piece->nConfigId, piece->nRefineLevel, piece->nGrid != kNoGrid, equip.nEquipId,
                               equip.nConfigId))
      m_candidates.push_back(id);
  }
}

void PurifyTab::onPurifyConfirmTouched() {
  const Equip* equip = m_forge.selected(EquipStrengthLayer::kPurify);
  // The touch state is tested here as well, so a tap that still arrives after the button was
  // withheld sends nothing.
  if (!equip || !m_button->isTouchEnabled()) return;
  log("purify button touched....................");
  // A refusal leaves the button dead until the panel shows a piece again.
  setUsable(m_button, false, Withheld::Grey);
  const int level = equip->nRefineLevel;
  // Gold, dust and copies are checked in this order, and the first shortage decides the message.
  // Nothing is noted or sent until all three pass.
  if (profile().nGameCoin < purifyGoldPrice(level)) return (void)showMessage("not_enough_gold");
  if (m_materialCount < purifyMaterialNeed(level)) return (void)showMessage("Prop_insufficient");
  const int pieces = purifyPiecesNeed(level);
  if (pieces > 0) {
    // Collected afresh, since pieces may have changed after the panel was filled.
    findPurifyMaterial(*equip);
    if (static_cast<int>(m_candidates.size()) < pieces) return (void)showMessage("Prop_insufficient");
  }
  // Noted before sending, because onReply ignores any reply while no piece is noted.
  m_sentFor = equip->nEquipId;
  m_sentLevel = level;
  pro_equip::CEquipRefine request;
  request.set_equip_id(equip->nEquipId);
  // Takes the first candidates in list order: with a need of 2 and candidates 11, 14 and 20, the
  // request names 11 and 14. A need of 0 adds none.
  for (int i = 0; i < pieces; ++i) request.add_other_equip_id(m_candidates[static_cast<std::size_t>(i)]);
  GAME_SEND(game_cmd::CEquipRefine, &request, true);
}

void PurifyTab::onReply(const char* data, int len) {
  const auto reply = parseReply<pro_equip::SEquipRefine>(data, len);
  if (!reply || m_sentFor == -1) return;  // Nobody here asked for it.
  // Cleared before the result is examined, so a failed request is finished too and a second reply
  // to it is ignored.
  const int equipId = std::exchange(m_sentFor, -1);
  if (!succeeded(reply)) return (void)showMessage("equip_refine_failed");

  // The reply belongs to the piece it was asked for, whatever is selected by now.
  const int level = m_sentLevel;
  // Set from the noted level instead of adding one to the present level, so a piece that already
  // has the new level is not raised twice.
  if (Equip* equip = CGlobalEquipInfo::GetInstance()->findEquip(equipId)) equip->nRefineLevel = level + 1;
  tagGlobalUserData& player = profile();
  CGlobalPropInfo& items = *CGlobalPropInfo::GetInstance();
  m_gains.clear();
  if (reply->has_gold_coin()) {
    // The reply carries the new total, so the amount received is new minus old plus the price:
    // going from 10000 to 7500 at a price of 3000 means 500 came in. This needs the old total, so
    // nGameCoin is overwritten only further down.
    const std::int64_t received = std::int64_t{reply->gold_coin()} - player.nGameCoin + purifyGoldPrice(level);
    m_gains.push_back({reward_type_prop, MONEY_GOLD, static_cast<int>(received)});
  }
  for (const pro_prop::PropChange& change : reply->prop_change()) {
    // Each change carries an item's new amount. Dust is part of the price and no gain; for another
    // item the gain is worked out from the amount still held, so propChange has to come after.
    if (change.prop_id() == m_materialId)
      m_materialCount = change.prop_number();
    else
      m_gains.push_back({reward_type_prop, change.prop_id(), gainOf(change.prop_number(), items.propNum(change.prop_id()))});
    items.propChange(change.prop_id(), change.prop_number());
  }
  if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();

  const bool reloads = reply->remove_equip_id_size() > 0;
  if (reloads) {
    // The eaten copies must leave the store before the reload, which builds its lists from it.
    for (const int removed : reply->remove_equip_id()) {
      log("delete equip : %d", removed);
      CGlobalEquipInfo::GetInstance()->deleteEquip(removed);
    }
    // The refilled strip selects its first cell, so the refined piece is asked for again. After
    // the step to the top level there is nothing more to refine, and no request is made.
    if (level + 1 < kPurifyMaxLevel) m_forge.setPendingPurifySelection(equipId);
    m_forge.reloadAndSelect(-1);
  }
  // Looked up again, as the deletions above have changed the store since the first lookup.
  Equip* equip = CGlobalEquipInfo::GetInstance()->findEquip(equipId);
  // The test takes the level before the step, the same one that decided whether copies were
  // needed; the piece itself already has the new level.
  if (equip && isPurifyStageStep(level)) showPurifyResult(*equip);

  // Without a reload the cells are still in place and must redraw the new level. After one the
  // strip is empty until the next frames refill it, so this finds nothing to do.
  EquipStrengthLayer::updateCells(m_forge.scrollView(EquipStrengthLayer::kPurify));
  // Until the refilled list selects again the panel keeps the refined piece; otherwise it shows what is selected, which a
  // push may have changed while the reply was on its way.
  Equip* shown = m_forge.selected(EquipStrengthLayer::kPurify);
  setData(reloads && equip ? equip : shown);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_EQUIP_CHANGED);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void PurifyTab::showPurifyResult(const Equip& equip) {
  auto* result = EquipPurifyScucessLayer::create();
  m_forge.addChild(result, kSuccessZOrder);
  // The layer gets its own copy of the gains, so a later reply that clears m_gains does not change
  // what it shows on closing.
  result->setData(equip, m_awakenings, m_gains);
}

void PurifyTab::showPurifyPropTips() {
  if (m_forge.selected(EquipStrengthLayer::kPurify)) DiaoLuoLayer::show(reward_type_prop, m_materialId, m_materialCount);
}

}  // namespace

std::unique_ptr<ForgeTab> makePurifyTab(EquipStrengthLayer& forge, Widget* root) {
  return std::make_unique<PurifyTab>(forge, root);
}
