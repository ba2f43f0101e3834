#pragma once

#include <vector>

#include "data/DataTable.h"
#include "pets/CareStrip.h"
#include "pets/SubView.h"
#include "ui/Replies.h"

namespace engine {
class Label;
class LoadingBar;
}  // namespace engine

/// The feed tab (weiyang) of the growth hub: food from the bag, one request a feeding, as many a day as the VIP level allows.
/// The experience bar climbs through the levels that a feeding gave. The hub owns it.
class PetStrengthWeiYang : public SubView {
public:
  static PetStrengthWeiYang* create() { return engine::create<PetStrengthWeiYang>(); }
  bool init() override;

  void updateSelectPet(PetItem* pet) override;
  /// Lists the bag's food again: the hub calls it when the pet-food shop closes.
  void updateFoodScroll();

private:
  /// One feeding's climb of the experience bar.
  struct ExpArmature {
    float fStart = 0;
    float fGain = 0;
  };
  struct Feeding {
    int petId = 0;
    int propId = 0;
    int exp = 0;  ///< What one of the item gives.
  };

  void OnClickFood(engine::Widget* sender);
  void OnScrollViewEventFood(engine::ScrollView* strip, engine::ScrollEvent event);
  void OnOpenShop();
  void OnSFeedPet(const char* data, int len);
  void OnFeedSuccess(const Feeding& feeding, int exp, int strive, int level);
  void OnPlayArmature(int expGain, int striveGain);
  void OnExpTime(float);
  void stopExpAnimation();

  void updateExp();
  void updateFoodTimes();
  /// The experience that fills `level`; 0 outside the table.
  int levelExp(int level) const;
  int feedingsLeft() const;
  PetItem* chosenPet() const;

  DataTable m_levels;
  engine::Widget* m_body = nullptr;
  engine::Node* m_overlay = nullptr;
  CareStrip m_strip;
  engine::Label* m_left = nullptr;
  engine::Label* m_level = nullptr;
  engine::Label* m_expText = nullptr;
  engine::Label* m_striveText = nullptr;
  engine::LoadingBar* m_expBar = nullptr;
  engine::LoadingBar* m_striveBar = nullptr;

  int m_petId = 0;
  std::vector<FeedProp> m_foods;
  int m_limit = 0;
  std::vector<Feeding> m_feedings;  ///< Sent, and not answered yet.

  std::vector<ExpArmature> m_climbs;
  float m_start = 0;
  float m_gain = 0;
  float m_levelExp = 0;
  int m_climbLevel = 0;
  int m_frame = 0;
  Replies m_replies{this};
};
