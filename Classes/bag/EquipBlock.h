#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/Attribute.h"
#include "data/EquipRules.h"

namespace engine {
class ImageView;
class Label;
class Widget;
}  // namespace engine

struct Equip;
struct EquipConfig;
class EquipBagCell;

// The equipment block: one piece's name, totals, extra attribute, element and enchant bonus rows. The equipment detail pop-up
// and the four forge panels show it by the same rules, each on widgets of its own layout.

/// A main attribute's value at an enhance or refine level.
inline int getValue(int base, int grow, int level) { return grownValue(base, grow, level); }

/// The piece's total of hit points, attack or defence (types 1 to 3): what enchanting added, the main attribute of that type at
/// the enhance level, and every refine step from 0 to the refine level. These are the sums of `EquipCFGManager::getAttr`.
int equipTotal(const Equip& equip, int type);

/// The main attribute that is none of the three totals, at the enhance level: the second wins when both are.
std::optional<Attribute> extraAttribute(const EquipConfig& row, int enhanceLevel);

/// The row's name, with "+" and the refine level once it is refined.
std::string equipName(const EquipConfig& row, int refineLevel);

/// Colours a piece's name by its refine level; above the last band the colour stays.
void setPurifyTxtColor(engine::Label* label, int refineLevel);

/// One enchant bonus row: the attribute's name and value, and "(need)"; gold once `current` has reached `need`, grey before.
void setOneJihuo(int type, int value, engine::Label* nameLabel, engine::Label* valueLabel, engine::Label* needLabel, int need,
                 int current);

/// The names of a block's widgets in one layout. Names repeat between the totals and the bonus rows, so each group is looked
/// up under its own parent.
struct EquipBlockNames {
  const char* iconFrame;  ///< Gets an `EquipBagCell`.
  const char* name;
  const char* description;            ///< Null where the layout has none.
  const char* enchantPoints;          ///< "(%d)" with the enchant points.
  const char* totalsParent;           ///< Null: the totals lie directly under the panel.
  std::array<const char*, 3> totals;  ///< Hit points, attack, defence.
  std::array<const char*, 2> extra;   ///< The extra attribute's name and value.
  std::array<const char*, 2> elements;
  const char* bonusParent;                              ///< Null: the rows lie directly under the panel.
  std::array<std::array<const char*, 3>, 3> bonusRows;  ///< Name, value and need of each star.
};

/// The forge panels' names; only the label of the enchant points differs between them.
EquipBlockNames forgeBlockNames(const char* enchantPoints);

/// The block on one panel. The panel owns the widgets; the block only finds them once and fills them.
class EquipBlock {
public:
  EquipBlock() = default;
  /// Finds the widgets and puts an icon cell into the frame.
  EquipBlock(engine::Widget* panel, const EquipBlockNames& names);

  void show(const Equip& equip);
  EquipBagCell* icon() const { return m_icon; }

private:
  struct BonusRow {
    engine::Label* name = nullptr;
    engine::Label* value = nullptr;
    engine::Label* need = nullptr;
  };

  EquipBagCell* m_icon = nullptr;
  engine::Label* m_name = nullptr;
  engine::Label* m_description = nullptr;
  engine::Label* m_enchantPoints = nullptr;
  std::array<engine::Label*, 3> m_totals{};
  std::array<engine::Label*, 2> m_extra{};
  std::array<engine::ImageView*, 2> m_elements{};
  std::array<BonusRow, 3> m_bonusRows{};
};
