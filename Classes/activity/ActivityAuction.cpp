/*
 * Drives the auction panel from what the server replies. Loading the definition fills the list of
 * lots and asks for the current one; the reply sets the current lot and its ticket counts, and the
 * panel is redrawn from them. A purchase is checked against the profile, sent, and booked only
 * when its reply arrives, after which the current lot is asked for again. The server names lots by
 * their position in the list, and `lotAt` turns that into a lot or null.
 */
#include "activity/ActivityAuction.h"

#include "activity/ActivityRankLayer.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/QorEvent.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/RewardCell.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr const char* kClassName = "ActivityAuction";
constexpr Vec2 kContentPosition{1, -131};

/// The tickets that a buy button buys, from its name.
int ticketsOf(const Widget* button) {
  // The layout's button names carry the amount; any name other than these two means one ticket.
  if (button->getName() == "Button_100") return 100;
  if (button->getName() == "Button_10") return 10;
  return 1;
}

}  // namespace

ActivityAuction::~ActivityAuction() { log("--------DEBUG_LOG: %s end  ------------", kClassName); }

bool ActivityAuction::init() {
  if (!ActivityBase::init()) return false;
  // Needs the base `init` to have run, since that creates the notice which is hidden here.
  hideBasicUI();
  log("--------DEBUG_LOG: %s start------------", kClassName);
  m_ownTickets = 0;
  m_currentLot = -1;
  m_ticketsLeft = 0;

  Widget* layout = addLayout(this, "huodongPaimai.json");
  // The reference holds the content while it has no parent, between leaving the layout and joining
  // this panel.
  const RefPtr<Widget> content = layout->find("Image_1_0");
  content->removeFromParent();
  layout->removeFromParent();
  addChild(content.get());
  m_content = content.get();

  m_title = m_content->find<Label>("Label_name");
  m_body = m_content->find<Label>("Label_jieshao");
  m_lotPicture = m_content->find<ImageView>("Image_paimai");
  m_total = m_content->find<AtlasLabel>("AtlasLabel_zongfenshu");
  m_left = m_content->find<AtlasLabel>("AtlasLabel_shengyu");
  m_mine = m_content->find<AtlasLabel>("AtlasLabel_mine");
  // The picture has to take touches because holding it opens the tip for the reward.
  m_lotPicture->setTouchEnabled(true);
  m_lotPicture->addTouchEventListener(this, &ActivityAuction::itemTipTouch);
  for (const char* name : {"Button_1", "Button_10", "Button_100"}) {
    Widget* button = m_content->find(name);
    button->addTouchEventListener(this, &ActivityAuction::buyTouch);
    m_buyButtons.push_back(button);
  }
  m_content->find("Button_chakan")->addTouchEventListener(this, &ActivityAuction::backTouch);
  // No lot is known yet, so this draws the empty state, which stays until the first reply.
  updateCurAuction();
  return true;
}

void ActivityAuction::resetPostion() { m_content->setPosition(kContentPosition); }

void ActivityAuction::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // Also registers the reply handlers through `registNetMsg` when the activity is running, so it
  // has to come before the request at the end. After a bad file the earlier lots stay.
  if (setBaseInfo(file, begin, end, document)) {
    m_title->setText(getBaseInfo().name);
    m_body->setText(memberText(document, "activeBody"));
    // Cleared before "ah" is looked up, so a definition without that list leaves no lots from an
    // earlier load.
    m_lots.clear();
    const auto lots = document.FindMember("ah");
    if (lots != document.MemberEnd() && lots->value.IsArray()) {
      m_lots.resize(lots->value.Size());
      for (rapidjson::SizeType i = 0; i < lots->value.Size(); ++i) {
        const rapidjson::Value& lot = lots->value[i];
        // The order must follow the fields of `ActivityAuctionInfo`. An entry that cannot be read
        // is kept with zeros and not skipped, because a lot's position is its id and the later
        // ones would otherwise shift.
        m_lots[i] = {leadingNumber(lot, "rewardType"), leadingNumber(lot, "rewardID"), leadingNumber(lot, "number"),
                     leadingNumber(lot, "lotterynumber")};
      }
    }
  }
  GetCurAhID();
}

void ActivityAuction::registNetMsg() {
  m_replies.on(game_cmd::SBuyLottery, &ActivityAuction::BuyLotteryCallback);
  m_replies.on(game_cmd::SGetCurAhID, &ActivityAuction::GetCurAhIDCallback);
  m_replies.on(game_cmd::SGetSuccessPlayer, &ActivityAuction::GetSuccessPlayerCallback);
}

// Asked for on loading and after each purchase reply that can be parsed, so the ticket counts on
// display come from the server and are not worked out here.
void ActivityAuction::GetCurAhID() {
  pro_active::CGetCurAhID request;
  GAME_SEND(game_cmd::CGetCurAhID, &request, true);
}

const ActivityAuctionInfo* ActivityAuction::lotAt(int id) const {
  // With three lots, 0 to 2 are found; 3 and the initial -1 give null.
  return id >= 0 && id < static_cast<int>(m_lots.size()) ? &m_lots[id] : nullptr;
}

// Only draws what the fields hold, so it has to be called after they change.
void ActivityAuction::updateCurAuction() {
  const ActivityAuctionInfo* lot = lotAt(m_currentLot);
  // No lot, or one that the definition does not list, shows as none.
  m_lotPicture->setVisible(lot != nullptr);
  if (!lot) {
    for (AtlasLabel* digits : {m_total, m_left, m_mine}) digits->setText("0");
    return;
  }
  m_lotPicture->loadTexture("");
  // Takes away the cell of the previous draw; otherwise each reply would add one more on top.
  m_lotPicture->removeAllChildren();
  m_lotPicture->addChild(RewardCell::create(lot->reward_type, lot->reward_id, lot->reward_count, false));
  // The total comes from the definition, while the tickets left and the player's own come from the
  // last reply.
  m_total->setText(std::to_string(lot->ticket_total));
  m_left->setText(std::to_string(m_ticketsLeft));
  m_mine->setText(std::to_string(m_ownTickets));
}

void ActivityAuction::itemTipTouch(Widget* sender, TouchEvent event) {
  // A cancelled touch closes the tip too, or it would stay open when the finger slides off the
  // picture.
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) return QorTip::close();
  if (event != TouchEvent::Began) return;
  if (const ActivityAuctionInfo* lot = lotAt(m_currentLot)) {
    QorTip::show(lot->reward_type, lot->reward_id, lot->reward_count, sender->getTouchStartPos());
  }
}

void ActivityAuction::buyTouch(Widget* sender, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  const bool isVip = profile().nVIP != 0;
  // Without VIP a player may hold one ticket for the lot: this stops a second purchase, and the
  // next check stops a first one of 10 or 100. VIP players pass both.
  if (m_ownTickets != 0 && !isVip) return (void)showMessage("activity_auction_vip_limit");
  const int tickets = ticketsOf(sender);
  if (!isVip && tickets != 1) return (void)showMessage("activity_auction_vip_limit");
  // Compares the diamonds with the price of the whole order. Nothing is deducted here; that waits
  // for the reply.
  if (profile().nRMBCoin < kAuctionTicketPrice * tickets) return (void)showMessage("not_enough_diamond");
  pro_active::CBuyLottery request;
  request.set_ah_id(m_currentLot);
  request.set_lottery_num(tickets);
  GAME_SEND(game_cmd::CBuyLottery, &request, true);
}

void ActivityAuction::BuyLotteryCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SBuyLottery>(data, len);
  if (!reply) return;
  // 0 and 2 are the refusals; every other result is booked as a purchase.
  if (reply->result() == 0) {
    showMessage("activity_auction_buy_failed");
  } else if (reply->result() == 2) {
    showMessage("activity_auction_but_too_later");
  } else {
    // The amount is the one in the reply, not the one on the button, so price and bonus follow
    // what the server granted.
    const int bought = reply->lottery_num();
    showMessage("activity_auction_buy_x", bought, kAuctionTicketPrice * bought, kPetCoinsPerAuctionTicket * bought);
    profile().nRMBCoin -= kAuctionTicketPrice * bought;
    profile().nBlackCoin += kPetCoinsPerAuctionTicket * bought;
    // Sent after both balances have changed, so that listeners read the new ones.
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  }
  // Done after a refusal too, since the lot or its remaining tickets may have changed in the
  // meantime.
  GetCurAhID();
}

void ActivityAuction::GetCurAhIDCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetCurAhID>(data, len);
  if (!reply) return;
  // All three values are set before the redraw, so the panel never mixes an old lot with new
  // counts.
  m_currentLot = reply->ah_id();
  m_ticketsLeft = reply->surplus_lottery_num();
  m_ownTickets = reply->self_lottery_num();
  updateCurAuction();
}

// Only sends the request; the list of winners opens when the reply arrives.
void ActivityAuction::backTouch(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  pro_active::CGetSuccessPlayer request;
  GAME_SEND(game_cmd::CGetSuccessPlayer, &request, true);
}

void ActivityAuction::GetSuccessPlayerCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetSuccessPlayer>(data, len);
  if (!reply) return;
  std::vector<ActivityAuctionPlayer> winners;
  for (const pro_active::SuccessPlayer& entry : reply->success_player()) {
    ActivityAuctionPlayer winner{entry.player_id(), entry.name(), entry.ah_id()};
    // A lot that the definition does not list has no reward to show.
    if (const ActivityAuctionInfo* lot = lotAt(entry.ah_id())) {
      winner.reward_type = lot->reward_type;
      winner.reward_id = lot->reward_id;
      winner.reward_count = lot->reward_count;
    }
    // Winners of unlisted lots are kept as well, with their player id, name and lot id.
    winners.push_back(std::move(winner));
  }
  ActivityRankLayer* history = ActivityRankLayer::create();
  // The list is added to the running scene and not to this panel.
  if (runningScene()) runningScene()->addChild(history, ActivityRankLayer::kZOrder);
  history->setHistoryData(winners);
}
