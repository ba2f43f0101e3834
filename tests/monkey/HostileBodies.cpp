/*
 * Makes message bodies that are empty, cut short, random or filled with unlikely values, to be
 * sent under a given command. The command's schema gives an empty message, and a walk over its
 * descriptor fills it field by field, so new messages need no code here. What a player really owns
 * is mixed in for the malices that are not tied to one number. Every choice comes from the
 * caller's dice, so the same seed, holdings and order of calls give the same bodies.
 */
#include "tests/monkey/HostileBodies.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <cstdlib>

#include "net/msg/Schema.h"
#include "net/msg/game_cmd.pb.h"

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

constexpr int kUnknownId = 987'654;
constexpr int kLongestNoise = 64;
constexpr int kLongList = 12;
constexpr int kLongText = 600;
constexpr int kDeepestNesting = 4;

/// Small indices and ids of the sample tables, which get a body past a handler's first look-up.
constexpr int kPlausible[] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 100, 6010, 10001, 10003, 30001, 40011};
constexpr int kExtreme[] = {-1, INT_MIN, INT_MAX, kUnknownId};

/// Fills every field of a message.
struct Liar {
  // The dice and the holdings are borrowed and must outlive the filler. Rolling advances the
  // caller's dice, even from const methods.
  Malice malice;
  Dice& dice;
  const Holdings& owned;

  // False for the malices that put one fixed number everywhere; these never use the player's own
  // ids or texts.
  bool isPlausible() const {
    return malice != Malice::Negative && malice != Malice::Lowest && malice != Malice::Highest && malice != Malice::Unknown;
  }

  // Where the player has ids for the field, a plausible malice takes one of them three times in
  // four. Otherwise a third of the rolls are extreme and the rest come from the small ids, so 1 in
  // 12 is extreme for such a field.
  int number(const FieldDescriptor* field) const {
    const std::vector<int>* ids = owned.idsFor(*field);
    if (isPlausible() && ids && !ids->empty() && !dice.oneIn(4)) return dice.pick(*ids);
    switch (malice) {
      case Malice::Negative: return -1;
      case Malice::Lowest: return INT_MIN;
      case Malice::Highest: return INT_MAX;
      case Malice::Unknown: return kUnknownId;
      default: return dice.oneIn(3) ? dice.pick(kExtreme) : dice.pick(kPlausible);
    }
  }

  std::string text(const FieldDescriptor* field) const {
    const std::vector<std::string>* known = owned.textsFor(*field);
    if (isPlausible() && known && !known->empty() && !dice.oneIn(4)) return dice.pick(*known);
    // The explicit length of 3 keeps the zero byte and the "b" behind it, which a plain literal
    // would lose.
    const std::string texts[] = {
        "", "%s%s%n{}", "\xff\xfe\xe4\xb8", std::string("a\0b", 3), "../../x", std::string(kLongText, 'W')};
    return dice.pick(texts);
  }

  void fill(Message& message, int depth = 0) const {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const FieldDescriptor* field = message.GetDescriptor()->field(i);
      for (int count = countFor(field, depth); count > 0; --count) put(message, field, depth);
    }
  }

  // Required fields are filled at any depth; the others stop at the deepest nesting, which ends
  // messages that contain themselves. Mixed also leaves out one optional or repeated field in
  // twelve. A repeated field gets twelve entries half the time at the top level, and otherwise one
  // or two, so that nested lists do not multiply.
  int countFor(const FieldDescriptor* field, int depth) const {
    if (field->is_required()) return 1;
    if (depth >= kDeepestNesting || (malice == Malice::Mixed && dice.oneIn(kLongList))) return 0;
    if (!field->is_repeated()) return 1;
    return depth == 0 && dice.oneIn(2) ? kLongList : 1 + dice.below(2);
  }

  void put(Message& message, const FieldDescriptor* field, int depth) const {
    using Reflection = google::protobuf::Reflection;
    const Reflection& fields = *message.GetReflection();
    // Picks the adder for a repeated field and the setter for a single one, since reflection does
    // not accept one for the other. The value converts to the field's type on the way: -1 in an
    // unsigned 32-bit field becomes 4294967295.
    const auto store = [&](auto set, auto add, auto value) {
      (fields.*(field->is_repeated() ? add : set))(&message, field, value);
    };
    // At the top level these fields get 0, or the first value of an enum, whatever the malice.
    // Deeper fields of the same names are filled like the rest.
    const bool isVerdict = depth == 0 && (field->name() == "ret" || field->name() == "result");
    // Worked out for texts and flags too, where it goes unused but may still roll the dice. Moving
    // it into the cases would change what a seed produces.
    const int value = isVerdict ? 0 : number(field);
    // The two limits grow to those of 64 bits, while -1 and the ids stay as they are.
    const std::int64_t wide = value == INT_MAX ? INT64_MAX : value == INT_MIN ? INT64_MIN : value;

    switch (field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32: return store(&Reflection::SetInt32, &Reflection::AddInt32, value);
      case FieldDescriptor::CPPTYPE_UINT32: return store(&Reflection::SetUInt32, &Reflection::AddUInt32, value);
      case FieldDescriptor::CPPTYPE_INT64: return store(&Reflection::SetInt64, &Reflection::AddInt64, wide);
      case FieldDescriptor::CPPTYPE_UINT64: return store(&Reflection::SetUInt64, &Reflection::AddUInt64, wide);
      case FieldDescriptor::CPPTYPE_FLOAT: return store(&Reflection::SetFloat, &Reflection::AddFloat, wide);
      case FieldDescriptor::CPPTYPE_DOUBLE: return store(&Reflection::SetDouble, &Reflection::AddDouble, wide);
      case FieldDescriptor::CPPTYPE_BOOL: return store(&Reflection::SetBool, &Reflection::AddBool, dice.oneIn(2));
      case FieldDescriptor::CPPTYPE_STRING: return store(&Reflection::SetString, &Reflection::AddString, text(field));
      case FieldDescriptor::CPPTYPE_ENUM: {
        const auto* choices = field->enum_type();
        return store(&Reflection::SetEnum, &Reflection::AddEnum,
                     choices->value(isVerdict ? 0 : dice.below(choices->value_count())));
      }
      case FieldDescriptor::CPPTYPE_MESSAGE:
        return fill(field->is_repeated() ? *fields.AddMessage(&message, field) : *fields.MutableMessage(&message, field),
                    depth + 1);
    }
  }
};

// The first letter of a command's name tells its side. The names that only mark the ends of a
// range are skipped.
std::vector<int> commandsFrom(char side) {
  std::vector<int> commands;
  const auto* all = game_cmd::GameCmd_descriptor();
  for (int i = 0; i < all->value_count(); ++i) {
    const std::string& name = all->value(i)->name();
    if (name.front() == side && !name.ends_with("_BEGIN") && !name.ends_with("_END")) commands.push_back(all->value(i)->number());
  }
  return commands;
}

// One to 64 bytes, each from the full range of 0 to 255.
std::string noise(Dice& dice) {
  std::string bytes(1 + dice.below(kLongestNoise), '\0');
  for (char& byte : bytes) byte = static_cast<char>(dice.below(UCHAR_MAX + 1));
  return bytes;
}

}  // namespace

namespace {

// The first fitting word wins, so a narrow word has to stand before a broader one. A word with a
// dot is sought in the full name, which includes the message, and any other in the field's name
// alone. The result points into the list and lasts no longer than it.
template <typename Values>
const Values* firstFor(const std::vector<std::pair<std::string, Values>>& byWord, const FieldDescriptor& field) {
  for (const auto& [word, values] : byWord) {
    const std::string& name = word.find('.') == std::string::npos ? field.name() : field.full_name();
    if (name.find(word) != std::string::npos) return &values;
  }
  return nullptr;
}

}  // namespace

const std::vector<int>* Holdings::idsFor(const FieldDescriptor& field) const { return firstFor(idsByWord, field); }

const std::vector<std::string>* Holdings::textsFor(const FieldDescriptor& field) const { return firstFor(textsByWord, field); }

// The value is the index, so the names must keep the order of Malice.
const char* nameOf(Malice malice) {
  constexpr const char* kNames[] = {"empty", "truncated", "random", "negative", "lowest", "highest", "unknown", "mixed"};
  return kNames[static_cast<int>(malice)];
}

std::vector<int> serverCommands() { return commandsFrom('S'); }
std::vector<int> clientCommands() { return commandsFrom('C'); }

std::string hostileBody(int command, Malice malice, Dice& dice, const Holdings& owned) {
  if (malice == Malice::Empty) return {};
  const std::unique_ptr<Message> message = createMessage(command);
  // A command without a message gets noise under every malice but Empty.
  if (malice == Malice::Random || !message) return noise(dice);

  Liar{malice, dice, owned}.fill(*message);
  std::string body = message->SerializePartialAsString();
  // The new length is at most one less than the old, so at least one byte is always lost: 10 bytes
  // become 0 to 9.
  if (malice == Malice::Truncated && !body.empty()) body.resize(dice.below(body.size()));
  return body;
}

// Without the variable the seed is 1; a text that does not begin with a number gives 0.
unsigned hostileSeed() {
  const char* seed = std::getenv("TESSAN_SEED");
  return seed ? std::atoi(seed) : 1;
}
