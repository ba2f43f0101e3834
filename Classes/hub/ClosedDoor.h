#pragma once

/// What an entrance does while the feature behind it is not built: logs that, ends the tutorial if it led there, and tells the
/// player.
void showClosedDoor(const char* feature);
