#pragma once

#include "engine/scene/Picture.h"
#include "engine/ui/BoxedText.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A touchable picture with a normal, a pressed and a dim face, and a title that shrinks to fit. Where it lacks the pressed or
/// the dim picture, it darkens the normal one. Its parent owns it.
class Button : public Widget {
public:
  static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view dim = {});
  Button();

  void loadTextures(std::string_view normal, std::string_view pressed, std::string_view dim = {});
  void loadTextureNormal(std::string_view path);
  const std::string& getTexturePath() const { return m_look.normalPath; }
  /// The margins that keep their size when the pictures are stretched.
  void setCapInsets(Insets margins) { m_look.margins = margins; }

  const std::string& getTitleText() const { return m_look.title; }
  void setTitleText(std::string text);
  void setTitleFontSize(float size);
  void setTitleOutline(Color color, float width);
  void setTitleColor(Color color) { m_look.titleColor = color; }
  void setDimTitleColor(Color color) { m_look.dimTitleColor = color; }
  bool overflowsBox() const override { return m_look.lines.isCut(); }

protected:
  Insets capInsets() const { return m_look.margins; }
  void drawFace(Renderer& renderer, const DrawState& state) const;
  void drawTitle(Renderer& renderer, const DrawState& state, std::optional<Color> color = std::nullopt) const;

  void draw(Renderer& renderer, const DrawState& state) override;
  void layOut() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override { m_look = static_cast<const Button&>(other).m_look; }

private:
  struct Look {
    std::string normalPath;
    Picture normal, pressed, dim;
    Insets margins;
    std::string title;
    TextStyle titleStyle{.alignment = TextAlignment::Center};
    Color titleColor = kWhite;
    std::optional<Color> dimTitleColor;
    BoxedText lines;
  };

  Look m_look;
};

}  // namespace engine
