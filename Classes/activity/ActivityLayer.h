#pragma once

#include <rapidjson/document.h>
#include <map>
#include <string>
#include <vector>

#include "activity/ActivityBase.h"
#include "activity/ActivityManager.h"
#include "ui/Replies.h"
#include "ui/Window.h"

class RadioButton;
class RadioButtonGroup;

/// One current activity, as scripts read it.
class ActivityInfo : public engine::Ref {
public:
  static ActivityInfo* create(const ActivityData& data) { return engine::create<ActivityInfo>(data); }
  explicit ActivityInfo(const ActivityData& data) : m_data(data) {}

  int getId() const { return m_data.id; }
  int getType() const { return m_data.type; }
  time_t getStart_t() const { return m_data.begin; }
  time_t getEnd_t() const { return m_data.end; }

private:
  ActivityData m_data;
};

/// One button of the hall's row: the activity's picture, name and whether it runs now. The hall's scroll view owns it.
class ActivityItemCell : public engine::Widget {
public:
  static ActivityItemCell* create() { return engine::create<ActivityItemCell>(); }
  bool init() override;
  void setData(const std::string& name, time_t begin, time_t end, const std::string& picture);
  RadioButton* button() const { return m_button; }

private:
  RadioButton* m_button = nullptr;
  engine::Label* m_name = nullptr;
  engine::ImageView* m_state = nullptr;
};

/// The activity hall: the row of the activities that the server runs now, and the panel of the one selected. Scripts create
/// it, and create one panel for each activity once every definition and script is present. It removes itself when closed.
class ActivityLayer : public engine::TouchGroup {
public:
  static constexpr int kZOrder = 10;

  static ActivityLayer* create() { return engine::create<ActivityLayer>(); }
  /// For the town, whose button opens the hall: has the loader decode the hall's pictures, whose sheet its first frame would
  /// otherwise decode itself.
  static void readyAhead();
  ~ActivityLayer() override;
  bool init() override;
  void onEnter() override;

  void AddSelfToScene();
  /// Asks every open hall to close: panels call it before they lead to another feature.
  static void close();
  std::vector<ActivityInfo*> getActivityInfos();
  void addOneActivity(engine::Ref* panel);
  void initActivityItems();
  void onLoadComplete();

private:
  struct Icon {
    std::string picture;
    std::string role;
    bool showBackground = false;
  };

  void loadIcons();
  const Icon& iconOf(int type) const;
  void OnSGetCurActive(const char* data, int len);
  void OnSGetPayNum(const char* data, int len);
  void OnSGetExpenseNum(const char* data, int len);
  void onSelect(RadioButton* button);
  void closeSelf();

  std::map<int, Icon> m_icons;
  engine::Label* m_date = nullptr;
  engine::ScrollView* m_row = nullptr;
  engine::Widget* m_content = nullptr;
  engine::ImageView* m_role = nullptr;
  engine::Widget* m_header = nullptr;
  engine::Widget* m_dateBox = nullptr;
  RadioButtonGroup* m_group = nullptr;
  std::vector<engine::RefPtr<ActivityBase>> m_panels;
  std::vector<ActivityData> m_activities;
  std::vector<engine::RefPtr<ActivityInfo>> m_infos;
  bool m_listed = false;
  LifetimeLog m_lifetime{"ActivityLayer"};
  Replies m_replies{this};
};
