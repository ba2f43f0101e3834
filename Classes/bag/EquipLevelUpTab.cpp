// The forge's level-up tab. Until its panel is built it shows nothing and sends nothing.

#include "bag/EquipStrengthLayer.h"
#include "bag/ForgeTab.h"

namespace {

class LevelUpTab : public ForgeTab {
public:
  void setData(Equip*) override {}
  void onReply(const char*, int) override {}
};

}  // namespace

std::unique_ptr<ForgeTab> makeLevelUpTab(EquipStrengthLayer&, engine::Widget*) { return std::make_unique<LevelUpTab>(); }
