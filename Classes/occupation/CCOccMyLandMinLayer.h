#pragma once

#include "engine/ui/TouchGroup.h"

namespace engine {
class ImageView;
class Label;
class Widget;
enum class TouchEvent;
}  // namespace engine

/// The pop-up of the player's own land: how long it stays his, how settled he is on it, and the harvest button with the
/// harvests left today and the diamonds of the next. The occupation screen owns it, sends the harvest and closes it.
class CCOccMyLandMinLayer : public engine::TouchGroup {
public:
  static CCOccMyLandMinLayer* create(int state, int potential, int gold) {
    return engine::create<CCOccMyLandMinLayer>(state, potential, gold);
  }
  CCOccMyLandMinLayer(int state, int potential, int gold) : m_state(state), m_potential(potential), m_gold(gold) {}
  bool init() override;

  void OnButtonGet(engine::Widget* sender, engine::TouchEvent event);
  void OnGet(int button);
  /// After a harvest: the harvests left and the next price.
  void UpdataTimes();
  void updateRun(float);

private:
  int m_state;
  int m_potential;
  int m_gold;
  engine::Label* m_timeLabel = nullptr;
  engine::ImageView* m_stateImage = nullptr;
  engine::Label* m_timesLabel = nullptr;
  engine::Label* m_priceLabel = nullptr;
};
