/*
 * Sells gold for diamonds, with the server settling each exchange. Showing the window fills the
 * form from the player's profile and sets the price that the confirm button checks. A tap only
 * sends the request: the diamonds, the gold and the count of uses change when a successful reply
 * arrives, which also plays the winnings and fills the form for the next exchange.
 */
#include "hub/MidasLayer.h"

#include <algorithm>

#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PropManger.h"
#include "data/PurchaseRules.h"
#include "data/TaskManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "hub/MainUIScene.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "shell/TalkingData.h"
#include "ui/Usable.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;
using std::to_string;

namespace {

std::string iconOf(MoneyType money) {
  return CGlobalPropInfo::getPropIconPath(PropManger::getInstence()->getPropConfig(money)->icon_id);
}

// Lifts the panel 100 points from its origin in 0.6 seconds, lets it linger for one more, then
// calls `done`.
void rise(Widget* panel, std::function<void()> done) {
  constexpr Vec2 kRise{0, 100};
  constexpr float kRiseSeconds = 0.6f;
  constexpr float kRate = 0.3f;
  constexpr float kLingerSeconds = 1;
  // An earlier run would go on moving the panel and call its own `done` too soon. The move is
  // relative, so the position is reset as well, or each run would start where the last one ended.
  panel->stopAllActions();
  panel->setPosition({});
  panel->setVisible(true);
  panel->runAction(act::sequence(
      {act::easeIn(act::moveBy(kRiseSeconds, kRise), kRate), act::delay(kLingerSeconds), act::call(std::move(done))}));
}

}  // namespace

bool MidasLayer::init() {
  const Widget* root = addLayout(this, "PublicUI_jinshouzhi.json");
  m_form = root->child("Panel_ui");
  m_goldWon = root->child("Panel_duihuan");
  m_critical = root->child("Panel_baoji");
  m_form->child("Button_cancel")->onTap(this, &MidasLayer::cancelBtnOnTouch);
  m_form->child("Button_sure")->onTap(this, &MidasLayer::okBtnOnTouch);
  m_form->child<ImageView>("Image_diamond")->loadTexture(iconOf(MONEY_DIAMOND));
  m_form->child<ImageView>("Image_gold")->loadTexture(iconOf(MONEY_GOLD));
  m_replies.on(game_cmd::SExchange, &MidasLayer::msgCallback);
  return true;
}

void MidasLayer::show() {
  QorLayer::show();
  updateUI();
  hideEffect();
}

void MidasLayer::updateUI() {
  constexpr Color kRed{255, 0, 0};
  const std::int64_t used = profile().nGoldBuyTimes;
  const int limit = Config::getInstence()->getVipCfg(profile().nVIP)->exchange_times;
  m_price = goldExchangePrice(used);
  m_form->child<Label>("Label_diamond")->setText(to_string(m_price));
  m_form->child<Label>("Label_gold")->setText(to_string(profile().nNextGoldBuy));

  // With a limit of 10, 3 uses read "7/10"; 10 uses read "0/10" in red, with the button greyed.
  const bool hasUsesLeft = used < limit;
  Label* usesLeft = m_form->child<Label>("Label_jinrikeyong2");
  usesLeft->setText(to_string(limit - used) + "/" + to_string(limit));
  usesLeft->setColor(hasUsesLeft ? kWhite : kRed);
  setUsable(m_form->child("Button_sure"), hasUsesLeft, Withheld::Grey);
}

void MidasLayer::okBtnOnTouch() {
  if (profile().nRMBCoin < m_price) return VIPAndDiamondAlert::show(false);
  pro_player::CExchange request;
  request.set_exchange_times(profile().nGoldBuyTimes);
  GAME_SEND(game_cmd::CExchange, &request, true);
}

void MidasLayer::msgCallback(const char* data, int len) {
  const auto reply = parseReply<pro_player::SExchange>(data, len);
  if (!reply) return;
  if (!succeeded(reply)) return log("err_msg:%s", err_msg::Result_Name(reply->ret()).c_str());

  tagGlobalUserData& player = profile();
  // A reply without a diamond count leaves the balance alone and reports a price of 0. Going from
  // 500 to 480 reports 20, so the report has to come before the balance is overwritten.
  const int diamondsLeft = reply->has_diamond() ? reply->diamond() : player.nRMBCoin;
  TalkingData::Purchase("DianJinShou", 1, static_cast<double>(player.nRMBCoin) - diamondsLeft);
  ++player.nGoldBuyTimes;
  player.nRMBCoin = diamondsLeft;
  if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();

  const int multiplier = reply->has_crit_multi() ? reply->crit_multi() : 1;
  m_critical->child<AtlasLabel>("AtlasLabel_baoji")->setText(to_string(multiplier));
  // The amount just sold is still in `nNextGoldBuy`, so this comes before the reply's next amount
  // replaces it: 20000 with a multiplier of 2 shows 40000. Widening first keeps the product from
  // overflowing an int.
  m_goldWon->child<AtlasLabel>("AtlasLabel_gold")->setText(to_string(std::int64_t{player.nNextGoldBuy} * multiplier));
  showEffect(multiplier);

  if (reply->has_next_gold()) player.nNextGoldBuy = reply->next_gold();
  updateUI();
  TaskManager::getInstence()->taskProcessChange(Enum_Task_GoldExchange, 1, 0);
  refreshHub();
}

void MidasLayer::showEffect(int multiplier) {
  m_critical->setVisible(false);
  if (multiplier > 1) rise(m_critical, [] {});
  // The end of this run hides both panels, so the critical one needs no ending of its own.
  rise(m_goldWon, [this] { hideEffect(); });
}

void MidasLayer::hideEffect() {
  m_goldWon->setVisible(false);
  m_critical->setVisible(false);
}
