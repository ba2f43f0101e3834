#pragma once

#include <memory>

namespace engine {
class Widget;
}

struct Equip;
class EquipStrengthLayer;

/// One tab of the forge: its panel, its buttons, its request and its reply. The forge owns it and keeps the list and the
/// selection; the tab shows what the forge selects, and reads the rest through it.
class ForgeTab {
public:
  virtual ~ForgeTab() = default;

  /// Shows the piece in the panel and sets the buttons; null clears the panel.
  virtual void setData(Equip* equip) = 0;
  /// The panel with nothing on it: what the window shows before the first piece is selected, or without any.
  virtual void clear() { setData(nullptr); }
  /// The tab's reply, bound by the forge for the window's whole life.
  virtual void onReply(const char* data, int len) = 0;
};

// Each tab is made once, when the forge enters the scene, from the root child of its layout, already added to the forge.
std::unique_ptr<ForgeTab> makeEnhanceTab(EquipStrengthLayer& forge, engine::Widget* root);
std::unique_ptr<ForgeTab> makeFumoTab(EquipStrengthLayer& forge, engine::Widget* root);
std::unique_ptr<ForgeTab> makeLevelUpTab(EquipStrengthLayer& forge, engine::Widget* root);
std::unique_ptr<ForgeTab> makePurifyTab(EquipStrengthLayer& forge, engine::Widget* root);
