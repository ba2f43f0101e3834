#pragma once

#include "pets/SubView.h"
#include "ui/Replies.h"

namespace engine {
class Widget;
}
struct tagPetBreak;

/// The break-through tab (tupo) of the growth hub: raises the chosen pet's break level by one, for the strive that devouring
/// has given it and two materials, the second of them gold. The hub owns it as its tab 8; it listens for `SPetBreak` itself
/// for as long as it lives.
class PetStrengthTuPo : public SubView {
public:
  static PetStrengthTuPo* create() { return engine::create<PetStrengthTuPo>(); }
  bool init() override;
  void updateSelectPet(PetItem* pet) override;
  void updateAll();

private:
  PetItem* chosenPet() const;
  void OnButtonTuPo();
  void OnSPetBreak(const char* data, int len);

  engine::Widget* m_panel = nullptr;       // "Panel_jinjie"
  engine::Widget* m_topReached = nullptr;  // "Panel_bunengjinjie"
  engine::Widget* m_button = nullptr;
  int m_petId = 0;         ///< The pet of the last fill; 0 before the first.
  int m_pendingPetId = 0;  ///< The pet whose break-through is on its way; 0 when none is.
  Replies m_replies{this};
};
