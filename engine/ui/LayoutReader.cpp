/*
 * Turns JSON layout and scene files into trees of widgets and nodes. A parsed file stays in a map
 * under its name, and the loading functions share that map. `Entry` reads typed values from one
 * object of the document, `buildTree` finds a builder by the entry's type, and the matching
 * `configure` applies the values, those of the base class first. Children are built by recursion
 * down to a fixed depth. Wrong values and unknown types are reported and replaced by defaults, so
 * the rest of the tree is still built.
 */
#include "engine/ui/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Picture.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// The root has depth 0, so entries at depth 64 are still built, but their children are left out.
// This bounds the recursion of the two tree builders.
constexpr int kDeepestNesting = 64;
constexpr float kLargestFontSize = 256;
// The outline grows with the letters: a font size of 20 gives a width of 1.8.
constexpr float kOutlinePerFontSize = 0.09f;

/// One widget's object in a layout file. Downloaded files are read too, so a value of the wrong type is reported by its key
/// and counts as absent.
class Entry {
public:
  // Copies neither the object nor the file name, so the document and the caller's string must
  // outlive the entry and its children.
  Entry(const rapidjson::Value& object, std::string_view file) : m_object(object), m_file(file) {}

  void complain(std::string_view what) const { reportMissing("layout", std::string(m_file) + ": " + std::string(what)); }

  std::string text(const char* key) const {
    const auto* value = member(key, &rapidjson::Value::IsString);
    return value ? value->GetString() : "";
  }
  bool flag(const char* key, bool fallback = false) const {
    const auto* value = member(key, &rapidjson::Value::IsBool);
    return value ? value->GetBool() : fallback;
  }
  int integer(const char* key, int fallback = 0) const {
    // A number written with a fraction, even 3.0, is not an integer to RapidJSON: it is reported
    // and the fallback is used.
    const auto* value = member(key, &rapidjson::Value::IsInt);
    return value ? value->GetInt() : fallback;
  }
  float number(const char* key, float fallback = 0) const {
    const auto* value = member(key, &rapidjson::Value::IsNumber);
    return value ? value->GetFloat() : fallback;
  }
  std::optional<Vec2> point(const char* key) const {
    const auto pair = numbers<2>(key);
    return pair ? std::optional(Vec2((*pair)[0], (*pair)[1])) : std::nullopt;
  }
  std::optional<Size> size(const char* key) const {
    const auto pair = point(key);
    // Negative sides become 0: [-5, 20] gives 0 by 20.
    return pair ? std::optional(Size(std::max(pair->x, 0.0f), std::max(pair->y, 0.0f))) : std::nullopt;
  }
  std::optional<Color> color(const char* key) const {
    const auto channels = numbers<4>(key);
    if (!channels) return std::nullopt;
    const auto byte = [&](size_t index) {
      // Clamped before the cast, because converting a float that the byte can't hold is undefined.
      // 300 gives 255, -5 gives 0, and 12.7 is cut to 12.
      return static_cast<std::uint8_t>(std::clamp<float>((*channels)[index], 0, UINT8_MAX));
    };
    return Color{byte(0), byte(1), byte(2), byte(3)};
  }

  Insets slice() const {
    // The file lists the margins as left, top, right, bottom. Without a valid list all four are 0.
    const auto [left, top, right, bottom] = numbers<4>("slice").value_or(std::array<float, 4>{});
    return {left, top, right, bottom};
  }
  float fontSize() const { return std::clamp(number("fontSize", TextStyle{}.fontSize), 1.0f, kLargestFontSize); }
  TextAlignment alignment() const {
    const std::string name = text("align");
    // An absent or unknown name means centred, here and in `verticalAlignment`.
    return name == "left" ? TextAlignment::Left : name == "right" ? TextAlignment::Right : TextAlignment::Center;
  }
  VerticalAlignment verticalAlignment() const {
    const std::string name = text("valign");
    return name == "top" ? VerticalAlignment::Top : name == "bottom" ? VerticalAlignment::Bottom : VerticalAlignment::Center;
  }

  std::vector<Entry> children() const {
    std::vector<Entry> entries;
    if (const auto* list = member("children", &rapidjson::Value::IsArray)) {
      // The entries point into the same document, so making them copies no JSON.
      for (const auto& object : list->GetArray()) entries.emplace_back(object, m_file);
    }
    return entries;
  }

private:
  void complainOf(const char* key) const { complain(std::string("bad value of \"") + key + '"'); }

  // Looks a key up and tests its type with the given RapidJSON predicate. An absent key gives null
  // silently, as does an entry that is no object; only a value of the wrong type is reported.
  const rapidjson::Value* member(const char* key, bool (rapidjson::Value::*hasType)() const) const {
    if (!m_object.IsObject()) return nullptr;
    const auto found = m_object.FindMember(key);
    if (found == m_object.MemberEnd()) return nullptr;
    if ((found->value.*hasType)()) return &found->value;
    complainOf(key);
    return nullptr;
  }

  // All or nothing: one item that is no number, or a wrong count, rejects the whole list.
  template <size_t Count>
  std::optional<std::array<float, Count>> numbers(const char* key) const {
    const auto* list = member(key, &rapidjson::Value::IsArray);
    if (!list) return std::nullopt;
    // The count must match exactly, since the copy below writes one float for each item into an
    // array of fixed length.
    if (list->Size() != Count || !std::all_of(list->Begin(), list->End(), [](const auto& item) { return item.IsNumber(); })) {
      complainOf(key);
      return std::nullopt;
    }
    std::array<float, Count> result;
    std::transform(list->Begin(), list->End(), result.begin(), [](const auto& item) { return item.GetFloat(); });
    return result;
  }

  const rapidjson::Value& m_object;
  std::string_view m_file;
};

// Applies the keys that all widgets share. Where the fallback is the widget's own getter, a class
// keeps the default that it set for itself.
void configure(Widget& widget, const Entry& entry) {
  widget.setName(entry.text("name"));
  widget.setTag(entry.integer("tag", Node::kNoTag));
  widget.setZOrder(entry.integer("z"));
  widget.setPosition(entry.point("position").value_or(Vec2{}));
  widget.setAnchorPoint(entry.point("anchor").value_or(widget.getAnchorPoint()));
  // Set only when the file names one, so that a label or picture without a size can go on fitting
  // its content.
  if (const auto size = entry.size("size")) widget.setSize(*size);
  if (const auto scale = entry.point("scale")) {
    widget.setScaleX(scale->x);
    widget.setScaleY(scale->y);
  }
  widget.setRotation(entry.number("rotation"));
  const Color color = entry.color("color").value_or(widget.getColor());
  widget.setColor(color);
  // Comes after the colour, whose alpha is the fallback: a colour of [255, 255, 255, 128] with no
  // "opacity" gives 128.
  widget.setOpacity(entry.integer("opacity", color.a));
  widget.setVisible(entry.flag("visible", true));
  widget.setTouchEnabled(entry.flag("touch", widget.isTouchEnabled()));
  widget.setBright(entry.flag("bright", true));
  widget.setEnabled(entry.flag("enabled", true));
}

void configure(Panel& panel, const Entry& entry) {
  // The cast picks the overload for the base class. Without it the call would choose this same
  // function and never end. The other overloads do likewise.
  configure(static_cast<Widget&>(panel), entry);
  if (const auto fill = entry.color("fill")) panel.setBackGroundColor(*fill);
  panel.setBackGroundImage(entry.text("picture"));
  panel.setCapInsets(entry.slice());
  // A panel that already clips goes on clipping unless the file says otherwise.
  panel.setClippingEnabled(entry.flag("clip", panel.clipRect().has_value()));
  panel.setBackdrop(entry.flag("backdrop"));
}

void configure(ScrollView& view, const Entry& entry) {
  configure(static_cast<Panel&>(view), entry);
  // Any value but "horizontal", or none, scrolls vertically.
  view.setDirection(entry.text("direction") == "horizontal" ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
  view.setInnerContainerSize(entry.size("inner").value_or(Size{}));
  view.setBounceEnabled(entry.flag("bounce"));
}

void configure(ImageView& image, const Entry& entry) {
  configure(static_cast<Widget&>(image), entry);
  image.loadTexture(entry.text("picture"));
  image.setCapInsets(entry.slice());
}

void configure(LoadingBar& bar, const Entry& entry) {
  configure(static_cast<ImageView&>(bar), entry);
  // A bar without a percentage is full.
  bar.setPercent(entry.number("percent", LoadingBar::kFull));
}

void configure(Button& button, const Entry& entry) {
  configure(static_cast<Widget&>(button), entry);
  button.loadTextures(entry.text("picture"), entry.text("pressedPicture"), entry.text("dimPicture"));
  button.setCapInsets(entry.slice());
  button.setTitleFontSize(entry.fontSize());
  button.setTitleColor(entry.color("textColor").value_or(kWhite));
  // Set only when given, so that without the key the button's dim title colour stays unset.
  if (const auto color = entry.color("dimTextColor")) button.setDimTitleColor(*color);
  if (const auto color = entry.color("outline")) button.setTitleOutline(*color, entry.fontSize() * kOutlinePerFontSize);
  button.setTitleText(entry.text("text"));
}

void configure(CheckBox& box, const Entry& entry) {
  configure(static_cast<Button&>(box), entry);
  box.loadTextureMark(entry.text("selectedPicture"));
  if (const auto color = entry.color("selectedTextColor")) box.setSelectedTitleColor(*color);
  box.setSelectedState(entry.flag("selected"));
}

void configure(Label& label, const Entry& entry) {
  configure(static_cast<Widget&>(label), entry);
  // The base has already applied "size" without wrapping; this gives the same box again with
  // wrapping on. With no size the box is 0 by 0, and a width of 0 wraps nothing.
  if (entry.flag("wrap")) label.setTextAreaSize(entry.size("size").value_or(Size{}));
  label.setFontSize(entry.fontSize());
  label.setTextHorizontalAlignment(entry.alignment());
  label.setTextVerticalAlignment(entry.verticalAlignment());
  if (const auto color = entry.color("outline")) label.setOutline(*color, entry.fontSize() * kOutlinePerFontSize);
  // The text comes last, so the setters above lay out an empty string instead of measuring the
  // real one several times.
  label.setText(entry.text("text"));
}

void configure(AtlasLabel& label, const Entry& entry) {
  configure(static_cast<Widget&>(label), entry);
  const std::string first = entry.text("first");
  // Only the first byte of "first" counts; without it the glyphs start at '0'.
  label.setProperty(entry.text("text"), entry.text("picture"), entry.size("glyph").value_or(Size{}),
                    first.empty() ? '0' : first[0]);
}

void configure(TextField& field, const Entry& entry) {
  configure(static_cast<Widget&>(field), entry);
  field.setFontSize(entry.fontSize());
  field.setAlignment(entry.alignment(), entry.verticalAlignment());
  field.setWrapping(entry.flag("wrap"));
  field.setPasswordEnabled(entry.flag("password"));
  field.setMaxLength(entry.integer("maxLength"));
  field.setPlaceHolder(entry.text("placeholder"));
  field.setText(entry.text("text"));
}

// The type chooses the `configure` overload at compile time. A class without one of its own, such
// as `PageView`, gets that of its nearest base.
template <class T>
Widget* build(const Entry& entry) {
  T* widget = create<T>();
  configure(*widget, entry);
  return widget;
}

using Builders = std::map<std::string, std::function<Widget*(const Entry&)>, std::less<>>;

Builders& builders() {
  // Made on first use, so a class can be registered from another file's static initialiser,
  // whichever runs first.
  static Builders known{
      {"widget", build<Widget>},     {"panel", build<Panel>},       {"image", build<ImageView>},   {"button", build<Button>},
      {"checkbox", build<CheckBox>}, {"label", build<Label>},       {"digits", build<AtlasLabel>}, {"bar", build<LoadingBar>},
      {"field", build<TextField>},   {"scroll", build<ScrollView>}, {"pages", build<PageView>},
  };
  return known;
}

Widget* buildTree(const Entry& entry, int depth) {
  const std::string type = entry.text("type");
  const auto builder = builders().find(type);
  // Null either because the type is unknown or because a registered factory gave null. Both cases
  // end in a plain widget with the shared values, which still carries the entry's children.
  Widget* widget = builder == builders().end() ? nullptr : builder->second(entry);
  if (!widget) {
    entry.complain("no widget of type \"" + type + '"');
    widget = build<Widget>(entry);
  }
  if (depth == kDeepestNesting) {
    entry.complain("nested too deeply");
    return widget;
  }
  // Pages must go through `addPage`, which also sizes and places them. The cast finds registered
  // subclasses of `PageView` too.
  auto* pages = dynamic_cast<PageView*>(widget);
  for (const Entry& child : entry.children()) {
    pages ? pages->addPage(buildTree(child, depth + 1)) : widget->addChild(buildTree(child, depth + 1));
  }
  return widget;
}

// Handles "node" entries and hands all others to `buildTree`. From there down everything is built
// as a widget, so a "node" below a widget is looked up like any other widget type.
Node* buildSceneTree(const Entry& entry, int depth) {
  if (entry.text("type") != "node") return buildTree(entry, depth);
  SceneNode* node = SceneNode::create();
  node->setName(entry.text("name"));
  node->setTag(entry.integer("tag", Node::kNoTag));
  node->setPosition(entry.point("position").value_or(Vec2{}));
  if (depth == kDeepestNesting) {
    entry.complain("nested too deeply");
    return node;
  }
  // Without a component the children may be nodes or widgets and hang directly on the node. With
  // one they are built as widgets and go into the touch group.
  const std::string component = entry.text("component");
  if (component.empty()) {
    for (const Entry& child : entry.children()) node->addChild(buildSceneTree(child, depth + 1));
    return node;
  }
  TouchGroup* layer = TouchGroup::create();
  for (const Entry& child : entry.children()) layer->addWidget(buildTree(child, depth + 1));
  node->addComponent(component, layer);
  return node;
}

using Documents = std::map<std::string, std::shared_ptr<const rapidjson::Document>, std::less<>>;

Documents& documents() {
  static Documents parsed;
  return parsed;
}

// Gives null after reporting a file that can't be read or parsed. The document copies its strings,
// so the bytes may go when this returns.
std::shared_ptr<const rapidjson::Document> parse(std::string_view file) {
  const std::optional<std::string> bytes = files::read(file);
  if (!bytes) {
    reportMissing("layout", file);
    return nullptr;
  }
  auto document = std::make_shared<rapidjson::Document>();
  // The iterative parser keeps its stack on the heap, so deeply nested input doesn't use up the
  // call stack while parsing.
  if (!document->Parse<rapidjson::kParseIterativeFlag>(bytes->c_str()).HasParseError()) return document;
  const auto line = 1 + std::ranges::count(std::string_view(*bytes).substr(0, document->GetErrorOffset()), '\n');
  reportMissing("layout",
                std::string(file) + ':' + std::to_string(line) + ": " + rapidjson::GetParseError_En(document->GetParseError()));
  return nullptr;
}

}  // namespace

Widget* loadLayout(std::string_view file) {
  auto& cached = documents()[std::string(file)];
  // A failed parse leaves null in the map, so the next call tries the file again, and reports it
  // again if it still fails.
  if (!cached) cached = parse(file);
  // A share of its own keeps the document alive while entries point into it, even if a factory
  // that runs during the build empties the map.
  const auto document = cached;
  return document ? buildTree(Entry(*document, file), 0) : Panel::create();
}

Node* loadSceneFile(std::string_view file) {
  // The map is the one that `loadLayout` uses, so a file read through either function is parsed
  // once for both.
  auto& cached = documents()[std::string(file)];
  if (!cached) cached = parse(file);
  const auto document = cached;
  return document ? buildSceneTree(Entry(*document, file), 0) : SceneNode::create();
}

void readLayout(std::string_view file) {
  auto& cached = documents()[std::string(file)];
  if (!cached) cached = parse(file);
}

void prepareLayoutPictures(std::string_view file, Readied readied) {
  auto& cached = documents()[std::string(file)];
  if (!cached) cached = parse(file);
  if (!cached) return;
  // A lambda can't name itself, so it is passed to itself as `self` to walk nested arrays and
  // objects.
  const auto visit = [readied](const auto& self, const rapidjson::Value& value) -> void {
    if (value.IsArray()) {
      for (const rapidjson::Value& item : value.GetArray()) self(self, item);
    }
    if (!value.IsObject()) return;
    for (const auto& member : value.GetObject()) {
      const std::string_view key(member.name.GetString(), member.name.GetStringLength());
      // Without its first letter the ending fits both "picture" and "pressedPicture". An empty
      // path names no picture and is skipped.
      if (member.value.IsString() && key.ends_with("icture") && member.value.GetStringLength() > 0) {
        preparePicture({member.value.GetString(), member.value.GetStringLength()}, readied);
      }
      self(self, member.value);
    }
  };
  visit(visit, *cached);
}

void registerWidgetClass(std::string name, Widget* (*factory)()) {
  // Replaces a builder that already has this name, built-in ones included. The factory returns a
  // `Widget*`, so only the keys shared by all widgets are applied, whatever the class: a "text"
  // entry, for one, isn't read.
  builders()[std::move(name)] = [factory](const Entry& entry) {
    Widget* widget = factory();
    if (widget) configure(*widget, entry);
    return widget;
  };
}

void purgeLayouts() { documents().clear(); }

}  // namespace engine
