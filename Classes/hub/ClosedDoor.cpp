#include "hub/ClosedDoor.h"

#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"

void showClosedDoor(const char* feature) {
  engine::notBuiltYet(feature);
  // A tutorial that led here cannot go on behind the door. Its finger would point into nothing, and keep every touch from the
  // dialog.
  if (auto* guide = findWindow<CCNewbieGuideLayer>(TAG_NEWBIE_GUIDE)) {
    guide->removeFromParent();
    profile().Enum_NewbieGuideIndex = kGuideFinished;
  }
  showMessage("not_available_yet");
}
