#pragma once

#include <array>
#include <vector>

#include "pets/SubView.h"

namespace engine {
class Widget;
enum class TouchEvent;
}  // namespace engine
class PetSmallIcon;
class PetTempLayer;

/// The devour tab (tunshi) of the growth hub: the chosen pet eats up to five pets of its own line and gains their strive,
/// and with it stars. It picks the weakest candidates by itself; the player may choose others in its multi-select picker.
/// The hub owns it as its tab 2, the one it opens on, and forwards `SPetDevour` to it.
class PetStrengthTunshi : public SubView {
public:
  static constexpr int kFirstFoodSlotTag = 10859;
  static constexpr int kFoodSlots = 5;

  static PetStrengthTunshi* create() { return engine::create<PetStrengthTunshi>(); }
  bool init() override;
  void onEnter() override;
  void updateSelectPet(PetItem* pet) override;

  /// The chosen pet's food candidates, weakest first, appended to `out`.
  void getTempPets(std::vector<PetItem*>& out) const;
  static bool lessPetItem(const PetItem* a, const PetItem* b);
  /// The first five become the food; the picker's callback too.
  void setFood(const std::vector<PetItem*>& pets);
  void clearFood();
  /// The food's pet ids, in slot order.
  const std::vector<int>& food() const { return m_food; }

  void tunshiCallback(const char* data, int len);

private:
  void bindButtons();
  PetItem* chosenPet() const;
  void setStarNum(int stars);
  void autoChooseTouch();
  void foodTouch();
  void tunshiTouch(engine::Widget* sender, engine::TouchEvent event);
  void sendDevour();
  void showNulizhiTip(engine::Widget* sender, engine::TouchEvent event);

  engine::Widget* m_root = nullptr;
  engine::Widget* m_canDevour = nullptr;     // "Panel_can_tunshi"
  engine::Widget* m_cannotDevour = nullptr;  // "Panel_not_tunshi"
  engine::Widget* m_devour = nullptr;        // "Button_chuanshou"
  std::array<engine::Widget*, kFoodSlots> m_slots{};
  std::array<PetSmallIcon*, kFoodSlots> m_icons{};
  PetTempLayer* m_picker = nullptr;
  /// Ids, never pointers: the pets are erased when they are eaten.
  std::vector<int> m_food;
  int m_petId = 0;             ///< The pet of the last fill; 0 before the first.
  int m_pendingPetId = 0;      ///< The pet whose devouring is on its way; 0 when none is.
  bool m_sentOnPress = false;  ///< The tutorial's press sends when it goes down, and not again when it is let go.
};
