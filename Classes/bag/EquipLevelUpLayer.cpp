/*
 * Compares a piece before and after a change of kind, side by side: pictures, names, main
 * attributes and the bonuses of its three stars. After init has bound the labels, setData fills
 * them all from two Equip values and their config rows, and keeps neither piece. Attribute values
 * are worked out here from base, growth and enhance level. Texts come from Config, and each pair
 * is joined as "before-after".
 */
#include "bag/EquipLevelUpLayer.h"

#include <fmt/format.h>

#include "Public/PicturePaths.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr float kCelebrationDrop = -100;

bool isTotalType(int type) { return type == ATTR_HP || type == ATTR_ATTACK || type == ATTR_DEFENSE; }

// What enchanting has added to one of the three totals; any other attribute gets 0, so the result
// can be added without a check.
int enchanted(const Equip& equip, int type) {
  switch (type) {
    case ATTR_HP: return equip.nSophiHp;
    case ATTR_ATTACK: return equip.nSophiAttack;
    case ATTR_DEFENSE: return equip.nSophiDefance;
    default: return 0;
  }
}

/// The extra main attribute's columns: the first that is none of the three totals.
struct ExtraColumns {
  int type;
  int value;
  int grow;
};

// Looks at the two main attributes in order. If the first is attack and the second is not one of
// the totals, the second set of columns is returned; if both are totals, there is no extra
// attribute and the result is empty.
std::optional<ExtraColumns> extraColumns(const EquipConfig& row) {
  if (!isTotalType(row.attr_type1)) return ExtraColumns{row.attr_type1, row.attr_value1, row.enhance_grow1};
  if (!isTotalType(row.attr_type2)) return ExtraColumns{row.attr_type2, row.attr_value2, row.enhance_grow2};
  return std::nullopt;
}

// Config returns the name and fills in the value text; here only the value is wanted.
std::string valueText(int type, int value) {
  std::string text;
  (void)Config::getInstence()->GetAttrNameAndValueStr(type, value, text);
  return text;
}

}  // namespace

// The layout numbers its labels from 1, so array index 0 is bound to "Label_shuxing1_name" and its
// fellows.
bool EquipLevelUpLayer::init() {
  if (!QorLayer::init()) return false;
  m_body = addLayout(this, "EquipUI_shengjichenggong.json")->child("Image_1");
  for (std::size_t i = 0; i < m_attrs.size(); ++i) {
    m_attrs[i] = {m_body->child<Label>(fmt::format("Label_shuxing{}_name", i + 1)),
                  m_body->child<Label>(fmt::format("Label_shuxing{}_value", i + 1))};
  }
  for (std::size_t i = 0; i < m_stars.size(); ++i) {
    m_stars[i] = {m_body->child<Label>(fmt::format("Label_fumo{}", i + 1)),
                  m_body->child<Label>(fmt::format("Label_fumotisheng{}", i + 1)),
                  m_body->child<Label>(fmt::format("Label_fumojihuo{}", i + 1))};
  }
  m_body->child("Button_close")->onTap(this, [this] { OkTouch(); });

  m_celebration = m_body->child("Image_6");
  Armature* armature = Armature::load("TX_zhuangbeiUP");
  // Stopping at the end of the first run also covers a looping movement, which would otherwise
  // start over.
  armature->setMovementListener([](Armature* sender, MovementEvent event, const std::string&) {
    if (event == MovementEvent::Complete || event == MovementEvent::LoopComplete) sender->stopAnimation();
  });
  m_celebration->addChild(armature);
  armature->play("shengji");
  armature->setPositionY(kCelebrationDrop);
  return true;
}

// Base plus growth for each enhance level: a base of 100 with a growth of 12 gives 160 at level 5.
// A type that the row has in neither place yields 0, so callers may ask for any type.
int EquipLevelUpLayer::getAttr(int type, const EquipConfig& row, int enhanceLevel) {
  if (row.attr_type1 == type) return row.attr_value1 + row.enhance_grow1 * enhanceLevel;
  if (row.attr_type2 == type) return row.attr_value2 + row.enhance_grow2 * enhanceLevel;
  return 0;
}

// Needs init to have run, since it writes straight into the bound widgets. The flag decides only
// whether the celebration is visible; the comparison is filled in either way.
void EquipLevelUpLayer::setData(const Equip& before, const Equip& after, bool afterLevelUp) {
  const EquipConfig& rowBefore = *before.getConfig();
  const EquipConfig& rowAfter = *after.getConfig();
  m_celebration->setVisible(afterLevelUp);
  setImg(rowBefore, "Image_equip1", "Image_shuxing1", "Label_name1");
  setImg(rowAfter, "Image_equip2", "Image_shuxing2", "Label_name2");
  setOneEquipAttr(before, after);
  m_body->child<ImageView>("Image_shuxing")->loadTexture(getShuxingPath(rowBefore.element));
  setFMattr(rowBefore, rowAfter);
}

void EquipLevelUpLayer::setImg(const EquipConfig& row, const char* picture, const char* element, const char* name) {
  m_body->child<ImageView>(picture)->loadTexture(CGlobalEquipInfo::getEquipPath(row.icon_id));
  m_body->child<ImageView>(element)->loadTexture(getShuxingPath(row.element));
  m_body->child<Label>(name)->setText(row.name);
}

// Both numbers are formatted as the same attribute type, so 120 and 150 of a plain number read
// "120-150" under one name.
void EquipLevelUpLayer::setAttrStr(const AttrRow& row, int type, int before, int after) {
  std::string beforeText;
  row.name->setText(Config::getInstence()->GetAttrNameAndValueStr(type, before, beforeText));
  row.value->setText(fmt::format("{}-{}", beforeText, valueText(type, after)));
}

void EquipLevelUpLayer::setOneEquipAttr(const Equip& before, const Equip& after) {
  const EquipConfig& rowBefore = *before.getConfig();
  const EquipConfig& rowAfter = *after.getConfig();
  // The totals of the three kinds, without what refining adds.
  for (int type = ATTR_HP; type <= ATTR_DEFENSE; ++type) {
    // Each side uses its own row, enhance level and enchant value. An enchant value of 30 on top
    // of the 160 from base and growth gives 190. The index below subtracts ATTR_HP, so the three
    // type constants must follow one another without a gap.
    const int valueBefore = enchanted(before, type) + getAttr(type, rowBefore, before.nEnhanceLevel);
    const int valueAfter = enchanted(after, type) + getAttr(type, rowAfter, after.nEnhanceLevel);
    setAttrStr(m_attrs[static_cast<std::size_t>(type - ATTR_HP)], type, valueBefore, valueAfter);
  }
  const AttrRow& extraRow = m_attrs[3];
  const std::optional<ExtraColumns> extra = extraColumns(rowBefore);
  // The labels are emptied rather than left alone, so that neither the layout's own text nor an
  // earlier piece's shows in the fourth row.
  if (!extra) {
    extraRow.name->setText("");
    extraRow.value->setText("");
    return;
  }
  // The same columns of the next kind, which the chain keeps in the same places.
  const bool first = extra->type == rowBefore.attr_type1;
  // The growth is multiplied by the level of the piece after the change, which may differ from the
  // one before.
  const int valueAfter = first ? rowAfter.attr_value1 + rowAfter.enhance_grow1 * after.nEnhanceLevel
                               : rowAfter.attr_value2 + rowAfter.enhance_grow2 * after.nEnhanceLevel;
  // No enchant value is added here, since enchanting raises only the three totals.
  setAttrStr(extraRow, extra->type, extra->value + extra->grow * before.nEnhanceLevel, valueAfter);
}

// Lines up the three star bonuses of both kinds by position. Values of 5 and 8 with a new
// threshold of 300 read "5-8" and "(300)"; the threshold shown is that of the kind after the
// change.
void EquipLevelUpLayer::setFMattr(const EquipConfig& before, const EquipConfig& after) {
  struct Star {
    int type;
    int value;
    int threshold;
  };
  const auto starsOf = [](const EquipConfig& row) {
    return std::array<Star, 3>{{{row.sophi_attr_type1, row.sophi_attr_value1, row.need_stone_number1},
                                {row.sophi_attr_type2, row.sophi_attr_value2, row.need_stone_number2},
                                {row.sophi_attr_type3, row.sophi_attr_value3, row.need_stone_number3}}};
  };
  const std::array<Star, 3> starsBefore = starsOf(before);
  const std::array<Star, 3> starsAfter = starsOf(after);
  for (std::size_t i = 0; i < m_stars.size(); ++i) {
    // Both values are read as the kind before has it.
    const int type = starsBefore[i].type;
    std::string beforeText;
    m_stars[i].name->setText(Config::getInstence()->GetAttrNameAndValueStr(type, starsBefore[i].value, beforeText));
    m_stars[i].values->setText(fmt::format("{}-{}", beforeText, valueText(type, starsAfter[i].value)));
    m_stars[i].threshold->setText(fmt::format("({})", starsAfter[i].threshold));
  }
}

// Leaves at once, without a closing animation.
void EquipLevelUpLayer::OkTouch() { removeFromParent(); }
