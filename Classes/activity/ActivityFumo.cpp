#include "activity/ActivityFumo.h"

#include <algorithm>

#include "activity/ActivityRewards.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/ItemIds.h"
#include "data/Language.h"
#include "data/QorEvent.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr Size kListSize{455, 262};
constexpr int kEnchantFunction = 8;

}  // namespace

ActivityFumo::~ActivityFumo() { MsgPool::getInstence()->UnregisterMsg(game_cmd::SGetEnhanceActiveNum, this); }

bool ActivityFumo::init() {
  if (!ActivityBase::init()) return false;
  hideBasicUI();

  m_list = ScrollView::create();
  m_list->setName("ScrollView_tiers");
  m_list->setAnchorPoint({0.5f, 1});
  m_list->setSize(kListSize);
  m_list->setInnerContainerSize(kListSize);
  m_list->setPosition({-26, 2});
  addChild(m_list);

  ImageView* bar = ImageView::create("task/JC_imgZhedang.png");
  bar->setPosition({-27, -290});
  addChild(bar);

  m_count = Label::create("", 22);
  m_count->setName("Label_fumoTimes");
  m_count->setColor({97, 50, 10});
  m_count->setPosition({-98, 0});
  m_count->setScale(0.9f);
  bar->addChild(m_count);

  m_go = Button::create("fanyi/JCHD_qianwang1.png", "fanyi/JCHD_qianwang2.png", "huodong/JCHD_qianwang3.png");
  m_go->setName("Button_goFumo");
  m_go->setTouchEnabled(true);
  m_go->setPosition({140, -290});
  m_go->onTap(this, &ActivityFumo::gotoFumoTouch);
  addChild(m_go);
  return true;
}

void ActivityFumo::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  const bool read = setBaseInfo(file, begin, end, document);
  const auto tiers = read ? document.FindMember("paybackType") : document.MemberEnd();
  const bool hasTiers = read && tiers != document.MemberEnd() && tiers->value.IsArray();
  const int count = hasTiers ? static_cast<int>(tiers->value.Size()) : 0;
  const int height = std::max(static_cast<int>(kListSize.height), count * kRowStep);
  for (int i = 0; i < count; ++i) {
    const rapidjson::Value& tier = tiers->value[static_cast<rapidjson::SizeType>(i)];
    const std::vector<RewardItem> rewards = {{reward_type_prop, MONEY_GOLD, leadingNumber(tier, "money")}};
    ActivityCellReward* row =
        ActivityCellReward::create(rewards, lang("x_fumo_get_str", leadingNumber(tier, "times")), kCellNoBadge, "");
    row->setPosition({0, static_cast<float>(height - i * kRowStep)});
    m_list->addChild(row);
  }
  m_list->setInnerContainerSize({kListSize.width, static_cast<float>(count * kRowStep)});
  const bool runs = shouldShow();
  m_go->setTouchEnabled(runs);
  m_go->setBright(runs);
}

void ActivityFumo::registNetMsg() {
  MsgPool::getInstence()->RegisterMsgCallback(game_cmd::SGetEnhanceActiveNum, this, &ActivityFumo::fumoTimeCallback);
  const pro_active::CGetEnhanceActiveNum request;
  GAME_SEND(game_cmd::CGetEnhanceActiveNum, &request, true);
}

void ActivityFumo::fumoTimeCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetEnhanceActiveNum>(data, len);
  if (!reply || reply->unique_id() != getUniqueId()) return;
  m_count->setText(lang("activity_total_fumo_times", reply->enhance_num()));
}

void ActivityFumo::gotoFumoTouch() {
  if (CGlobalUserInfo::GetInstance()->GetGlobalUserData()->nLevel < Config::getInstence()->getOpenLv(kEnchantFunction)) {
    UIDialogLayer::initDialog(static_cast<Ref*>(nullptr), UIDialogLayer::Callback{}, lang("title"), lang("equip_fumo_lv_limit"),
                              MB_ONE_BUTTON);
    return;
  }
  openFeature(Feature::Enchanting);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE);
}
