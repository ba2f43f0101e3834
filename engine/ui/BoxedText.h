#pragma once

#include "engine/scene/Text.h"

namespace engine {

enum class VerticalAlignment { Top, Center, Bottom };

/// The corner at which content of this size lies when it is aligned in `area`.
Vec2 alignedIn(const Rect& area, Size content, TextAlignment horizontal, VerticalAlignment vertical);

/// A text laid out to stay inside a box: it shrinks, and if that is not enough it is cut short with an ellipsis.
/// It is a value, kept by the widget that draws it.
class BoxedText {
public:
  BoxedText() = default;
  /// A side of 0 sets no limit. The style says whether the lines wrap.
  BoxedText(std::string_view utf8, TextStyle style, Size box);

  const Text& text() const { return m_text; }
  bool isCut() const { return m_isCut; }

private:
  Text m_text;
  bool m_isCut = false;
};

}  // namespace engine
