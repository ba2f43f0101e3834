/*
 * Draws a button as a face picture with a title over it, in a normal, pressed or dim look. Setters
 * that change the normal picture or the title's text, size or outline call layOut, which fits the
 * title and keeps the result for drawing. Drawing picks the face and colours from the widget's
 * state at that moment.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/ui/Surface.h"

namespace engine {
namespace {

constexpr Color kPressedShade{215, 215, 215};
constexpr Color kDimShade{150, 150, 150};
constexpr float kTitlePadding = 10;
/// A face stands on its shadow, so its middle is above the picture's; pressed, it is below.
constexpr float kTitleLift = 1.5f;

DrawState tinted(DrawState state, Color tint) {
  state.color = state.color * tint;
  return state;
}

}  // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view dim) {
  Button* button = engine::create<Button>();
  button->loadTextures(normal, pressed, dim);
  return button;
}

Button::Button() { setTouchEnabled(true); }

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view dim) {
  m_look.pressed = Picture::load(pressed);
  m_look.dim = Picture::load(dim);
  // Loaded last because it lays the button out; the other two pictures have no part in the size.
  loadTextureNormal(normal);
}

void Button::loadTextureNormal(std::string_view path) {
  m_look.normal = Picture::load(path);
  m_look.normalPath = path;
  layOut();
}

void Button::setTitleText(std::string text) {
  m_look.title = std::move(text);
  layOut();
}

void Button::setTitleFontSize(float size) {
  m_look.titleStyle.fontSize = size;
  layOut();
}

void Button::setTitleOutline(Color color, float width) {
  m_look.titleStyle.outlineColor = color;
  m_look.titleStyle.outline = width;
  layOut();
}

void Button::layOut() {
  // Comes first, because the title's box is taken from the size that results.
  adaptTo(m_look.normal.size());
  const Size size = getSize();
  // The padding gives way on narrow buttons: a width of 100 leaves 80 for the title, but a width
  // of 30 leaves 15, not 10. A width or height of 0 sets no limit, so the title keeps its full
  // extent there.
  m_look.lines =
      BoxedText(m_look.title, m_look.titleStyle, {std::max(size.width - 2 * kTitlePadding, size.width / 2), size.height});
  // Without a picture the title decides the size.
  if (!m_look.normal) adaptTo(m_look.lines.text().size());
}

void Button::draw(Renderer& renderer, const DrawState& state) {
  drawFace(renderer, state);
  drawTitle(renderer, state);
}

void Button::drawFace(Renderer& renderer, const DrawState& state) const {
  // Dim wins over pressed, so a dim button shows no press.
  const Picture& wanted = !isBright() ? m_look.dim : isPressed() ? m_look.pressed : m_look.normal;
  if (wanted) return drawSurface(renderer, wanted, m_look.margins, localBounds(), state);
  // Stands in for a missing pressed or dim picture by shading the normal one.
  drawSurface(renderer, m_look.normal, m_look.margins, localBounds(), tinted(state, isBright() ? kPressedShade : kDimShade));
}

void Button::drawTitle(Renderer& renderer, const DrawState& state, std::optional<Color> color) const {
  const Text& text = m_look.lines.text();
  // Drops the title by 3 units, from 1.5 above the middle to 1.5 below, as the button goes down.
  const Vec2 lift(0, isPressed() && isBright() ? -kTitleLift : kTitleLift);
  const Color ink = color.value_or(m_look.titleColor);
  text.draw(renderer, localBounds().center() - text.size().center() + lift,
            tinted(state, isBright() ? ink : m_look.dimTitleColor.value_or(ink)));
}

}  // namespace engine
