#pragma once

#include "pets/SubView.h"

namespace engine {
class AtlasLabel;
class Label;
}  // namespace engine

/// The restore tab (huanyuan) of the growth hub: takes a pet back to level 1 and advance 0 for diamonds, and gives back gold
/// and pool points for its levels and the first items of its advance steps. The tab shows what it expects; the server works
/// out the refund, which the reward pop-up then shows. The hub owns it and forwards `SPetRestore` to `huanyuanCallback`.
class PetStrengthHuanyuan : public SubView {
public:
  static PetStrengthHuanyuan* create() { return engine::create<PetStrengthHuanyuan>(); }
  bool init() override;

  void updateSelectPet(PetItem* pet) override;
  void huanyuanCallback(const char* data, int len);

  /// What `n` levels give back in gold, and again in pool points: n to the fourth, over 4.
  static int getReturnValue(int n);

private:
  void returnTouch();
  PetItem* chosenPet() const;

  engine::AtlasLabel* m_price = nullptr;
  engine::AtlasLabel* m_diamonds = nullptr;
  engine::Label* m_gold = nullptr;
  engine::Label* m_poolPoints = nullptr;
  engine::Label* m_crystals = nullptr;
  engine::Label* m_otherItems = nullptr;

  int m_petId = 0;
  /// The pet whose `CPetRestore` awaits its reply; 0 for none.
  int m_sentPetId = 0;
};
