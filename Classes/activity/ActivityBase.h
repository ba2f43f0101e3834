#pragma once

#include <rapidjson/document.h>
#include <ctime>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

/// What every activity panel knows of its activity.
struct ActivityBaseInfo {
  std::string name;
  time_t begin = 0;
  time_t end = 0;  ///< Exclusive.
};

/// The base of every activity panel: the name in a bubble, the dates, and the body text in a scroll view. A script creates the
/// panel, fills it from its definition and hands it to the activity hall, which owns it. A panel adds its own widgets and replies
/// by overriding the hooks; it registers its replies only while its activity runs.
class ActivityBase : public engine::Widget {
public:
  static ActivityBase* create() { return engine::create<ActivityBase>(); }
  ~ActivityBase() override;
  bool init() override;

  virtual int getContantHeight() { return 0; }
  virtual void resetPostion() {}
  /// Reads the definition file from the activity folder; a panel reads its own members after the base's.
  virtual void loadJson(const std::string& file, time_t begin, time_t end);
  /// True while begin <= server time < end.
  virtual bool shouldShow();
  virtual void registNetMsg() {}
  /// The hall hands on the totals of top-ups and of spending; the panels that show them override these.
  virtual void onPayNumCallback(const char*, int) {}
  virtual void consumeNumCallback(const char*, int) {}

  void setActivityInfo(const std::string& name, time_t begin, time_t end, const std::string& body);
  /// False when the file is missing or broken, which the player is told.
  bool setBaseInfo(const std::string& file, time_t begin, time_t end, rapidjson::Document& document);
  void setInfoData(const std::string& name, time_t begin, time_t end, int uniqueId);
  const ActivityBaseInfo& getBaseInfo() const { return m_info; }
  int getUniqueId() const { return m_uniqueId; }
  /// The whole definition file as text, or nil when it is missing or empty. The panel keeps it.
  const char* getJsonString(const std::string& file);
  void setContantHeight(int height) { m_contentHeight = height; }
  int getBaseBottom() { return 0; }
  void hideBasicUI();
  engine::Label* nameLabel() const { return m_name; }

private:
  engine::Label* m_name = nullptr;
  engine::Label* m_date = nullptr;
  engine::Label* m_body = nullptr;
  ActivityBaseInfo m_info;
  int m_uniqueId = 0;
  engine::ImageView* m_bubble = nullptr;
  engine::ImageView* m_notice = nullptr;
  engine::ScrollView* m_scroll = nullptr;
  std::string m_json;
  bool m_hasJson = false;
  int m_contentHeight = 0;
};

/// The decimal value of a text's leading digits, 0 when it starts with none: how definitions write their numbers.
int leadingNumber(const rapidjson::Value& object, const char* key);
/// A member's text, or an empty one when it is missing or not a text.
std::string memberText(const rapidjson::Value& object, const char* key);
