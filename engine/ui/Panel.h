#pragma once

#include "engine/scene/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A rectangle that holds other widgets, anchored at its bottom left. It may have a colour and a picture, and may clip.
/// Its parent owns it.
class Panel : public Widget {
public:
  static Panel* create() { return engine::create<Panel>(); }
  Panel() { setAnchorPoint({}); }

  /// Also switches the colour on. Its alpha leaves the children opaque.
  void setBackGroundColor(Color color);
  void setBackGroundColorOpacity(int opacity);
  void setBackGroundColorEnabled(bool enabled) { m_look.isFilled = enabled; }
  void setBackGroundImage(std::string_view path) { m_look.picture = Picture::load(path); }
  void setCapInsets(Insets margins) { m_look.margins = margins; }
  void setClippingEnabled(bool clips) { m_look.clips = clips; }
  /// A backdrop's colour and touch area cover the whole screen, however wide that is and wherever the panel lies.
  bool isBackdrop() const { return m_look.isBackdrop; }
  void setBackdrop(bool isBackdrop) { m_look.isBackdrop = isBackdrop; }

  bool hitTest(Vec2 point) const override { return m_look.isBackdrop || Widget::hitTest(point); }
  std::optional<Rect> clipRect() const override { return m_look.clips ? std::optional(localBounds()) : std::nullopt; }

protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override { m_look = static_cast<const Panel&>(other).m_look; }

private:
  struct Look {
    Color fill = kBlack;
    Picture picture;
    Insets margins;
    bool isFilled = false;
    bool clips = false;
    bool isBackdrop = false;
  };

  Look m_look;
};

}  // namespace engine
