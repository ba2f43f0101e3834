#pragma once

#include "engine/ui/TouchGroup.h"

class CCTowerLayer;

/// The panel over the climb screen: the run's numbers, the five pets and the tower's buttons. The climb screen owns it.
class CCTowerLayerEx : public engine::TouchGroup {
public:
  static CCTowerLayerEx* create(CCTowerLayer& climb) { return engine::create<CCTowerLayerEx>(&climb); }
  explicit CCTowerLayerEx(CCTowerLayer* climb);

  int GetMaxTier() const { return m_highestFloor; }
  /// The answer of a dialog that offers to collect the rewards.
  void OnGet(int answer);
  /// Lights the button that collects and darkens the one that resets, or the other way round.
  void SetGet(bool mayCollect);

  // These follow a change of the run.
  void UpdataTier();
  void UpdataRefresh_num();
  /// Counts the gold up to the run's.
  void OnPlayNumberArmature();
  /// Shows what the last trainer gave, once.
  void OnPlayReward();
  void OnSweepCurTierUpdate();
  void OnResurgenceSucceed();
  void GetSucceed();
  void OnReset();
  /// The list of pets is new; the second only redraws their wounds.
  void UpDatePet();
  void OnUpdatePet();
  /// After a mop-up: the server's wounds, within bounds.
  void OnUpdatePetSweep();

private:
  void addArrow();
  /// Sets the arrow on the leader's floor.
  void placeArrow();
  void offerClimb(bool offered);
  engine::Widget* slot(int index) const;
  void showEarnings();
  void showGold(int gold);
  void ShowTime(float);

  void askToCollect();
  void askToReset();
  void OnResurgence(engine::Widget* button);
  void OnButtonVip();
  void OnButtonShop();

  CCTowerLayer& m_climb;
  engine::Widget* m_root = nullptr;
  engine::Widget* m_upperBoard = nullptr;
  engine::Widget* m_lowerBoard = nullptr;
  engine::Node* m_arrow = nullptr;
  engine::Widget* m_arrowArea = nullptr;
  engine::Size m_arrowSize;  ///< The touch area's own, on the ground floor.
  int m_highestFloor = 0;

  /// A count-up leads from the gold that was shown before it to its goal.
  int m_goldShown = 0;
  int m_goldGoal = 0;
  int m_tick = 0;
};
