#pragma once

#include "sandbox/packer/core/Styles.h"

namespace packer {

/// A sound as notes in time. Whoever renders it owns it.
struct Score {
  struct Note {
    double start = 0;  ///< Seconds.
    double volume = 1;
    std::string synthesis;  ///< The sox effects that make it.
  };

  std::vector<Note> notes;
  double seconds = 0;  ///< To the end of the last beat; notes may ring on.
  double volume = 1;   ///< Of the loudest sample.
  bool loops = false;  ///< What rings on past the end is heard at the start.
};

/// Reads a recipe whose style has been applied. `styles` also holds the instruments of its voices.
Score readScore(const Json& recipe, const Styles& styles, Problems& problems);

}  // namespace packer
