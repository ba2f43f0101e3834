/*
 * Works out and fills in the figures that the land pop-ups show, keeping no state of its own, so a
 * figure is only as fresh as the last call.
 */
#include "occupation/LandPopups.h"

#include <fmt/format.h>

#include <algorithm>

#include "Public/TimeText.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/OccupationRules.h"
#include "data/TimeSyn.h"
#include "engine/ui/Widgets.h"
#include "occupation/CCOccupationLayer.h"
#include "ui/Usable.h"
#include "ui/Window.h"

using namespace engine;

namespace land_popups {

CCOccupationLayer* screen() { return findWindow<CCOccupationLayer>(CCOccupationLayer::kTag); }

void showArenaPoints(Label* label) { label->setText(fmt::format("{}/{}", profile().nPvpTL, profile().nPvpMaxTL)); }

void showYield(Widget* within, int potential, int gold) {
  within->child<Label>("Label_num1")->setText(fmt::format("x{}", potential));
  within->child<Label>("Label_num2")->setText(fmt::format("x{}", gold));
}

bool showFightLock(Widget* button, const char* bar, const char* label, int lockStart) {
  // The sum is taken in long long so that a late start time cannot overflow an int.
  const long long left =
      static_cast<long long>(lockStart) + occupation::kLockSeconds - TimeSyn::getInstence()->getNowServerTime();
  const bool locked = left > 0;
  setUsable(button, !locked);
  button->child(bar)->setVisible(locked);
  button->child(label)->setVisible(locked);
  if (locked) {
    // Capped in case the server clock still stands before the start. With a lock of 300 seconds
    // begun 60 seconds ago, 240 are left and the bar stands at 80 percent.
    const int seconds = static_cast<int>(std::min<long long>(left, occupation::kLockSeconds));
    button->child<Label>(label)->setText(GetTimeString(kMinutesSeconds, seconds));
    button->child<LoadingBar>(bar)->setPercent(static_cast<float>(seconds * 100 / occupation::kLockSeconds));
  }
  return locked;
}

int nextHarvestPrice() {
  CCOccupationLayer* lands = screen();
  // The price table belongs to the screen, so without an open one the price is 0.
  return lands ? lands->harvestPrice(profile().nPractice_times + 1) : 0;
}

int harvestAllowance() {
  const VIPConfig* vip = Config::getInstence()->getVipCfg(profile().nVIP);
  // A VIP level without a configuration allows no harvests.
  return vip ? vip->practice_times : 0;
}

int harvestsLeft() { return harvestAllowance() - profile().nPractice_times; }

}  // namespace land_popups
