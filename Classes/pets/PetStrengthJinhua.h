#pragma once

#include "data/PetItem.h"
#include "pets/SubView.h"

namespace engine {
class AtlasLabel;
class ImageView;
class Label;
class Widget;
enum class TouchEvent;
}  // namespace engine

/// The evolve tab (jinhua) of the growth hub: the chosen pet beside the form it evolves into, the three requirements (the
/// pet's level, a count of the evolve item, gold) and the skill that the next form brings. A pet without a further form
/// shows the final panel. The hub owns it and forwards `SPetEvolve` to `jinhuaCallback`.
class PetStrengthJinhua : public SubView {
public:
  static PetStrengthJinhua* create() { return engine::create<PetStrengthJinhua>(); }
  bool init() override;

  void updateSelectPet(PetItem* pet) override;
  void jinhuaCallback(const char* data, int len);

private:
  void bindButtons();
  void showFinalPanel();
  void showNextForm(const PetItem& pet);
  void jinhuaBtnTouch();
  void showPorpTip();
  void showPetTip(engine::Widget* sender, engine::TouchEvent event);
  PetItem* chosenPet() const;

  engine::Widget* m_body = nullptr;   ///< "Panel_43"
  engine::Widget* m_final = nullptr;  ///< "Panel_28"
  engine::AtlasLabel* m_level = nullptr;
  engine::AtlasLabel* m_levelNeeded = nullptr;
  engine::AtlasLabel* m_itemsOwned = nullptr;
  engine::AtlasLabel* m_itemsNeeded = nullptr;
  engine::AtlasLabel* m_gold = nullptr;
  engine::AtlasLabel* m_goldNeeded = nullptr;
  engine::ImageView* m_item = nullptr;
  engine::ImageView* m_before = nullptr;
  engine::ImageView* m_beforeFrame = nullptr;
  engine::ImageView* m_after = nullptr;
  engine::ImageView* m_afterFrame = nullptr;
  engine::Label* m_skill = nullptr;
  engine::Widget* m_button = nullptr;

  int m_petId = 0;
  /// The chosen pet as its next form would be, for the tip and the skill line.
  PetItem m_nextForm;
  int m_itemId = 0;
  int m_itemsHeld = 0;
  /// The pet whose `CPetEvolve` awaits its reply; 0 for none.
  int m_sentPetId = 0;
};
