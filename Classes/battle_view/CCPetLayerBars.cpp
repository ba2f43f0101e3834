/*
 * Animates the HP bar over a fighter and the anger bar on its card, spreading changes that have
 * already happened over several frames. `SetPetBlood` and `SetPetPower` queue a change and start a
 * timer unless one is running, and the timer works through the queue from the front. `m_hpSteps`
 * and `m_powerSteps` count the frames of the running change down; below 0 there was nothing left
 * to move. The HP bar then lingers before it hides, and hiding it stops its timer, so its
 * visibility also tells whether the timer runs.
 */
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"

using namespace engine;

namespace {

constexpr int kBarZOrder = 3;
constexpr int kStepsForAllHp = 30;
constexpr int kLingerFrames = 90;
constexpr int kLingerFramesWhenDead = 27;
constexpr int kAngerSteps = 10;
constexpr int kFullPercent = 100;
/// The anger bar stays visibly short of its end until the super skill is there.
constexpr int kNearlyFullPercent = 97;

int percentOf(std::int64_t value, int whole) {
  return whole > 0 ? static_cast<int>(std::clamp<std::int64_t>(value * kFullPercent / whole, 0, kFullPercent)) : 0;
}

void setPercent(LoadingBar* bar, int percent) {
  if (bar) bar->setPercent(static_cast<float>(percent));
}

bool isBattleDecided() {
  const CCGamePKLayer* battle = runningBattle();
  return battle && battle->m_result != kBattleRunning;
}

}  // namespace

// Computes from `start` and not from the previous frame, so rounding cannot add up and 0 steps
// left gives exactly `start + delta`. From 100 by -30 in 3 steps it yields 90, 80, 70.
int BloodArmature::valueWithStepsLeft(int left) const {
  return static_cast<int>(start + std::int64_t{delta} * (steps - left) / steps);
}

void CCPetLayer::buildHpBar(bool ours) {
  if (!m_hpBar) {
    m_board = ImageView::create("animation/Battle_bloodboard.png");
    m_hpBar = LoadingBar::create(ours ? "animation/Battle_graybar.png" : "animation/Battle_redbar.png");
    addChild(m_board, kBarZOrder);
    addChild(m_hpBar, kBarZOrder);
    setPercent(m_hpBar, percentOf(m_hp, m_maxHp));
    setHpBarShown(false);
  }
  m_board->setPosition({0, m_height});
  m_hpBar->setPosition({0, m_height});
}

void CCPetLayer::setHpBarShown(bool shown) {
  m_board->setVisible(shown);
  m_hpBar->setVisible(shown);
  if (shown) return schedule(&CCPetLayer::OnBloodTime);
  unschedule(&CCPetLayer::OnBloodTime);
}

void CCPetLayer::SetPetBlood(int change) {
  if (!m_hpBar) return;
  const int hpPerStep = m_maxHp / kStepsForAllHp;
  // Bigger changes run longer: with 3000 maximum HP a step is 100, so a loss of 450 takes 4
  // frames. Below 30 maximum HP a step would be 0, and the change takes a single frame instead of
  // dividing by it.
  const int steps = hpPerStep > 0 ? std::max(1, std::abs(change / hpPerStep)) : 1;
  m_hpQueue.push_back({m_hp - change, change, steps});
  if (m_hpBar->isVisible()) return;
  m_hpSteps = steps;
  setHpBarShown(true);
}

void CCPetLayer::OnBloodTime(float) {
  if (--m_hpSteps < 0) return lingerHpBar();

  const int hp = m_hpQueue.front().valueWithStepsLeft(m_hpSteps);
  showHp(hp);
  if (hp < 1 && m_dead) {
    m_hpQueue.clear();
    // Enters the linger count at 27 - 90 = -63, so the bar hides after 27 more frames instead of
    // 90.
    m_hpSteps = kLingerFramesWhenDead - kLingerFrames;
  } else if (m_hpSteps == 0) {
    m_hpQueue.pop_front();
    if (!m_hpQueue.empty()) m_hpSteps = m_hpQueue.front().steps;
  }
}

void CCPetLayer::lingerHpBar() {
  // A change that arrived during the linger sets the count above 0 again, and the next frame
  // starts moving it.
  if (!m_hpQueue.empty()) m_hpSteps = m_hpQueue.front().steps;
  if (m_hpSteps > -kLingerFrames && !isBattleDecided()) return;

  // Once the battle is decided the bar does not wait: it jumps to the end of the newest queued
  // change and hides.
  if (!m_hpQueue.empty()) showHp(m_hpQueue.back().valueWithStepsLeft(0));
  m_hpQueue.clear();
  setHpBarShown(false);
}

void CCPetLayer::showHp(int hp) {
  const int percent = percentOf(hp, m_maxHp);
  setPercent(m_hpBar, percent);
  setPercent(m_iconHpBar, percent);
  if (m_catchOverlay) m_catchOverlay(percent);
}

void CCPetLayer::SetPetPower(int change) {
  if (change == 0) return setPercent(m_iconPowerBar, percentOf(m_power, battle::kFullAnger));
  m_powerQueue.push_back({m_power - change, change, kAngerSteps});
  if (std::exchange(m_powerRunning, true)) return;
  m_powerSteps = kAngerSteps;
  schedule(&CCPetLayer::OnPowerTime);
}

void CCPetLayer::OnPowerTime(float) {
  if (--m_powerSteps >= 0) {
    const int percent = percentOf(m_powerQueue.front().valueWithStepsLeft(m_powerSteps), battle::kFullAnger);
    setPercent(m_iconPowerBar, percent < kFullPercent ? std::min(percent, kNearlyFullPercent) : percent);
    if (m_powerSteps > 0) return;
    m_powerQueue.pop_front();
  }
  if (!m_powerQueue.empty()) {
    // A change queued behind the last one starts here without stopping the timer; with an empty
    // queue the timer runs one more frame before it stops.
    m_powerSteps = kAngerSteps;
  } else if (m_powerSteps < 0) {
    m_powerRunning = false;
    unschedule(&CCPetLayer::OnPowerTime);
  }
}
