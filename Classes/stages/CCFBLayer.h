#pragma once

#include <array>
#include <vector>

#include "battle_view/BattleKinds.h"
#include "data/ConfigTable.h"
#include "data/DataTable.h"
#include "data/RewardItem.h"
#include "ui/Window.h"

class CCEliteLayer;
class CCFBMessageLayer;
class CCFBRewardLayer;
class CCOrdinaryLayer;

/// The map that a stage's detail was opened from.
enum MapMode : int { kModeOfStage = -1, kOrdinaryMode, kEliteMode };
enum StarBoxState : int { kBoxClaimable, kBoxLacksStars, kBoxClaimed };

/// One reward of a chapter's star box.
using tagPassReward = RewardItem;
/// What a stage may drop, without counts.
using tagShowReward = std::array<RewardItem, 5>;

/// The stage hub (FB, fuben): the two chapter maps, the pop-ups over them, and the tables that these share. The scene owns it,
/// under `TAG_STAGE_HUB`. It stays there, hidden, while a stage is fought.
class CCFBLayer : public engine::TouchGroup, public BattleCaller {
public:
  static CCFBLayer* create() { return engine::create<CCFBLayer>(); }
  bool init() override;
  void onEnter() override;

  void OpenElitel();
  void OpenOrd();
  /// Redraws the maps after a battle.
  void UpdateFB();
  /// It calls only the battles of chapter stages.
  void OnReturnFromBattle(EnumPKStart) override { UpdateFB(); }
  /// Readies the chapter that a won stage opens, which `UpdateFB` turns the maps to.
  void readyReturn() override;
  void OnButtonExit();
  void OnButtonOpenCollect();

  /// Opens the current stage's detail from the map of a `MapMode`, which takes no touches meanwhile.
  void OpenFBMessage(int mode);
  /// The same from the favourites.
  void OpenFBMessageEX(int = 0);
  void OnCloseFBMessage(int mode);
  /// Refreshes the detail and the favourites.
  void OnUpdateFBMessage();
  /// The sweeps last asked for in the detail; 0 while it is closed.
  int GetSweepNumber() const;
  void OnCloseSweep();

  void OpenPassReward(bool elite, int chapter);
  void OnClosePassReward();
  void OnGetSucceed();
  static StarBoxState getGetStart(bool elite, int chapter);
  static int getStarNumber(bool elite, int chapter);

  /// The tutorial's way into its two stages: the detail, and then the battle.
  void OnNewOpen1();
  void OnNewPVE();

  /// The stage that the hub was opened at, or 0.
  int gotoStage() const { return m_gotoStage; }
  JsonRow chapterRow(int chapter) const { return m_chapters[chapter - 1]; }
  /// How often a day this VIP level may buy attempts at one elite stage, and the price of a purchase, counted from 1.
  int eliteAttemptLimit(int vipLevel) const { return *m_eliteLimits.get(vipLevel); }
  int eliteAttemptPrice(int purchase) const { return *m_elitePrices.get(purchase); }
  const std::vector<tagPassReward>& chapterRewards(bool elite, int chapter) const { return *m_boxes[elite].get(chapter); }
  const tagShowReward& rewardPreview(int stage) const { return *m_previews.get(stage); }

private:
  void loadStarBoxes();
  void loadPreviews();
  void openDetail(int mode);
  void setMapTouchEnabled(int mode, bool enabled);

  LifetimeLog m_log{"CCFBLayer"};
  CCEliteLayer* m_eliteMap = nullptr;  ///< Null until it is first shown.
  CCOrdinaryLayer* m_ordinaryMap = nullptr;
  CCFBMessageLayer* m_detail = nullptr;
  CCFBRewardLayer* m_starBox = nullptr;
  int m_gotoStage = 0;

  ConfigTable<int> m_eliteLimits;
  ConfigTable<int> m_elitePrices;
  ConfigTable<std::vector<tagPassReward>> m_boxes[2];  ///< Ordinary, then elite.
  ConfigTable<tagShowReward> m_previews;
  DataTable m_chapters;
};

/// The hub on the running scene, hidden or not; or null.
CCFBLayer* stageHub();
/// Puts a new hub on the running scene, in place of any that is there.
CCFBLayer* addStageHub(int zOrder = 0);
/// Opens the hub at the detail of a stage, or for 0 at the player's chapter. For a stage not yet passed it says so and answers 0.
int OpenFB(int stage, int zOrder);
