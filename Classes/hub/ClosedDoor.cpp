#include "hub/ClosedDoor.h"

#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"

void showClosedDoor(const char* feature) {
  engine::notBuiltYet(feature);
  // The tutorial cannot go on behind the door. Its finger would point into nothing, and keep every touch from the dialog.
  removeWindow<CCNewbieGuideLayer>(TAG_NEWBIE_GUIDE);
  profile().Enum_NewbieGuideIndex = kGuideFinished;
  showMessage("not_available_yet");
}
