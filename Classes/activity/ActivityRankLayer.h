#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

/// One row of a ranking: its place from 1, the name and the value.
struct RankInfo {
  int place = 0;
  std::string name;
  int value = 0;
};

/// The winner of one auction lot, with the lot's reward. A player id of -1 means that nobody won the lot.
struct ActivityAuctionPlayer {
  int player_id = -1;
  std::string name;
  int ah_id = -1;
  int reward_type = 0;
  int reward_id = 0;
  int reward_count = 0;
};

/// One ranking row of the pop-up. The pop-up's list owns it.
class ActivityRankCell : public engine::Node {
public:
  static ActivityRankCell* create() { return engine::create<ActivityRankCell>(); }
  bool init() override;
  /// Rows with an odd place are lit.
  void setData(const RankInfo& row);

private:
  engine::Label* m_place = nullptr;
  engine::Label* m_player = nullptr;
  engine::Label* m_value = nullptr;
};

/// One winner row of the pop-up: its number, the winner and the lot's reward. The pop-up's list owns it.
class ActivityAuctionPlayerCell : public engine::Node {
public:
  static ActivityAuctionPlayerCell* create() { return engine::create<ActivityAuctionPlayerCell>(); }
  bool init() override;
  /// `index` counts from 0; the even rows of the list (2nd, 4th ...) are lit.
  void setData(const ActivityAuctionPlayer& winner, int index);

private:
  engine::Label* m_index = nullptr;
  engine::Label* m_player = nullptr;
};

/// The pop-up with a three-column list that rankings are shown in. Whoever asked for the ranking adds it to the running scene;
/// it removes itself when closed.
class ActivityRankLayer : public QorLayer {
public:
  static constexpr int kZOrder = 10000;

  static ActivityRankLayer* create() { return engine::create<ActivityRankLayer>(); }
  ~ActivityRankLayer() override;
  bool init() override;

  /// The rows in their order; `title` heads the value column. The kind is the caller's.
  void setRankData(const std::vector<RankInfo>& rows, int kind, const std::string& title);
  /// The winners of the auction's lots, in their order.
  void setHistoryData(const std::vector<ActivityAuctionPlayer>& winners);

private:
  void closeTouch();
  void boxScrolling(engine::ScrollView* sender, engine::ScrollEvent event);
  void showHints();
  /// Sizes the list for `count` rows and places each row that `make` builds for its index.
  void fillRows(int count, const std::function<engine::Node*(int)>& make);

  engine::Widget* m_frame = nullptr;
  engine::ScrollView* m_list = nullptr;
  engine::Label* m_indexHeader = nullptr;
  engine::Label* m_valueHeader = nullptr;
  engine::Widget* m_moreBelow = nullptr;
  engine::Widget* m_moreAbove = nullptr;
  LifetimeLog m_lifetime{"ActivityRankLayer"};
};
