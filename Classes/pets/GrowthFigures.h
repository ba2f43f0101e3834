#pragma once

#include <string>

#include "data/PetItem.h"
#include "engine/ui/Widget.h"

// What the growth tabs share in showing a cost and a pet's figures.

/// A requirement is white when the player has enough and red when not. The colour never blocks a press: the press tests
/// again and names the first shortfall.
inline void showRequirement(engine::Widget* label, bool met) {
  constexpr engine::Color kShort{255, 0, 0};
  label->setColor(met ? engine::kWhite : kShort);
}

/// Writes a number into a label or a digit label.
void showNumber(engine::Widget* label, int number);

/// The pet as it would be after `change`, for the figures that a tab shows beside the current ones. The store's record is
/// left alone; a copy of a seated pet borrows its seat, with the team's bonuses.
template <class Change>
PetItem previewOf(const PetItem& pet, Change change) {
  PetItem preview = pet;
  preview.status = pet_free;
  change(preview);
  preview.updateAttributes();
  return preview;
}
