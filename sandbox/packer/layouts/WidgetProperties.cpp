/*
 * Checks an entry tree against one table of keys and rewrites the values in the form that the
 * arrangement relies on. `checkProperties` looks up a key's row, `appliesTo` compares it with the
 * entry's type, and `Checker` returns the converted value, or null once it has complained.
 * Accepted values go into a new object, which replaces the old properties before the children are
 * checked the same way. Variables must have been filled in before.
 */
#include "sandbox/packer/layouts/WidgetProperties.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "sandbox/packer/core/Fields.h"

namespace packer {
namespace {

// A new kind needs its case in `Checker::checked`; without one its values come back null and
// vanish without a complaint.
enum class Kind { Flag, Number, Whole, Name, Text, Choice, Pair, Insets, Color, Picture };

// `types` holds either one of the two "any" markers or a list of types. `choices` matters to
// `Kind::Choice` only.
struct Property {
  std::string_view key;
  Kind kind;
  std::string_view types;  ///< Separated by spaces.
  std::string_view choices = {};
};

constexpr std::string_view kBuiltInTypes = "widget panel image button checkbox label digits bar field scroll pages node";
// The markers are compared as whole strings in `appliesTo`, before a row's types are searched as a
// list of words.
constexpr std::string_view kAnyEntry = "any entry";
constexpr std::string_view kAnyWidget = "any widget";
constexpr std::string_view kPanels = "panel scroll pages";
constexpr std::string_view kTitled = "button checkbox";
constexpr std::string_view kAligned = "label field";

// The lookup takes the first row with the key, so a key has one row that names all its types. A
// key without a row is reported as unknown. Groups get only the rows for any entry, which is why
// the arrangement never meets a group with a scale or an anchor.
constexpr Property kProperties[] = {
    {"size", Kind::Pair, kAnyEntry},
    {"width", Kind::Number, kAnyEntry},
    {"height", Kind::Number, kAnyEntry},
    {"at", Kind::Pair, kAnyEntry},
    {"x", Kind::Number, kAnyEntry},
    {"y", Kind::Number, kAnyEntry},
    {"left", Kind::Number, kAnyEntry},
    {"right", Kind::Number, kAnyEntry},
    {"top", Kind::Number, kAnyEntry},
    {"bottom", Kind::Number, kAnyEntry},
    {"row", Kind::Number, kAnyEntry},
    {"column", Kind::Number, kAnyEntry},
    {"perRow", Kind::Whole, kAnyEntry},
    {"justify", Kind::Choice, kAnyEntry, "start center end"},

    {"type", Kind::Name, kAnyWidget},
    {"name", Kind::Name, kAnyWidget},
    {"tag", Kind::Whole, kAnyWidget},
    {"z", Kind::Whole, kAnyWidget},
    {"position", Kind::Pair, kAnyWidget},
    {"anchor", Kind::Pair, kAnyWidget},
    {"scale", Kind::Pair, kAnyWidget},
    {"rotation", Kind::Number, kAnyWidget},
    {"color", Kind::Color, kAnyWidget},
    {"opacity", Kind::Whole, kAnyWidget},
    {"visible", Kind::Flag, kAnyWidget},
    {"touch", Kind::Flag, kAnyWidget},
    {"bright", Kind::Flag, kAnyWidget},
    {"enabled", Kind::Flag, kAnyWidget},

    {"picture", Kind::Picture, "panel scroll pages image button checkbox digits bar"},
    {"slice", Kind::Insets, "panel scroll pages image button checkbox bar"},
    {"fill", Kind::Color, kPanels},
    {"clip", Kind::Flag, kPanels},
    {"backdrop", Kind::Flag, "panel"},
    {"pressedPicture", Kind::Picture, kTitled},
    {"dimPicture", Kind::Picture, kTitled},
    {"textColor", Kind::Color, kTitled},
    {"dimTextColor", Kind::Color, kTitled},
    {"selectedPicture", Kind::Picture, "checkbox"},
    {"selectedTextColor", Kind::Color, "checkbox"},
    {"selected", Kind::Flag, "checkbox"},
    {"text", Kind::Text, "label button checkbox digits field"},
    {"fontSize", Kind::Number, "label button checkbox field"},
    {"outline", Kind::Color, "label button checkbox"},
    {"align", Kind::Choice, kAligned, "left center right"},
    {"valign", Kind::Choice, kAligned, "top center bottom"},
    {"wrap", Kind::Flag, kAligned},
    {"glyph", Kind::Pair, "digits"},
    {"first", Kind::Text, "digits"},
    {"percent", Kind::Number, "bar"},
    {"placeholder", Kind::Text, "field"},
    {"maxLength", Kind::Whole, "field"},
    {"password", Kind::Flag, "field"},
    {"direction", Kind::Choice, "scroll", "vertical horizontal"},
    {"inner", Kind::Pair, "scroll"},
    {"bounce", Kind::Flag, "scroll"},
    {"component", Kind::Name, "node"},
};

bool isAmong(const std::string& word, std::string_view words) {
  // The spaces around both sides make it match whole words: "pan" isn't found in "panel scroll
  // pages". An empty word becomes two spaces, which the lists don't contain, so it is refused.
  return (' ' + std::string(words) + ' ').find(' ' + word + ' ') != std::string::npos;
}

/// The game's own widget classes, such as "InputBox", are told from misspelt built-in types by their capital.
bool isClassName(const std::string& type) { return !type.empty() && std::isupper(static_cast<unsigned char>(type[0])); }

bool appliesTo(const Property& property, const LayoutEntry& entry) {
  if (property.types == kAnyEntry) return true;
  // A widget class of the game is in none of the lists, so it gets only the keys of any entry and
  // any widget.
  return !entry.isGroup() && (property.types == kAnyWidget || isAmong(entry.type(), property.types));
}

/// Checks the values of one entry. `checkProperties` owns it.
class Checker {
public:
  Checker(const Pictures& pictures, Problems& problems) : m_pictures(pictures), m_problems(problems) {}

  /// The value in its one form, or null after a complaint.
  Json checked(const Property& property, const Json& value) const {
    switch (property.kind) {
      case Kind::Flag: return typed(property, value, Json::Type::Bool);
      case Kind::Number: return typed(property, value, Json::Type::Number);
      case Kind::Whole: return whole(property, value);
      case Kind::Name: return name(property, value);
      case Kind::Text: return text(property, value);
      case Kind::Choice: return choice(property, value);
      case Kind::Pair: return numbers(property, value, 2);
      case Kind::Insets: return numbers(property, value, 4);
      case Kind::Color: return color(value);
      case Kind::Picture: return picture(property, value);
    }
    return {};
  }

private:
  // Returns null so that a check can complain and give up in one statement; the caller leaves null
  // values out.
  Json refuse(const Json& value, const std::string& message) const {
    m_problems.report(value.place(), message);
    return {};
  }

  Json typed(const Property& property, const Json& value, Json::Type type) const {
    return expectType(value, type, inQuotes(property.key), m_problems) ? value : Json();
  }

  Json text(const Property& property, const Json& value) const {
    // A text that is just "{count}" takes the variable's type and may arrive as a number; 5
    // becomes "5" here.
    return value.isNumber() ? value.toText() : typed(property, value, Json::Type::String);
  }

  Json name(const Property& property, const Json& value) const {
    // Substitution leaves braces alone when it knows no such variable, so one that is still here
    // marks a misspelt name. `Kind::Text` has no such test, since a shown text may contain braces.
    if (value.text().find('{') == std::string::npos) return text(property, value);
    return refuse(value, "unknown variable in " + inQuotes(value.text()));
  }

  Json whole(const Property& property, const Json& value) const {
    // 3.0 passes and 2.5 doesn't. The limit applies to the magnitude, so the range is -2147483647
    // to 2147483647.
    if (value.isNumber() && value.number() == std::trunc(value.number()) && std::abs(value.number()) <= INT32_MAX) return value;
    return refuse(value, inQuotes(property.key) + " must be a whole number");
  }

  Json choice(const Property& property, const Json& value) const {
    if (isAmong(value.text(), property.choices)) return value;
    return refuse(value, inQuotes(property.key) + " must be one of: " + std::string(property.choices));
  }

  Json numbers(const Property& property, const Json& value, size_t count) const {
    // One number stands for all places: "scale" 0.5 becomes [0.5, 0.5] and "slice" 12 becomes [12,
    // 12, 12, 12]. The exact count matters, because `splitPair` and the arrangement index the
    // items without looking.
    if (value.isNumber()) return Json::array(std::vector(count, value));
    if (value.items().size() == count && std::ranges::all_of(value.items(), &Json::isNumber)) return value;
    return refuse(value, inQuotes(property.key) + " must be one number or a list of " + std::to_string(count));
  }

  Json color(const Json& value) const {
    const Color color = m_pictures.palette().resolve(value.toText(), value.place());
    Json channels = Json::array();
    // Brings the channels to the range of a byte: 1 becomes 255, and 0.5 becomes 127.5, rounded to
    // 128.
    for (const double channel : {color.red, color.green, color.blue, color.alpha}) channels.push(std::round(channel * UINT8_MAX));
    return channels;
  }

  Json picture(const Property& property, const Json& value) const {
    // An empty name needs no picture to exist. The type is still checked, so a value that isn't a
    // string doesn't slip through here.
    if (value.text().empty() || m_pictures.sizeOf(value.text())) return typed(property, value, Json::Type::String);
    return refuse(value, "there is no picture " + inQuotes(value.text()));
  }

  const Pictures& m_pictures;
  Problems& m_problems;
};

/// Spreads a pair over the keys of its two axes, unless those are given themselves.
void splitPair(Json& properties, std::string_view key, std::string_view first, std::string_view second) {
  // Taken out even when both axes have keys of their own, so "size" and "at" never reach the
  // arrangement. "size" [100, 40] beside "width" 80 gives width 80 and height 40, even if the
  // "width" came from a style.
  const Json pair = properties.take(key);
  if (pair.isNull()) return;
  if (properties[first].isNull()) properties.set(first, pair.items()[0]);
  if (properties[second].isNull()) properties.set(second, pair.items()[1]);
}

}  // namespace

void checkProperties(LayoutEntry& entry, const Pictures& pictures, Problems& problems) {
  // An unknown type doesn't end the check, so the other keys and the children still get their
  // complaints.
  if (!entry.isGroup() && !isAmong(entry.type(), kBuiltInTypes) && !isClassName(entry.type())) {
    problems.report(entry.properties["type"].place(), "unknown widget type " + inQuotes(entry.properties["type"].toText()));
  }

  Json accepted = Json::object();
  // The new object must carry the place along, since the arrangement reports its own problems by
  // it.
  accepted.setPlace(entry.properties.place());
  for (const auto& [key, value] : entry.properties.members()) {
    // Null counts as not given, as in `LayoutEntry::has`, and is dropped without a complaint even
    // under an unknown key.
    if (value.isNull()) continue;
    const Property* property = std::ranges::find(kProperties, key, &Property::key);
    if (property == std::end(kProperties)) {
      problems.report(value.place(), "unknown key " + inQuotes(key));
    } else if (!appliesTo(*property, entry)) {
      const std::string owner = entry.isGroup() ? "a group (it has no type)" : "type " + inQuotes(entry.type());
      problems.report(entry.properties.place(), inQuotes(key) + " does not apply to " + owner);
    } else if (Json checked = Checker(pictures, problems).checked(*property, value); !checked.isNull()) {
      accepted.set(key, std::move(checked));
    }
  }
  // Only after the loop, when pairs are known to have two items and the keys of the single axes
  // have been accepted or dropped.
  splitPair(accepted, "size", "width", "height");
  splitPair(accepted, "at", "x", "y");
  // Not before this point, because the loop reads the entry's type from the old properties.
  entry.properties = std::move(accepted);

  // Reads the accepted picture. Without one the size stays 0, and `naturalLength` goes on to the
  // entry's children.
  if (const auto size = pictures.sizeOf(entry.properties["picture"].text())) entry.pictureSize = {size->x, size->y};
  for (LayoutEntry& child : entry.children) checkProperties(child, pictures, problems);
}

}  // namespace packer
