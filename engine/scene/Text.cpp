/*
 * Turns UTF-8 into placed letters once, so that drawing only walks a list of pens. The constructor
 * decodes the bytes, cuts them into lines, then places each letter from the block's top left, with
 * y falling below zero. The sprite at the end lays its text out again when its string or style
 * changes, which also resizes the node.
 */
#include "engine/scene/Text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/Fonts.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;

std::u32string decode(std::string_view bytes) {
  std::u32string text;
  for (auto next = bytes.begin(); next != bytes.end();) {
    const auto invalid = utf8::find_invalid(next, bytes.end());
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(text));
    if (invalid == bytes.end()) break;
    text += U'\uFFFD';
    // Going on by a single byte marks each stray one: a cut-off E2 82 before a letter gives two
    // marks.
    next = invalid + 1;
  }
  // Has to come before the erase, which would drop tabs with the other control characters.
  std::ranges::replace(text, U'\t', U' ');
  std::erase_if(text, [](char32_t character) { return character < U' ' && character != U'\n'; });
  return text;
}

float widthOf(std::u32string_view line, float fontSize) {
  float width = 0;
  for (const char32_t character : line) width += fonts::advance(character) * fontSize;
  return width;
}

/// Takes the next line off the front of `rest`.
std::u32string_view takeLine(std::u32string_view& rest, const TextStyle& style) {
  const auto take = [&](std::size_t length, std::size_t skipped) {
    const std::u32string_view line = rest.substr(0, length);
    rest.remove_prefix(length + skipped);
    return line;
  };
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // The newline is consumed with its line, so "a\n" is one line and "a\n\nb" is three.
    if (rest[i] == U'\n') return take(i, 1);
    if (i > 0 && (rest[i] == U' ' || rest[i] >= kFirstIdeograph || rest[i - 1] >= kFirstIdeograph)) lastBreak = i;
    width += fonts::advance(rest[i]) * style.fontSize;
    // A line takes at least one character, however narrow the wrap, or the caller's loop would not
    // end.
    if (style.wrapWidth > 0 && width > style.wrapWidth && i > 0) {
      // With "ab cd" too wide at the d, the line is "ab", the space is dropped and "cd" remains.
      // Without a break the word is cut at i.
      const std::size_t end = lastBreak > 0 ? lastBreak : i;
      return take(end, rest[end] == U' ' ? 1 : 0);
    }
  }
  return take(rest.size(), 0);
}

}  // namespace

Text::Text(std::string_view utf8, const TextStyle& style) : m_style(style) {
  // The lines are views into this string, so it must outlive them.
  const std::u32string text = decode(utf8);
  std::vector<std::u32string_view> lines;
  float longest = 0;
  for (std::u32string_view rest = text; !rest.empty();) {
    lines.push_back(takeLine(rest, style));
    longest = std::max(longest, widthOf(lines.back(), style.fontSize));
  }

  const float lineHeight = std::round(fonts::kLineHeight * style.fontSize);
  const float slackBefore = style.alignment == TextAlignment::Left ? 0 : style.alignment == TextAlignment::Center ? 0.5f : 1;
  m_lineCount = static_cast<int>(lines.size());
  m_size = {longest, lineHeight * m_lineCount};
  m_letters.reserve(text.size());
  float baseline = -fonts::kBaseline * style.fontSize;
  for (const std::u32string_view line : lines) {
    // A line of 60 under a longest of 100 starts at 20 when centred, at 40 when right-aligned.
    float x = (longest - widthOf(line, style.fontSize)) * slackBefore;
    for (const char32_t character : line) {
      if (character != U' ') m_letters.push_back({character, {x, baseline}});
      x += fonts::advance(character) * style.fontSize;
    }
    baseline -= lineHeight;
  }
}

void Text::draw(Renderer& renderer, Vec2 bottomLeft, const DrawState& state) const {
  const Vec2 topLeft = bottomLeft + Vec2{0, m_size.height};
  const auto pass = [&](Color color, float outline, Vec2 offset) {
    const DrawState inked{state.transform, color, state.grey};
    for (const Letter& letter : m_letters)
      renderer.drawGlyph(letter.character, {m_style.fontSize, outline}, topLeft + offset + letter.pen, inked);
  };
  // Shadow and outline keep their own colours but fade with the node.
  const Color opacity{255, 255, 255, state.color.a};
  // Each pass covers all letters, so no outline lies over a neighbour's face.
  if (m_style.shadow != Vec2{}) pass(m_style.shadowColor * opacity, m_style.outline, m_style.shadow);
  if (m_style.outline > 0) pass(m_style.outlineColor * opacity, m_style.outline, {});
  pass(state.color, 0, {});
}

TextSprite::TextSprite(std::string text, TextStyle style) : m_string(std::move(text)), m_style(style) {
  setAnchorPoint({0.5f, 0.5f});
  layOut();
}

void TextSprite::setString(std::string text) {
  if (text == m_string) return;
  m_string = std::move(text);
  layOut();
}

void TextSprite::setStyle(const TextStyle& style) {
  m_style = style;
  layOut();
}

void TextSprite::layOut() {
  m_text = Text(m_string, m_style);
  setContentSize(m_text.size());
}

}  // namespace engine
