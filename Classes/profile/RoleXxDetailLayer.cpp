/*
 * Writes the trainer's current bonuses into a fixed table of rows. init only looks the labels up
 * and keeps them; onEnter reads the bonuses and fills the rows, so the figures are fresh each time
 * the layer enters a scene. Rows and label names count from 1, the label arrays from 0.
 */
#include "profile/RoleXxDetailLayer.h"

#include <fmt/format.h>

#include "data/Config.h"
#include "data/TrainerManager.h"
#include "ui/Window.h"

using namespace engine;

namespace {

/// Rows 7 and 9 both show the damage bonus, under names of their own.
constexpr int kDamageBonusRow = 7;
constexpr int kSecondDamageBonusRow = 9;

}  // namespace

bool RoleXxDetailLayer::init() {
  m_panel = addLayout(this, "xiuxing2Ui_2.json")->child("Image_1");
  m_panel->child("Button_close")->onTap(this, [this] { removeFromParent(); });
  for (int row = 0; row < kRows; ++row) {
    m_names[row] = m_panel->child<Label>(fmt::format("Label_name{}", row + 1));
    m_values[row] = m_panel->child<Label>(fmt::format("Label_shuxing{}", row + 1));
  }
  return true;
}

void RoleXxDetailLayer::onEnter() {
  QorLayer::onEnter();
  constexpr Color kNone{150, 150, 150};
  constexpr Color kSome{255, 233, 136};
  const Config& config = *Config::getInstence();
  PetAttribute& bonuses = *TrainerManager::GetInstence()->getCurAtt();
  for (int row = 1; row <= kRows; ++row) {
    const bool isDamageBonus = row == kDamageBonusRow || row == kSecondDamageBonusRow;
    // Elsewhere the row number is itself the attribute type: row 8 reads attribute 8, while row 9
    // reads attribute 7 again.
    const int type = isDamageBonus ? kDamageBonusRow : row;
    const int value = bonuses.getAttr(type);
    std::string valueText;
    // The name is the return value and the formatted figure comes back through the last argument,
    // so the two damage rows can replace the name and keep the figure.
    std::string name = config.GetAttrNameAndValueStr(type, value, valueText);
    if (row == kDamageBonusRow) name = config.GetAttrDataStr("701");
    if (row == kSecondDamageBonusRow) name = config.GetAttrDataStr("702");
    Label* nameLabel = m_names[row - 1];
    Label* valueLabel = m_values[row - 1];
    nameLabel->setText(name);
    valueLabel->setText(fmt::format("+{}", valueText));
    nameLabel->setColor(value < 1 ? kNone : kSome);
    valueLabel->setColor(value < 1 ? kNone : kSome);
  }
}
