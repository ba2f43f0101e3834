#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Layer;

/// The finger, in design points on the screen.
struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return location - previous; }
};

/// Offers each touch to the listening layers by priority, lowest first and whatever their z-order; among equals the topmost
/// comes first. There is one finger.
///
/// A layer that starts to listen during a touch does not get it. One that stops listening hears no more of it, and if it
/// declined the touch as it left, the touch falls through to the next.
class TouchDispatcher {
public:
  /// For a layer that is listening already, only changes its terms.
  void add(Layer* layer, int priority, bool swallows);
  void remove(const Layer* layer);

  void began(Vec2 location);
  void moved(Vec2 location);
  void ended(Vec2 location);
  void cancelled();
  /// Takes the touch in progress from those who would be served after `cover`: they hear it cancelled, as if it had
  /// ended off them. For a layer that has just started to listen and must shield what lies below it.
  void cancelBelow(const Layer& cover);

  /// The listening layers, in the order in which a touch would be offered to them.
  std::vector<Layer*> servingOrder() const;

private:
  struct Listener {
    WeakPtr<Layer> layer;
    int priority;
    bool swallows;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  Listeners sorted() const;
  void tell(Listeners claimants, void (Layer::*event)(const Touch&), Vec2 location);

  Listeners m_listeners;
  Listeners m_claimants;
  Touch m_touch;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
