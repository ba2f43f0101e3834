#pragma once

#include "engine/ui/Widget.h"

/// How a withheld widget shows that it is withheld.
enum class Withheld {
  Dim,   ///< its dim face, from its bright switch
  Grey,  ///< drawn grey, for a button whose pictures have no dim face
};

/// Offers a widget or withholds it: touchable and lit, or deaf and in the look given, both switched together. A withheld
/// widget is still drawn; to take one away altogether, use `setEnabled(false)`.
inline void setUsable(engine::Widget* widget, bool usable, Withheld look = Withheld::Dim) {
  widget->setTouchEnabled(usable);
  if (look == Withheld::Grey) {
    widget->setShaderProgram(usable ? engine::kColorProgram : engine::kGreyProgram);
  } else {
    widget->setBright(usable);
  }
}
