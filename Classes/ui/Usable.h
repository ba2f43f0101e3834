#pragma once

#include "engine/ui/Widget.h"

/// Offers a widget or withholds it: lit and touchable, or dimmed and deaf, both switched together. A withheld widget is still
/// drawn; to take one away altogether, use `setEnabled(false)`.
inline void setUsable(engine::Widget* widget, bool usable) {
  widget->setBright(usable);
  widget->setTouchEnabled(usable);
}
