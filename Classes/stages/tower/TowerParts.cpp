/*
 * Places the tower's layouts against the climb screen's shift to the left, and turns a fighter's
 * record into an icon whose picture comes from the pet table by the fighter's id.
 */
#include "stages/tower/TowerParts.h"

#include "data/PetManager.h"
#include "ui/Window.h"
#include "ui/icons/PetIconPK.h"

engine::Widget* addTowerLayout(engine::Node* window, std::string_view file) {
  engine::Widget* root = addLayout(window, file);
  root->setPosition(canvasOrigin() + engine::Vec2{kTowerShift, 0});
  return root;
}

PetIconPK* fighterIcon(const PetData& fighter) {
  PetIconPK* icon = PetIconPK::create();
  const int photo = PetManager::getInstence()->getPetConfig(fighter.uu_id)->icon_id;
  icon->setData(photo, fighter.advance, fighter.star, true, PetIconPK::kOmitted);
  return icon;
}
