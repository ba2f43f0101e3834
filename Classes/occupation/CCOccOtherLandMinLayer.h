#pragma once

#include "engine/ui/TouchGroup.h"
#include "occupation/OccRecords.h"

namespace engine {
class ImageView;
class Label;
class Widget;
enum class TouchEvent;
}  // namespace engine

/// The pop-up of a land that another player holds: the holder with his face, power and pets, what robbing the land yields,
/// and the rob button, locked for the first minutes of the player's own hold. The occupation screen owns it, sends the rob
/// and closes it.
class CCOccOtherLandMinLayer : public engine::TouchGroup {
public:
  static CCOccOtherLandMinLayer* create(tagOccOtherInfo holder, int potential, int gold) {
    return engine::create<CCOccOtherLandMinLayer>(std::move(holder), potential, gold);
  }
  CCOccOtherLandMinLayer(tagOccOtherInfo holder, int potential, int gold)
      : m_info(std::move(holder)), m_potential(potential), m_gold(gold) {}
  bool init() override;

  void OnButtonOCC(engine::Widget* sender, engine::TouchEvent event);
  void OnZhanling(int button);
  /// Shows a pet's tip while it is pressed.
  void OnClickPet(engine::Widget* sender, engine::TouchEvent event);
  void updateRun(float);
  void updataTL();
  const tagOccOtherInfo& holder() const { return m_info; }

private:
  void showState();

  tagOccOtherInfo m_info;
  int m_potential;
  int m_gold;
  engine::ImageView* m_faceImage = nullptr;
  engine::ImageView* m_stateImage = nullptr;
  engine::Label* m_tlLabel = nullptr;
  engine::Widget* m_fightButton = nullptr;
};
