#pragma once

#include <vector>

#include "engine/ui/CheckBox.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"

class Stars;

/// Buys back a handbook pet that the player once owned, at a chosen number of stars, for pet coins or diamonds. The running
/// scene owns it; it closes itself.
class CCPetReCallLayer : public engine::TouchGroup {
public:
  static constexpr int kZOrder = 1000;
  static constexpr int kMostStars = 6;

  static CCPetReCallLayer* create(int petId, int star, int hp, int atk, int def) {
    return engine::create<CCPetReCallLayer>(petId, star, hp, atk, def);
  }
  static void show(int petId, int star, int hp, int atk, int def);
  /// From the handbook's entry of the pet; 0 takes the first entry that can be recalled.
  static void showForEntry(int petId);
  CCPetReCallLayer(int petId, int star, int hp, int atk, int def);
  bool init() override;

  void OnUpdatePrice();
  void OnUpdatePetCoin();
  int selectedStar() const { return m_selected; }

private:
  void setPetArm(int petId, int star, int hp, int atk, int def);
  void OnButtonClose() { removeFromParent(); }
  void OnButtonReCall();
  void OnCheckPet(engine::Widget* option);
  void OnCheckBoxClick(engine::CheckBox* box, engine::CheckBoxEvent event);
  void OnSPetReCall(const char* data, int len);

  int m_petId;
  int m_star;
  int m_hp;
  int m_atk;
  int m_def;
  int m_selected;
  int m_petCoins = 0;
  int m_diamonds = 0;
  std::vector<engine::Widget*> m_options;
  engine::Widget* m_body = nullptr;
  Stars* m_stars = nullptr;
  engine::CheckBox* m_byPetCoins = nullptr;
  engine::CheckBox* m_byDiamonds = nullptr;
  Replies m_replies{this};
};
