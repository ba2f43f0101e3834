#pragma once

#include "engine/ui/ScrollArea.h"

namespace engine {

enum class ScrollEvent {
  ScrollToTop,
  ScrollToBottom,
  ScrollToLeft,
  ScrollToRight,
  Scrolling,
  BounceTop,
  BounceBottom,
  BounceLeft,
  BounceRight
};

/// A list that is dragged and flung. Every step reports `Scrolling`, followed by the end that it has reached or, beyond it,
/// is bouncing at. Its parent owns it.
class ScrollView : public ScrollArea {
public:
  using Listener = std::function<void(ScrollView* sender, ScrollEvent event)>;

  static ScrollView* create() { return engine::create<ScrollView>(); }

  using ScrollArea::setDirection;
  void setBounceEnabled(bool bounces) { m_bounces = bounces; }

  Size getInnerContainerSize() const { return m_innerSize; }
  /// Never smaller than the view. The distance scrolled from the top and from the left is kept as far as it can be.
  void setInnerContainerSize(Size size);

  /// These stay within the ends, stop any motion and tell no listener.
  void setInnerPosition(Vec2 position);
  void jumpToTop() { setInnerPosition({getInnerPosition().x, lowestPosition().y}); }
  void jumpToBottom() { setInnerPosition({getInnerPosition().x, 0}); }
  void jumpToLeft() { setInnerPosition({0, getInnerPosition().y}); }
  /// Glides there, within the ends, reporting as it goes.
  void scrollTo(Vec2 innerPosition, float seconds) { glideTo(withinLimits(along(innerPosition)), seconds); }

  /// There is one such listener, beside the touch listener. A target is held weakly.
  void addEventListener(Listener listener) { m_listener = std::move(listener); }
  template <class T, class Handler>
  void addEventListener(T* target, Handler handler) {
    addEventListener(weakCallback(target, handler));
  }

protected:
  float lowestOffset() const override { return along(lowestPosition()); }
  bool stretches() const override { return m_bounces; }
  void onScrolled() override;
  void onArrived() override { onLetGo(0); }
  void onLetGo(float speed) override;
  void layOut() override { setInnerContainerSize(m_innerSize); }
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override;

private:
  Vec2 lowestPosition() const { return {getSize().width - m_innerSize.width, m_lowestY}; }

  Listener m_listener;
  Size m_innerSize;
  float m_lowestY = 0;  ///< Kept, so that the distance from the top survives a change of either size.
  bool m_bounces = false;
};

}  // namespace engine
