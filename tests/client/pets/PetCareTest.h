#pragma once

#include "data/PetManager.h"
#include "engine/ui/Widget.h"
#include "pets/PetStrenthPulic.h"
#include "tests/harness/game/GameTest.h"

/// The three care tabs of the growth hub (cultivate, feed, play), opened as a player does: the town's strengthen building,
/// then the tab.
class PetCare : public GameTest {
protected:
  static constexpr const char* kStrengthenBuilding = "Panel_cwqh";

  /// Opens the hub on the tab, with the carousel's first pet chosen.
  template <class Tab>
  Tab* openTab(const char* tabPicture) {
    tapBuilding(kStrengthenBuilding);
    tap(tabPicture);
    Tab* tab = window<Tab>();
    EXPECT_TRUE(tab) << tabPicture << " shows no tab";
    return tab;
  }
  PetStrenthPulic* hub() const { return window<PetStrenthPulic>(); }
  /// The pet that the hub has chosen.
  PetItem& pet() const { return *hub()->getSelectedPet(); }

  /// Whether the widget of this name, shown or hidden, is set to be visible.
  bool isSetVisible(const char* name) const {
    for (const engine::Widget* each : all<engine::Widget>()) {
      if (each->getName() == name) return each->isVisible();
    }
    ADD_FAILURE() << "no " << name;
    return false;
  }
  /// Whether a widget of the tab is drawn and can be touched.
  bool isOffered(const char* name) const {
    const engine::Widget* found = widget(name);
    return found && found->isEnabled() && found->isTouchEnabled() && canTap(found);
  }
};
