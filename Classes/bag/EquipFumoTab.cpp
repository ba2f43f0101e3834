// The forge's enchant tab: a stone of the piece's element and a price in gold or diamonds raise its enchant points and its
// three enchant values, once or ten times a request. Points earn up to three stars, each of which switches on a bonus.

#include <fmt/format.h>

#include "bag/EquipBlock.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/FMStarUpLayer.h"
#include "bag/ForgeTab.h"
#include "bag/ForgeWidgets.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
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
#include "shell/TalkingData.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/HelpBook.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"

using namespace engine;

namespace {

// The star pictures are found by consecutive tags, 417, 418 and 419 for star index 0, 1 and 2, so
// the layout must keep the three tags in a row.
constexpr int kFirstStarTag = 417;
constexpr int kStarCount = 3;
constexpr int kStarUpZOrder = 123;
constexpr int kTenTimes = 10;

/// One enchant value against its cap: its label and its bar.
struct ValueBar {
  Label* label;
  LoadingBar* bar;
};

// Everything on show is painted by setData from the piece, the player's purse and the stone store,
// and it also leaves behind the state the touches rely on: m_complete, m_stoneId and m_stoneCount.
// A tap sends one request and notes the piece in m_sentFor; onReply writes the answer into the
// stores and ends in setData again. Switching the currency takes the same way, because the choice
// decides which buttons are usable.
class FumoTab : public ForgeTab {
public:
  FumoTab(EquipStrengthLayer& forge, Widget* root);

  void setData(Equip* equip) override;
  void clear() override;
  void onReply(const char* data, int len) override;

private:
  void onMoneyChecked(CheckBox* box, CheckBox* other, CheckBoxEvent event);
  void FMBtnTouch(int times);
  void FMshowPropTip();
  bool isComplete(const Equip& equip) const;

  EquipStrengthLayer& m_forge;
  Widget* m_root;
  EquipBlock m_equipBlock;
  std::array<ValueBar, 3> m_values;  ///< Hit points, attack, defence.
  Label* m_points;
  LoadingBar* m_pointsBar;
  AtlasLabel* m_gold;
  AtlasLabel* m_diamonds;
  AtlasLabel* m_goldPrice;
  AtlasLabel* m_diamondPrice;
  CheckBox* m_payGold;
  CheckBox* m_payDiamonds;
  Widget* m_once;
  Widget* m_tenTimes;
  // The layout shows the stone in two places. Both entries of these three arrays are given the
  // same content.
  std::array<ImageView*, 2> m_stonePictures;
  std::array<AtlasLabel*, 2> m_stonesOwned;
  std::array<AtlasLabel*, 2> m_stonesPerBox;
  // Set by setData and read by FMBtnTouch, so it describes the piece as last painted.
  bool m_complete = false;
  // 0 when no stone is on show, which keeps FMshowPropTip from opening anything.
  int m_stoneId = 0;
  int m_stoneCount = 0;
  int m_sentFor = -1;  ///< The piece of the request in flight, -1 when none is.
};

// Each stone picture is looked up through its own frame, since both pictures carry the name
// "Image_kuang2_1" and a search from the root could not tell them apart.
FumoTab::FumoTab(EquipStrengthLayer& forge, Widget* root)
    : m_forge(forge),
      m_root(root),
      m_equipBlock(root, forgeBlockNames("Label_shuxing2_1")),
      m_values{{{root->child<Label>("Label_hp"), root->child<LoadingBar>("ProgressBar_hp")},
                {root->child<Label>("Label_ap"), root->child<LoadingBar>("ProgressBar_ap")},
                {root->child<Label>("Label_df"), root->child<LoadingBar>("ProgressBar_df")}}},
      m_points(root->child<Label>("Label_fumo")),
      m_pointsBar(root->child<LoadingBar>("LoadingBar_load")),
      m_gold(root->child<AtlasLabel>("Label_LV_0")),
      m_diamonds(root->child<AtlasLabel>("Label_LV_0_1")),
      m_goldPrice(root->child<AtlasLabel>("Label_price_0_0")),
      m_diamondPrice(root->child<AtlasLabel>("Label_price_0")),
      m_payGold(root->child<CheckBox>("CheckBox_gold")),
      m_payDiamonds(root->child<CheckBox>("CheckBox_diamond")),
      m_once(root->child("Button_fumo")),
      m_tenTimes(root->child("Button_fumo10")),
      m_stonePictures{root->child("Image_kuang2_0")->child<ImageView>("Image_kuang2_1"),
                      root->child("Image_kuang2_2")->child<ImageView>("Image_kuang2_1")},
      m_stonesOwned{root->child<AtlasLabel>("Label_LV_0_0_1"), root->child<AtlasLabel>("Label_LV_0_0")},
      m_stonesPerBox{root->child<AtlasLabel>("Label_LV_2"), root->child<AtlasLabel>("Label_LV_2_0")} {
  m_payGold->setSelectedState(true);
  m_payDiamonds->setSelectedState(false);
  m_payGold->addEventListener(&forge,
                              [this](CheckBox*, CheckBoxEvent event) { onMoneyChecked(m_payGold, m_payDiamonds, event); });
  m_payDiamonds->addEventListener(&forge,
                                  [this](CheckBox*, CheckBoxEvent event) { onMoneyChecked(m_payDiamonds, m_payGold, event); });
  // The two buttons differ only in the count they pass on, which goes into the request as it is.
  m_once->onTap(&forge, [this] { FMBtnTouch(1); });
  m_tenTimes->onTap(&forge, [this] { FMBtnTouch(kTenTimes); });
  for (ImageView* picture : m_stonePictures) {
    picture->setTouchEnabled(true);
    picture->onTap(&forge, [this] { FMshowPropTip(); });
  }
  root->child("Button_help_0")->onTap(&forge, [] { HelpBook::createAndAddToCurrentScene(HELP_EQUIP_ENCHANT); });
}

// Complete means that the points have reached the third star's threshold and that all three values
// are at their caps. The caps are worked out from the current enhance level, so the result holds
// for that level alone and setData asks again at each repaint.
bool FumoTab::isComplete(const Equip& equip) const {
  const EquipConfig& row = *equip.getConfig();
  const auto full = [&](int value, int base) { return value >= EquipCFGManager::getMaxSophiValue(base, equip.nEnhanceLevel); };
  return equip.nSophi >= row.need_stone_number3 && full(equip.nSophiHp, row.sophi_hp) &&
         full(equip.nSophiAttack, row.sophi_attack) && full(equip.nSophiDefance, row.sophi_defense);
}

// A null piece hands over to the forge's reset and paints nothing here.
void FumoTab::setData(Equip* equip) {
  if (!equip) return m_forge.QHreset();
  const EquipConfig& row = *equip->getConfig();
  const Config& config = *Config::getInstence();
  const std::int64_t gold = profile().nGameCoin;
  const std::int64_t diamonds = profile().nRMBCoin;
  const int goldPrice = config.getConstDataInt("equip_sophi_gold_cost");
  const int diamondPrice = config.getConstDataInt("equip_sophi_diamond_cost");

  m_goldPrice->setText(std::to_string(goldPrice));
  m_diamondPrice->setText(std::to_string(diamondPrice));
  m_gold->setText(std::to_string(gold));
  m_diamonds->setText(std::to_string(diamonds));
  m_gold->setColor(gold < goldPrice ? kShortColor : kWhite);
  m_diamonds->setColor(diamonds < diamondPrice ? kBlack : kWhite);

  // The points are shown against the threshold that nextSophiThreshold picks for them: 30 points
  // with a threshold of 120 read "30/120", and the bar gets the same two numbers.
  const int threshold = nextSophiThreshold(row, equip->nSophi);
  m_points->setText(fmt::format("{}/{}", equip->nSophi, threshold));
  m_pointsBar->setPercent(static_cast<float>(percentOf(equip->nSophi, threshold)));

  // With two stars, indexes 0 and 1 pass the test and tag 419 is hidden. Stars are also hidden
  // again here, as the piece painted before may have had more.
  const int stars = EquipCFGManager::getInstence()->getSophiStar(*equip);
  for (int i = 0; i < kStarCount; ++i) m_root->getChildByTag<Widget>(kFirstStarTag + i)->setVisible(i < stars);

  // The order must match m_values, hit points, attack, defence, because the loop pairs the two
  // arrays by index.
  const std::array<std::pair<int, int>, 3> values{
      {{equip->nSophiHp, row.sophi_hp}, {equip->nSophiAttack, row.sophi_attack}, {equip->nSophiDefance, row.sophi_defense}}};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto [value, base] = values[i];
    const int cap = EquipCFGManager::getMaxSophiValue(base, equip->nEnhanceLevel);
    m_values[i].label->setText(fmt::format("{}/{}", value, cap));
    m_values[i].bar->setPercent(static_cast<float>(percentOf(value, cap)));
  }

  // An element that has no stone of its own can never be enchanted: it shows no stone and its buttons stay dead.
  const std::optional<std::string_view> stoneKey = sophiStoneKey(row.element);
  // An id of 0 stands for no stone. The stone pointer is null then, and also when the id has no
  // prop row, and in both cases the pictures are hidden and the count is 0.
  m_stoneId = stoneKey ? config.getConstDataInt(*stoneKey) : 0;
  const PropConfig* stone = m_stoneId != 0 ? PropManger::getInstence()->getPropConfig(m_stoneId) : nullptr;
  for (ImageView* picture : m_stonePictures) {
    picture->setVisible(stone != nullptr);
    if (stone) picture->loadTexture(CGlobalPropInfo::getPropIconPath(stone->icon_id));
  }
  m_stoneCount = stone ? CGlobalPropInfo::GetInstance()->propNum(m_stoneId) : 0;
  for (AtlasLabel* perBox : m_stonesPerBox) perBox->setText("1");
  for (AtlasLabel* owned : m_stonesOwned) {
    owned->setText(std::to_string(m_stoneCount));
    owned->setColor(m_stoneCount > 0 ? kWhite : kShortColor);
  }

  // A button is usable when there is a stone row, enough stones and enough of the ticked currency
  // for all its enchants. With 9 stones, one enchant passes and ten do not; with 5000 gold at a
  // price of 800, ten would need 8000 and fail too. The price is widened to 64 bits before the
  // multiplication, since 300000000 times 10 no longer fits an int.
  const auto affords = [&](int times) {
    const bool money =
        m_payGold->getSelectedState() ? gold >= std::int64_t{goldPrice} * times : diamonds >= std::int64_t{diamondPrice} * times;
    return stone && m_stoneCount >= times && money;
  };
  setUsable(m_once, affords(1), Withheld::Grey);
  setUsable(m_tenTimes, affords(kTenTimes), Withheld::Grey);
  // Completion does not grey the buttons. A finished piece that can still pay keeps them live, so
  // that the tap can explain itself with a message.
  m_complete = isComplete(*equip);

  m_equipBlock.show(*equip);
}

// Paints the tab for no piece at all. It touches only this tab's own widgets and state and does
// not call setData, which would go back to the forge's reset.
void FumoTab::clear() {
  for (const ValueBar& value : m_values) {
    value.label->setText("0");
    value.bar->setPercent(0);
  }
  m_points->setText("0");
  m_pointsBar->setPercent(0);
  for (int i = 0; i < kStarCount; ++i) m_root->getChildByTag<Widget>(kFirstStarTag + i)->setVisible(false);
  for (AtlasLabel* atlas : {m_gold, m_goldPrice, m_diamonds, m_diamondPrice, m_stonesOwned[0], m_stonesPerBox[0],
                            m_stonesOwned[1], m_stonesPerBox[1]})
    atlas->setText("0");
  // The currency choice returns to gold, so a choice of diamonds does not outlive the selection.
  m_payGold->setSelectedState(true);
  m_payDiamonds->setSelectedState(false);
  // With nothing selected, neither button may send.
  setUsable(m_once, false, Withheld::Grey);
  setUsable(m_tenTimes, false, Withheld::Grey);
  for (ImageView* picture : m_stonePictures) picture->setVisible(false);
  // With the id at 0, a tap on a stone picture finds nothing to show.
  m_stoneId = 0;
  m_stoneCount = 0;
}

void FumoTab::onMoneyChecked(CheckBox* box, CheckBox* other, CheckBoxEvent event) {
  // The pair works as radio buttons: a touch cannot clear the chosen one.
  box->setSelectedState(true);
  // A touch on the box already chosen arrives as another event; the tick has just been put back,
  // and nothing else has changed that would need a repaint.
  if (event != CheckBoxEvent::Selected) return;
  // The other box must be cleared before setData, which reads m_payGold to decide on the price.
  // Otherwise choosing diamonds would still be weighed against the gold.
  other->setSelectedState(false);
  setData(m_forge.selected(EquipStrengthLayer::kFumo));
}

// Only the selection and completion are tested here; whether the player can pay was settled when
// setData made the button usable or grey.
void FumoTab::FMBtnTouch(int times) {
  const Equip* equip = m_forge.selected(EquipStrengthLayer::kFumo);
  if (!equip) return;
  if (m_complete) return (void)showMessage("fumo_max");
  // Noted before sending, so that the reply can be matched to this piece even if another is
  // selected by then.
  m_sentFor = equip->nEquipId;
  pro_equip::CEquipSophi request;
  request.set_equip_id(equip->nEquipId);
  request.set_money_type(static_cast<int>(m_payGold->getSelectedState() ? SophiMoney::Gold : SophiMoney::Diamonds));
  request.set_sophi_times(times);
  GAME_SEND(game_cmd::CEquipSophi, &request, true);
}

void FumoTab::FMshowPropTip() {
  if (m_stoneId != 0) DiaoLuoLayer::show(reward_type_prop, m_stoneId, m_stoneCount);
}

// The exchange takes the noted id and sets it back to -1, so one request is applied at most once.
// A failed reply, or a piece that is no longer in the bag, changes no data but still repaints.
void FumoTab::onReply(const char* data, int len) {
  const auto reply = parseReply<pro_equip::SEquipSophi>(data, len);
  Equip* equip = m_sentFor == -1 ? nullptr : CGlobalEquipInfo::GetInstance()->findEquip(std::exchange(m_sentFor, -1));
  if (succeeded(reply) && equip) {
    // Must be counted before nSophi is overwritten, or the comparison further down could never
    // find a new star.
    const int starsBefore = EquipCFGManager::getInstence()->getSophiStar(*equip);
    tagGlobalUserData& player = profile();
    if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();
    if (reply->has_diamond()) {
      // The amount spent is the old balance less the new one, so it has to be reported before the
      // balance is replaced: 500 held and 480 in the reply give 20.
      TalkingData::Purchase("equip fumo", 1, static_cast<double>(player.nRMBCoin) - reply->diamond());
      player.nRMBCoin = reply->diamond();
    }
    if (reply->has_sophi()) equip->nSophi = reply->sophi();
    if (reply->has_equip_info()) {
      equip->nSophiAttack = reply->equip_info().sophi_attack();
      equip->nSophiDefance = reply->equip_info().sophi_defense();
      equip->nSophiHp = reply->equip_info().sophi_hp();
    }
    // The stone count has to be updated before the final setData, which reads it back from the
    // prop store to set the labels and buttons.
    if (reply->has_prop_change())
      CGlobalPropInfo::GetInstance()->propChange(reply->prop_change().prop_id(), reply->prop_change().prop_number());
    m_forge.FMupdateCells();

    const int stars = EquipCFGManager::getInstence()->getSophiStar(*equip);
    // Only the highest star reached is announced: going from one star to three picks index 2 and
    // skips the second star's bonus. Since stars is greater than an earlier count, it is at least
    // 1 and the index cannot go below 0; the array needs it to be no more than 3.
    if (stars > starsBefore) {
      const EquipConfig& row = *equip->getConfig();
      const std::array<std::pair<int, int>, 3> bonuses{{{row.sophi_attr_type1, row.sophi_attr_value1},
                                                        {row.sophi_attr_type2, row.sophi_attr_value2},
                                                        {row.sophi_attr_type3, row.sophi_attr_value3}}};
      const auto [type, value] = bonuses[static_cast<std::size_t>(stars - 1)];
      m_forge.addChild(FMStarUpLayer::create(type, value, row.element), kStarUpZOrder);
    }
    // Sent after the piece, the purse and the props are all up to date, so listeners read the new
    // values.
    QorEventCenter::getInstence()->dispatchEvent(EVENT_EQUIP_CHANGED);
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  }
  // Repaints what is selected now, which need not be the piece the reply was for. With nothing
  // selected this resets the forge.
  setData(m_forge.selected(EquipStrengthLayer::kFumo));
}

}  // namespace

// The class is local to its file, so the tab is built through this function and handed out as a
// plain ForgeTab.
std::unique_ptr<ForgeTab> makeFumoTab(EquipStrengthLayer& forge, Widget* root) { return std::make_unique<FumoTab>(forge, root); }
