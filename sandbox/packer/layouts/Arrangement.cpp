/*
 * Turns a checked entry tree into widget JSON in one pass from the root down. `widgetAt` writes a
 * widget and hands its inner area to `arrangeChildren`, which gives a child the whole area or a
 * cell of a `Flow`; `arrangeIn` then fixes size and position and comes back to one of these two.
 * Lengths travel the other way: `naturalLength` asks the children through `Flow` and stores
 * nothing. Coordinates grow to the right and upwards. `checkProperties` must have run first, since
 * pairs are indexed here without a check.
 */
#include "sandbox/packer/layouts/Arrangement.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

// Unscoped, so that an axis can index a `Pair`, `kKeys` and the tracks directly.
enum Axis : size_t { kX, kY };
constexpr Axis kAxes[] = {kX, kY};

// The low margin is on the side of the smaller coordinate, which makes it "bottom" for y.
struct AxisKeys {
  std::string_view length, offset, lowMargin, highMargin;
};
constexpr AxisKeys kKeys[] = {{"width", "x", "left", "right"}, {"height", "y", "bottom", "top"}};
constexpr std::string_view kFlowKeys[] = {"row", "column", "perRow", "justify"};

constexpr double kDefaultFontSize = 20;
constexpr double kLineHeightPerFontSize = 1.25;

/// A rectangle by its lower left corner.
struct Box {
  Pair corner{};
  Pair size{};
};

Pair pairOf(const Json& value, Pair fallback) {
  return value.isNull() ? fallback : Pair{value.items()[kX].number(), value.items()[kY].number()};
}

Json toJson(Pair pair) { return Json::array({pair[kX], pair[kY]}); }

double numberOf(const LayoutEntry& entry, std::string_view key, double fallback = 0) {
  return entry.has(key) ? entry.properties[key].number() : fallback;
}

double scaleOf(const LayoutEntry& entry, Axis axis) { return pairOf(entry.properties["scale"], {1, 1})[axis]; }
bool isText(const LayoutEntry& entry) { return entry.type() == "label" || entry.type() == "field"; }
bool isPanel(const LayoutEntry& entry) { return entry.type() == "panel" || entry.type() == "scroll" || entry.type() == "pages"; }
bool flows(const LayoutEntry& entry) { return entry.has("row") || entry.has("column"); }
bool stretches(const LayoutEntry& entry, Axis axis) {
  return entry.has(kKeys[axis].lowMargin) && entry.has(kKeys[axis].highMargin);
}

// Declared ahead because `Flow` measures children with it, and it measures entries that flow with
// `Flow`.
double naturalLength(const LayoutEntry& entry, Axis axis);

/// The children of a row, column or grid as a table: each column is as wide, and each row as high, as its largest child.
class Flow {
public:
  explicit Flow(const LayoutEntry& entry) : m_entry(entry) {
    const double count = static_cast<double>(entry.children.size());
    // A row defaults to one line of all children, a column to one child per line. The lower bound
    // of 1 keeps `trackOf` from dividing by zero when there are no children or "perRow" is 0.
    m_perRow = static_cast<size_t>(std::max(1.0, numberOf(entry, "perRow", entry.has("row") ? count : 1)));
    // The vertical gap falls back to that of "row", so a grid with "row" 8 and no "column" has
    // gaps of 8 both ways. With "column" alone the horizontal gap is 0.
    m_gap = {numberOf(entry, "row"), numberOf(entry, "column", numberOf(entry, "row"))};
    for (size_t index = 0; index < entry.children.size(); ++index) {
      for (const Axis axis : kAxes) {
        const LayoutEntry& child = entry.children[index];
        const size_t track = trackOf(index, axis);
        // Children come in order, so a new track is at most one past the end and a single push is
        // enough.
        if (track == m_tracks[axis].size()) m_tracks[axis].push_back(0);
        m_tracks[axis][track] = std::max(m_tracks[axis][track], naturalLength(child, axis) * std::abs(scaleOf(child, axis)));
      }
    }
  }

  // `lengthBefore` counts a gap after each track, so the last one comes off: widths 10, 20 and 30
  // with gap 5 make 75 - 5 = 70. Without tracks the bound gives 0 instead of a negative gap.
  double length(Axis axis) const { return std::max(0.0, lengthBefore(m_tracks[axis].size(), axis) - m_gap[axis]); }
  bool runsAlong(Axis axis) const { return m_entry.has("perRow") || m_entry.has("row") == (axis == kX); }

  /// Across a single row or column, a child has the whole area to itself.
  Box cell(size_t index, const Box& area) const {
    Box box = area;
    for (const Axis axis : kAxes) {
      if (!runsAlong(axis)) continue;
      const size_t track = trackOf(index, axis);
      // The free space before the first track: 70 of content in an area of 100 starts at 0, 15 or
      // 30 for start, center and end.
      const double fromStart = (area.size[axis] - length(axis)) * justification() + lengthBefore(track, axis);
      box.size[axis] = m_tracks[axis][track];
      // Rows are counted from the top while y grows upwards, so the distance is turned round. Two
      // rows of 20 with gap 10, centred in 100, start 25 and 55 from the top, and their lower
      // edges lie at 55 and 25.
      box.corner[axis] += axis == kX ? fromStart : area.size[axis] - fromStart - box.size[axis];
    }
    return box;
  }

private:
  size_t trackOf(size_t index, Axis axis) const { return axis == kX ? index % m_perRow : index / m_perRow; }

  double lengthBefore(size_t track, Axis axis) const {
    double sum = 0;
    for (size_t before = 0; before < track; ++before) sum += m_tracks[axis][before] + m_gap[axis];
    return sum;
  }

  double justification() const {
    const std::string& justify = m_entry.properties["justify"].text();
    return justify == "start" ? 0 : justify == "end" ? 1 : 0.5;
  }

  const LayoutEntry& m_entry;
  size_t m_perRow;
  Pair m_gap;
  std::array<std::vector<double>, 2> m_tracks;
};

/// How long the entry is by itself, before scaling; 0 where only the game can tell.
double naturalLength(const LayoutEntry& entry, Axis axis) {
  // A given length wins over the content, even when it is 0.
  if (entry.has(kKeys[axis].length)) return numberOf(entry, kKeys[axis].length);
  // One line of text, rounded up: font size 18 gives 22.5 and so 23. Its width is one of the
  // lengths that stay 0.
  if (isText(entry)) return axis == kY ? std::ceil(numberOf(entry, "fontSize", kDefaultFontSize) * kLineHeightPerFontSize) : 0;
  if (entry.type() == "digits") return axis == kY ? pairOf(entry.properties["glyph"], {})[kY] : 0;
  if (entry.pictureSize[axis] > 0) return entry.pictureSize[axis];
  return flows(entry) ? Flow(entry).length(axis) : 0;
}

double lengthIn(const LayoutEntry& entry, const Box& area, Axis axis) {
  const double natural = naturalLength(entry, axis);
  // Two opposite margins decide the length even where one is given. A group or panel also fills
  // the area when nothing else gives it a length.
  const bool fills =
      stretches(entry, axis) || (natural == 0 && !entry.has(kKeys[axis].length) && (entry.isGroup() || isPanel(entry)));
  if (!fills || scaleOf(entry, axis) == 0) return natural;
  const double margins = numberOf(entry, kKeys[axis].lowMargin) + numberOf(entry, kKeys[axis].highMargin);
  // The result is a length before scaling, hence the division: an area of 200 with margins of 10
  // and 10 at scale 0.5 gives 360, which shows as 180. Scale 0 has returned above. Margins wider
  // than the area give a negative length, which `arrangeIn` reports.
  return (area.size[axis] - margins) / std::abs(scaleOf(entry, axis));
}

double centreIn(const LayoutEntry& entry, const Box& area, double length, Axis axis) {
  const AxisKeys& keys = kKeys[axis];
  // Half the free space, which is how far the middle must move for the entry to touch an edge.
  // Length 50 in an area from 0 to 200 with "left" 10 has slack 75 and centre 100 - 75 + 10 = 35,
  // so it covers 10 to 60. With both margins the low one is used, and the length from `lengthIn`
  // makes the high one come out right.
  const double slack = (area.size[axis] - length * std::abs(scaleOf(entry, axis))) / 2;
  const double middle = area.corner[axis] + area.size[axis] / 2 + numberOf(entry, keys.offset);
  if (entry.has(keys.lowMargin)) return middle - slack + numberOf(entry, keys.lowMargin);
  if (entry.has(keys.highMargin)) return middle + slack - numberOf(entry, keys.highMargin);
  return middle;
}

/// A text keeps to the edge that it is placed from.
std::string alignmentOf(const LayoutEntry& entry) {
  if (entry.has("align")) return entry.properties["align"].text();
  return entry.has("left") ? "left" : entry.has("right") ? "right" : "center";
}

Pair anchorOf(const LayoutEntry& entry) {
  Pair anchor = isPanel(entry) ? Pair{0, 0} : Pair{0.5, 0.5};
  if (isText(entry) || entry.type() == "digits") {
    const std::string alignment = alignmentOf(entry);
    // A text without a width has length 0 here, so its anchor must sit on the aligned edge for the
    // real text to extend away from it.
    anchor[kX] = alignment == "left" ? 0 : alignment == "right" ? 1 : 0.5;
    const bool growsDownwards = entry.properties["wrap"].boolean() && !entry.has("height") && entry.has("top");
    // The height of a wrapped text is counted as one line, so further lines must extend down from
    // the top margin.
    if (growsDownwards && !stretches(entry, kY)) anchor[kY] = 1;
  }
  return pairOf(entry.properties["anchor"], anchor);
}

/// The size that the game is told; null, or 0 along an axis, leaves it to the content.
Json fixedSize(const LayoutEntry& entry, Pair size) {
  const auto isGiven = [&](Axis axis) { return entry.has(kKeys[axis].length) || stretches(entry, axis); };
  if (entry.type() == "digits" || !(isGiven(kX) || isGiven(kY) || isPanel(entry))) return {};
  // The line height of a label served only to place it; 0 lets the text have its own height.
  if (entry.type() == "label" && !isGiven(kY)) size[kY] = 0;
  return toJson(size);
}

// Declared ahead because widgets and their children are arranged by mutual recursion.
void arrangeChildren(const LayoutEntry& entry, const Box& area, Json& widgets, Problems& problems);

Json widgetAt(const LayoutEntry& entry, Pair position, Pair size, Problems& problems) {
  Json widget = entry.properties;
  for (const AxisKeys& keys : kKeys) {
    // These keys are used up by the arrangement. Only the copy loses them; the calls below still
    // read them from `entry`.
    for (const std::string_view key : {keys.length, keys.offset, keys.lowMargin, keys.highMargin}) widget.take(key);
  }
  for (const std::string_view key : kFlowKeys) widget.take(key);

  const Pair anchor = anchorOf(entry);
  widget.set("anchor", toJson(anchor));
  widget.set("position", toJson(pairOf(entry.properties["position"], position)));
  if (Json fixed = fixedSize(entry, size); !fixed.isNull()) widget.set("size", std::move(fixed));
  if (isText(entry)) widget.set("align", alignmentOf(entry));

  // Children are placed from the anchor point, so the lower left corner of a 100 by 40 widget
  // anchored at its middle is (-50, -20).
  Box inside{{-anchor[kX] * size[kX], -anchor[kY] * size[kY]}, size};
  if (entry.type() == "scroll") {
    const Pair inner = pairOf(entry.properties["inner"], {});
    inside.corner = {};
    // The content of a scroll has its own origin and is never smaller than the visible part, the
    // given "inner" or the flow of its children.
    for (const Axis axis : kAxes)
      inside.size[axis] = std::max({size[axis], inner[axis], flows(entry) ? Flow(entry).length(axis) : 0});
    widget.set("inner", toJson(inside.size));
  }
  if (!entry.children.empty()) arrangeChildren(entry, inside, widget.set("children", Json::array()), problems);
  return widget;
}

void arrangeIn(const LayoutEntry& entry, const Box& area, Json& widgets, Problems& problems) {
  const Pair anchor = entry.isGroup() ? Pair{0, 0} : anchorOf(entry);
  Pair size, position;
  for (const Axis axis : kAxes) {
    size[axis] = lengthIn(entry, area, axis);
    // Moves from the centre to the anchor point. The scale keeps its sign: centre 100, size 50 and
    // anchor 0 give 75, but 125 when mirrored by scale -1.
    position[axis] = centreIn(entry, area, size[axis], axis) + (anchor[axis] - 0.5) * size[axis] * scaleOf(entry, axis);
    if (size[axis] < 0) problems.report(entry.properties.place(), "its " + std::string(kKeys[axis].length) + " is negative");
  }
  // With anchor (0, 0) the position is the lower left corner of the group's area. The children go
  // into the same list as the group's siblings, in coordinates of the same parent.
  if (entry.isGroup()) return arrangeChildren(entry, {position, size}, widgets, problems);
  widgets.push(widgetAt(entry, position, size, problems));
}

void arrangeChildren(const LayoutEntry& entry, const Box& area, Json& widgets, Problems& problems) {
  if (!flows(entry)) {
    for (const LayoutEntry& child : entry.children) arrangeIn(child, area, widgets, problems);
    return;
  }
  const Flow flow(entry);
  for (size_t index = 0; index < entry.children.size(); ++index) {
    const LayoutEntry& child = entry.children[index];
    for (const Axis axis : kAxes) {
      // A child without a length of its own would take no room in its track. A label in a row
      // therefore needs a "width", while a picture brings its own.
      if (!flow.runsAlong(axis) || naturalLength(child, axis) > 0) continue;
      problems.report(child.properties.place(), "in a row or column this needs a " + inQuotes(kKeys[axis].length));
    }
    arrangeIn(child, flow.cell(index, area), widgets, problems);
  }
}

}  // namespace

// The root has no area around it, so only its natural size counts, and its position is (0, 0)
// unless "position" is given.
Json arrange(const LayoutEntry& root, Problems& problems) {
  return widgetAt(root, {}, {naturalLength(root, kX), naturalLength(root, kY)}, problems);
}

}  // namespace packer
