#pragma once

// The ways into features that more than one of the hub's screens has.

enum class WelfareTab { SignIn, DayActivity };

void openWelfareHall(WelfareTab tab);
/// Opens the tower at once if its run is known, and otherwise asks for the run, whose reply comes back here.
void enterTower();
