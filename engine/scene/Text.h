#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
  float fontSize = 20;
  float wrapWidth = 0;  ///< With 0, lines end only at a newline.
  TextAlignment alignment = TextAlignment::Left;
  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow = {};  ///< The shadow's offset; none when it is zero.
  Color shadowColor = {0, 0, 0, 110};

  bool operator==(const TextStyle&) const = default;
};

/// A piece of UTF-8 laid out in lines: a value for a node to keep and draw. Lines wrap at spaces, between ideographs, and
/// inside a word that is too long for a line. Bytes that are not UTF-8 are shown as a replacement mark.
class Text {
public:
  Text() = default;
  Text(std::string_view utf8, const TextStyle& style);

  /// The longest line by the height of all lines; zero for an empty text.
  Size size() const { return m_size; }
  int lineCount() const { return m_lineCount; }
  /// The letters take the state's colour.
  void draw(Renderer& renderer, Vec2 bottomLeft, const DrawState& state) const;

private:
  struct Letter {
    char32_t character;
    Vec2 pen;  ///< From the top left.
  };

  TextStyle m_style;
  std::vector<Letter> m_letters;
  Size m_size;
  int m_lineCount = 0;
};

/// A node that shows a text, and is as large as that text. Its tint is the letters' colour.
class TextSprite : public Node {
public:
  static TextSprite* create(std::string text, TextStyle style = {}) { return engine::create<TextSprite>(std::move(text), style); }
  explicit TextSprite(std::string text = {}, TextStyle style = {});

  const std::string& getString() const { return m_string; }
  void setString(std::string text);
  const TextStyle& getStyle() const { return m_style; }
  void setStyle(const TextStyle& style);

protected:
  void draw(Renderer& renderer, const DrawState& state) override { m_text.draw(renderer, {}, state); }

private:
  void layOut();

  std::string m_string;
  TextStyle m_style;
  Text m_text;
};

}  // namespace engine
