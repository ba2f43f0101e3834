/*
 * Plays back the swept rounds one at a time: `NextSweep` adds a page for the round, and the page's
 * rewards and the counters run by `OnTime` play side by side. Both end in `streamDone`, and the
 * second to arrive schedules the next round. When a round's counters are over, `storeFigures`
 * writes the results to the player and the pets, and the next `loadFigures` starts from those
 * stored values, so storing has to come before loading. Once no round is left, `PlayOver` hands
 * the pages over to the player's touches.
 */
#include "stages/CCFBSweepLayer.h"

#include <algorithm>
#include <limits>

#include "Public/PlayerData.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/PetItem.h"
#include "data/RewardItem.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "stages/CCFBLayer.h"
#include "stages/SweepPage.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/Usable.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

// The page's rewards and the counters each report once a round; the next round waits for both.
constexpr int kStreams = 2;
constexpr float kPauseSeconds = 0.5f;

// Adds in 64 bits, so that the sum can't overflow before it is clamped: 2147483000 + 1000 gives
// 2147483647, and a negative sum gives 0.
int saturatedSum(int a, int b) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, 0, std::numeric_limits<int>::max()));
}

/// Shows a badge with a bounce.
void PlayUp(Widget* badge) {
  badge->setVisible(true);
  // A badge may be shown again while it still bounces; without the stop and the reset two bounces
  // would pull at its scale.
  badge->stopAllActions();
  badge->setScale(1);
  badge->runAction(act::sequence({act::scaleTo(0.12f, 1.3f), act::scaleTo(0.19f, 0.9f), act::scaleTo(0.24f, 1)}));
}

}  // namespace

void TagSweepInfo::add(const PKRewardInfo& reward) {
  const auto same = std::ranges::find_if(rewards, [&](const PKRewardInfo& listed) {
    return listed.rewardType == reward.rewardType && listed.itemId == reward.itemId;
  });
  // A counted reward of a known type and id raises the listed number, so 3 and then 2 make one
  // entry of 5. An uncounted one gets its own entry even beside its equal.
  if (same == rewards.end() || !isCounted(reward)) return rewards.push_back(reward);
  same->number = saturatedSum(same->number, reward.number);
}

bool CCFBSweepLayer::init() {
  CGlodalTollgate* stages = CGlodalTollgate::GetInstance();
  m_stage = stages->GetTollgateId();
  // Kept from before the first `storeFigures`, which overwrites the profile's level; `PlayOver`
  // needs both ends of the rise.
  m_startLevel = profile().nLevel;
  m_goldPerRound = stages->GetData(Enum_gold_coin);
  m_soulPerRound = stages->GetData(Enum_pet_soul);

  m_body = addLayout(this, "shaodangUI_1.json")->child("ImageView_beijing1");
  m_pages = m_body->find<PageView>("PageView_HuaDong");
  m_pages->addEventListener(this, [this](PageView*, PageEvent) { OnPageViewEventType(); });
  m_body->find("Button_zuo")->onTap(this, &CCFBSweepLayer::OnLeft);
  m_body->find("Button_you")->onTap(this, &CCFBSweepLayer::OnRight);
  m_body->find("Button_tuichu")->onTap(this, &CCFBSweepLayer::OnButtonExit);
  m_gainStart = m_body->find("LabelAtlas_WJ_EXP")->getPosition();
  return true;
}

// The figures must be loaded before `showFigures`, which dereferences them. `PlayOver` reads them
// too, and it runs at once when no round was added.
void CCFBSweepLayer::PlaySweep() {
  showTeam();
  loadFigures();
  showFigures();
  NextSweep();
}

void CCFBSweepLayer::showTeam() {
  const std::vector<PetItem*> pets = TeamManager::getInstence()->pets();
  for (int i = 0; i < kTeamSize; ++i) {
    Widget* frame = m_body->find("ImageView_PET" + std::to_string(i + 1));
    frame->setVisible(i < std::ssize(pets));
    if (!frame->isVisible()) continue;
    PetIconPK* icon = addAt(frame, PetIconPK::create());
    icon->setData(pets[i]->getConfig()->icon_id, pets[i]->advance, PetIconPK::kOmitted, false, pets[i]->level);
    // Views are added for filled frames, which come first, so view i belongs to pet i.
    m_petViews.push_back({frame, icon});
  }
}

void CCFBSweepLayer::loadFigures() {
  CGlodalTollgate* stages = CGlodalTollgate::GetInstance();
  // Replaces the last round's figures with new ones that start from the stored level and
  // experience.
  m_figures.emplace(m_tables, profile().nLevel, profile().nLevelExp, stages->GetData(Enum_use_energy, m_stage));
  for (const PetItem* pet : TeamManager::getInstence()->pets())
    m_figures->addPet(pet->level, pet->exp, stages->GetData(Enum_pet_exp, m_stage));
}

void CCFBSweepLayer::NextSweep() {
  if (m_shownRounds == std::ssize(m_rounds)) return PlayOver();
  loadFigures();
  showGain();
  auto* page = engine::create<SweepPage>(m_pages->getSize(), m_shownRounds + 1, m_rounds[m_shownRounds].rewards);
  m_pages->addPage(page);
  // The page just added has the old count as its index. From here on `m_shownRounds` includes the
  // round being played, which `showFigures` relies on.
  m_pages->scrollToPage(m_shownRounds++);
  ShowTime(page);
}

void CCFBSweepLayer::showGain() {
  constexpr float kSeconds = 0.5f;
  constexpr Vec2 kRise{0, 20};
  auto* gain = m_body->find<AtlasLabel>("LabelAtlas_WJ_EXP");
  gain->setText(std::to_string(m_figures->player().gain));
  // The last round left the label 20 higher, so each rise starts again from the place noted in
  // `init`.
  gain->setPosition(m_gainStart);
  gain->runAction(act::spawn({act::moveBy(kSeconds, kRise), act::fadeOut(kSeconds)}));
  gain->child("ImageView_WJ_EXP")->runAction(act::fadeOut(kSeconds));
}

void CCFBSweepLayer::ShowTime(SweepPage* page) {
  page->play(weakCallback(this, &CCFBSweepLayer::streamDone));
  schedule(&CCFBSweepLayer::OnTime);
}

void CCFBSweepLayer::OnTime(float) {
  // Tested before the tick, so the last tick is on screen before its round is stored. Without the
  // unscheduling, the next frame would store the round again.
  if (m_figures->isOver()) {
    unschedule(&CCFBSweepLayer::OnTime);
    storeFigures();
    return streamDone();
  }
  m_figures->tick();
  showFigures();
  if (const SweepRound::Earner& player = m_figures->player(); player.rose)
    TaskManager::getInstence()->taskProcessChange(Enum_Task_Level, player.level, 0);
}

void CCFBSweepLayer::showFigures() {
  const auto total = [&](std::int64_t perRound) {
    // Finished rounds count in full and the current one by its share of ticks: in the third round,
    // halfway through, 100 a round shows 200 + 50 = 250. The `max` covers the call from
    // `PlaySweep`, when no round has been shown yet.
    return std::to_string(perRound * std::max(m_shownRounds - 1, 0) + perRound * m_figures->ticks() / SweepRound::kTicks);
  };
  m_body->find<AtlasLabel>("LabelAtlas_GOLD")->setText(total(m_goldPerRound));
  m_body->find<AtlasLabel>("LabelAtlas_GOLD_Copy0")->setText(total(m_soulPerRound));

  // The views are made once, but the figures are rebuilt from the team every round, so the shorter
  // list sets the limit.
  for (std::size_t i = 0; i < std::min(m_petViews.size(), m_figures->pets().size()); ++i) {
    const SweepRound::Earner& pet = m_figures->pets()[i];
    const auto [frame, icon] = m_petViews[i];
    frame->child<LoadingBar>("LoadingBar_PET_JY")->setPercent(static_cast<float>(m_figures->percentOf(pet)));
    if (!pet.rose) continue;
    PlayUp(frame->child("ImageView_LVUP"));
    icon->setLv(pet.level);
  }

  m_body->find<AtlasLabel>("LabelAtlas_WJlv_Num")->setText(std::to_string(m_figures->player().level));
  m_body->find<LoadingBar>("LoadingBar_EXP")->setPercent(static_cast<float>(m_figures->playerPercent()));
  if (m_figures->player().rose) PlayUp(m_body->child("ImageView_LVUP"));
}

void CCFBSweepLayer::storeFigures() {
  // Tasks unlock by the stored level, which the report of the rise came too early for.
  if (std::exchange(profile().nLevel, m_figures->player().level) != m_figures->player().level)
    TaskManager::getInstence()->freshTaskState();
  profile().nLevelExp = m_figures->player().finalExp();
  profile().nPetExp = saturatedSum(profile().nPetExp, m_soulPerRound);
  SetUserData(MONEY_GOLD, m_goldPerRound);
  // The currency bars under this window show the gold of each round as it is paid.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);

  const std::vector<PetItem*> pets = TeamManager::getInstence()->pets();
  // Figures and pets are matched by position, which holds as long as the team keeps its order
  // during the round.
  for (std::size_t i = 0; i < std::min(pets.size(), m_figures->pets().size()); ++i) {
    pets[i]->level = m_figures->pets()[i].level;
    pets[i]->exp = m_figures->pets()[i].finalExp();
    pets[i]->updateAttributes();
  }
}

void CCFBSweepLayer::streamDone() {
  // The first stream to finish just leaves its mark; the second clears the count for the next
  // round and starts the pause.
  if (++m_streamsDone < kStreams) return;
  m_streamsDone = 0;
  runAction(act::sequence({act::delay(kPauseSeconds), act::call(this, &CCFBSweepLayer::NextSweep)}));
}

void CCFBSweepLayer::PlayOver() {
  CCUpgradeLayer::show(m_startLevel, m_figures->player().level);
  m_body->find("Button_tuichu")->setEnabled(true);
  PlayUp(m_body->find("ImageView_SDWC"));
  // This also lets `OnPageViewEventType` set the arrows, which it leaves alone while touch is off.
  m_pages->setTouchEnabled(true);
  for (const char* name : {"Button_zuo", "Button_you"}) m_body->find(name)->setEnabled(m_shownRounds > 1);
  showPagingAt(m_shownRounds - 1);
  for (int i = 0; i < m_shownRounds; ++i) static_cast<SweepPage*>(m_pages->getPage(i))->allowTouches();
}

// Of three pages, page 0 has just the right arrow usable and page 2 just the left; a single page,
// or none, has neither.
void CCFBSweepLayer::showPagingAt(int page) {
  setUsable(m_body->find("Button_zuo"), page > 0);
  setUsable(m_body->find("Button_you"), page < m_shownRounds - 1);
}

void CCFBSweepLayer::turnTo(int page) {
  if (page < 0 || page >= m_shownRounds) return;
  showPagingAt(page);
  m_pages->scrollToPage(page);
}

void CCFBSweepLayer::OnLeft() { turnTo(m_pages->getCurPageIndex() - 1); }

void CCFBSweepLayer::OnRight() { turnTo(m_pages->getCurPageIndex() + 1); }

void CCFBSweepLayer::OnPageViewEventType() {
  if (m_pages->isTouchEnabled()) showPagingAt(m_pages->getCurPageIndex());
}

void CCFBSweepLayer::OnButtonExit() {
  // The hub hears of it first, as the removal may destroy this layer.
  if (CCFBLayer* hub = stageHub()) hub->OnCloseSweep();
  removeFromParent();
}
