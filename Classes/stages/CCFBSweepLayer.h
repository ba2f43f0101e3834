#pragma once

#include <optional>
#include <vector>

#include "battle_view/BattleKinds.h"
#include "data/SweepRound.h"
#include "ui/Window.h"

namespace engine {
class PageView;
}
class PetIconPK;
class SweepPage;

/// What one swept round has dropped.
struct TagSweepInfo {
  std::vector<PKRewardInfo> rewards;

  /// Items and the chips of items and equipment join an entry of their kind; everything else is listed singly.
  void add(const PKRewardInfo& reward);
};

/// Plays back a sweep of the current stage, a page for each round, and adds each round's experience and gold to the stores as it
/// ends. The scene owns it, and its exit button closes it.
class CCFBSweepLayer : public engine::TouchGroup {
public:
  static CCFBSweepLayer* create() { return engine::create<CCFBSweepLayer>(); }
  bool init() override;

  void addRound(TagSweepInfo round) { m_rounds.push_back(std::move(round)); }
  /// Once, after the last `addRound`.
  void PlaySweep();

private:
  struct PetView {
    engine::Widget* frame;
    PetIconPK* icon;
  };

  void showTeam();
  void loadFigures();
  void NextSweep();
  void showGain();
  void ShowTime(SweepPage* page);
  void OnTime(float);
  void showFigures();
  void storeFigures();
  void streamDone();
  void PlayOver();

  void turnTo(int page);
  void showPagingAt(int page);
  void OnLeft();
  void OnRight();
  void OnPageViewEventType();
  void OnButtonExit();

  LifetimeLog m_log{"CCFBSweepLayer"};
  LevelTables m_tables;
  std::vector<TagSweepInfo> m_rounds;
  std::optional<SweepRound> m_figures;
  int m_stage = 0;
  int m_startLevel = 0;
  int m_goldPerRound = 0;
  int m_soulPerRound = 0;
  int m_shownRounds = 0;
  /// Of the round's two: its rewards and its counters.
  int m_streamsDone = 0;

  engine::Widget* m_body = nullptr;
  engine::PageView* m_pages = nullptr;
  std::vector<PetView> m_petViews;
  engine::Vec2 m_gainStart;
};
