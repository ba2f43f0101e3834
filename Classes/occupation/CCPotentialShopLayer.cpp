/*
 * Sells packs of potential for diamonds, one pack per request. The window builds a cell for each
 * row of the pack table, and a cell's buy button checks the limits and sends the request. The pack
 * being bought is remembered in the shared occupation state, where OnSBuyPotential picks it up to
 * book the purchase and redraw the counts. Stock, prices and purchase counts live in that shared
 * state, so cells and window read them afresh at every redraw.
 */
#include "occupation/CCPotentialShopLayer.h"

#include <string>

#include "Public/RewardIcons.h"
#include "data/Config.h"
#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/Language.h"
#include "data/ReplyResults.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rascal.pb.h"
#include "shell/Feature.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/RewardAlert.h"
#include "ui/TutorialTouch.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/cells/ShopRow.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr int kRowsInView = 3;
/// The pack that the tutorial buys, whichever button it touches.
constexpr int kTutorialPack = 1;
// The tutorial's steps in the shop: it opens, points at the first buy button, and after the purchase at the close button.
constexpr Vec2 kGuideBuyHole{634, 430};
constexpr Vec2 kGuideCloseHole{480, 140};

CGlodalOCC& shop() { return *CGlodalOCC::GetInstance(); }
OccupationState& state() { return *shop().GetGlobalUserData(); }

// The VIP level's allowance minus what was bought: 5 allowed and 2 bought leave 3. Without a VIP
// config the allowance is 0 and the result can be negative, so callers should compare with < 1
// rather than == 0.
int purchasesLeft() {
  const VIPConfig* vip = Config::getInstence()->getVipCfg(profile().nVIP);
  return (vip ? vip->buy_potential_times : 0) - state().buy_potential_times;
}

void buy(int packId) {
  // Marks the purchase as pending, with 0 meaning none. There is room for a single id, so a second
  // call before the reply replaces the first.
  state().buy_potential_id = packId;
  pro_rascal::CBuyPotential request;
  request.set_id(packId);
  request.set_num(1);
  GAME_SEND(game_cmd::CBuyPotential, &request, true);
}

}  // namespace

void CCPotentialShopLayer::show() { findOrAddWindow<CCPotentialShopLayer>(kTag); }

CCPotentialShopLayer::CCPotentialShopLayer() { m_replies.on(game_cmd::SBuyPotential, &CCPotentialShopLayer::OnSBuyPotential); }

bool CCPotentialShopLayer::init() {
  if (!TouchGroup::init()) return false;
  Widget* root = addLayout(this, "guanjunzhiluUi_buy.json");
  Widget* body = root->find("Image_BG");
  // The layout is the pet-food shop's too.
  body->find<Label>("Label_title")->setText(lang("potential_shop"));
  m_timesLeftLabel = body->find<Label>("Label_66");
  body->find("Button_back")->addTouchEventListener(this, &CCPotentialShopLayer::OnButtonClose);
  m_shopList = root->find<ScrollView>("ScrollView_7");
  m_shopList->removeAllChildren();
  m_shopList->setBounceEnabled(true);

  const DataTable packs("AllData/st_potential.json");
  const int count = packs.size();
  const Size view = m_shopList->getSize();
  const float pitch = view.height / kRowsInView;
  // Cells are placed downwards from top. In a view 600 high the pitch is 200: five packs give top
  // 1000 and centres from 900 down to 100, while two packs hang from 600 at 500 and 300.
  const float top = count <= kRowsInView ? view.height : count * pitch;
  for (int i = 0; i < count; ++i) {
    PotentialShopCell* cell = PotentialShopCell::create(packs[i].integer("id"));
    // A pack without a cell is skipped, but its place in the column stays empty because positions
    // follow i.
    if (!cell) continue;
    cell->setPosition({view.width / 2, top - pitch / 2 - i * pitch});
    m_shopList->addChild(cell);
  }
  m_shopList->setInnerContainerSize({view.width, count * pitch});
  // Comes after the inner size is set, since that size decides where the top is.
  m_shopList->jumpToTop();
  updateNumber();

  // Continues the tutorial just when it is at the step that opens the shop; at other times no
  // guide is started here.
  if (profile().Enum_NewbieGuideIndex == kGuideShopOpens) guideTo(kGuideShopBuy, kGuideBuyHole);
  return true;
}

void CCPotentialShopLayer::updateNumber() { m_timesLeftLabel->setText(std::to_string(purchasesLeft())); }

void CCPotentialShopLayer::OnButtonClose(Widget*, TouchEvent event) {
  if (!isTheirMoment(event)) return;
  removeFromParent();
  openFeature(Feature::TrainerPractice);
}

void CCPotentialShopLayer::OnSBuyPotential(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SBuyPotential>(data, len);
  // The pending id is cleared before any check, so a refused or unreadable reply also ends the
  // purchase.
  const int packId = std::exchange(state().buy_potential_id, 0);
  if (!reply || packId == 0) return;  // nobody here asked for it
  if (reply->result() != kSaleAccepted) return (void)showMessage("activity_auction_buy_failed");

  std::vector<RewardItem> bought;
  if (reply->has_reward_data())
    bought.push_back({reply->reward_data().item_type(), reply->reward_data().item_id(), reply->reward_data().item_num()});
  RewardAlert::initWithData(bought);
  // The diamonds are taken from the reply, not computed from the price, and stay as they were if
  // it carries none.
  if (reply->has_cur_diamond()) profile().nRMBCoin = reply->cur_diamond();
  // Both counts must change before showStock and updateNumber, which read them for display.
  ++state().buy_potential_times;
  shop().addBuyNumber(packId);
  // Finds the cell by the pack id as its tag; if there is none, the cast gives null and just the
  // window's own count is redrawn.
  if (auto* cell = dynamic_cast<PotentialShopCell*>(m_shopList->getChildByTag(packId))) cell->showStock();
  updateNumber();
  if (profile().Enum_NewbieGuideIndex == kGuideShopBuy) guideTo(kGuideShopBought, kGuideCloseHole);
}

bool PotentialShopCell::init() {
  if (!ImageView::init()) return false;
  const ShopRowParts row =
      drawShopRow(this, "xiuxing/XX_imgTu.jpg", m_packId, shop().getCost(m_packId), ImageView::create("item/icon/39910.png"),
                  shop().getPotential(m_packId), GetIconName(reward_type_prop, MONEY_POTENTIAL));
  // Kept before showStock, which writes to this label.
  m_stockLabel = row.left;
  row.buy->addTouchEventListener(this, &PotentialShopCell::OnButtonBuy);
  showStock();
  return true;
}

void PotentialShopCell::showStock() { m_stockLabel->setText(std::to_string(shop().getNum(m_packId))); }

void PotentialShopCell::OnButtonBuy(Widget*, TouchEvent event) {
  if (profile().Enum_NewbieGuideIndex != kGuideFinished) {
    // The tutorial buys on the press and skips the checks on diamonds, stock and purchases left.
    if (event == TouchEvent::Began) buy(kTutorialPack);
    return;
  }
  if (event != TouchEvent::Ended) return;
  // The first check that fails shows its message and nothing is sent, so a player short of
  // diamonds is told that even if the pack is also sold out.
  if (profile().nRMBCoin < shop().getCost(m_packId)) return (void)showMessage("no_RMBCoin");
  if (shop().getNum(m_packId) <= 0) return (void)showMessage("buy_prop_number_over");
  if (purchasesLeft() < 1) return (void)showMessage("buy_times_over");
  buy(m_packId);
}
