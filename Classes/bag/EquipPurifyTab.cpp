// The forge's refine tab. Until its panel is built it shows nothing and sends nothing.

#include "bag/EquipStrengthLayer.h"
#include "bag/ForgeTab.h"

namespace {

class PurifyTab : public ForgeTab {
public:
  void setData(Equip*) override {}
  void onReply(const char*, int) override {}
};

}  // namespace

std::unique_ptr<ForgeTab> makePurifyTab(EquipStrengthLayer&, engine::Widget*) { return std::make_unique<PurifyTab>(); }
