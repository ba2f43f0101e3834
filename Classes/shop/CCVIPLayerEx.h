#pragma once

#include <vector>

#include "data/PayRules.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

/// The second list of packs, of one class, that some channels open from an extra cell of the VIP screen. The running scene
/// owns it; the VIP screen closes it.
class CCVIPLayerEx : public engine::TouchGroup {
public:
  static CCVIPLayerEx* create(int classId) { return engine::create<CCVIPLayerEx>(classId); }
  explicit CCVIPLayerEx(int classId) : m_classId(classId) {}
  /// Has the loader decode and upload the list's pictures, for the VIP screen that leads to it.
  static void preparePictures(int classId);
  bool init() override;
  void ccTouchEnded(const engine::Touch& touch) override;
  void OnFirstTopUp();

private:
  void OnCell(engine::Widget* sender, engine::TouchEvent event);
  void pay();

  engine::Widget* m_root = nullptr;
  std::vector<tagPayInfo> m_packs;
  int m_chosen = 0;
  int m_firstBonus = 0;
  int m_classId;
};
