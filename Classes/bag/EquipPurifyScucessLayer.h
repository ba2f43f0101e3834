#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Equip.h"
#include "data/RewardItem.h"
#include "shell/QorLayer.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

class EquipBagCell;

/// Announces the awakening stage that a fifth refine has reached: the stage before and after, and the piece before and after.
/// A touch anywhere closes it, and then shows what the step gave besides the price. The forge owns it; it closes itself.
class EquipPurifyScucessLayer : public QorLayer {
public:
  static EquipPurifyScucessLayer* create() { return engine::create<EquipPurifyScucessLayer>(); }
  bool init() override;
  void onEnter() override;

  /// The awakening stages' texts, by stage: the specials' rows from 1000 on, the first row of an id winning.
  static std::map<int, std::string> readAwakenings();

  /// `equip` is the piece after the step; `awakenings` the stages' texts; `gains` what the step gave, kept for the close.
  void setData(const Equip& equip, const std::map<int, std::string>& awakenings, std::vector<RewardItem> gains);

private:
  void onCloseTouched();

  engine::Widget* m_body = nullptr;
  engine::Label* m_before = nullptr;
  engine::Label* m_after = nullptr;
  EquipBagCell* m_pieceBefore = nullptr;
  EquipBagCell* m_pieceAfter = nullptr;
  std::vector<RewardItem> m_gains;
};
