#pragma once

#include "shell/QorLayer.h"
#include "ui/Window.h"

enum HelpBookType : int {
  HELP_PET_FUSION,
  HELP_PET_TRAIN,
  HELP_PET_ADVANCE,
  HELP_PET_EVOLVE,
  HELP_EQUIP_ENHANCE,
  HELP_EQUIP_ENCHANT,
  HELP_TEAM,
  HELP_PET_FEED,
  HELP_TOWER,
  HELP_CATCH_CONTEST,
  HELP_OCCUPATION,
  HELP_PET_RESTORE,
  HELP_EQUIP_LEVEL_UP,
  HELP_TEAM_BATTLE,
  HELP_PET_CULTIVATE,
  HELP_EQUIP_REFINE,
  HELP_PET_PLAY,
  HELP_PET_BREAK,
  HELP_EQUIP_TRANSFORM,
  HELP_PET_ASSIST,
};

/// One page of help, which lies over the screen until it is tapped. The scene owns it.
class HelpBook : public QorLayer {
public:
  /// Replaces the page that is open.
  static HelpBook* createAndAddToCurrentScene(HelpBookType type);

  explicit HelpBook(HelpBookType type);

private:
  void close() { removeFromParent(); }

  LifetimeLog m_log{"HelpBook"};
};
