#pragma once

#include <string>
#include <vector>

#include "tests/monkey/Dice.h"

namespace google::protobuf {
class FieldDescriptor;
}

/// The ways in which a body can be wrong. From `Negative` on it is well formed and reports success, so that it is believed.
enum class Malice { Empty, Truncated, Random, Negative, Lowest, Highest, Unknown, Mixed };

inline constexpr Malice kEveryMalice[] = {Malice::Empty,  Malice::Truncated, Malice::Random,  Malice::Negative,
                                          Malice::Lowest, Malice::Highest,   Malice::Unknown, Malice::Mixed};

const char* nameOf(Malice malice);

/// Every command of the protocol that the server sends, and every one that the client sends.
std::vector<int> serverCommands();
std::vector<int> clientCommands();

/// The ids that a liar really owns or can see, each under a word that the names of the fields that carry it contain
/// ("pet" for `pet_id`), or, for a word with a dot, that the field's full name contains ("CPetReCall.pet_id" for the handbook's
/// `pet_id`, which is a kind). A lie that is not extreme carries them more often than not, so that it gets past a
/// handler's look-up and reaches its rules.
struct Holdings {
  std::vector<std::pair<std::string, std::vector<int>>> idsByWord;
  /// Ids that are texts, such as an order's, and codes that he was given.
  std::vector<std::pair<std::string, std::vector<std::string>>> textsByWord;

  void add(std::string word, std::vector<int> ids) { idsByWord.emplace_back(std::move(word), std::move(ids)); }
  void addTexts(std::string word, std::vector<std::string> texts) { textsByWord.emplace_back(std::move(word), std::move(texts)); }
  /// Those of the first word that the name contains; none when it contains none.
  const std::vector<int>* idsFor(const google::protobuf::FieldDescriptor& field) const;
  const std::vector<std::string>* textsFor(const google::protobuf::FieldDescriptor& field) const;
};

/// Made by reflection, so a new message needs no word here.
std::string hostileBody(int command, Malice malice, Dice& dice, const Holdings& owned = {});

/// 1, unless TESSAN_SEED in the environment asks for other lies.
unsigned hostileSeed();
