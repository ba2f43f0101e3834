#pragma once

#include "engine/ui/ImageView.h"

namespace engine {
class AtlasLabel;
}

/// One favourite stage: its name, which opens it, its drops, and a button that sweeps it. The favourites' list owns it.
class CCCollectImage : public engine::ImageView {
public:
  static CCCollectImage* create(int stage) { return engine::create<CCCollectImage>(stage); }
  explicit CCCollectImage(int stage) : m_stage(stage) {}
  bool init() override;

  /// Covers the cell with its remove button, or uncovers it.
  void SetRemove(bool removing);
  void updateUI();

private:
  void addName();
  void addRewards();
  void addSweepButton();
  void addRemoveOverlay();

  void OnGoIn();
  void OnSweep();
  void OnRemoveCell();

  int m_stage;
  engine::Widget* m_overlay = nullptr;
  engine::Widget* m_removeButton = nullptr;
  engine::AtlasLabel* m_attemptsLeft = nullptr;  ///< Null for an ordinary stage.
};
