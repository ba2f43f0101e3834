#pragma once

#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

/// Pays for activating a handbook entry, with the entry's own item or with diamonds. It keeps every touch while it is shown,
/// and any tap closes it once its buttons have heard it. The running scene owns it.
class CCActivationPetLayer : public engine::TouchGroup {
public:
  static constexpr int kZOrder = 999999;
  /// Tells a player below the handbook's level so instead.
  static void show(int petId);
  static CCActivationPetLayer* create(int petId) { return engine::create<CCActivationPetLayer>(petId); }
  explicit CCActivationPetLayer(int petId) : m_petId(petId) {}
  bool init() override;

  bool ccTouchBegan(const engine::Touch& touch) override;
  void ccTouchEnded(const engine::Touch& touch) override;

private:
  void OnProps();
  void OnDiamond();

  int m_petId;
  LifetimeLog m_log{"CCActivationPetLayer"};
};
