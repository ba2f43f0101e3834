#pragma once

// What the three land pop-ups share: the arena points line, the yield, and the fight lock of the first five minutes.

namespace engine {
class Label;
class Widget;
}  // namespace engine

class CCOccupationLayer;

namespace land_popups {

/// The occupation screen that opened the pop-up, or null.
CCOccupationLayer* screen();
/// "points/most points".
void showArenaPoints(engine::Label* label);
/// "Label_num1" and "Label_num2" under `within`.
void showYield(engine::Widget* within, int potential, int gold);
/// Dims the fight button and shows its bar and time while the player's own hold is younger than the lock; lights it and
/// hides them once it is not. Whether the lock is still on.
bool showFightLock(engine::Widget* button, const char* bar, const char* label, int lockStart);
/// Diamonds of the day's next harvest.
int nextHarvestPrice();
/// The VIP level's harvests a day, and those left today.
int harvestAllowance();
int harvestsLeft();

}  // namespace land_popups
