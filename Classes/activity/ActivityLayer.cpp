/*
 * Runs the activity hall from the server's list to the panel on show. Entering the scene asks for
 * the current activities; the reply is sorted, wrapped for scripts and handed to the downloads.
 * When these are done, the script host is called, and scripts add panels with addOneActivity and
 * fill the row with initActivityItems. From then on one index stands for the same activity in
 * m_activities, m_infos, m_panels and the button tags, so panels must be added in the order of
 * getActivityInfos. Selecting a button swaps its panel into the content area.
 */
#include "activity/ActivityLayer.h"

#include <algorithm>

#include "Public/ListLayout.h"
#include "activity/LuaLayer.h"
#include "data/ActivityRules.h"
#include "data/DataTable.h"
#include "data/JsonFile.h"
#include "data/Language.h"
#include "data/QorEvent.h"
#include "data/Singleton.h"
#include "data/TimeSyn.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutReader.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/WaitingLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/RadioButton.h"

using namespace engine;

namespace {

// Cell i stands at x = 170 * i + 95, so the first three are at 95, 265 and 435. The same step and
// margin size the row's inner container in onLoadComplete.
constexpr float kCellStep = 170;
constexpr float kCellMargin = 95;
constexpr float kRowMinimum = 680;
constexpr float kRowHeight = 110;
constexpr float kCellY = 36;
constexpr float kPanelX = 255;
constexpr Color kNameColor{73, 28, 3};

constexpr const char* kLayout = "huodongUI.json";

// A missing member or one of another type gives an empty string, because GetString on a value that
// is no string trips RapidJSON's assertion.
std::string textOf(const rapidjson::Value& row, const char* key) {
  const auto member = row.FindMember(key);
  return member != row.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

int numberOf(const rapidjson::Value& row, const char* key) {
  const auto member = row.FindMember(key);
  return member != row.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

// The end is exclusive: with begin 100 and end 200, the activity runs at 100 and at 199 but no
// longer at 200.
bool runsNow(time_t begin, time_t end) {
  const time_t now = TimeSyn::getInstence()->getNowServerTime();
  return begin <= now && now < end;
}

}  // namespace

// The button is made here but not added to the cell. The hall hands it to its radio group and
// gives button and cell the same place, so that they overlap in the row.
bool ActivityItemCell::init() {
  if (!Widget::init()) return false;
  m_button = RadioButton::create(ImageView::create("task/LBUI_anniu1.png"), ImageView::create("task/LBUI_anniu2.png"),
                                 ImageView::create("task/JC_btnDiniu02.jpg"));
  m_name = Label::create("", 22);
  m_name->setPosition({0, -18});
  m_name->setScale(0.7f);
  m_name->setColor(kNameColor);
  addChild(m_name, 1);
  m_state = ImageView::create();
  m_state->setPosition({-39, 38});
  addChild(m_state, 10);
  return true;
}

void ActivityItemCell::setData(const std::string& name, time_t begin, time_t end, const std::string& picture) {
  m_name->setText(name);
  m_button->setImageBK("task/" + picture + ".jpg");
  // Chosen once, when the data is set: a cell does not change its tag if the activity begins or
  // ends while the hall is open.
  m_state->loadTexture(runsNow(begin, end) ? "fanyi/HDUI_biaoqian1.png" : "fanyi/HDUI_biaoqian3.png");
}

ActivityLayer::~ActivityLayer() {
  // The event centre knows this hall by its pointer, so both registrations from init have to end
  // with it.
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_ACTIVITY_CLOSE, this);
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_ACTIVITIES_LOADED, this);
  m_panels.clear();
  ActivityManager::purge();
  // At the application's end the host may have gone already; a hall does not bring it back.
  if (Singleton<LuaLayer>::exists()) LuaLayer::getInstence()->callLuaOnCloseActivity();
}

void ActivityLayer::readyAhead() { prepareLayoutPictures(kLayout); }

bool ActivityLayer::init() {
  if (!TouchGroup::init()) return false;
  loadIcons();

  Widget* root = addLayout(this, kLayout);
  root->setTouchEnabled(true);
  Widget* frame = root->child("Image_1_0");
  m_dateBox = frame->child("Image_riqi");
  m_date = m_dateBox->child<Label>("Label_riqi");
  m_header = frame->child("Image_biaotou");
  m_role = frame->child<ImageView>("Image_renwu");
  Widget* board = frame->child("ImageView_bglibao");
  board->child("Button_close")->onTap(this, &ActivityLayer::closeSelf);
  m_row = board->child<ScrollView>("ScrollView_xiangmu");
  m_row->setDirection(ScrollDirection::Horizontal);
  m_content = board->child("Panel_neirong");

  std::tm today = {};
  const time_t now = TimeSyn::getInstence()->getNowServerTime();
  // The server's clock, split up in the device's time zone. tm_year counts from 1900 and tm_mon
  // from 0, hence the two additions below.
  localtime_r(&now, &today);
  m_date->setText(lang("date_time", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday));

  QorEventCenter::getInstence()->registerQorEvent(EVENT_ACTIVITY_CLOSE, this, &ActivityLayer::closeSelf);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_ACTIVITIES_LOADED, this, &ActivityLayer::onLoadComplete);
  m_replies.on(game_cmd::SGetCurActive, &ActivityLayer::OnSGetCurActive);
  m_replies.on(game_cmd::SGetPayNum, &ActivityLayer::OnSGetPayNum);
  m_replies.on(game_cmd::SGetExpenseNum, &ActivityLayer::OnSGetExpenseNum);

  m_group = RadioButtonGroup::create();
  m_row->addChild(m_group);
  m_group->addSelectListener(this, &ActivityLayer::onSelect);
  return true;
}

void ActivityLayer::loadIcons() {
  rapidjson::Document table;
  GetDataFromJson("AllData/st_active_pic.json", table);
  if (!table.IsArray()) return;
  for (const rapidjson::Value& row : table.GetArray()) {
    if (!row.IsObject()) continue;
    // Rows are keyed by activity type. When an id occurs twice, the later row replaces the earlier
    // one.
    m_icons[numberOf(row, "config_id")] = {textOf(row, "pic_name"), textOf(row, "role_name"), numberOf(row, "show_bg") == 1};
  }
}

const ActivityLayer::Icon& ActivityLayer::iconOf(int type) const {
  // Static, because the function returns a reference that has to outlive the call. A type without
  // a row gets empty names and a hidden background.
  static const Icon kNone;
  const auto found = m_icons.find(type);
  return found == m_icons.end() ? kNone : found->second;
}

void ActivityLayer::onEnter() {
  TouchGroup::onEnter();
  pro_active::CGetCurActive request;
  GAME_SEND(game_cmd::CGetCurActive, &request, true);
}

void ActivityLayer::AddSelfToScene() {
  if (runningScene()) runningScene()->addChild(this, kZOrder);
}

// Static and sent as an event, so a caller needs no pointer to the hall; each hall registered in
// init answers with closeSelf.
void ActivityLayer::close() { QorEventCenter::getInstence()->dispatchEvent(EVENT_ACTIVITY_CLOSE); }

void ActivityLayer::closeSelf() { removeFromParent(); }

// The pointers are borrowed from m_infos, and the list is empty until the server's reply has come.
std::vector<ActivityInfo*> ActivityLayer::getActivityInfos() {
  std::vector<ActivityInfo*> infos;
  for (const auto& info : m_infos) infos.push_back(info.get());
  return infos;
}

// Null and objects that are no ActivityBase are ignored. The hall keeps a reference, so a panel
// lives on while another one is on show.
void ActivityLayer::addOneActivity(Ref* panel) {
  if (auto* activity = dynamic_cast<ActivityBase*>(panel)) m_panels.emplace_back(activity);
}

// A reply that cannot be parsed leaves m_listed unset, so a later good one is still taken.
void ActivityLayer::OnSGetCurActive(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetCurActive>(data, len);
  // The list is asked for once; another would start the downloads twice.
  if (!reply || std::exchange(m_listed, true)) return;
  // A map, so that several activities of one scripted type ask for its script once.
  std::map<int, bool> scripted;
  for (const pro_active::ActiveData& active : reply->active_data()) {
    m_activities.push_back({active.active_id(), active.active_type(), active.begin_time(), active.end_time()});
    if (active.active_type() >= kFirstScriptedActivity) scripted[active.active_type()] = true;
  }
  // By begin, then by id, so that activities with the same begin still have a fixed order.
  std::ranges::sort(m_activities, [](const ActivityData& a, const ActivityData& b) {
    return std::tie(a.begin, a.id) < std::tie(b.begin, b.id);
  });
  // Made once, so that what a script holds stays valid as long as the hall.
  for (const ActivityData& activity : m_activities) m_infos.emplace_back(ActivityInfo::create(activity));
  // Shown before the downloads start, so that the hide in onLoadComplete cannot come ahead of it.
  WaitingLayer::show();
  ActivityManager* downloads = ActivityManager::getInstence();
  downloads->loadActivityLuaFiles(scripted);
  downloads->loadActivityJsons(m_activities);
}

void ActivityLayer::onLoadComplete() {
  const int count = static_cast<int>(m_activities.size());
  m_row->setInnerContainerSize(getScrollViewSizeH(count, 1, kCellStep, kCellMargin, kRowMinimum, kRowHeight));
  // Scripts add their panels anew during the call below; old ones would shift the pairing of panel
  // and activity.
  m_panels.clear();
  LuaLayer::getInstence()->callLuaOnActivityJsonLoaded();
  WaitingLayer::hide();
}

void ActivityLayer::initActivityItems() {
  // Panel i shows activity i; a script that made more panels than there are activities has its spare ones left out.
  const size_t count = std::min(m_panels.size(), m_activities.size());
  for (size_t i = 0; i < count; ++i) {
    ActivityBase* panel = m_panels[i].get();
    const Icon& icon = iconOf(m_activities[i].type);
    panel->nameLabel()->setVisible(icon.showBackground);
    ActivityItemCell* cell = ActivityItemCell::create();
    const Vec2 place{kCellStep * static_cast<float>(i) + kCellMargin, kCellY};
    // The tag is the panel's index, which onSelect reads back.
    cell->button()->setTag(static_cast<int>(i));
    m_group->addButton(cell->button());
    cell->button()->setPosition(place);
    cell->setPosition(place);
    m_row->addChild(cell, 1);
    const ActivityBaseInfo& info = panel->getBaseInfo();
    cell->setData(info.name, info.begin, info.end, icon.picture);
  }
  if (count > 0) m_group->setSelectTag(0);
}

void ActivityLayer::onSelect(RadioButton* button) {
  if (!button || button->getTag() < 0 || static_cast<size_t>(button->getTag()) >= m_panels.size()) return;
  const size_t index = static_cast<size_t>(button->getTag());
  ActivityBase* panel = m_panels[index].get();
  if (panel->getParent() == m_content) return;
  // There may be more panels than activities, so the index is checked against both lists; a panel
  // beyond the activities looks up type 0.
  const Icon& icon = iconOf(index < m_activities.size() ? m_activities[index].type : 0);
  m_role->loadTexture(icon.role.empty() ? std::string() : "task/" + icon.role + ".png");
  m_dateBox->setVisible(icon.showBackground);
  m_header->setVisible(icon.showBackground);
  panel->setPositionX(kPanelX);
  // Without a clean-up: a panel that is shown again keeps its actions and schedules.
  m_content->removeAllChildren(false);
  m_content->addChild(panel);
  panel->setPositionY(m_content->getSize().height);
}

// The raw reply goes to each panel, including those not on show. It is dropped if no panel has
// been added yet.
void ActivityLayer::OnSGetPayNum(const char* data, int len) {
  for (const auto& panel : m_panels) panel->onPayNumCallback(data, len);
}

void ActivityLayer::OnSGetExpenseNum(const char* data, int len) {
  for (const auto& panel : m_panels) panel->consumeNumCallback(data, len);
}
