/*
 * Writes a whole number into either kind of text widget, and leaves a null or different widget
 * alone.
 */
#include "pets/GrowthFigures.h"

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Label.h"

void showNumber(engine::Widget* label, int number) {
  std::string text = std::to_string(number);
  if (auto* digits = dynamic_cast<engine::AtlasLabel*>(label)) return digits->setText(std::move(text));
  if (auto* words = dynamic_cast<engine::Label*>(label)) words->setText(std::move(text));
}
