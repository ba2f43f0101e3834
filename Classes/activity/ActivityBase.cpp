/*
 * Provides what activity panels have in common: the heading, the dates, a scrolling body and a
 * notice picture. `init` has to run first, as it creates the labels that the later calls fill.
 * `setBaseInfo` reads the definition, stores name, period and id, fills the labels, and registers
 * for network replies if the activity is running. It leaves the parsed document with the caller,
 * so that a subclass can read its own members from it. `setInfoData` stores the same details
 * without a file and without touching the view.
 */
#include "activity/ActivityBase.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "activity/ActivityManager.h"
#include "data/JsonFile.h"
#include "data/Language.h"
#include "data/TextFormat.h"
#include "data/TimeSyn.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr Color kNameColor{97, 50, 10};
constexpr Color kTextColor{73, 28, 3};
constexpr Size kScrollSize{450, 100};
/// The body with its heading never grows past this.
constexpr size_t kBodyLimit = 10240 - 1;

std::tm localDate(time_t time) {
  std::tm date = {};
  localtime_r(&time, &date);
  return date;
}

}  // namespace

// The number must be written as a string: "12" and "12abc" give 12, but a bare 12 gives 0, as do a
// missing member, a negative number and one too large for an int.
int leadingNumber(const rapidjson::Value& object, const char* key) {
  const std::string text = memberText(object, key);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value < 0 ? 0 : value;
}

std::string memberText(const rapidjson::Value& object, const char* key) {
  // Members can be looked up in an object only, so this test guards the search below it.
  if (!object.IsObject()) return {};
  const auto member = object.FindMember(key);
  if (member == object.MemberEnd() || !member->value.IsString()) return {};
  // The length is passed along, so a text with a zero character inside is not cut short.
  return {member->value.GetString(), member->value.GetStringLength()};
}

ActivityBase::~ActivityBase() = default;

bool ActivityBase::init() {
  if (!Widget::init()) return false;
  setAnchorPoint({0.5f, 1});

  m_bubble = ImageView::create("doctor/ZY_imgQipao.png");
  m_bubble->setPosition({-492, 108 - m_bubble->getSize().height / 2});
  addChild(m_bubble);

  m_name = Label::create("", 24);
  m_name->setTextAreaSize({400, 30});
  m_name->setTextHorizontalAlignment(TextAlignment::Center);
  m_name->setTextVerticalAlignment(VerticalAlignment::Center);
  m_name->setPosition({470, 113});
  m_name->setColor(kNameColor);
  m_bubble->addChild(m_name);

  m_date = Label::create("", 22);
  m_date->setTextAreaSize({460, 30});
  m_date->setAnchorPoint({0, 0.5f});
  m_date->setPosition({-148, 79});
  m_date->setColor(kTextColor);
  m_date->setScale(0.7f);
  m_bubble->addChild(m_date);

  m_scroll = ScrollView::create();
  m_scroll->setAnchorPoint({0.5f, 0.5f});
  m_scroll->setPosition({-490, 10});
  m_scroll->setSize(kScrollSize);
  m_scroll->setInnerContainerSize(kScrollSize);
  addChild(m_scroll);

  m_body = Label::create("", 22);
  // The width is fixed for wrapping and the height left open; `setActivityInfo` measures the
  // height once the text is in.
  m_body->setTextAreaSize({kScrollSize.width, 0});
  m_body->setColor(kTextColor);
  m_body->setAnchorPoint({0, 1});
  m_scroll->addChild(m_body);

  m_notice = ImageView::create("task/JC_gonggaotu.png");
  m_notice->setPosition({-27, -130});
  addChild(m_notice);
  m_scroll->setScale(0.7f);
  return true;
}

void ActivityBase::setActivityInfo(const std::string& name, time_t begin, time_t end, const std::string& body) {
  m_name->setText(name);
  const std::tm first = localDate(begin);
  // The end is the first second that no longer belongs to the activity. One that ends at midnight
  // on 8 May therefore shows 7 May as its last day.
  const std::tm last = localDate(end - 1);
  // `tm_mon` counts from 0, hence the added 1.
  m_date->setText(lang("activity_date_str", first.tm_mon + 1, first.tm_mday, last.tm_mon + 1, last.tm_mday));
  m_body->setText(std::string(cutUtf8(lang("activity_info_str") + body, kBodyLimit)));

  // Can be read only after the text is set, as it depends on how many lines the text takes.
  const float height = m_body->getSize().height;
  // The label is anchored at its top, so this is the height of its upper edge: a body 60 high
  // starts at 100, the top of the view, and one 250 high starts at 250.
  m_body->setPosition({0, std::max(height, kScrollSize.height)});
  m_scroll->setInnerContainerSize({kScrollSize.width, height});
}

bool ActivityBase::setBaseInfo(const std::string& file, time_t begin, time_t end, rapidjson::Document& document) {
  // On failure the stored details and the labels stay as they were.
  if (!GetNormalJson(getActivityLocalPath(file), document) || !document.IsObject()) {
    showMessageText("Json Err !");
    return false;
  }
  m_info = {memberText(document, "activeName"), begin, end};
  m_uniqueId = leadingNumber(document, "uniqueID");
  setActivityInfo(m_info.name, begin, end, memberText(document, "activeBody"));
  // Has to follow the assignment of `m_info`, whose period `shouldShow` reads. Outside the period
  // no handlers are registered.
  if (shouldShow()) registNetMsg();
  return true;
}

void ActivityBase::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  // The result can be dropped, because a failure has already been shown to the player.
  setBaseInfo(file, begin, end, document);
}

void ActivityBase::setInfoData(const std::string& name, time_t begin, time_t end, int uniqueId) {
  m_info = {name, begin, end};
  m_uniqueId = uniqueId;
}

const char* ActivityBase::getJsonString(const std::string& file) {
  std::ifstream input(getActivityLocalPath(file), std::ios::binary);
  std::ostringstream text;
  if (input) text << input.rdbuf();
  m_json = text.str();
  m_hasJson = !m_json.empty();
  // The pointer leads into `m_json`, so it holds only until the next call or the end of this
  // object. A missing file and an empty one both give null.
  return m_hasJson ? m_json.c_str() : nullptr;
}

bool ActivityBase::shouldShow() {
  const time_t now = TimeSyn::getInstence()->getNowServerTime();
  // The start is included and the end is not: a period from 100 to 200 covers 100 to 199. The time
  // is the server's, so the device's clock does not decide.
  return m_info.begin <= now && now < m_info.end;
}

void ActivityBase::hideBasicUI() { m_notice->setVisible(false); }
