#pragma once

#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

struct Prop;
class PropBagCell;

/// The detail of one item of the inventory, with its use button. What using does depends on the item's effect: some are used
/// at once on the server, one needs a key first, many lead to the screen where they are consumed. The running scene owns it; it
/// closes itself. It keeps the item's id, never a pointer into the store, since a use can take the last one.
class PropInfoLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = 302;

  static PropInfoLayer* create() { return engine::create<PropInfoLayer>(); }
  static PropInfoLayer* createAndAddToCurrentScene() { return findOrAddWindow<PropInfoLayer>(kTag); }
  /// Hides the open one, if there is one.
  static void close();
  PropInfoLayer();
  ~PropInfoLayer() override;
  bool init() override;

  void show(Prop* item);
  void show();
  void setData(Prop* item);
  void hide();

  void propuse(engine::Widget* sender, engine::TouchEvent event);
  /// The reward pop-up's one-more button: the use rules again, with all their checks.
  void oneMoreUse();
  /// After a use: shows the new count, or hides once the item is gone.
  void onPropUseSuccess();

private:
  /// Null when nothing is shown, or the shown item is gone.
  Prop* shownItem() const;
  void leadAway(bool closesBag);

  engine::Widget* m_body = nullptr;
  PropBagCell* m_cell = nullptr;
  engine::Widget* m_name = nullptr;
  engine::Widget* m_description = nullptr;
  engine::Widget* m_price = nullptr;
  int m_itemId = 0;
  /// Between `hide` and the removal, the pop-up uses nothing more.
  bool m_isClosing = false;
  LifetimeLog m_lifetime{"PropInfoLayer"};
};
