// What the VIP screen and its second list of packs share.

#include "shop/VipPacks.h"

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "ui/UIDialogLayer.h"

using namespace engine;
using std::to_string;

namespace {

constexpr float kCellFontSize = 20;
constexpr Size kCellTextBox{250, 28};

bool hasToppedUp() { return profile().nTopUp >= 1; }

}  // namespace

namespace vip {

int channel() { return Config::getInstence()->getSDK_platform(); }
std::string serverIdText() { return to_string(GlobalSDK::GetInstance()->nServerId); }

// The month card is decided first and ignores the diamond amounts. For the others, a pack with
// add_diamond 10 and first_add_diamond 20 promises 20 while nTopUp is 0, and 10 from the first
// top-up on.
std::string describePack(const tagPayInfo& pack) {
  const tagGlobalUserData& player = profile();
  if (pack.special == kMonthCardPack)
    return player.nMonthCardDay > 0 ? lang("MonthCard", player.nMonthCardDay) : lang("MonthCard0");
  return lang("top_up", hasToppedUp() ? pack.add_diamond : pack.first_add_diamond);
}

// The cell owns the label. The name lets callers find it again in the cell, and the returned
// pointer is for further styling.
Label* cellLabel(Widget* cell, std::string text, Vec2 place, const char* name) {
  Label* label = Label::create(std::move(text), kCellFontSize);
  label->setTextAreaSize(kCellTextBox);
  label->setTextHorizontalAlignment(TextAlignment::Center);
  label->setName(name);
  label->setColor({90, 61, 30});
  label->setPosition(place);
  cell->addChild(label);
  return label;
}

void restoreCells(Widget* list) {
  for (const RefPtr<Node>& cell : list->getChildren()) cell->setScale(1);
}

// Calls pay at once when nTopUp isn't 0. Otherwise pay moves into the dialog's callback, because
// the answer comes after this function has returned, and any answer but confirm drops it.
void payAfterFirstTopUpQuestion(Ref* target, std::function<void()> pay) {
  if (profile().nTopUp != 0) return pay();
  UIDialogLayer::initDialog(
      target,
      [pay = std::move(pay)](int answer) {
        if (answer == kDialogConfirm) pay();
      },
      lang("title"), lang("first_top_up_pro"), MB_TWO_BUTTONS);
}

}  // namespace vip
