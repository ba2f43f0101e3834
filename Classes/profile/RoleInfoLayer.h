#pragma once

#include "engine/ui/CheckBox.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

/// The player's own page: avatar, name, level and experience, account number and camp, the sound and compatibility switches,
/// and the ways to a new avatar or name, a gift code, an invitation code, account binding and logout. The running scene owns it
/// under its tag; it closes itself, and its child windows go with it.
class RoleInfoLayer : public QorLayer {
public:
  static constexpr int kTag = 400;

  static RoleInfoLayer* create() { return engine::create<RoleInfoLayer>(); }
  /// Follow it with `show`.
  static RoleInfoLayer* createAndAddToCurrentScene() { return findOrAddWindow<RoleInfoLayer>(kTag); }
  RoleInfoLayer();
  ~RoleInfoLayer() override;
  bool init() override;

  void show();
  void updateContent();

private:
  void bindButtons();
  void OnButtonClose();
  void OnButtonIcon();
  void OnButtonName();
  void OnButtonGift();
  void OnButtonInvitation();
  void OnButtonBind();
  void OnButtonLogout();
  void OnSoundSwitch(engine::CheckBox* sender, engine::CheckBoxEvent event);
  void OnSpecialModeSwitch(engine::CheckBox* sender, engine::CheckBoxEvent event);

  engine::Widget* m_panel = nullptr;
  LifetimeLog m_lifetime{"RoleInfoLayer"};
};
