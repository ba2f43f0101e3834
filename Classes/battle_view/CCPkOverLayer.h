#pragma once

#include <cstdint>
#include <optional>

#include "battle_view/BattleKinds.h"
#include "battle_view/BattleOutcome.h"
#include "engine/ui/TouchGroup.h"
#include "ui/RewardReveal.h"

namespace engine {
class AtlasLabel;
}
class PetIconPK;

/// The result screen, with one of three faces: the win board, the loss panel or the guild boss's board. The running scene owns
/// it until one of its buttons leads out. A stage's experience reaches the stores when the win board has counted it up.
class CCPkOverLayer : public engine::TouchGroup {
public:
  static CCPkOverLayer* create() { return engine::create<CCPkOverLayer>(); }

  void SetInfo(EnumPKStart kind, bool win, int bgId);
  /// The win board: CCPkOverLayerWin.cpp
  void PlayGameOver(BattleWinnings winnings);
  /// The loss panel.
  void PlayGameOver();
  /// The guild boss's board.
  void PlayGameOver(std::int64_t damage, int scoreGain, bool reachedMax);

  void OnExitPK(bool sendLeave, int destination);
  void OnExitPKEx();

  void update(float) override;

private:
  static constexpr int kCountingFrames = 60;

  void setOverBK();
  /// Has the loader ready the town that leaving brings back, a few frames after the board opens.
  void readyTown();
  /// Calls `show` with 0 to `kCountingFrames`, one a frame.
  void countUp(std::function<void(int tick)> show);
  void close();
  void OnButtonExit();
  void OnButtonAgain();

  void OnMoveUI();
  void startCounters();
  void OnPlayAnimation(int tick);
  void advancePetLine(int index, int tick);
  void ShowItems();
  void OnAnimationOver();
  void grantExperience();
  void offerStageButtons();
  void OnAddCollect(engine::Widget* button);

  EnumPKStart m_startType = PKSTART_DEFAULT;
  bool m_isWin = false;
  int m_bgId = 0;
  int m_tick = 0;
  std::function<void(int tick)> m_showCount;

  BattleWinnings m_winnings;
  int m_levelCap = 0;  ///< No pet outgrows the level that the player will have.
  bool m_isPlayerAtTheTop = false;
  engine::Widget* m_board = nullptr;
  engine::Widget* m_statsPanel = nullptr;
  engine::Widget* m_rewardPanel = nullptr;
  std::optional<RewardReveal> m_reveal;
  std::vector<PetIconPK*> m_petIcons;
};
