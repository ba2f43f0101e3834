#pragma once

#include <map>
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

class CCOccAreaLayer;
class CCOccMinLayer;
class CCOccMyLandMinLayer;
class CCOccOtherLandMinLayer;

/// The lands of one area: their column with each holder and the time left of his day, and for the chosen land a panel to
/// occupy it when it is free, to rob it when another player holds it, or the player's own land. It counts the holds and the
/// player's fight lock down every second, sends the occupy and rob requests, and shows what their replies pay out. The hub
/// scene owns it under `kTag`; the occupation replies find it there, and it closes itself back to the trainer's practice.
///
/// Built from the six areas' summaries instead, it is the area overview: a button for each area, which opens that area's map,
/// and on the map the land pop-ups. The map and the pop-ups are its children, one of each at a time; their buttons call the
/// handlers below, which close them again.
class CCOccupationLayer : public QorLayer, public BattleCaller {
public:
  static constexpr int kTag = TAG_OCCUPATION_SCREEN;
  static CCOccupationLayer* create(OCCAreaLayerInfo lands) { return engine::create<CCOccupationLayer>(std::move(lands)); }
  static CCOccupationLayer* create(OCCinfo areas) { return engine::create<CCOccupationLayer>(std::move(areas)); }
  /// Opens the area overview with no area known yet, unless an occupation screen is open already.
  static void showOverview();
  explicit CCOccupationLayer(OCCAreaLayerInfo lands) : m_areaInfo(std::move(lands)) {}
  explicit CCOccupationLayer(OCCinfo areas) : m_isOverview(true), m_overview(std::move(areas)) {}
  bool init() override { return m_isOverview ? initOverview() : initLands(); }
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

  // The requests and what their replies change: OccupationRequests.cpp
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
  /// Shows the waiting rewards, if any, and forgets them.
  void ShowReward();

  void OnupdataArea(OCCLandInfo land, int slot);
  int getSeed() const { return m_seed; }
  std::vector<RewardItem>& rewards() { return m_rewards; }

  // The area overview, its map and its pop-ups.
  void OnButtonArea(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonCloseArea(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonOpenOCCmin(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonCloseOCCmin(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonMyLand(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonCLoseMyLand(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonCloseOtherLand(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonPractice(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonHelp(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonVideo(engine::Widget*, engine::TouchEvent) {}
  void Get24Reward() {}
  /// The map of the area that `OnButtonArea` asked for.
  void openArea(OCCAreaLayerInfo lands);
  void updataSingleArea(int area);
  void OpenMyLand();
  void OnHarvest();
  void OnHarvestSucc();
  void OpenOtherLand(tagOccOtherInfo holder);
  void OpenOtherLandFailure();
  /// The area overview waits for this area's lands.
  bool awaitsArea() const { return m_isOverview && m_openArea != 0 && !m_areaMap; }
  bool isOverview() const { return m_isOverview; }
  CCOccAreaLayer* areaMap() const { return m_areaMap.get(); }
  CCOccMinLayer* emptyLandPopup() const { return m_emptyLandPopup.get(); }
  CCOccMyLandMinLayer* myLandPopup() const { return m_myLandPopup.get(); }
  CCOccOtherLandMinLayer* otherLandPopup() const { return m_otherLandPopup.get(); }
  /// Diamonds for the day's harvest number `times`; 0 where the table has none.
  int harvestPrice(int times) const;

  void updateRun(float);
  void OnupdateLimitTime();
  bool getisLimitTime() const;
  static int getOccState(bool isOccupy, int occupyTime);
  bool isCurMyArea() const;

  /// The land on show in a slot, for the replies.
  const OCCLandInfo& landAt(int slot) const { return m_areaInfo.lands.at(slot); }
  /// The domain of a slot in the area on show.
  int domainOfSlot(int slot) const { return domainAt(slot); }

private:
  bool initLands();
  bool initOverview();
  /// The domain of a slot in the area on show, which also finds its row of st_rascal.
  int domainAt(int slot) const;
  JsonRow rowAt(int slot) const;
  JsonRow selectedRow() const { return rowAt(m_selectedLand - 1); }
  void showHolder(engine::Widget* panel, const char* avatar);
  void showLock(engine::Widget* panel, const char* bar, const char* label, const char* button);
  void enablePanel(engine::Widget* panel);
  void takeForPlayer(OCCLandInfo& land);
  void loadHarvestPrices();
  /// Adds a map or pop-up, placed on the screen rather than on this shifted layer.
  void adopt(engine::Node* child, int z = 0);
  /// Removes a map or pop-up and forgets it.
  template <class T>
  void dismiss(engine::WeakPtr<T>& child) {
    if (child) child->removeFromParent();
    child = nullptr;
  }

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

  bool m_isOverview = false;
  std::map<int, int> m_harvestPrices;  // The day's harvest number to its diamonds.
  OCCinfo m_overview;
  int m_openArea = 0;
  int m_queriedDomain = 0;
  bool m_harvestAsked = false;
  engine::WeakPtr<CCOccAreaLayer> m_areaMap;
  engine::WeakPtr<CCOccMinLayer> m_emptyLandPopup;
  engine::WeakPtr<CCOccMyLandMinLayer> m_myLandPopup;
  engine::WeakPtr<CCOccOtherLandMinLayer> m_otherLandPopup;
};
