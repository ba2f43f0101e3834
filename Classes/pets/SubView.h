#pragma once

#include <string_view>

#include "shell/QorLayer.h"
#include "shell/SubViewType.h"

struct PetItem;
class PetStrenthPulic;

/// One tab of the growth hub. The hub creates it with its class's static `create()`, which builds it from the tab's own
/// layout in `init()`; the hub then hands it the hub pointer once with `setPubic`, and owns it as a page of its tab
/// multiplexer. A hidden tab's schedules and actions wait; they are not cancelled.
///
/// The tab lies in the hub's canvas of 1200 by 640: the hub keeps the tab column, the carousel, help and close, and leaves
/// the box `kTabCorner`, `kTabSize` to the tab. A tab's layout is a root of that size, loaded with `addTabLayout`.
class SubView : public QorLayer {
public:
  static constexpr engine::Vec2 kTabCorner{540, 30};
  static constexpr engine::Size kTabSize{520, 510};

  /// Set once, right after creation; the hub outlives its tabs.
  void setPubic(PetStrenthPulic* pub) { m_pub = pub; }
  PetStrenthPulic* getPubic() const { return m_pub; }

  /// Fills the tab for the pet. The hub calls it only for the shown tab and only with a pet, on a tab change, an arrow
  /// step, a new choice, a rebuilt carousel and each refresh. The pointer is the pet store's own record: it may be erased
  /// after this call returns, so a tab that needs the pet later keeps its `pet_id` and looks it up again.
  virtual void updateSelectPet(PetItem* pet);

protected:
  /// Loads the tab's layout into its box of the hub, and returns its root.
  engine::Widget* addTabLayout(std::string_view file);

  PetStrenthPulic* m_pub = nullptr;
};
