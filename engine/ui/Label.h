#pragma once

#include "engine/ui/BoxedText.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a text, in the colour of its tint. Its parent owns it.
///
/// It is as large as its text until it is given a box, which the text then stays inside: with `setSize` by shrinking, with
/// `setTextAreaSize` by wrapping first. Where the box has a height of 0, the label's height is that of its lines.
class Label : public Widget {
public:
  static Label* create(std::string text = {}, float fontSize = TextStyle{}.fontSize);

  const std::string& getStringValue() const { return m_content.string; }
  void setText(std::string text);
  float getFontSize() const { return m_content.style.fontSize; }
  void setFontSize(float size);
  void setOutline(Color color, float width);
  void setTextHorizontalAlignment(TextAlignment alignment);
  void setTextVerticalAlignment(VerticalAlignment alignment) { m_content.verticalAlignment = alignment; }

  void setContentSize(Size box) override { setBox(box, m_content.wraps); }
  void setTextAreaSize(Size box) { setBox(box, true); }
  /// What the letters take up, inside the box if there is one.
  Size getTextSize() const { return m_content.lines.text().size(); }
  bool overflowsBox() const override { return m_content.lines.isCut(); }

protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  void layOut() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override { m_content = static_cast<const Label&>(other).m_content; }

private:
  struct Content {
    std::string string;
    TextStyle style;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    Size box;
    bool wraps = false;
    BoxedText lines;
  };

  void setBox(Size box, bool wraps);

  Content m_content;
};

}  // namespace engine
