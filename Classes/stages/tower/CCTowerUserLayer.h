#pragma once

#include "data/FighterRecords.h"
#include "data/TowerRules.h"
#include "engine/ui/TouchGroup.h"

/// The pop-up of a trainer who waits on a floor, to be fought, skipped or let go. The climb screen owns it, and it closes itself.
class CCTowerUserLayer : public engine::TouchGroup {
public:
  static CCTowerUserLayer* create(const tagPVPUserInfo& trainer, int floor) {
    return engine::create<CCTowerUserLayer>(trainer, floor);
  }
  CCTowerUserLayer(tagPVPUserInfo trainer, int floor);

private:
  void OnButtonYes();   ///< Fights.
  void OnButtonYes2();  ///< Skips.
  void OnButtonEixt() { answer(tower::kLetGo); }
  void answer(tower::TrainerAnswer result);

  tagPVPUserInfo m_trainer;
  int m_floor;
};
