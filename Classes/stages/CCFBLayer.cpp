/*
 * Runs the stage hub: it loads the shared reward and price tables in init, and builds the ordinary
 * map in onEnter. The elite map, the stage detail and the star box are added on demand, and their
 * pointers are null while they do not exist. A stage to open at is handed over through
 * CGlodalTollgate before the hub joins the scene. The detail takes its stage from there too, so
 * the current stage must be set before the detail opens. The tutorial goes through the same
 * detail, with OnNewOpen1 before OnNewPVE.
 */
#include "stages/CCFBLayer.h"

#include "data/GlobalUserInfo.h"
#include "data/StageNumbers.h"
#include "shell/Hub.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCEliteLayer.h"
#include "stages/CCFBMessageLayer.h"
#include "stages/CCFBRewardLayer.h"
#include "stages/CCOrdinaryLayer.h"
#include "stages/StageChecks.h"
#include "stages/StageGuide.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }

/// How long the map stands before it readies the stage detail that a tap on a stage opens: its own first frames show the
/// chapter's page.
constexpr float kDetailAfterSeconds = 0.1f;

// Gathers the matching rows in table order; an id without rows gives an empty list.
std::vector<tagPassReward> rewardsUnder(const DataTable& rewards, int rewardId) {
  std::vector<tagPassReward> found;
  for (const JsonRow& row : rewards) {
    if (row.integer("reward_id") != rewardId) continue;
    found.push_back({row.integer("reward_type"), row.integer("item_id"), row.integer("number")});
  }
  return found;
}

}  // namespace

CCFBLayer* stageHub() { return findWindow<CCFBLayer>(TAG_STAGE_HUB); }

CCFBLayer* addStageHub(int zOrder) {
  // Clears the tag first, so that stageHub finds the new hub and not an older one.
  removeWindow<CCFBLayer>(TAG_STAGE_HUB);
  CCFBLayer* hub = CCFBLayer::create();
  runningScene()->addChild(hub, zOrder, TAG_STAGE_HUB);
  return hub;
}

void openStagesInGuide() {
  constexpr engine::Vec2 kFirstStage{349, 409};
  constexpr engine::Vec2 kSecondStage{199, 381};
  CCFBLayer* hub = addStageHub();
  if (isGuideAt({kGuideToSecondStage})) guideTo(kGuideInSecondStage, kSecondStage, hub, &CCFBLayer::OnNewOpen1);
  if (isGuideAt({kGuideToFirstStage})) guideTo(kGuideInFirstStage, kFirstStage, hub, &CCFBLayer::OnNewOpen1);
}

int OpenFB(int stage, int zOrder) {
  // Stage 0 names no stage and skips the check. A refused stage returns before anything is
  // changed, so a hub that is already open stays as it is.
  if (stage != 0 && !stages().isCanChallenge(stage)) {
    showMessage("no_Open_FB");
    return 0;
  }
  // A reference, so the assignment below moves the step in the profile itself.
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideToSecondStage) step = kGuideInSecondStage;
  // Must come before addStageHub, since the hub's onEnter reads this stage and resets it.
  stages().SetGotoTollgateId(stage);
  CCFBLayer* hub = addStageHub(zOrder);

  constexpr Vec2 kHole{182, 189};
  if (step == kGuideToFirstStage) guideTo(kGuideInFirstStage, kHole, hub, &CCFBLayer::OnNewOpen1);
  return 1;
}

bool CCFBLayer::init() {
  m_eliteLimits.add(DataTable("AllData/st_vip.json"), "vip_level",
                    [](const JsonRow& row) { return row.integer("buy_elite_raid_times"); });
  for (const JsonRow& row : DataTable("AllData/st_consume.json")) {
    // The table holds other kinds of purchase as well, so rows are filtered by type. The key is
    // the number of the purchase, as eliteAttemptPrice expects.
    if (row.integer("consume_type") == kConsumeEliteAttempt) m_elitePrices.set(row.integer("buy_times"), row.integer("diamond"));
  }
  loadStarBoxes();
  loadPreviews();
  return true;
}

void CCFBLayer::loadStarBoxes() {
  m_chapters = DataTable("AllData/st_chapter.json");
  const DataTable rewards("AllData/st_reward.json");
  // The flag also serves as the index into m_boxes: false is 0, the ordinary boxes, and true is 1,
  // the elite ones.
  for (const bool elite : {false, true}) {
    const char* column = elite ? "elite_full_reward" : "normal_full_reward";
    m_boxes[elite].add(m_chapters, "config_id", [&](const JsonRow& row) { return rewardsUnder(rewards, row.integer(column)); });
  }
}

void CCFBLayer::loadPreviews() {
  m_previews.add(DataTable("AllData/st_reward_show.json"), "config_id", [](const JsonRow& row) {
    tagShowReward preview;
    // Columns are numbered from 1 and the array from 0, so column pair 1 fills preview[0] and pair
    // 5 fills preview[4].
    for (int n = 1; n <= std::ssize(preview); ++n) preview[n - 1] = {row.integer("reward_type", n), row.integer("reward_id", n)};
    return preview;
  });
}

void CCFBLayer::onEnter() {
  TouchGroup::onEnter();
  m_gotoStage = stages().GetGotoTollgateId();
  // The request is used up here, so a hub opened later without a stage starts at its map. The
  // hub's own copy is set before the maps are made, which lets them ask gotoStage while they are
  // built.
  stages().SetGotoTollgateId(0);
  m_ordinaryMap = CCOrdinaryLayer::create(*this);
  addChild(m_ordinaryMap);
  // Without a stage to open, the detail is readied a little later. With one, the detail is built
  // in this very call, so there is no time to ready it.
  if (m_gotoStage == 0) {
    schedule(
        "readyDetail", [](float) { CCFBMessageLayer::readyAhead(); }, Timing::once(kDetailAfterSeconds));
    return;
  }

  if (isInEliteRange(m_gotoStage)) OpenElitel();
  // The detail's constructor reads the current stage, so it is set before OpenFBMessage.
  stages().SetTollgateId(m_gotoStage);
  if (stages().GetFBType() == kFBNormal) OpenFBMessage(kOrdinaryMode);
  if (stages().GetFBType() == kFBElite) OpenFBMessage(kEliteMode);
}

void CCFBLayer::OpenElitel() {
  // The elite map is made at its first showing and then kept, which is why other methods test the
  // pointer.
  if (!m_eliteMap) {
    m_eliteMap = CCEliteLayer::create(*this);
    addChild(m_eliteMap);
  }
  m_ordinaryMap->setInFront(false);
  m_eliteMap->setInFront(true);
}

void CCFBLayer::OpenOrd() {
  if (m_eliteMap) m_eliteMap->setInFront(false);
  m_ordinaryMap->setInFront(true);
}

void CCFBLayer::UpdateFB() {
  m_ordinaryMap->OnUpDataDiTu();
  if (m_eliteMap) m_eliteMap->OnUpDataDiTu();
}

void CCFBLayer::readyReturn() {
  m_ordinaryMap->readyNextChapter();
  if (m_eliteMap) m_eliteMap->readyNextChapter();
}

void CCFBLayer::OnButtonExit() {
  removeFromParent();
  SetMainLayerEnabled(true);
}

void CCFBLayer::OnButtonOpenCollect() { CCCollectLayer::Show(); }

// kModeOfStage matches neither line and leaves both maps as they are.
void CCFBLayer::setMapTouchEnabled(int mode, bool enabled) {
  if (mode == kOrdinaryMode) m_ordinaryMap->setTouchEnabled(enabled);
  if (mode == kEliteMode && m_eliteMap) m_eliteMap->setTouchEnabled(enabled);
}

void CCFBLayer::openDetail(int mode) {
  // At most one detail stands at a time; a new one replaces the old.
  if (m_detail) m_detail->removeFromParent();
  m_detail = CCFBMessageLayer::create(*this, mode);
  addChild(m_detail);
}

// The detail is given kModeOfStage, so its constructor chooses the map by the kind of the current
// stage. `mode` must agree with that kind, or closing would give touches back to a different map
// from the one that lost them here.
void CCFBLayer::OpenFBMessage(int mode) {
  setMapTouchEnabled(mode, false);
  openDetail(kModeOfStage);
}

// No map is disabled here. The map that takes touches at the moment is noted as the opener, the
// elite one being asked first; if neither does, the stage's kind decides.
void CCFBLayer::OpenFBMessageEX(int) {
  if (m_eliteMap && m_eliteMap->isTouchEnabled()) return openDetail(kEliteMode);
  openDetail(m_ordinaryMap->isTouchEnabled() ? kOrdinaryMode : kModeOfStage);
}

void CCFBLayer::OnCloseFBMessage(int mode) {
  setMapTouchEnabled(mode, true);
  // The pointer is cleared before the removal, so a second close finds null and GetSweepNumber
  // answers 0.
  if (m_detail) std::exchange(m_detail, nullptr)->removeFromParent();
}

void CCFBLayer::OnUpdateFBMessage() {
  if (m_detail) m_detail->OnUpDateFBMessage();
  if (auto* favourites = findWindow<CCCollectLayer>(TAG_STAGE_FAVOURITES)) favourites->OnUpdateUI();
}

int CCFBLayer::GetSweepNumber() const { return m_detail ? m_detail->pendingSweeps() : 0; }

void CCFBLayer::OnCloseSweep() {
  if (m_detail) m_detail->setTouchEnabled(true);
  refreshHub();
}

void CCFBLayer::OpenPassReward(bool elite, int chapter) {
  OnClosePassReward();
  m_starBox = CCFBRewardLayer::create(*this, elite, chapter);
  addChild(m_starBox);
}

void CCFBLayer::OnClosePassReward() {
  if (m_starBox) std::exchange(m_starBox, nullptr)->removeFromParent();
}

void CCFBLayer::OnGetSucceed() {
  if (!m_starBox) return;
  // The box records the claim first, so a map that asks getGetStart from then on sees it as
  // claimed. The box closes last, because isElite is still read from it.
  m_starBox->GetSucceed();
  if (m_starBox->isElite() && m_eliteMap) {
    m_eliteMap->SetGetGuang();
  } else {
    m_ordinaryMap->SetGetGuang();
  }
  OnClosePassReward();
}

StarBoxState CCFBLayer::getGetStart(bool elite, int chapter) {
  // Tested before the stars, since a claimed box still has all its stars and would otherwise count
  // as claimable again.
  if (stages().GetRewardState(elite, chapter)) return kBoxClaimed;
  const auto isPerfect = [](int stage) { return stages().GetData(Enum_max_star, stage) == kMostStars; };
  // One key stage below kMostStars is enough to hold the box back.
  return std::ranges::all_of(keyStagesOf(elite, chapter), isPerfect) ? kBoxClaimable : kBoxLacksStars;
}

// Adds up the same key stages that getGetStart tests; stars on other stages do not count.
int CCFBLayer::getStarNumber(bool elite, int chapter) {
  int sum = 0;
  for (const int stage : keyStagesOf(elite, chapter)) sum += starsOn(stage);
  return sum;
}

// Moves the tutorial from its "in" step to the matching "enter" step and selects that stage. In
// any other step both stay unchanged. Then it points the guide at the fight button and opens the
// detail, which shows the stage just selected.
void CCFBLayer::OnNewOpen1() {
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideInSecondStage) {
    step = kGuideEnterSecondStage;
    stages().SetTollgateId(kNormalStageBase + 2);
  } else if (step == kGuideInFirstStage) {
    step = kGuideEnterFirstStage;
    stages().SetTollgateId(kNormalStageBase + 1);
  }
  constexpr Vec2 kFightButton{755, 111};
  guideTo(step, kFightButton, this, &CCFBLayer::OnNewPVE);
  OpenFBMessage(kOrdinaryMode);
}

void CCFBLayer::OnNewPVE() {
  // Gives the ordinary map its touches back, which OpenFBMessage took in OnNewOpen1. The stage
  // sent next is the one that OnNewOpen1 selected.
  OnCloseFBMessage(kOrdinaryMode);
  sendBeginStage(stages().GetTollgateId());
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideEnterSecondStage) step = kGuideFightSecondStage;
  if (step == kGuideEnterFirstStage) step = kGuideFightFirstStage;
}
