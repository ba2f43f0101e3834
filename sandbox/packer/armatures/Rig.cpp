/*
 * Builds an armature by walking a recipe and, depth first, the rigs it combines, collecting
 * everything in two lists shared by the whole walk. Within each recipe the parts come first,
 * because its movements need to know which copies each part became. Part names get a prefix per
 * combined rig and so stay apart, while movements are matched by their bare name and so merge
 * across rigs. Problems are reported and the walk continues with fallback values.
 */
#include "sandbox/packer/armatures/Rig.h"

#include <algorithm>
#include <cmath>

#include "sandbox/packer/armatures/Tracks.h"

namespace packer {
namespace {

constexpr int kDeepestCombination = 8;
constexpr double kMostCopies = 200;

/// Multiples of these two, taken modulo 1, cover a square evenly without forming rows.
constexpr double kSpreadAcross = 0.7548776662;
constexpr double kSpreadUp = 0.5698402910;

double coordinate(const Json& pair, size_t axis) { return pair.items()[axis].number(); }

}  // namespace

// The lists of parts and movements are never cleared, so a `Rig` serves for one call only.
Json Rig::assemble(const std::string& name, const Json& recipe, std::string partsFolder) {
  m_partsFolder = std::move(partsFolder);
  include(recipe, "", 0);
  // Checked after the whole walk, so a movement from a combined rig is enough.
  if (m_movements.items().empty()) m_problems.report(recipe.place(), "an armature needs a movement");
  Json armature = Json::object();
  armature.set("name", name);
  armature.set("parts", m_parts);
  armature.set("movements", m_movements);
  return armature;
}

// The first combined rig has the prefix "1." and the first one inside that "1.1.". A rig that
// cannot be applied uses up no number.
void Rig::include(const Json& recipe, const std::string& prefix, int depth) {
  // Depths 0 to 8 are accepted. Without the limit, a rig that combines itself would recurse
  // without end.
  if (depth > kDeepestCombination) return m_problems.report(recipe.place(), "this rig combines itself");
  Fields fields(recipe, m_problems);
  std::vector<Part> parts;
  for (const auto& [name, part] : fields.members("parts")) parts.push_back(addPart(name, part, prefix));
  for (const auto& [name, movement] : fields.members("movements")) addMovement(name, movement, parts);
  int number = 0;
  for (const Json& other : fields.items("combine")) {
    if (const std::optional<Json> rigged = m_rigs.apply(other))
      include(*rigged, prefix + std::to_string(++number) + '.', depth + 1);
  }
  fields.rejectOthers();
}

Rig::Part Rig::addPart(const std::string& name, const Json& recipe, const std::string& prefix) {
  Fields fields(recipe, m_problems);
  Json part = Json::object();
  part.set("name", prefix + name);
  if (const Json* parent = fields.find("parent", Json::Type::String)) {
    // Parents must come before their children, and the prefix confines the search to the same rig.
    // A part with copies is listed as "spark#0", "spark#1" and so on, so plain "spark" is not
    // found as a parent.
    if (!hasPart(prefix + parent->text())) m_problems.report(parent->place(), "no earlier part is called " + parent->dump());
    part.set("parent", prefix + parent->text());
  }
  if (const Json* picture = fields.find("picture")) part.set("picture", m_pictures.pathOf(m_partsFolder, *picture));
  part.set("at", pair(fields.find("at"), 0));
  part.set("anchor", pair(fields.find("anchor"), 0.5));
  part.set("scale", pair(fields.find("scale"), 1));
  part.set("rotation", fields.number("rotation"));
  part.set("opacity", fields.number("opacity", 1));

  // `addCopies` still reads fields of this recipe, so it has to run before `rejectOthers`.
  Part added{name, fields.flag("hidden"), addCopies(std::move(part), fields)};
  fields.rejectOthers();
  return added;
}

std::vector<Rig::Copy> Rig::addCopies(Json part, Fields& fields) {
  const std::string name = part["name"].text();
  if (!fields.find("copies")) {
    m_parts.push(std::move(part));
    return {{name}};
  }
  // Fractions are cut off, so 2.9 makes two copies. Zero makes no part at all, and then the
  // movements get no track for it either.
  const int count = static_cast<int>(std::clamp(fields.number("copies"), 0.0, kMostCopies));
  const double turn = fields.number("turn"), stagger = fields.number("stagger");
  const Json spread = pair(fields.find("spread"), 0);
  // Position and parent move from the part to its mounts; left on the part, the position would
  // count twice.
  const Json center = part.take("at"), parent = part.take("parent");

  // Each copy hangs on a mount of its own, so that one track moves every copy in its own direction.
  std::vector<Copy> copies;
  for (int index = 0; index < count; ++index) {
    const std::string copyName = name + '#' + std::to_string(index);
    // The spread is the full width around the centre, so a copy lies at most half of it away. With
    // centre 0 and spread 100, copy 0 lands on 0, and copy 1 on -25: 1.2549 modulo 1 is 0.2549,
    // less 0.5 is -0.2451, times 100 and rounded.
    const auto place = [&](size_t axis, double stride) {
      return std::round(coordinate(center, axis) + coordinate(spread, axis) * (std::fmod(0.5 + index * stride, 1) - 0.5));
    };
    Json mount = Json::object();
    mount.set("name", copyName + " mount");
    if (!parent.isNull()) mount.set("parent", parent);
    mount.set("at", Json::array({place(0, kSpreadAcross), place(1, kSpreadUp)}));
    mount.set("rotation", turn * index);
    part.set("name", copyName);
    part.set("parent", mount["name"]);
    m_parts.push(std::move(mount));
    // The mount goes in first, to keep parents ahead of children. `part` is copied here, as the
    // next round renames it and uses it again.
    m_parts.push(part);
    // A stagger of 1 over four copies gives the phases 0, 0.25, 0.5 and 0.75.
    copies.push_back({copyName, stagger * index / count});
  }
  return copies;
}

void Rig::addMovement(const std::string& name, const Json& recipe, const std::vector<Part>& parts) {
  Fields fields(recipe, m_problems);
  // The reference points into the list of movements and holds only until another movement is
  // added.
  Json& movement = movementNamed(name);
  const double seconds = fields.number("seconds", 1);
  if (seconds <= 0) m_problems.report(recipe.place(), "a movement must last longer than 0 seconds");
  const bool loops = fields.flag("loop", true);
  // Where combined rigs share a movement, the first of them sets its pace.
  if (!movement.find("seconds")) {
    movement.set("seconds", seconds);
    movement.set("loop", loops);
  }
  for (const auto& [event, percent] : fields.members("events")) {
    if (expectType(percent, Json::Type::Number, "an event's time", m_problems)) {
      // Recipes give per cent, the armature a share of the movement: 50 becomes 0.5.
      movement.find("events")->set(event, percent.number() / 100);
    }
  }
  const Json* easing = fields.find("ease");
  for (const Part& part : parts) {
    const Json* track = fields.find(part.name);
    // A hidden part is left out of the movements that do not mention it. A visible one gets an
    // empty track instead, and so still appears.
    if (!track && part.hidden) continue;
    const Json expanded = track ? expandTrack(*track, easing, m_problems) : Json::object();
    for (const Copy& copy : part.copies) {
      // Every copy has the same keys; only the phase sets them apart.
      Json& own = movement.find("tracks")->set(copy.name, expanded);
      if (copy.phase != 0) own.set("phase", copy.phase);
    }
  }
  fields.rejectOthers();
}

// A new movement starts with empty "events" and "tracks", which `addMovement` uses without
// checking that they exist.
Json& Rig::movementNamed(const std::string& name) {
  for (Json& movement : m_movements.items()) {
    if (movement["name"].text() == name) return movement;
  }
  Json& movement = m_movements.items().emplace_back(Json::object());
  movement.set("name", name);
  movement.set("events", Json::object());
  movement.set("tracks", Json::object());
  return movement;
}

bool Rig::hasPart(const std::string& name) const {
  return std::ranges::any_of(m_parts.items(), [&](const Json& part) { return part["name"].text() == name; });
}

// The result is a pair of numbers whatever the input, which `coordinate` relies on. A single 2
// stands for [2, 2]; a missing or malformed value gives the fallback twice.
Json Rig::pair(const Json* value, double fallback) {
  if (value && value->isNumber()) return Json::array({*value, *value});
  if (value && value->items().size() == 2 && std::ranges::all_of(value->items(), &Json::isNumber)) return *value;
  if (value) m_problems.report(value->place(), value->dump() + " is not of the form [x, y]");
  return Json::array({fallback, fallback});
}

}  // namespace packer
