/*
 * Shows one stage with its remaining attempts and energy cost, and starts its battle from the go
 * button. init() builds the labels and the button, which loadJson() then fills from the definition
 * and the stage table, so it must run first. registNetMsg() asks for the attempts used, and the
 * reply refreshes the count. Until that reply comes, the panel reckons with 0 used. gotofuben()
 * checks these same numbers before it closes the hall and sends the request.
 */
#include "activity/ActivitySPFB.h"

#include <cstdint>
#include <ranges>

#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/Language.h"
#include "data/QorEvent.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tollgate.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"

using namespace engine;

namespace {

constexpr Color kLabelColor{97, 50, 10};

Label* addLabel(Widget* parent, Vec2 position) {
  Label* label = Label::create("", 22);
  label->setColor(kLabelColor);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(position);
  parent->addChild(label);
  return label;
}

/// The energy of one attempt at the stage; where the table holds the stage twice, the later row counts.
int energyCostOf(int stageId) {
  // Read from the back, so the first match is the later row and the search can stop there. A stage
  // without a row costs 0, which lets the energy check pass for any balance that is not negative.
  const DataTable stages("AllData/st_tollgate.json");
  for (const JsonRow& row : std::views::reverse(stages)) {
    if (row.integer("config_id") == stageId) return row.integer("use_energy");
  }
  return 0;
}

}  // namespace

bool ActivitySPFB::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();
  m_lifetime.emplace("ActivitySPFB");

  ImageView* stage = ImageView::create("huodong/JC_imgTu04.jpg");
  stage->setPosition({-27, -131});
  addChild(stage);
  stage->addChild(ImageView::create("task/JC_imgPanzhong02.png"));
  m_countLabel = addLabel(stage, {-100, 30});
  m_energyLabel = addLabel(stage, {-100, -22});

  m_go = Button::create("fanyi/JCHD_qianwang1.png", "fanyi/JCHD_qianwang2.png");
  m_go->setPosition({-27, -292});
  m_go->setScale(1.3f);
  m_go->addTouchEventListener(this, &ActivitySPFB::gotofuben);
  addChild(m_go);
  return true;
}

// A failed read does not return early: the zeros replace whatever an earlier definition left, and
// the labels follow. With 0 attempts allowed and 0 used, gotofuben() stops at its attempt check,
// so no battle is requested for stage 0.
void ActivitySPFB::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // A definition that cannot be read has been reported; its panel offers no stage.
  const bool read = setBaseInfo(file, begin, end, document);
  m_stageId = read ? leadingNumber(document, "dungeonID") : 0;
  m_allowedCount = read ? leadingNumber(document, "times") : 0;
  m_energyCost = energyCostOf(m_stageId);
  m_energyLabel->setText(lang("activity_spfb_tl_cost", m_energyCost));
  updateCount();
  setUsable(m_go, shouldShow());
}

void ActivitySPFB::registNetMsg() {
  // The handler is registered before the request goes out, so the answer cannot arrive ahead of
  // it.
  m_replies.on(game_cmd::SGetTollgateActiveNum, &ActivitySPFB::getCurCountCallback);
  const pro_active::CGetTollgateActiveNum request;
  GAME_SEND(game_cmd::CGetTollgateActiveNum, &request, true);
}

// With 3 allowed and 1 used it shows 2 left of 3. A used count of -2147483648 would give
// 2147483651, which an int cannot hold.
void ActivitySPFB::updateCount() {
  // Worked out in 64 bits: a lying count must not overflow the difference.
  const std::int64_t left = std::int64_t{m_allowedCount} - m_usedCount;
  m_countLabel->setText(lang("activity_spfb_count_str", left, m_allowedCount));
}

void ActivitySPFB::getCurCountCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetTollgateActiveNum>(data, len);
  // A reply that cannot be parsed leaves the last known count on display.
  if (!reply) return;
  m_usedCount = reply->num();
  updateCount();
}

// Acts only when the touch ends, so one tap sends one request. Attempts are checked before energy,
// so a player short of both is told about the attempts. Energy equal to the cost is enough: at a
// cost of 6, 5 is refused and 6 passes.
void ActivitySPFB::gotofuben(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  if (m_usedCount >= m_allowedCount) {
    UIDialogLayer::initDialog(static_cast<Ref*>(nullptr), UIDialogLayer::Callback{}, lang("title"),
                              lang("activity_spfb_limit_count"), MB_ONE_BUTTON);
    return;
  }
  if (profile().nTL < m_energyCost) {
    UIDialogLayer::initDialog(static_cast<Ref*>(nullptr), UIDialogLayer::Callback{}, lang("title"), lang("no_energy"),
                              MB_ONE_BUTTON);
    return;
  }
  engine::log("goto FB :%d", m_stageId);
  // The hall that owns this panel closes now; the panel lives until this handler returns.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE);
  // The chosen stage is stored in the shared stage object first, because the request takes its id
  // back from there.
  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  stages.SetTollgateId(m_stageId);
  pro_tollgate::CBeginTollgate request;
  request.set_tollgate_id(stages.GetTollgateId());
  GAME_SEND(game_cmd::CBeginTollgate, &request, true);
}
