#pragma once

#include <string>
#include <vector>

#include "common/PetChooseLayer.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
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

  /// The team's picker, which opens the hub and stays under it, showing the chosen pet.
  PetChooseLayer* pickerUnderHub() {
    PetChooseLayer* picker = PetChooseLayer::create(PetChooseLayer::kTeamMode);
    scene()->addChild(picker, hub()->getZOrder() - 1);
    picker->show({&pet()}, true);
    advance(1);
    return picker;
  }
  /// The hp, attack and defence that a picker should show of the pet: a seated pet's with its team's bonuses.
  static std::vector<int> figuresOf(PetItem& pet) {
    PetAttribute figures;
    if (TeamMember* member = TeamManager::getInstence()->findMember(pet.pet_id)) {
      member->fresh();
      figures = member->attrs;
    } else {
      pet.updateAttributes();
      figures.addAttr(pet.attrs);
    }
    return {figures.getAttr(ATTR_HP), figures.getAttr(ATTR_ATTACK), figures.getAttr(ATTR_DEFENSE)};
  }
  std::vector<std::string> shownFigures(PetChooseLayer* picker) const {
    return {textOf("Label_hp", picker), textOf("Label_ap", picker), textOf("Label_df", picker)};
  }
  static std::vector<std::string> asTexts(const std::vector<int>& figures) {
    std::vector<std::string> texts;
    for (const int figure : figures) texts.push_back(std::to_string(figure));
    return texts;
  }
};
