#pragma once

#include <array>
#include <string>

#include "data/Equip.h"
#include "shell/QorLayer.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

/// A piece beside what it becomes by a level-up: pictures, names, the main attributes and the enchant star bonuses before and
/// after, and a celebration once the level-up has happened. The forge owns it; its close button removes it.
class EquipLevelUpLayer : public QorLayer {
public:
  static EquipLevelUpLayer* create() { return engine::create<EquipLevelUpLayer>(); }
  bool init() override;

  void setData(const Equip& before, const Equip& after, bool afterLevelUp);

  /// A main attribute of a kind at an enhance level: the first main attribute of that type, else the second, else 0.
  static int getAttr(int type, const EquipConfig& row, int enhanceLevel);

private:
  struct AttrRow {
    engine::Label* name = nullptr;
    engine::Label* value = nullptr;
  };
  struct StarRow {
    engine::Label* name = nullptr;
    engine::Label* values = nullptr;
    engine::Label* threshold = nullptr;
  };

  void setImg(const EquipConfig& row, const char* picture, const char* element, const char* name);
  void setAttrStr(const AttrRow& row, int type, int before, int after);
  void setOneEquipAttr(const Equip& before, const Equip& after);
  void setFMattr(const EquipConfig& before, const EquipConfig& after);
  void OkTouch();

  engine::Widget* m_body = nullptr;
  engine::Widget* m_celebration = nullptr;
  std::array<AttrRow, 4> m_attrs;
  std::array<StarRow, 3> m_stars;
};
