/*
 * Works out the figures of one equipment piece and writes them into labels that a layout supplies.
 * The free functions keep no state: they derive totals, name, colour and bonus rows from the
 * config row and the piece's levels. `EquipBlock` looks its widgets up by name once, in its
 * constructor, and keeps plain pointers to them, so the panel has to outlive any use of the block.
 * `show()` then refills them for whichever piece it is given, and can be called again for another.
 */
#include "bag/EquipBlock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "Public/PicturePaths.h"
#include "data/Config.h"
#include "data/Equip.h"
#include "data/EquipRules.h"
#include "engine/ui/Widgets.h"
#include "ui/cells/EquipCells.h"

using namespace engine;

namespace {

constexpr Color kBonusActive{255, 226, 135};
constexpr Color kBonusInactive{171, 171, 171};

bool isTotalType(int type) { return type == ATTR_HP || type == ATTR_ATTACK || type == ATTR_DEFENSE; }

// Where one total gets its refine and enchant parts: `base` and `grow` are inputs of `getValue`
// for each refine step, while `enchanted` is a finished amount that is added once.
struct RefineColumns {
  int base;
  int grow;
  int enchanted;
};

RefineColumns refineColumns(const Equip& equip, const EquipConfig& row, int type) {
  switch (type) {
    case ATTR_HP: return {row.refine_hp, row.refine_hp_grow, equip.nSophiHp};
    case ATTR_ATTACK: return {row.refine_attack, row.refine_attack_grow, equip.nSophiAttack};
    case ATTR_DEFENSE: return {row.refine_defense, row.refine_defense_grow, equip.nSophiDefance};
    default: return {0, 0, 0};
  }
}

// A null name makes the panel itself the place to search, for layouts that do not nest the group.
Widget* parentOr(Widget* panel, const char* name) { return name ? panel->find(name) : panel; }

/// The middle of a node, where its children are placed from its anchor point.
Vec2 middleOf(const Node& node) {
  // A 100 by 80 node anchored at its centre gives (0, 0); anchored at its lower left corner it
  // gives (50, 40).
  const Size size = node.getContentSize();
  const Vec2 anchor = node.getAnchorPoint();
  return {size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y)};
}

}  // namespace

// The piece must have a config row, as it is read without a check.
int equipTotal(const Equip& equip, int type) {
  const EquipConfig& row = *equip.getConfig();
  const RefineColumns refine = refineColumns(equip, row, type);
  // Summed in 64 bits because each part is a full int and up to `kPurifyMaxLevel` + 1 refine steps
  // pile up; only the end result is brought back into int range.
  std::int64_t total = refine.enchanted;
  // At most one main attribute counts: the second is looked at only when the first is of another
  // type.
  if (row.attr_type1 == type) {
    total += getValue(row.attr_value1, row.enhance_grow1, equip.nEnhanceLevel);
  } else if (row.attr_type2 == type) {
    total += getValue(row.attr_value2, row.enhance_grow2, equip.nEnhanceLevel);
  }
  // A piece never refines past the top level, whatever level a server names.
  const int refineLevel = std::min(equip.nRefineLevel, kPurifyMaxLevel);
  // Step 0 counts too, so an unrefined piece already gets one step, and refine level 2 adds three
  // values, for steps 0, 1 and 2.
  for (int step = 0; step <= refineLevel; ++step) total += getValue(refine.base, refine.grow, step);
  return static_cast<int>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

// Empty when both main attributes are totals, which `show()` takes as the sign to hide the extra
// labels.
std::optional<Attribute> extraAttribute(const EquipConfig& row, int enhanceLevel) {
  std::optional<Attribute> extra;
  if (!isTotalType(row.attr_type1)) extra = Attribute{row.attr_type1, getValue(row.attr_value1, row.enhance_grow1, enhanceLevel)};
  if (!isTotalType(row.attr_type2)) extra = Attribute{row.attr_type2, getValue(row.attr_value2, row.enhance_grow2, enhanceLevel)};
  return extra;
}

std::string equipName(const EquipConfig& row, int refineLevel) {
  // Counted in bytes, with the "+" and the level included.
  constexpr std::size_t kLongestName = 127;
  std::string name = refineLevel != 0 ? fmt::format("{}+{}", row.name, refineLevel) : row.name;
  if (name.size() > kLongestName) name.resize(kLongestName);
  return name;
}

void setPurifyTxtColor(Label* label, int refineLevel) {
  static constexpr Color kBands[] = {{255, 255, 255}, {0, 176, 80}, {84, 141, 212}, {95, 73, 122}, {227, 108, 10}, {255, 51, 0}};
  constexpr int kLevelsPerBand = 5;
  // Levels 0 to 4 take the first colour, 5 to 9 the second and 25 to 29 the last; 30 / 5 = 6 is
  // past the table. Negative levels need their own test, since -1 / 5 rounds to 0 and would pass
  // for the first band.
  if (refineLevel < 0 || refineLevel / kLevelsPerBand >= static_cast<int>(std::size(kBands))) return;
  label->setColor(kBands[refineLevel / kLevelsPerBand]);
}

void setOneJihuo(int type, int value, Label* nameLabel, Label* valueLabel, Label* needLabel, int need, int current) {
  std::string valueText;
  // The call returns the name and fills `valueText` on the way, so it has to come before the value
  // label is set.
  nameLabel->setText(Config::getInstence()->GetAttrNameAndValueStr(type, value, valueText));
  valueLabel->setText(valueText);
  needLabel->setText(fmt::format("({})", need));
  // Reaching the need exactly is enough: with a need of 10, 10 points give gold and 9 give grey.
  const Color colour = current >= need ? kBonusActive : kBonusInactive;
  for (Label* label : {nameLabel, valueLabel, needLabel}) label->setColor(colour);
}

// "Label_HP1", "Label_atk1" and "Label_DF1" name both a total and the need of a bonus row; the two
// parents keep them apart. `enchantPoints` is stored as a bare pointer, so its text must live
// until the block has been built.
EquipBlockNames forgeBlockNames(const char* enchantPoints) {
  return {
      .iconFrame = "Image_kuang",
      .name = "Label_equip",
      .description = "Label_jieshao",
      .enchantPoints = enchantPoints,
      .totalsParent = "Label_shuxing",
      .totals = {"Label_HP1", "Label_atk1", "Label_DF1"},
      .extra = {"Label_hph", "Label_hph1"},
      .elements = {"Image_shuxing", "Image_shuxing_0"},
      .bonusParent = "Label_shuxing_2",
      .bonusRows = {{{"Label_HP", "Label_HP_0", "Label_HP1"},
                     {"Label_atk", "Label_atk_0", "Label_atk1"},
                     {"Label_DF", "Label_DF_0", "Label_DF1"}}},
  };
}

EquipBlock::EquipBlock(Widget* panel, const EquipBlockNames& names) {
  m_icon = EquipBagCell::create();
  m_icon->alwaysHideEquipFlag(true);
  Widget* frame = panel->find(names.iconFrame);
  m_icon->setPosition(middleOf(*frame));
  frame->addChild(m_icon);
  m_name = panel->find<Label>(names.name);
  // Without a description name the pointer stays null, and `show()` skips that label.
  if (names.description) m_description = panel->find<Label>(names.description);
  m_enchantPoints = panel->find<Label>(names.enchantPoints);
  Widget* totals = parentOr(panel, names.totalsParent);
  for (std::size_t i = 0; i < m_totals.size(); ++i) m_totals[i] = totals->find<Label>(names.totals[i]);
  for (std::size_t i = 0; i < m_extra.size(); ++i) m_extra[i] = totals->find<Label>(names.extra[i]);
  for (std::size_t i = 0; i < m_elements.size(); ++i) m_elements[i] = panel->find<ImageView>(names.elements[i]);
  Widget* bonuses = parentOr(panel, names.bonusParent);
  for (std::size_t i = 0; i < m_bonusRows.size(); ++i) {
    const auto& [name, value, need] = names.bonusRows[i];
    m_bonusRows[i] = {bonuses->find<Label>(name), bonuses->find<Label>(value), bonuses->find<Label>(need)};
  }
}

void EquipBlock::show(const Equip& equip) {
  const EquipConfig& row = *equip.getConfig();
  // The cell takes a non-const pointer, hence the cast; nothing else here writes to the piece.
  m_icon->setData(const_cast<Equip*>(&equip));
  m_name->setText(equipName(row, equip.nRefineLevel));
  setPurifyTxtColor(m_name, equip.nRefineLevel);
  if (m_description) m_description->setText(row.desc);
  m_enchantPoints->setText(fmt::format("({})", equip.nSophi));

  // Relies on the three types being consecutive, so that `type - ATTR_HP` gives 0, 1 and 2 in the
  // order of `m_totals`.
  for (int type = ATTR_HP; type <= ATTR_DEFENSE; ++type) {
    m_totals[static_cast<std::size_t>(type - ATTR_HP)]->setText(std::to_string(equipTotal(equip, type)));
  }
  const std::optional<Attribute> extra = extraAttribute(row, equip.nEnhanceLevel);
  if (extra) {
    std::string valueText;
    m_extra[0]->setText(Config::getInstence()->GetAttrNameAndValueStr(extra->type, extra->value, valueText));
    m_extra[1]->setText(valueText);
  }
  // Set in both directions, because the block may have shown a piece with an extra attribute
  // before one without.
  for (Label* label : m_extra) label->setVisible(extra.has_value());

  for (ImageView* element : m_elements) element->loadTexture(getShuxingPath(row.element));

  const std::array<std::array<int, 3>, 3> bonuses = {{
      {row.sophi_attr_type1, row.sophi_attr_value1, row.need_stone_number1},
      {row.sophi_attr_type2, row.sophi_attr_value2, row.need_stone_number2},
      {row.sophi_attr_type3, row.sophi_attr_value3, row.need_stone_number3},
  }};
  // Each row is measured against the same enchant points: with 12 points and needs of 10, 20 and
  // 30, the first row is gold and the other two grey.
  for (std::size_t i = 0; i < bonuses.size(); ++i) {
    const auto [type, value, need] = bonuses[i];
    const BonusRow& labels = m_bonusRows[i];
    setOneJihuo(type, value, labels.name, labels.value, labels.need, need, equip.nSophi);
  }
}
