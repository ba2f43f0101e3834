#pragma once

#include "pets/SubView.h"

namespace engine {
class ImageView;
class Widget;
enum class TouchEvent;
}  // namespace engine

/// The advance tab (jinjie) of the growth hub: one advance step of the chosen pet for gold, up to two kinds of items and a
/// minimum level, unlocking the pet's next special. A pet that cannot advance further gets a panel that says whether
/// evolving would open more steps. The hub owns it as its tab 1 and forwards `SPetAdvance` to it.
class PetStrengthJinjie : public SubView {
public:
  static PetStrengthJinjie* create() { return engine::create<PetStrengthJinjie>(); }
  bool init() override;
  void updateSelectPet(PetItem* pet) override;

  void jinjieCallback(const char* data, int len);

private:
  struct ItemArea {
    engine::Widget* area = nullptr;
    engine::ImageView* icon = nullptr;
    engine::Widget* own = nullptr;
    engine::Widget* need = nullptr;
    int itemId = 0;
    int owned = 0;
  };

  void bindButtons();
  PetItem* chosenPet() const;
  void showCannotAdvance(const PetItem& pet);
  /// Fills one item requirement and answers whether it is met.
  bool setOneProp(ItemArea& item, int itemId, int needed);
  void btnJinjieCallback();
  void showPropTip(engine::Widget* sender);
  void showPetTip(engine::Widget* sender, engine::TouchEvent event);

  engine::Widget* m_canAdvance = nullptr;     // "Panel_jinjie"
  engine::Widget* m_cannotAdvance = nullptr;  // "Panel_bunengjinjie"
  engine::Widget* m_button = nullptr;
  engine::ImageView* m_before = nullptr;
  engine::ImageView* m_after = nullptr;
  ItemArea m_items[2];
  int m_petId = 0;         ///< The pet of the last fill; 0 before the first.
  int m_pendingPetId = 0;  ///< The pet whose advance is on its way; 0 when none is.
};
