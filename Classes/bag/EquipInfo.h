#pragma once

#include <optional>

#include "bag/EquipBlock.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

struct Equip;

/// The pop-up of one piece of the player's equipment: its block in full, arrows through the whole bag in id order, and a
/// shortcut to the forge. The running scene owns it; it closes itself. It keeps the piece's id, since the forge can refine
/// the piece away beneath it.
class EquipInfo : public QorLayer {
public:
  static constexpr int kTag = 301;

  static EquipInfo* create() { return engine::create<EquipInfo>(); }
  /// Follow it with `updateinfo`.
  static EquipInfo* createAndAddToCurrentScene() { return findOrAddWindow<EquipInfo>(kTag); }
  bool init() override;
  void onEnter() override;

  void updateinfo(Equip* equip);
  void closeWithEff();

  /// The piece shown, or null once it is gone.
  Equip* shownEquip() const;

private:
  void updateinfo();
  void changeToLastEquip();
  void changeToNextEquip();
  void gotoStrength();
  void closeTouch() { closeWithEff(); }

  engine::Widget* m_body = nullptr;  // "Image_2", which pops in and out
  engine::Widget* m_previous = nullptr;
  engine::Widget* m_next = nullptr;
  EquipBlock m_block;
  std::optional<int> m_equipId;
  LifetimeLog m_lifetime{"EquipInfo"};
};
