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

/// The ids that a liar really owns or can see, each under a word that the names of the fields that carry it contain
/// ("pet" for `pet_id`). A lie that is not extreme carries them more often than not, so that it gets past a handler's
/// look-up and reaches its rules.
struct Holdings {
  std::vector<std::pair<std::string, std::vector<int>>> idsByWord;

  void add(std::string word, std::vector<int> ids) { idsByWord.emplace_back(std::move(word), std::move(ids)); }
  /// Those of the first word that the name contains; none when it contains none.
  const std::vector<int>* idsFor(const std::string& fieldName) const;
};

/// Made by reflection, so a new message needs no word here.
std::string hostileBody(int command, Malice malice, Dice& dice, const Holdings& owned = {});

/// 1, unless TESSAN_SEED in the environment asks for other lies.
unsigned hostileSeed();
