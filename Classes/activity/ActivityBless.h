#pragma once

#include <optional>

#include "activity/ActivityBase.h"
#include "engine/ui/Button.h"
#include "ui/Window.h"

/// The prayer's panel: a featured pet with its three skills, the prayer's VIP level and price, and a button to the prayer draw.
class ActivityBless : public ActivityBase {
public:
  static constexpr int kSkillIcons = 3;

  static ActivityBless* create() { return engine::create<ActivityBless>(); }
  ~ActivityBless() override;
  bool init() override;

  int getContantHeight() override { return 0; }
  void resetPostion() override {}
  void loadJson(const std::string& file, time_t begin, time_t end) override;

  /// Shows the pet of that config id and its skills; a skill of 0 leaves its icon as it was.
  void setActPet(int petId);
  void qifuBtnTouch();
  void OnSkillTouch(engine::Widget* icon, engine::TouchEvent event);

  engine::Button* goButton() const { return m_go; }
  engine::ImageView* petPicture() const { return m_pet; }
  /// From 0.
  engine::ImageView* skillIcon(int slot) const { return m_skills[slot]; }

protected:
  /// The go button neither reacts nor is dimmed: it keeps its one picture.
  void disableGo() { m_go->setTouchEnabled(false); }

  engine::Label* m_vipValue = nullptr;
  engine::Label* m_priceValue = nullptr;

private:
  void showSkill(int slot, int skillId);

  engine::ImageView* m_pet = nullptr;
  engine::Button* m_go = nullptr;
  engine::ImageView* m_skills[kSkillIcons] = {};
  std::optional<LifetimeLog> m_lifetime;
};

/// A featured pet alone: the prayer's panel without a requirement, a price or a way to the draw.
class ActivityFbGodPet : public ActivityBless {
public:
  static ActivityFbGodPet* create() { return engine::create<ActivityFbGodPet>(); }
  ~ActivityFbGodPet() override;
  bool init() override;
  void loadJson(const std::string& file, time_t begin, time_t end) override;

private:
  LifetimeLog m_lifetime{"ActivityFbGodPet"};
};
