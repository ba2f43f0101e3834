#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <optional>

#include "tests/harness/game/Game.h"

/// Two real clients on one sandbox, each played by taps. The engine holds one client to a process, so the test program runs
/// itself again on the same test for the second player. Both processes run the test's body, and each plays only its own turns
/// of it: the first owns the sandbox, the second gives it orders through the channel that it inherits. The turn passes between
/// them through a pair of pipes together with the wall time, so that one client at a time steps its clock and speaks, and time
/// never runs back. A turn that fails fatally ends the play for both; the second's failures fail the first's test too.
class TwoPlayersTest : public testing::Test, public Game {
public:
  /// The first player's account is the one that the client logs in with by default.
  static constexpr const char* kFirst = kAccount;
  static constexpr const char* kSecond = "Wren";

protected:
  TwoPlayersTest();
  ~TwoPlayersTest() override;
  void TearDown() override;

  /// Plays `turn` in the first player's process, once the second has ended its turn. Skipped once the play has failed.
  void first(const std::function<void()>& turn) { play(kFirst, turn); }
  void second(const std::function<void()>& turn) { play(kSecond, turn); }

  /// This process's player, and the other one.
  const char* me() const { return m_isSecond ? kSecond : kFirst; }
  const char* other() const { return m_isSecond ? kFirst : kSecond; }
  /// Gives this process's account a role named after it, starts the game and logs in.
  void startPlayer(const PlayerSetup& setup);

private:
  struct Baton;

  void play(const char* player, const std::function<void()>& turn);
  void take();
  void give(bool isFailed);
  void startSecondPlayer();

  bool m_isSecond = false;
  bool m_hasTurn = true;
  bool m_isOver = false;
  int m_fromOther = -1;
  int m_toOther = -1;
  pid_t m_secondPlayer = 0;
};
