/*
 * Reads an armature file in two stages. The first parses the JSON and builds parts and movements
 * without touching a picture or reporting anything; the second looks up the pictures, gives each
 * part its place and reports what went wrong. Between them the parts and their picture paths are
 * matched by index alone. A fault does not stop the building, but the file is refused at the end
 * of the second stage.
 */
#include "engine/armature/ArmatureReader.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <span>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

/// In the order of `Curve::Easing`.
constexpr std::string_view kEasings[] = {"smooth", "linear", "in", "out", "back", "step"};

/// Reads on past a fault with harmless values, and remembers the first.
class Reader {
public:
  /// The parts come without their pictures, whose paths and anchors are in `pictures`.
  ArmatureData read(const Json& root, std::vector<std::pair<std::string, Vec2>>& pictures) {
    m_data.name = text(root, "name");
    // The parts come first, because the movements size their tracks by them and find them by name.
    for (const Json& part : items(root, "parts")) m_data.parts.push_back(readPart(part, pictures));
    for (const Json& movement : items(root, "movements")) m_data.movements.push_back(readMovement(movement));
    require(!m_data.name.empty(), "name");
    require(!m_data.movements.empty(), "movements");
    // Moves the data out, so a reader serves for one file.
    return std::move(m_data);
  }

  const std::string& faultyKey() const { return m_faultyKey; }

private:
  ArmatureData::Part readPart(const Json& json, std::vector<std::pair<std::string, Vec2>>& pictures) {
    ArmatureData::Part part;
    part.name = text(json, "name");
    if (const std::string parent = text(json, "parent"); !parent.empty()) {
      // Searches only the parts read so far, so a parent listed later, or the part itself, is a
      // fault. Placing the parts in a single pass relies on this.
      part.parent = m_data.findPart(parent);
      require(part.parent.has_value(), "parent");
    }
    // Added for each part, with an empty path where none is given, so that the indices of both
    // lists keep matching.
    pictures.emplace_back(text(json, "picture"), pair(json, "anchor", {0.5, 0.5}));
    part.rest = {pair(json, "at", {}), pair(json, "scale", {1, 1}), number(json, "rotation", 0), number(json, "opacity", 1)};
    return part;
  }

  ArmatureData::Movement readMovement(const Json& json) {
    ArmatureData::Movement movement;
    movement.name = text(json, "name");
    movement.seconds = number(json, "seconds", 1);
    // `Armature::advance` divides by this length.
    require(movement.seconds > 0, "seconds");
    if (const Json* loops = find(json, "loop", &Json::IsBool)) movement.loops = loops->GetBool();

    for (const auto& event : members(json, "events")) {
      if (require(event.value.IsNumber(), "events")) movement.events.push_back({event.name.GetString(), event.value.GetFloat()});
    }
    // Playback stops at the first event that is still to come, so an earlier one behind it would
    // be late. Events at the same time keep the file's order.
    std::ranges::stable_sort(movement.events, {}, &ArmatureData::Event::time);

    movement.tracks.resize(m_data.parts.size());
    for (const auto& track : members(json, "tracks")) {
      const std::optional<std::size_t> part = m_data.findPart(track.name.GetString());
      if (require(part.has_value(), "tracks")) movement.tracks[*part] = readTrack(track.value);
    }
    return movement;
  }

  Track readTrack(const Json& json) {
    return {readCurve(json, "x"),        readCurve(json, "y"),       readCurve(json, "scaleX"), readCurve(json, "scaleY"),
            readCurve(json, "rotation"), readCurve(json, "opacity"), number(json, "phase", 0)};
  }

  Curve readCurve(const Json& track, const char* channel) {
    Curve curve;
    for (const Json& key : items(track, channel)) {
      // A key is a list of time, value and easing, such as [0.5, 12, "out"]. The checks run from
      // left to right, so that no element is read before the list is known to have it.
      if (!require(key.IsArray() && key.Size() == 3 && key[0].IsNumber() && key[1].IsNumber() && key[2].IsString(), channel))
        break;
      const auto* easing = std::ranges::find(kEasings, key[2].GetString());
      require(easing != std::end(kEasings), channel);
      // The position in `kEasings` is the enum's value: "back" is at 4, as is `Easing::Back`.
      // Adding an easing means changing both in step.
      curve.keys.push_back({key[0].GetFloat(), key[1].GetFloat(), static_cast<Curve::Easing>(easing - kEasings)});
    }
    // `Curve::at` searches by halves, which needs the keys in order; equal times are allowed.
    require(std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time), channel);
    return curve;
  }

  // Passes the condition on, so that callers can test and record in one go. Later faults do not
  // replace the first.
  bool require(bool condition, const char* key) {
    if (!condition && m_faultyKey.empty()) m_faultyKey = key;
    return condition;
  }

  // A key that is left out is no fault and gives null, for which the callers use their defaults;
  // one of the wrong type is a fault and gives null as well. So a part without "rotation" gets 0,
  // while "rotation": "left" has the file refused.
  const Json* find(const Json& object, const char* key, bool (Json::*hasType)() const) {
    if (!require(object.IsObject(), key)) return nullptr;
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && require((found->value.*hasType)(), key) ? &found->value : nullptr;
  }

  std::string text(const Json& object, const char* key) {
    const Json* value = find(object, key, &Json::IsString);
    return value ? value->GetString() : "";
  }

  float number(const Json& object, const char* key, float fallback) {
    const Json* value = find(object, key, &Json::IsNumber);
    return value ? value->GetFloat() : fallback;
  }

  Vec2 pair(const Json& object, const char* key, Vec2 fallback) {
    const std::span<const Json> both = items(object, key);
    // An empty list counts as left out, because `items` gives the same for both.
    if (both.empty() || !require(both.size() == 2 && both[0].IsNumber() && both[1].IsNumber(), key)) return fallback;
    return {both[0].GetFloat(), both[1].GetFloat()};
  }

  // The span looks into the document, and holds only while that lives.
  std::span<const Json> items(const Json& object, const char* key) {
    const Json* list = find(object, key, &Json::IsArray);
    return list ? std::span(list->Begin(), list->Size()) : std::span<const Json>();
  }

  Json::ConstObject members(const Json& object, const char* key) {
    // Never destroyed: the armature helper may be reading a file as the process exits.
    static const Json& kEmpty = *new Json(rapidjson::kObjectType);
    const Json* value = find(object, key, &Json::IsObject);
    return (value ? *value : kEmpty).GetObject();
  }

  ArmatureData m_data;
  std::string m_faultyKey;
};

}  // namespace

ArmatureShape readArmatureShape(const std::string& fullPath, const std::vector<std::string>* searchPaths) {
  const std::optional<std::string> text = files::read(fullPath);
  if (!text) return {};
  rapidjson::Document document;
  // The iterative parser keeps its state off the call stack, so deep nesting cannot exhaust it.
  document.Parse<rapidjson::kParseIterativeFlag>(text->c_str());
  ArmatureShape shape;
  shape.isFound = true;
  if (document.HasParseError()) {
    shape.fault = ": no JSON at byte " + std::to_string(document.GetErrorOffset());
    return shape;
  }
  Reader reader;
  shape.data = reader.read(document, shape.pictures);
  if (!reader.faultyKey().empty()) shape.fault = ": bad \"" + reader.faultyKey() + '"';
  if (searchPaths) {
    // The keys are views of the paths in `shape.pictures`, which must not change while this map
    // lives.
    std::map<std::string_view, std::string> found;
    for (const auto& [picturePath, anchor] : shape.pictures) {
      auto place = found.find(picturePath);
      if (place == found.end()) place = found.emplace(picturePath, files::fullPath(picturePath, *searchPaths)).first;
      shape.pictureFullPaths.push_back(place->second);
    }
  }
  return shape;
}

std::optional<ArmatureData> readArmatureFile(std::string_view path, PictureLookups* shared) {
  // Without search paths the shape has no full paths, so each picture is looked up by its own
  // path.
  return readArmatureFile(path, readArmatureShape(files::fullPath(path)), shared);
}

std::optional<ArmatureData> readArmatureFile(std::string_view path, ArmatureShape shape, PictureLookups* shared) {
  const auto fail = [path](const std::string& reason) {
    reportMissing("armature file", std::string(path) + reason);
    return std::nullopt;
  };
  if (!shape.isFound) return fail("");
  // A creature's parts share a few pictures, and the creatures share some of theirs; looking one up asks the file system
  // where it lies.
  PictureLookups own;
  // With `shared`, what is found here stays for the files read after this one.
  PictureLookups& pictures = shared ? *shared : own;
  for (std::size_t i = 0; i < shape.data.parts.size() && i < shape.pictures.size(); ++i) {
    const auto& [picturePath, anchor] = shape.pictures[i];
    auto found = pictures.find(picturePath);
    if (found == pictures.end()) {
      const bool isFound = i < shape.pictureFullPaths.size();
      const Picture picture = isFound ? Picture::load(picturePath, shape.pictureFullPaths[i]) : Picture::load(picturePath);
      found = pictures.emplace(picturePath, picture).first;
    }
    ArmatureData::Part& part = shape.data.parts[i];
    part.picture = found->second;
    const Size size = part.picture.size();
    // Lays the anchor on the part's origin: a picture of 40 by 20 anchored at (0.5, 0.5) has its
    // corner at (-20, -10).
    part.place = {{-anchor.x * size.width, -anchor.y * size.height}, size};
  }
  // Comes after the loop, so a malformed file's pictures are looked up too, as far as its parts
  // were built; one that does not parse has none.
  if (!shape.fault.empty()) return fail(shape.fault);
  return std::move(shape.data);
}

}  // namespace engine
