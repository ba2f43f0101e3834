#pragma once

#include "engine/armature/Armature.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"

/// Trainer training: the trainer level, what the next one adds to every pet of the team and costs in gold and potential, and
/// the button that asks for it. It is also the way into the land grades and the potential shop, and counts down the land that
/// the player holds. The running scene owns it, as a plain child; it closes itself, also when it leads elsewhere.
class RoleXxLayer : public QorLayer {
public:
  static RoleXxLayer* create() { return engine::create<RoleXxLayer>(); }
  /// Adds a new one to the running scene, unless one is open there.
  static void show();
  bool init() override;
  void onEnter() override;

private:
  void bindButtons();
  void followTheTutorial();
  void setCurrSX();
  void showBonus(const char* labelName, engine::Widget* panel, int type, int value);

  void OnButtonBack();
  void OnButtonDetails();
  void OnButtonTrain();
  void OnButtonLand(engine::Widget* sender, engine::TouchEvent event);
  void OnButtonQuickPurchase(engine::Widget* sender, engine::TouchEvent event);
  void trainCallback(const char* data, int len);

  void playEffect();
  void writeCountdown();
  void updateRun(float);

  engine::Widget* m_back = nullptr;
  engine::Widget* m_practice = nullptr;
  engine::Widget* m_root = nullptr;
  engine::Armature* m_effect = nullptr;
  bool m_isTraining = false;
  Replies m_replies{this};
};
