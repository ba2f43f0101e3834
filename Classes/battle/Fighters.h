#pragma once

#include <vector>

class PetWarriors;

/// One camp in battle order, the front fighter first. A fighter that dies stays in it until the end of that frame.
using Fighters = std::vector<PetWarriors*>;
