/*
 * Turns the recipe of a picture into a tree of layers measured in pixels. readPicture settles the
 * outer size, then readInto styles one layer, reads its placement, effects and content, and calls
 * itself for the layers inside. Placement comes before content, because shapes, texts and inner
 * layers resolve their percentages against the layer's size. Along the way the styled recipes and
 * resolved colours are added to one fingerprint. A malformed length or tuple is reported and
 * replaced by a zero or empty value, so that reading goes on and finds further problems.
 */
#include "sandbox/packer/pictures/LayerReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "sandbox/packer/core/Choice.h"

namespace packer {
namespace {

constexpr int kDeepestNesting = 16;
constexpr double kLargestSide = 4096;
// Caps the copies of a layer, the items of a scatter and the spikes of a star alike.
constexpr double kMostCopies = 500;
constexpr double kFontSizePerHeight = 0.7;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Clamped before the cast, which is undefined for a number outside the range of int. Fractions are
// dropped: 2.9 gives 2, and a negative number gives 0.
int countOf(double number) { return static_cast<int>(std::clamp(number, 0.0, kMostCopies)); }

Vector middleOf(Vector size) { return {size.x / 2, size.y / 2}; }

std::vector<Vector> starPoints(int spikes, double innerRadius) {
  std::vector<Vector> points;
  for (int corner = 0; corner < 2 * spikes; ++corner) {
    const double angle = std::numbers::pi * corner / spikes;
    const double radius = corner % 2 == 0 ? 0.5 : innerRadius / 2;
    points.push_back({0.5 + radius * std::sin(angle), 0.5 - radius * std::cos(angle)});
  }
  return points;
}

/// Moves a copy on by `step` and turns it about `pivot`.
void advance(Layer& copy, Vector step, double degrees, Vector pivot) {
  // The step comes first, then the turn. With y pointing down, positive degrees go clockwise:
  // about (50, 50), a centre at (50, 10) has the arm (0, -40), and 90 degrees take it to (90, 50).
  const Vector arm{copy.center.x + step.x - pivot.x, copy.center.y + step.y - pivot.y};
  const double sine = std::sin(degrees * kRadiansPerDegree), cosine = std::cos(degrees * kRadiansPerDegree);
  copy.center = {pivot.x + arm.x * cosine - arm.y * sine, pivot.y + arm.x * sine + arm.y * cosine};
  copy.rotation += degrees;
}

/// A digit sheet is its recipe once for each glyph, side by side.
Json sheetOf(Json cell, const std::string& glyphs, Vector cellSize) {
  // Cells of 20 by 30 for the glyphs "012" make a sheet of 60 by 30, with centres at x = 10, 30
  // and 50. Each cell is also told all the glyphs, as its text is sized with regard to the others.
  Json sheet = Json::object();
  sheet.setPlace(cell.place());
  sheet.set("size", Json::array({cellSize.x * static_cast<double>(glyphs.size()), cellSize.y}));
  Json& cells = sheet.set("layers", Json::array());
  double x = cellSize.x / 2;
  for (const char glyph : glyphs) {
    cell.set("text", std::string(1, glyph));
    cell.set("glyphs", glyphs);
    cell.set("at", Json::array({std::exchange(x, x + cellSize.x), cellSize.y / 2}));
    cells.push(cell);
  }
  return sheet;
}

}  // namespace

std::optional<Layer> LayerReader::readPicture(const Json& recipe) {
  std::optional<Json> root = m_styles.apply(recipe);
  if (!root) return std::nullopt;
  // There is no parent to measure against, so a percentage comes to 0 and is refused below like a
  // missing size.
  const auto sizeOf = [this](const Json& layer) { return layer["size"].isNull() ? Vector{} : pair(layer["size"], {}); };
  // Taken out of the root before it becomes the cell's recipe. From here on the root is the whole
  // sheet, and its size that of all the cells together.
  if (const Json glyphs = root->take("glyphs"); !glyphs.isNull()) root = sheetOf(*root, glyphs.text(), sizeOf(*root));

  Layer picture;
  picture.place = recipe.place();
  picture.size = sizeOf(*root);
  picture.center = middleOf(picture.size);
  if (std::min(picture.size.x, picture.size.y) < 1 || std::max(picture.size.x, picture.size.y) > kLargestSide) {
    m_problems.report(recipe.place(), "a picture needs a \"size\" of 1 to 4096 pixels a side");
    return std::nullopt;
  }
  // The picture itself is only a frame; the root recipe becomes a layer inside it, so that
  // effects, "copies" and the rest work there as on any other layer.
  readInto(picture, *root, 0);
  return picture;
}

void LayerReader::readInto(Layer& parent, const Json& recipe, int depth) {
  // Tested on the recipe as written, before its styles are applied: a layer that is switched off
  // is neither styled nor checked.
  if (const Json* condition = recipe.find("if"); condition && (condition->isNull() || condition->dump() == "false")) return;
  if (depth > kDeepestNesting) return m_problems.report(recipe.place(), "this layer contains itself");
  const std::optional<Json> styled = m_styles.apply(recipe);
  if (!styled) return;
  // Taken after styling, so that a change to a style changes the fingerprint of the pictures that
  // use it.
  m_fingerprint += styled->dump();

  Fields fields(*styled, m_problems);
  // Read again, with the result unused, so that rejectOthers does not take it for an unknown
  // field.
  fields.find("if");
  Layer layer;
  layer.place = recipe.place();
  readPlacement(layer, fields, parent.size);
  layer.effects = readEffects(fields);
  readContent(layer, fields, depth);

  const Json* step = fields.find("step");
  const double turn = fields.number("turn");
  // Each copy is stored before the next one moves, so the first stays where the recipe puts it.
  // Steps and turns add up: 12 copies with a turn of 30 make a ring about the parent's middle.
  for (int copies = countOf(fields.number("copies", 1)); copies > 0; --copies) {
    parent.layers.push_back(layer);
    advance(layer, step ? pair(*step, parent.size) : Vector{}, turn, middleOf(parent.size));
  }
  // Must follow all the reads above, since it judges by which fields were asked for.
  fields.rejectOthers();
}

void LayerReader::readPlacement(Layer& layer, Fields& fields, Vector parentSize) {
  const Json* size = fields.find("size");
  const Json* at = fields.find("at");
  // Without a size or a position the layer fills its parent or sits in its middle. The inset below
  // trims whatever box results, so it has to come after both.
  layer.size = size ? pair(*size, parentSize) : parentSize;
  layer.center = at ? pair(*at, parentSize) : middleOf(parentSize);

  if (const Json* inset = fields.find("inset")) {
    const std::vector<Json>& sides = inset->items();
    const bool eachSide = sides.size() == 4;
    // Four values are left, top, right and bottom; otherwise the same inset applies to opposite
    // sides. A box 100 wide centred at 50, inset by 10 on the left and 30 on the right, becomes 60
    // wide with its centre at 40.
    const Vector near = pair(eachSide ? Json::array({sides[0], sides[1]}) : *inset, layer.size);
    const Vector far = eachSide ? pair(Json::array({sides[2], sides[3]}), layer.size) : near;
    layer.size = {layer.size.x - near.x - far.x, layer.size.y - near.y - far.y};
    layer.center = {layer.center.x + (near.x - far.x) / 2, layer.center.y + (near.y - far.y) / 2};
  }
  // Measured against 1, so that 0.5 and "50%" mean the same.
  if (const Json* scale = fields.find("scale")) layer.scale = pair(*scale, {1, 1});
  if (fields.flag("flip")) layer.scale.x = -layer.scale.x;
  layer.rotation = fields.number("rotate");
}

void LayerReader::readContent(Layer& layer, Fields& fields, int depth) {
  layer.shape = readShape(fields, layer);
  layer.text = readText(fields, layer.size);
  layer.clips = fields.flag("clip");
  // In a scatter the emoji and inner layers are not placed once but serve as the kinds of item to
  // strew. The shape and text read above still belong to the layer itself.
  if (fields.find("scatter")) return readScatter(layer, fields, depth);
  layer.emoji = fields.text("emoji");
  layer.grounded = fields.flag("grounded");
  for (const Json& child : fields.items("layers")) readInto(layer, child, depth + 1);
}

void LayerReader::readScatter(Layer& layer, Fields& fields, int depth) {
  const Json* sizes = fields.find("itemSize");
  // The size of items at the top and at the bottom of the layer. Percentages are of the layer's
  // height, and a single value serves for both.
  const auto [farSize, nearSize] = sizes ? pair(*sizes, {layer.size.y, layer.size.y}) : Vector{layer.size.y, layer.size.y};
  // Only a mould: its layers are measured in a square of the nearest size and then copied as
  // items, and it is never part of the picture.
  Layer kinds;
  kinds.size = {nearSize, nearSize};
  for (const Json& child : fields.items("layers")) readInto(kinds, child, depth + 1);
  std::istringstream emojis(fields.text("emoji"));
  for (std::string emoji; emojis >> emoji;) {
    Layer& kind = kinds.layers.emplace_back();
    kind.place = layer.place;
    kind.size = kinds.size;
    kind.emoji = emoji;
  }

  // The generator's numbers are the same everywhere; those of the standard distributions are not.
  std::mt19937 generator(static_cast<int>(fields.number("seed")));
  const auto random = [&generator] { return static_cast<double>(generator()) / std::mt19937::max(); };
  // No items without a kind or a positive size: the loop takes a remainder by the number of kinds
  // and divides by `nearSize`.
  const int count = kinds.layers.empty() || nearSize <= 0 ? 0 : countOf(fields.number("scatter"));
  for (int index = 0; index < count; ++index) {
    Layer item = kinds.layers[index % kinds.layers.size()];
    // Each item keeps to a column of its own, so that they spread out; the lower ones are nearer and so larger.
    const double across = (index + random()) / count, down = random();
    // With sizes of 10 and 40, an item at the top is drawn at 10 / 40 = 0.25 and one halfway down
    // at 25 / 40 = 0.625.
    const double scale = std::lerp(farSize, nearSize, down) / nearSize;
    // Replaces any position the kind had, while its own scale is kept and multiplied. The numbers
    // are drawn across first, then down; another order would change the pictures of every seed.
    item.center = {across * layer.size.x, down * layer.size.y};
    item.scale = {item.scale.x * scale, item.scale.y * scale};
    layer.layers.push_back(std::move(item));
  }
  // Lower items are painted later and so cover those behind them.
  std::ranges::stable_sort(layer.layers, {}, [](const Layer& item) { return item.center.y; });
}

Shape LayerReader::readShape(Fields& fields, const Layer& layer) {
  using enum Shape::Kind;
  using enum Paint::Direction;
  Shape shape;
  shape.kind = choose<Shape::Kind>(
      fields.find("shape"),
      {{"box", Box}, {"ellipse", Ellipse}, {"polygon", Polygon}, {"blob", Blob}, {"star", Star}, {"line", Line}}, m_problems);
  // A percentage is of the shorter side, so that corners stay round in an oblong box.
  if (const Json* radius = fields.find("radius")) shape.radius = length(*radius, std::min(layer.size.x, layer.size.y));
  // A star computes its corners, a box and an ellipse need none, and the other kinds take theirs
  // from the recipe, where 0.5 and "50%" both mean the middle.
  if (shape.kind == Star) {
    shape.points = starPoints(countOf(fields.number("spikes", 5)), fields.number("inner", 0.5));
  } else if (shape.kind != Box && shape.kind != Ellipse) {
    for (const Json& point : fields.items("points")) shape.points.push_back(pair(point, {1, 1}));
    if (shape.points.size() < 2) m_problems.report(layer.place, "this shape needs at least two \"points\"");
  }
  shape.fill = paint(fields.find("fill"));
  shape.fill.direction = choose<Paint::Direction>(
      fields.find("gradient"), {{"vertical", Vertical}, {"horizontal", Horizontal}, {"diagonal", Diagonal}, {"radial", Radial}},
      m_problems);
  shape.border = stroke(fields.find("border"), layer.size);
  shape.gloss = fields.number("gloss");
  return shape;
}

Text LayerReader::readText(Fields& fields, Vector size) {
  // Text without a colour is white. It is static because paint takes a pointer.
  static const Json kWhite("#ffffff");
  const Json* content = fields.find("text");
  const Json* fontSize = fields.find("fontSize");
  const Json* ink = fields.find("color");
  const Json* sheet = fields.find("glyphs");
  return {content ? content->toText() : "", sheet ? sheet->toText() : "",
          fontSize ? length(*fontSize, size.y) : size.y * kFontSizePerHeight, paint(ink ? ink : &kWhite),
          stroke(fields.find("outline"), size)};
}

Effects LayerReader::readEffects(Fields& fields) {
  Effects effects;
  effects.opacity = fields.number("opacity", 1);
  effects.hue = fields.number("hue");
  effects.saturation = fields.number("saturation", 1);
  effects.blur = fields.number("blur");
  effects.erases = fields.flag("erase");
  if (const Json* tint = fields.find("tint")) effects.tint = color(*tint);
  if (const auto* shadow = tuple(fields.find("shadow"), 4, "[x, y, blur, colour]")) {
    // The lengths are measured against 0, so they have to be given in pixels: a percentage comes
    // to 0. A glow is the same without an offset.
    effects.shadow = {{length((*shadow)[0], 0), length((*shadow)[1], 0)}, length((*shadow)[2], 0), color((*shadow)[3])};
  }
  if (const auto* glow = tuple(fields.find("glow"), 2, "[blur, colour]")) {
    effects.glow = {{}, length((*glow)[0], 0), color((*glow)[1])};
  }
  return effects;
}

double LayerReader::length(const Json& value, double whole) {
  if (value.isNumber()) return value.number();
  char* end = nullptr;
  const double percent = std::strtod(value.text().c_str(), &end);
  // The percent sign must follow the number at once and end the text: of 200, "50%" is 100, while
  // "50" and "50 %" are reported.
  if (std::string_view(end) == "%" && std::isfinite(percent)) return whole * percent / 100;
  m_problems.report(value.place(), value.dump() + " is neither a number nor a percentage");
  return 0;
}

Vector LayerReader::pair(const Json& value, Vector whole) {
  // One value serves both axes, but a percentage is taken of each separately: "50%" of 200 by 100
  // gives 100 and 50.
  if (!value.isArray()) return {length(value, whole.x), length(value, whole.y)};
  const auto* both = tuple(&value, 2, "[x, y]");
  return both ? Vector{length((*both)[0], whole.x), length((*both)[1], whole.y)} : Vector{};
}

Color LayerReader::color(const Json& value) {
  const Color resolved = m_palette.resolve(value.toText(), value.place());
  // The recipe may hold only a name, so the colour it stands for is added too; otherwise a changed
  // palette would leave the fingerprint as it was.
  m_fingerprint.append(reinterpret_cast<const char*>(&resolved), sizeof resolved);
  return resolved;
}

Paint LayerReader::paint(const Json* value) {
  Paint result;
  if (!value) return result;
  const std::vector<Json> stops = value->isArray() ? value->items() : std::vector{*value};
  for (const Json& stop : stops) {
    const std::string text = stop.toText();
    const size_t mark = text.find('@');
    Json name(text.substr(0, mark));
    name.setPlace(stop.place());
    // Stops without a mark are spread evenly by their index: three of them lie at 0, 0.5 and 1.
    // The maximum keeps a single stop from dividing by zero. A stop ending in "@30" lies at 0.3
    // instead.
    const double evenOffset = static_cast<double>(result.stops.size()) / std::max(1.0, static_cast<double>(stops.size()) - 1);
    result.stops.push_back({mark == std::string::npos ? evenOffset : std::atof(&text[mark + 1]) / 100, color(name)});
  }
  return result;
}

Stroke LayerReader::stroke(const Json* value, Vector size) {
  const auto* parts = tuple(value, 2, "[width, colour]");
  return parts ? Stroke{length((*parts)[0], std::min(size.x, size.y)), paint(&(*parts)[1])} : Stroke{};
}

// An absent field is no problem and gives null quietly; one of the wrong length is reported as
// well. The result points into `value` and must not outlive it.
const std::vector<Json>* LayerReader::tuple(const Json* value, size_t count, const char* form) {
  if (!value) return nullptr;
  if (value->items().size() == count) return &value->items();
  m_problems.report(value->place(), value->dump() + " is not of the form " + form);
  return nullptr;
}

}  // namespace packer
