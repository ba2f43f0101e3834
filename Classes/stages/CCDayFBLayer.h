#pragma once

#include "stages/Dungeon.h"
#include "ui/Window.h"

/// The choice between the two daily dungeons, of which only today's answer. The scene owns it; closing it leads back to the
/// adventure menu.
class CCDayFBLayer : public engine::TouchGroup {
public:
  static CCDayFBLayer* create(bool raiderOpen, bool waterOpen) { return engine::create<CCDayFBLayer>(raiderOpen, waterOpen); }
  CCDayFBLayer(bool raiderOpen, bool waterOpen) : m_raiderOpen(raiderOpen), m_waterOpen(waterOpen) {}
  bool init() override;

  void OnBuyTimesSucc();

private:
  void openDoor(const char* picture, const char* armature, void (CCDayFBLayer::*handler)());
  void OnClickRaider() { OpenMessageDayFBLayer(kRaiderDungeon); }
  void OnClickTosmira() { OpenMessageDayFBLayer(kWaterDungeon); }
  void OpenMessageDayFBLayer(DailyDungeonKind kind);
  void OnButtonClose();

  LifetimeLog m_log{"CCDayFBLayer"};
  bool m_raiderOpen;
  bool m_waterOpen;
  engine::Widget* m_root = nullptr;
};
