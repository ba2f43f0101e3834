#pragma once

#include "pets/SubView.h"

namespace engine {
class Widget;
}

/// The train tab (xunlian) of the growth hub: one step brings the chosen pet to its next level, for as many points of the
/// pet-experience pool as it lacks and as much gold. From player level 30 an automatic run takes up to ten steps, one after
/// each success's short count-up, during which the tab and the hub take no touches. The hub owns it as its tab 3, forwards
/// `SPetTrain` to it, and calls `removeAttrEff` when the player leaves it.
class PetStrengthXunlian : public SubView {
public:
  /// From this player level the automatic run is offered.
  static constexpr int kAutoTrainLevel = 30;
  static constexpr int kAutoTrainSteps = 9;  ///< The steps that follow the first.
  static constexpr int kCountUpEnd = 100;
  static constexpr int kCountUpStep = 2;

  static PetStrengthXunlian* create() { return engine::create<PetStrengthXunlian>(); }
  bool init() override;
  void update(float seconds) override;
  void updateSelectPet(PetItem* pet) override;

  void xunlianCallback(const char* data, int len);
  void removeAttrEff();

private:
  void bindButtons();
  PetItem* chosenPet() const;
  void xunlianTouch() { xunlianAlertCallback(1); }
  void autoXunlianTouch() { autoXunlianAlertCallback(1); }
  void xunlianAlertCallback(int answer);
  void autoXunlianAlertCallback(int answer);
  /// Whether the player has the gold for the next step; says so when not.
  bool canPayStep() const;
  void sendXunlianMsg();
  void startEff();
  void removeEff();

  engine::Widget* m_root = nullptr;
  engine::Widget* m_step = nullptr;     // "Button_lvup"
  engine::Widget* m_autoRun = nullptr;  // "Button_lvup10"
  int m_petId = 0;                      ///< The pet of the last fill; 0 before the first.
  int m_pendingPetId = 0;               ///< The pet whose step is on its way; 0 when none is.
  int m_remainingSteps = -1;            ///< What an automatic run has still to send; -1 outside one.
  int m_countUp = 1;
};
