#pragma once

#include <string>
#include <vector>

#include "tests/monkey/Dice.h"

/// The ways in which a body can be wrong. From `Negative` on it is well formed and reports success, so that it is believed.
enum class Malice { Empty, Truncated, Random, Negative, Lowest, Highest, Unknown, Mixed };

inline constexpr Malice kEveryMalice[] = {Malice::Empty,  Malice::Truncated, Malice::Random,  Malice::Negative,
                                          Malice::Lowest, Malice::Highest,   Malice::Unknown, Malice::Mixed};

const char* nameOf(Malice malice);

/// Every command of the protocol that the server sends, and every one that the client sends.
std::vector<int> serverCommands();
std::vector<int> clientCommands();

/// Made by reflection, so a new message needs no word here.
std::string hostileBody(int command, Malice malice, Dice& dice);

/// 1, unless TESSAN_SEED in the environment asks for other lies.
unsigned hostileSeed();
