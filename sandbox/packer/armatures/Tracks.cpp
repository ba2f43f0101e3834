/*
 * Expands the short forms of a track into full keys, channel by channel. Easing is settled from
 * the inside out: a key's own, then the track's, then the one passed in, and "smooth" if there is
 * none. A bad key is reported and dropped, and the rest of its channel is kept.
 */
#include "sandbox/packer/armatures/Tracks.h"

#include <algorithm>

#include "sandbox/packer/core/Choice.h"
#include "sandbox/packer/core/Fields.h"

namespace packer {
namespace {

const char* easingNamed(const Json* name, Problems& problems) {
  return choose<const char*>(
      name, {{"smooth", "smooth"}, {"linear", "linear"}, {"in", "in"}, {"out", "out"}, {"back", "back"}, {"step", "step"}},
      problems);
}

bool isTimedKey(const std::vector<Json>& key) {
  return (key.size() == 2 || key.size() == 3) && key[0].isNumber() && key[1].isNumber();
}

Json expandKeys(const Json& channel, const Json* easing, Problems& problems) {
  // A lone number is a channel with one key. [50, 1] is two bare values, not a timed key, which
  // would be [[50, 1]].
  const std::vector<Json> keys = channel.isArray() ? channel.items() : std::vector{channel};
  Json expanded = Json::array();
  double previous = 0;
  for (size_t index = 0; index < keys.size(); ++index) {
    const Json& key = keys[index];
    // Three bare values fall on 0, 50 and 100 per cent. The first is set apart because a single
    // key would otherwise divide by zero.
    const double evenPercent = index == 0 ? 0 : 100.0 * static_cast<double>(index) / static_cast<double>(keys.size() - 1);
    const std::vector<Json> timed = key.isNumber() ? std::vector<Json>{evenPercent, key} : key.items();
    // Equal times pass, so a value may jump. A dropped key does not change `previous`.
    if (!isTimedKey(timed) || timed[0].number() < previous || timed[0].number() > 100) {
      problems.report(key.place(), key.dump() + " is no value or [per cent, value, easing] in the order of time");
      continue;
    }
    previous = timed[0].number();
    expanded.push(Json::array({previous / 100, timed[1], easingNamed(timed.size() == 3 ? &timed[2] : easing, problems)}));
  }
  return expanded;
}

}  // namespace

Json expandTrack(const Json& track, const Json* easing, Problems& problems) {
  Fields fields(track, problems);
  if (const Json* own = fields.find("ease")) easing = own;
  Json expanded = Json::object();
  const auto expand = [&](const char* from, const char* to) {
    if (const Json* channel = fields.find(from)) expanded.set(to, expandKeys(*channel, easing, problems));
  };
  // The shared scale is set first, so that "scaleX" or "scaleY" can replace it for one axis.
  expand("scale", "scaleX");
  expand("scale", "scaleY");
  for (const char* channel : {"x", "y", "scaleX", "scaleY", "rotation", "opacity"}) expand(channel, channel);
  fields.rejectOthers();
  return expanded;
}

}  // namespace packer
