#pragma once

#include <string>

#include "data/PetGrowthRules.h"
#include "pets/SubView.h"
#include "ui/Replies.h"

namespace engine {
class Button;
class CheckBox;
class Label;
class LoadingBar;
}  // namespace engine

/// The cultivate tab (peiyang) of the growth hub: paid tries roll a change to a pet's four cultivation bonuses, which the player
/// keeps with a confirm button or drops by trying again. The hub owns it.
class PetStrengPeiyang : public SubView {
public:
  /// The settings key that says this player's first-visit gift has been asked for; until it is set the hub asks on every visit.
  static std::string firstVisitKey();

public:
  static PetStrengPeiyang* create() { return engine::create<PetStrengPeiyang>(); }
  bool init() override;

  /// A new pet drops the pending result on this side; the same pet only has its numbers refreshed, since training or a
  /// restore may have moved its caps and the player's gold.
  void updateSelectPet(PetItem* pet) override;

private:
  struct AttributeRow {
    engine::Label* value = nullptr;
    engine::LoadingBar* bar = nullptr;
    engine::Widget* full = nullptr;
    engine::Label* change = nullptr;
  };

  void bindButtons();
  void pyTouch(engine::Widget* sender);
  void pyUpTouch(engine::Widget* sender);
  void arrayTouch(engine::Widget* sender);
  void radioTouch(engine::Widget* sender);
  void sureTouch();
  /// Checks what the player holds and asks for `tries` rolls.
  /// Whether the try was sent: the price checks may refuse it with a dialog.
  bool sendPyMsg(int tries);

  void onSPetBringUp(const char* data, int len);
  void onSPetConfirmBringUp(const char* data, int len);
  void OnSGetBringupProp(const char* data, int len);

  /// Bars, values and caps of the chosen pet, with no pending change.
  void updateInfo();
  void updateBars();
  void setPetPyData(const AttributeRow& row, int bonus, int cap);
  void updateNumber();
  int setCrtTxt(engine::Label* label, int change, int cap);
  /// None (null) disables every try button and the drop-down's box.
  void setBottomWork(engine::Button* button);
  void setSureBtnWork(engine::Button* button);
  void setUpWidgetsEnabled(bool open);

  engine::Button* tryButtonFor(int tries) const;
  PetItem* chosenPet() const;

  engine::Widget* m_body = nullptr;
  AttributeRow m_rows[4];
  engine::Button* m_tryButtons[3] = {};
  engine::Button* m_dropDownButtons[3] = {};
  engine::CheckBox* m_dropDownBox = nullptr;
  engine::Widget* m_dropDown = nullptr;
  engine::Button* m_sureWithLoss = nullptr;
  engine::Button* m_sureWithGains = nullptr;
  engine::CheckBox* m_payInGold = nullptr;
  engine::CheckBox* m_payInDiamonds = nullptr;

  int m_petId = 0;
  int m_payment = growth::kPaidInGold;
  engine::Button* m_lastTryButton = nullptr;
  /// The pet of the roll in flight, of the roll shown, and of the confirmation in flight; 0 for none.
  int m_tryingPet = 0;
  int m_rolledPet = 0;
  int m_confirmingPet = 0;
  Replies m_replies{this};
};
