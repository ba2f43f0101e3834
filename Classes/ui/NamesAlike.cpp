#include "ui/NamesAlike.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Label.h"

using namespace engine;

void sizeNamesAlike(std::span<Label* const> names, float width) {
  if (names.empty()) return;
  float size = names.front()->getFontSize();
  for (const Label* name : names) {
    // A label in a box reports its letters shrunk to the box: measure the text as it would stand alone.
    const float natural = Label::create(name->getStringValue(), name->getFontSize())->getTextSize().width;
    size = std::min(size, natural > width ? std::floor(name->getFontSize() * width / natural) : name->getFontSize());
  }
  for (Label* name : names) name->setFontSize(size);
}
