/*
 * Fills the growth result pop-up from two states of a pet. `init` loads the layout and keeps its
 * body, which `show` then fills with both icons and the three attribute pairs before popping it
 * in.
 */
#include "common/PetStrengthSuccess.h"

#include <string>

#include "data/Attribute.h"
#include "data/Language.h"
#include "data/PetItem.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/PetSmallIcon.h"

using namespace engine;

namespace {

// Clears the frame first, so a repeated `show` does not stack icons; a pet without a config leaves
// it empty.
void showPet(Widget* frame, PetItem pet) {
  frame->removeAllChildren();
  const PetConfig* config = pet.getConfig();
  if (!config) return;
  PetSmallIcon* icon = addAt(frame, PetSmallIcon::create());
  icon->setData(config->icon_id, pet.advance, pet.getStar(), config->form, pet.level);
}

}  // namespace

bool PetStrengthSuccess::init() {
  if (!QorLayer::init()) return false;
  m_body = addLayout(this, "pet_strength_success.json")->child("Image_bg");
  m_body->child("Button_close")->onTap(this, [this] { popOutAndRemove(m_body, this); });
  return true;
}

void PetStrengthSuccess::show(const PetItem& before, const PetItem& after, int title) {
  m_body->find<Label>("Label_title")->setText(lang(title == kStarUpTitle ? "pet_star_up" : "pet_grown"));
  showPet(m_body->child("Image_before"), before);
  showPet(m_body->child("Image_after"), after);
  // The attributes are computed on copies, which leaves the caller's pets untouched.
  PetItem was = before;
  PetItem is = after;
  const PetAttribute old = was.getFinalAttr();
  const PetAttribute now = is.getFinalAttr();
  // Each name is part of two label names: "hp" fills `Label_hp_before` and `Label_hp_after`.
  for (const auto& [name, type] : {std::pair{"hp", ATTR_HP}, {"atk", ATTR_ATTACK}, {"def", ATTR_DEFENSE}}) {
    m_body->find<Label>(std::string("Label_") + name + "_before")->setText(std::to_string(old.getAttr(type)));
    m_body->find<Label>(std::string("Label_") + name + "_after")->setText(std::to_string(now.getAttr(type)));
  }
  popIn(m_body);
}
