/*
 * Fits a text into a box by laying it out again at ever smaller font sizes. When the smallest
 * allowed size is still too large, it searches for the longest beginning that fits with an
 * ellipsis. alignedIn is separate and places content of a known size within an area.
 */
#include "engine/ui/BoxedText.h"

#include <cmath>

#include "engine/scene/Fonts.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kSmallestShare = 0.6f;
constexpr float kSmallestFontSize = 11;
constexpr float kTolerance = 0.5f;
constexpr std::string_view kEllipsis = "…";

/// The space above and below the letters of a line may stick out of the box.
bool fits(const Text& text, float fontSize, Size box) {
  // Allowed once for the whole text, however many lines it has; the space between lines still
  // counts.
  const float leading = (fonts::kLineHeight - 1) * fontSize;
  return (box.width <= 0 || text.size().width <= box.width + kTolerance) &&
         (box.height <= 0 || text.size().height - leading <= box.height + kTolerance);
}

Text longestThatFits(std::string_view utf8, const TextStyle& style, Size box) {
  const auto cutTo = [&](size_t length) { return Text(std::string(characters::first(utf8, length)).append(kEllipsis), style); };
  size_t fitting = 0;
  // Halves the gap between a length taken to fit and one taken as too long. With 10 characters of
  // which 6 fit, it tries 5, 7 and 6, then stops at 6 and 7. Length 0 is never tested, so a tiny
  // box still gets the ellipsis.
  for (size_t tooLong = characters::count(utf8); tooLong > fitting + 1;) {
    const size_t middle = (fitting + tooLong) / 2;
    (fits(cutTo(middle), style.fontSize, box) ? fitting : tooLong) = middle;
  }
  return cutTo(fitting);
}

}  // namespace

Vec2 alignedIn(const Rect& area, Size content, TextAlignment horizontal, VerticalAlignment vertical) {
  // The share of the spare room that goes before the content: 60 spare units put it at 0, 30 or
  // 60.
  const float across = horizontal == TextAlignment::Left ? 0 : horizontal == TextAlignment::Right ? 1 : 0.5f;
  const float up = vertical == VerticalAlignment::Bottom ? 0 : vertical == VerticalAlignment::Top ? 1 : 0.5f;
  return area.origin + Vec2((area.size.width - content.width) * across, (area.size.height - content.height) * up);
}

BoxedText::BoxedText(std::string_view utf8, TextStyle style, Size box) {
  if (utf8.empty()) return;
  // Whole sizes only, so that shrunken texts share their glyphs.
  const float smallest = std::max(kSmallestFontSize, std::floor(style.fontSize * kSmallestShare));
  for (m_text = Text(utf8, style); !fits(m_text, style.fontSize, box); m_text = Text(utf8, style)) {
    // From size 20 the floor is 12. A style of 11 or less is cut at once, without shrinking.
    if (style.fontSize <= smallest) {
      m_text = longestThatFits(utf8, style, box);
      m_isCut = true;
      return;
    }
    // Steps to the next whole size below: 18.5 becomes 18, and 18 becomes 17.
    style.fontSize = std::ceil(style.fontSize) - 1;
  }
}

}  // namespace engine
