/*
 * Runs a ladder of diamond steps on which one button stands for the current step. loadJson() reads
 * the steps and asks the server for the position; currentPosCallback() stores it and setBtnInfo()
 * redraws the button from it. A touch sends the step to the server, and getDiamondCallback() shows
 * the gain, takes over the new balance and asks for the position again. The panel never moves the
 * position itself, so the ladder advances only through that last answer.
 */
#include "activity/ActivityThanksGiving.h"

#include <algorithm>

#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/QorEvent.h"
#include "data/RewardItem.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;

namespace {

constexpr Color kTextColor{97, 50, 10};
// The config id under which the reward pop-up is given the diamonds, as a prop.
constexpr int kDiamonds = 2;

Label* stepLabel(Widget* parent, Vec2 position, bool coloured) {
  Label* label = Label::create("", 22);
  label->setScale(0.9f);
  label->setPosition(position);
  if (coloured) label->setColor(kTextColor);
  parent->addChild(label);
  return label;
}

}  // namespace

ActivityThanksGiving::~ActivityThanksGiving() { engine::log("--------DEBUG_LOG: %s end  ------------", "ActivityThanksGiving"); }

bool ActivityThanksGiving::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  engine::log("--------DEBUG_LOG: %s start------------", "ActivityThanksGiving");

  m_background = ImageView::create("huodong/hd2ui_diban.png");
  m_background->setPositionX(-17);
  addChild(m_background);

  m_step = Button::create("huodong/hd2ui_anniu.png", "huodong/hd2ui_anniu2.png", "huodong/hd2ui_anniu4.png");
  m_step->setName("Button_step");
  m_step->setPosition({111, 54});
  m_step->setTouchEnabled(true);
  m_step->addTouchEventListener(this, &ActivityThanksGiving::thanksgivingTouch);
  // The labels hang on the button and the button on the background, so resetPostion() moves them
  // all by moving the background alone.
  m_background->addChild(m_step);

  m_cost = stepLabel(m_step, {12, -3}, false);
  m_cost->setName("Label_cost");
  m_return = stepLabel(m_step, {-3, -44}, true);
  m_return->setText(lang("thanksgiving_random_back"));
  m_range = stepLabel(m_step, {2, -68}, true);
  m_total = stepLabel(m_step, {-16, -100}, true);
  return true;
}

// The further down the background stands, the taller the panel: at y = -150 it is 112 + 150 = 262,
// which is also the least it reports, and at -200 it would be 312.
int ActivityThanksGiving::getContantHeight() { return std::max(262, static_cast<int>(112 - m_background->getPositionY())); }

void ActivityThanksGiving::resetPostion() { m_background->setPositionY(-150); }

void ActivityThanksGiving::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // A definition that cannot be read leaves the earlier steps and the button as they were, and
  // asks the server nothing.
  if (!setBaseInfo(file, begin, end, document)) return;
  // Emptied first, so that loading again replaces the ladder and does not append to it. A
  // definition without a "feedBackType" array leaves it empty.
  m_steps.clear();
  const auto found = document.FindMember("feedBackType");
  if (found != document.MemberEnd() && found->value.IsArray()) {
    for (const rapidjson::Value& step : found->value.GetArray()) {
      m_steps.push_back({leadingNumber(step, "moneyCost"), leadingNumber(step, "moneyMin"), leadingNumber(step, "moneyMax")});
    }
  }
  // Drawn at once with the position known so far, 0 at first; the server's reply draws it again.
  setBtnInfo();
  if (shouldShow()) {
    pro_active::CGetCurRaiderOwePos request;
    GAME_SEND(game_cmd::CGetCurRaiderOwePos, &request, true);
  }
}

void ActivityThanksGiving::registNetMsg() {
  m_replies.on(game_cmd::SGetCurRaiderOwePos, &ActivityThanksGiving::currentPosCallback);
  m_replies.on(game_cmd::SRaiderOweDiamond, &ActivityThanksGiving::getDiamondCallback);
}

// The position is an index from 0. With three steps, 0 to 2 are open; 3 means that the ladder is
// finished, and the button then keeps the last step's range but hides the cost and takes no touch.
// The total is set before the check for an empty ladder, so it shows there too. That check must
// stay ahead of back(), which needs at least one step.
void ActivityThanksGiving::setBtnInfo() {
  const bool open = m_position >= 0 && static_cast<size_t>(m_position) < m_steps.size();
  // A finished ladder's button is shown dimmed, without the engine's disabled picture.
  m_step->setBright(open);
  m_step->setTouchEnabled(open);
  m_cost->setVisible(open);
  m_total->setText(lang("thanksgiving_total_get_str", m_diamonds));
  // A ladder without steps shows no step.
  if (m_steps.empty()) {
    m_cost->setText("");
    m_range->setText("");
    return;
  }
  const ActivityThanksGivingData& step = open ? m_steps[static_cast<size_t>(m_position)] : m_steps.back();
  m_cost->setText(std::to_string(step.cost));
  // The range starts one above the cost: a step that costs 100 with a maximum of 150 reads 101 to
  // 150.
  m_range->setText(lang("thanksgiving_may_get_str", step.cost + 1, step.maximum));
}

// The checks run from the activity to the ladder to the balance, and the position must be proved
// in range before it indexes the steps. A balance equal to the cost is enough. Nothing is deducted
// here; the balance changes when the reply brings the new one.
void ActivityThanksGiving::thanksgivingTouch(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  if (!shouldShow()) return upcalls().showDialog(lang("title"), lang("activity_not_open"));
  if (m_position < 0 || static_cast<size_t>(m_position) >= m_steps.size()) {
    return upcalls().showDialog(lang("title"), lang("thanksgiving_count_not_enouth"));
  }
  if (profile().nRMBCoin < m_steps[static_cast<size_t>(m_position)].cost) return VIPAndDiamondAlert::show(false);
  pro_active::CRaiderOweDiamond request;
  // The server counts steps from 1 in this request, while its position reply is used as an index
  // from 0: the first step is held as 0 and sent as 1.
  request.set_pos(m_position + 1);
  GAME_SEND(game_cmd::CRaiderOweDiamond, &request, true);
}

void ActivityThanksGiving::currentPosCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetCurRaiderOwePos>(data, len);
  // The id check drops replies meant for another activity, which would otherwise overwrite this
  // ladder's position and total.
  if (!reply || reply->unique_id() != getUniqueId()) return;
  m_position = reply->pos();
  m_diamonds = reply->diamond_max();
  setBtnInfo();
}

void ActivityThanksGiving::getDiamondCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SRaiderOweDiamond>(data, len);
  // Any result but 1 is dropped without a message, and balance and position stay as they were.
  if (!reply || reply->result() != 1 || reply->unique_id() != getUniqueId()) return;
  RewardAlert::initWithData({{reward_type_prop, kDiamonds, reply->diamond()}});
  // The server's balance replaces the local one, so cost and gain are both accounted for and must
  // not be applied again. It is written before the event, so that listeners who read the profile
  // find the new amount.
  profile().nRMBCoin = reply->player_diamond();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  pro_active::CGetCurRaiderOwePos request;
  GAME_SEND(game_cmd::CGetCurRaiderOwePos, &request, true);
}
