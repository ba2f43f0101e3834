#pragma once

#include <vector>

#include "battle_view/BattleKinds.h"
#include "data/DataTable.h"
#include "data/RewardItem.h"
#include "occupation/OccRecords.h"
#include "shell/QorLayer.h"
#include "ui/WindowTags.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

/// The lands of one area: their column with each holder and the time left of his day, and for the chosen land a panel to
/// occupy it when it is free, to rob it when another player holds it, or the player's own land. It counts the holds and the
/// player's fight lock down every second, sends the occupy and rob requests, and shows what their replies pay out. The hub
/// scene owns it under `kTag`; the occupation replies find it there, and it closes itself back to the trainer's practice.
class CCOccupationLayer : public QorLayer, public BattleCaller {
public:
  static constexpr int kTag = TAG_OCCUPATION_SCREEN;
  static CCOccupationLayer* create(OCCAreaLayerInfo lands);
  using QorLayer::init;
  bool init(OCCAreaLayerInfo lands);
  void onEnter() override;
  /// After a rob the rewards that its reply left are shown.
  void OnReturnFromBattle(EnumPKStart kind) override;

  void OnSeleLand();
  void OnupdateZhanLing();
  void OnupdateMyLand();
  void OnupdateQiangDuo();
  void OnupdateLand(int slot);
  void OnupdateAllLand();
  void OnupdateCurLand() { OnupdateLand(m_selectedLand - 1); }
  void updateTL();
  void OnUpdateTL() { updateTL(); }

  void OnButtonClose(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonCell(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonZhanLing(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonQiangDuo(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonbuyPVPTL(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonZhanLing(int button);
  void OnButtonQiangDuo(int button);
  void OnBuyTL(int button);

  void OnZhanling(int domainId);
  void OnQiangduo(int domainId, int playerId);

  /// The player now holds the land that the last request was for.
  void OnZhanlingSucc();
  /// The rob rewards of the chosen land, after whatever the list holds.
  void AddQiangDuoReward();
  void OnupdataArea(OCCLandInfo land, int slot);
  /// Shows the waiting rewards, if any, and forgets them.
  void ShowReward();
  int getSeed() const { return m_seed; }
  std::vector<RewardItem>& rewards() { return m_rewards; }

  void updateRun(float);
  void OnupdateLimitTime();
  bool getisLimitTime() const;
  static int getOccState(bool isOccupy, int occupyTime);
  bool isCurMyArea() const;

  /// The land on show in a slot, for the replies.
  const OCCLandInfo& landAt(int slot) const { return m_areaInfo.lands.at(slot); }
  int selectedLand() const { return m_selectedLand; }
  /// The domain of a slot in the area on show.
  int domainOfSlot(int slot) const { return domainAt(slot); }

private:
  /// The domain of a slot in the area on show, which also finds its row of st_rascal.
  int domainAt(int slot) const;
  JsonRow rowAt(int slot) const;
  JsonRow selectedRow() const { return rowAt(m_selectedLand - 1); }
  void showHolder(engine::Widget* panel, const char* avatar);
  void showLock(engine::Widget* panel, const char* bar, const char* label, const char* button);
  void enablePanel(engine::Widget* panel);
  void takeForPlayer(OCCLandInfo& land);

  DataTable m_rascalTable;
  OCCAreaLayerInfo m_areaInfo;
  int m_selectedLand = 1;
  bool m_lockOn = false;
  std::vector<RewardItem> m_rewards;
  int m_pendingType = 0;
  int m_pendingDomain = 0;
  int m_seed = 0;

  engine::Widget* m_root = nullptr;
  engine::ScrollView* m_landList = nullptr;
  std::vector<engine::Widget*> m_landIcons;
  engine::Widget* m_emptyPanel = nullptr;
  engine::Widget* m_myPanel = nullptr;
  engine::Widget* m_robPanel = nullptr;
  engine::Label* m_tlLabel = nullptr;
  engine::Label* m_goldLabel = nullptr;
  engine::Label* m_potentialLabel = nullptr;
};
