#include "hub/ClosedDoor.h"

#include "engine/core/Log.h"
#include "ui/UIDialogLayer.h"

void showClosedDoor(const char* feature) {
  engine::notBuiltYet(feature);
  showMessage("not_available_yet");
}
