#pragma once

#include "engine/ui/TouchGroup.h"

namespace engine {
class Label;
class Widget;
enum class TouchEvent;
}  // namespace engine

/// The pop-up of a free land: what it yields, the arena points that occupying it costs, and the occupy button, which stays
/// locked for the first minutes of the player's own hold. The occupation screen owns it, sends the request and closes it.
class CCOccMinLayer : public engine::TouchGroup {
public:
  static CCOccMinLayer* create(int domainId, int potential, int gold, int lockStart);
  using engine::TouchGroup::init;
  bool init(int domainId, int potential, int gold, int lockStart);

  void OnButtonOCC(engine::Widget* sender, engine::TouchEvent event);
  void OnZhanling(int button);
  void updateRun(float);
  void updataTL();
  int domainId() const { return m_domainId; }

private:
  engine::Widget* m_fightButton = nullptr;
  int m_lockStart = 0;
  int m_domainId = 0;
  engine::Label* m_tlLabel = nullptr;
  int m_potential = 0;
  int m_gold = 0;
};
