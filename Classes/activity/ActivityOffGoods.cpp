/*
 * Sells one bundle of rewards for diamonds. init builds the picture, the button and the price
 * label, loadJson fills in the price and rewards from the definition, and registNetMsg asks the
 * server for the state of the sale. That state decides what a press does and how the button looks.
 * The rewards are shown as won only in buyGoodsCallback, after the server has confirmed the
 * purchase, so a press alone changes neither state nor diamonds.
 */
#include "activity/ActivityOffGoods.h"

#include "data/GlobalUserInfo.h"
#include "data/QorEvent.h"
#include "data/TextFormat.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

bool ActivityOffGoods::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  m_lifetime.emplace("ActivityOffGoods");

  m_goods = ImageView::create("huodong/JC_imgTu04.jpg");
  m_goods->setPosition({-27, -131});
  addChild(m_goods);
  m_goods->addChild(ImageView::create("task/JC_imgPanzhong02.png"));

  m_buy = Button::create("huodong/hd2ui_anniu.png", "huodong/hd2ui_anniu2.png", "huodong/hd2ui_anniu3.png");
  m_buy->setPosition({-27, -296});
  m_buy->setScale(0.6f);
  m_buy->addTouchEventListener(this, &ActivityOffGoods::buyBtnTouch);
  addChild(m_buy);
  m_priceLabel = Label::create("", 24);
  m_priceLabel->setPosition({17, -1});
  m_buy->addChild(m_priceLabel);
  return true;
}

void ActivityOffGoods::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // What cannot be read has been reported; a definition without its goods offers nothing for nothing.
  if (!setBaseInfo(file, begin, end, document)) return;
  const auto buyType = document.FindMember("buyType");
  // The end test comes first, as MemberEnd has no value to read; the type test follows because
  // FindMember below needs an object.
  if (buyType == document.MemberEnd() || !buyType->value.IsObject()) return;
  m_price = leadingNumber(buyType->value, "money");
  m_priceLabel->setText(formatText("%d", m_price));

  const auto list = buyType->value.FindMember("reward");
  if (list == buyType->value.MemberEnd() || !list->value.IsArray()) return;
  m_rewards.clear();
  for (const rapidjson::Value& entry : list->value.GetArray()) {
    const RewardItem reward{.reward_type = leadingNumber(entry, "rewardType"),
                            .config_id = leadingNumber(entry, "rewardID"),
                            .num = leadingNumber(entry, "number")};
    RewardCell* cell = RewardCell::create(reward.reward_type, reward.config_id, reward.num, true);
    cell->setScale(0.7f);
    // The size before the push is the index of this cell: the first stands at x -179, the second
    // at -90, the third at -1.
    cell->setPosition({89.0f * static_cast<float>(m_rewards.size()) - 179, 5});
    m_goods->addChild(cell);
    m_rewards.push_back(reward);
  }
}

void ActivityOffGoods::registNetMsg() {
  // Both handlers are bound before the request leaves, so its reply finds them.
  m_replies.on(game_cmd::SHasBuyInExpensive, &ActivityOffGoods::buyTimeCallback);
  m_replies.on(game_cmd::SBuyInExpensive, &ActivityOffGoods::buyGoodsCallback);
  GAME_SEND(game_cmd::CHasBuyInExpensive, nullptr, true);
}

void ActivityOffGoods::buyBtnTouch(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // Until the first reply the state is kOffGoodsNotOpen, so an early press is answered here and
  // sends nothing.
  if (m_state == kOffGoodsNotOpen) return (void)showMessage("activity_not_open");
  if (m_state == kOffGoodsBought) return (void)showMessage("off_goods_buy_yet");
  // Exactly the price is enough: with 50 diamonds and a price of 50 the request goes out.
  if (profile().nRMBCoin < m_price) return VIPAndDiamondAlert::show(false);
  GAME_SEND(game_cmd::CBuyInExpensive, nullptr, true);
}

void ActivityOffGoods::setBtnState() {
  // Out of sale the button is dimmed, and stays drawn.
  const bool onSale = m_state == kOffGoodsOnSale;
  m_buy->setBright(onSale);
  m_buy->setTouchEnabled(onSale);
  m_priceLabel->setVisible(onSale);
}

void ActivityOffGoods::buyTimeCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SHasBuyInExpensive>(data, len);
  if (!reply || reply->unique_id() != getUniqueId()) return;
  m_state = reply->result();
  setBtnState();
}

void ActivityOffGoods::buyGoodsCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SBuyInExpensive>(data, len);
  // An unreadable reply, a result other than 1 or another activity's id ends here, with state and
  // diamonds as they were.
  if (!reply || reply->result() != 1 || reply->unique_id() != getUniqueId()) {
    showMessage("off_goods_buy_failed");
    return;
  }
  m_state = kOffGoodsBought;
  setBtnState();
  RewardAlert::initWithData(m_rewards);
  profile().nRMBCoin -= m_price;
  // Raised after the price is deducted, so a listener that reads the diamonds sees the new amount.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}
