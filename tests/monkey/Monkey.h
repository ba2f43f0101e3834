#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollArea.h"
#include "tests/harness/game/Game.h"
#include "tests/monkey/Dice.h"
#include "tests/monkey/Screen.h"

/// A player without a plan. It finds what can be touched by looking at the scene, so a new screen needs no word here. The same
/// seed takes the same steps, and what it finds wrong is a failure of the running test. The game must outlive it.
class Monkey {
public:
  Monkey(Game& game, unsigned seed)
      : m_game(game), m_dice(seed), m_scriptDice(~seed), m_holdDice(seed ^ kHoldSalt), m_overviewDice(seed ^ kOverviewSalt) {}

  /// Plays from wherever the game is, and stops at the first failure. Returns the steps taken, which may be a few more than
  /// asked for: it goes on until the player can be compared with a fresh login.
  int play(int steps);
  /// Only touches, and expects nothing: for a game that has been lied to.
  void fiddle(int steps);
  /// Tries the least tried widget of each screen in turn until it is back in the town, and fails when it does not come there.
  /// `play` does so by itself when chance has kept it away from the town for long.
  void findTheWayOut();

  /// Every window that was on show when it looked, before or after a move, message dialogs and the spinner among them.
  const Screen& windowsSeen() const { return m_windowsSeen; }
  /// How often the connection was cut while the client waited for a reply.
  int repliesLost() const { return m_repliesLost; }
  /// How often chance kept it from the town so long that it looked for the way in earnest.
  int searches() const { return m_searches; }
  /// For each screen, how often each of its widgets was tried; a list, at each stretch of its row apart. It grows with every
  /// screen and widget met for the first time.
  const std::map<Screen, std::map<std::string, int>>& tries() const { return m_tries; }

private:
  static constexpr unsigned kHoldSalt = 0x5bd1e995;
  static constexpr unsigned kOverviewSalt = 0x27d4eb2f;

  struct Move {
    int weight;
    void (Monkey::*make)();
  };

  void step();
  void note(const std::string& what) const;
  void restart();
  void logInAgain();

  void tapWidget();
  void holdWidget();
  void tapTwoAtOnce();
  void tapAnywhere();
  void dragWidget();
  void dragAnywhere();
  void scroll(engine::ScrollArea& list);
  void visitBuilding();
  void runScript();
  void typeSomething();
  void wait();
  void pressBack();
  void leaveAndReturn();
  void cutConnection();
  void cutConnectionMidReply();

  /// The middle of a widget that can be touched, more often one that has been tried least on this screen.
  engine::Vec2 chooseTarget(const char* verb);
  std::vector<engine::Widget*> touchAreas() const;
  engine::Vec2 anyPoint();
  engine::Vec2 anyOffset();

  void look();
  void tally();
  void expectSpinnerEnds();
  void expectReconnects();
  void expectWayOut();
  bool isInTown() const;
  bool isFreeForAScript() const;
  bool isAtRest() const;

  Game& m_game;
  Dice m_dice;
  /// Decides apart when a script opens a window, so that a seed takes the steps that it took before, up to the first script.
  Dice m_scriptDice;
  /// So does whether a tap becomes a held touch, and whether a script opens the area overview.
  Dice m_holdDice;
  Dice m_overviewDice;
  int m_step = 0;
  /// Since the town could last be touched.
  int m_stepsAway = 0;
  /// A lost reply leaves the client behind the server until it logs in again.
  bool m_isBehind = false;
  bool m_isInEarnest = false;
  int m_repliesLost = 0;
  int m_searches = 0;
  Screen m_screen;
  Screen m_windowsSeen;
  Screen m_windowsDrawn;
  Screen m_windowsSinceTown;
  std::map<Screen, std::map<std::string, int>> m_tries;
  /// Where the latest choice of a target fell on a list.
  engine::WeakPtr<engine::ScrollArea> m_listChosen;
  /// The ways back that a search for the town has tried, each on the window that it belongs to.
  std::vector<engine::WeakPtr<engine::Widget>> m_waysBackTried;
  /// For each list, the way its next stroke goes along its axis: 1 or -1.
  std::map<std::string, int> m_scrollWays;
};
