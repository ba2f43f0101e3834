#pragma once

#include <map>
#include <string>
#include <vector>

#include "activity/ActivityBase.h"
#include "data/RewardItem.h"
#include "engine/ui/Button.h"
#include "ui/Replies.h"

/// One tier of a total panel: the amount, or the number of tasks, and what it brings.
struct ActivityPayInfo {
  int threshold = 0;
  std::vector<RewardItem> rewards;
};

/// The top-up total panel: the tiers of its definition, the amount topped up during the activity as the server reports it,
/// and a button to the top-up screen. The tiers are information only: the panel claims nothing.
class ActivityPay : public ActivityBase {
public:
  static ActivityPay* create() { return engine::create<ActivityPay>(); }
  ~ActivityPay() override;
  bool init() override;

  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;
  /// Removes the panel's own reply bindings.
  virtual void unregistNetMsg() {}
  void onPayNumCallback(const char* data, int len) override;

  static void setRewards(const rapidjson::Value& array, std::vector<ActivityPayInfo>& tiers, const char* key);
  void setPayInfo(const std::vector<ActivityPayInfo>& tiers, std::string_view textKey);
  void setPayNum(int total);
  void payBtnTouch(engine::Widget* sender, engine::TouchEvent event);

protected:
  /// Reads the tier array and lays out its rows, once the base has read its keys.
  void loadTiers(const std::string& file, time_t begin, time_t end, const char* arrayKey, const char* thresholdKey,
                 std::string_view textKey);
  void setTotal(std::string_view textKey, int total);

  engine::Label* m_total = nullptr;
  engine::ScrollView* m_list = nullptr;
  engine::Button* m_go = nullptr;
};

/// The spend total panel: the top-up panel's widgets and list, with the amount spent. Its button leads to the top-up screen
/// only while its activity is not open.
class ActivityConsum : public ActivityPay {
public:
  static ActivityConsum* create() { return engine::create<ActivityConsum>(); }
  ActivityConsum();
  ~ActivityConsum() override;

  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;
  void unregistNetMsg() override {}
  void consumeNumCallback(const char* data, int len) override;
  void setCounsumeNum(int total);

private:
  void hideGo();
};

/// The task-completion total panel: the number of tasks completed, with a button that never leads anywhere.
class ActivityTaskComp : public ActivityPay {
public:
  static ActivityTaskComp* create() { return engine::create<ActivityTaskComp>(); }
  ActivityTaskComp();
  ~ActivityTaskComp() override;
  bool init() override;

  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;
  void unregistNetMsg() override;
  void taskCompNumCallback(const char* data, int len);
  void setTaskCompNum(int total);

private:
  Replies m_replies{this};
};
