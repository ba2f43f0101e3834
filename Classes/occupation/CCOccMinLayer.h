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
  static CCOccMinLayer* create(int domainId, int potential, int gold, int lockStart) {
    return engine::create<CCOccMinLayer>(domainId, potential, gold, lockStart);
  }
  CCOccMinLayer(int domainId, int potential, int gold, int lockStart)
      : m_lockStart(lockStart), m_domainId(domainId), m_potential(potential), m_gold(gold) {}
  bool init() override;

  void OnButtonOCC(engine::Widget* sender, engine::TouchEvent event);
  void OnZhanling(int button);
  void updateRun(float);
  void updataTL();
  int domainId() const { return m_domainId; }

private:
  engine::Widget* m_fightButton = nullptr;
  int m_lockStart;
  int m_domainId;
  engine::Label* m_tlLabel = nullptr;
  int m_potential;
  int m_gold;
};
