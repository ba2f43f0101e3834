/*
 * Opens the result screen over a finished battle, fills in its loss and guild boss faces, and
 * carries out the ways off it. The three `open` functions do nothing while a result is up;
 * otherwise `openOver` creates the screen, hands it what it needs from the battle and puts it on
 * the running scene, and a `PlayGameOver` overload builds the face. Numbers that count up share
 * one frame counter, driven by `countUp` and `update`. The exits take down both the battle and
 * this screen before the next place is brought up.
 */
#include "battle_view/CCPkOverLayer.h"

#include <fmt/core.h>

#include "battle_view/BattleExit.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/PetManager.h"
#include "data/PurchaseRules.h"
#include "data/TeamManager.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tollgate.pb.h"
#include "shell/Hub.h"
#include "shell/SDKReports.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

constexpr int kResultZOrder = 9999;
/// Where the two shortcuts stand when the top-up button is not between them.
constexpr float kPetButtonX = 455;
constexpr float kEquipButtonX = 755;
/// At these steps only the tutorial's finger leads out.
constexpr Enum_NewbieGuide kGuidedExits[] = {kGuideFightFirstStage, kGuideLeftFirstStage, kGuideFightSecondStage};

// `SetInfo` has to come before `PlayGameOver`, which reads the kind and the background from the
// members. In compatibility mode `PlayGameOver` removes the battle layer, so nothing may go back
// to `battle` for them later.
CCPkOverLayer* openOver(const CCGamePKLayer& battle) {
  CCPkOverLayer* screen = CCPkOverLayer::create();
  screen->SetInfo(battle.m_startType, battle.isWin(), battle.m_bgId);
  runningScene()->addChild(screen, kResultZOrder, TAG_BATTLE_RESULT);
  return screen;
}

void showTeam(Widget* board) {
  for (int slot = 0; slot < kTeamSize; ++slot) {
    Widget* frame = board->find(fmt::format("Image_pet{}", slot + 1));
    // An empty slot hides its frame and leaves the later slots where they are, so the board
    // mirrors the team's order with its gaps.
    const PetItem* pet = TeamManager::getInstence()->members[slot].pet;
    frame->setVisible(pet != nullptr);
    if (!pet) continue;
    PetIconPK* icon = PetIconPK::create();
    icon->setData(pet->getConfig()->icon_id, pet->advance, pet->getStar(), pet->getConfig()->form != 0, pet->level);
    frame->addChild(icon);
  }
}

/// `total * tick / ticks`, for a total so large that the product would overflow.
std::int64_t shareOf(std::int64_t total, int tick, int ticks) { return total / ticks * tick + total % ticks * tick / ticks; }

}  // namespace

bool isResultOpen() { return findWindow<CCPkOverLayer>(TAG_BATTLE_RESULT) != nullptr; }

void openWinBoard(const CCGamePKLayer& battle, const BattleWinnings& winnings) {
  if (!isResultOpen()) openOver(battle)->PlayGameOver(winnings);
}

void openLossPanel(const CCGamePKLayer& battle) {
  if (!isResultOpen()) openOver(battle)->PlayGameOver();
}

void openBossBoard(const CCGamePKLayer& battle, std::int64_t damage, int scoreGain, bool reachedMax) {
  if (!isResultOpen()) openOver(battle)->PlayGameOver(damage, scoreGain, reachedMax);
}

void CCPkOverLayer::SetInfo(EnumPKStart kind, bool win, int bgId) {
  m_startType = kind;
  m_isWin = win;
  m_bgId = bgId;
}

/// Compatibility mode frees the battle now, and keeps only its background.
void CCPkOverLayer::setOverBK() {
  if (!profile().isUseSpecialMode) return;
  // The layer goes before its resources are released. The picture that takes its place is found
  // through `m_bgId`, and lies at order -1 so that the result's own widgets cover it.
  removeWindow<CCGamePKLayer>(TAG_BATTLE_LAYER);
  releaseBattleResources();
  ImageView* background = ImageView::create(fmt::format("animation/BattleBg/{}.jpg", m_bgId));
  background->setPosition(visibleSize().center());
  addChild(background, -1);
}

/// The result stands for seconds, time enough for the loader to decode the pictures of a town that compatibility mode removed
/// for the battle, and for the frames to upload them, which the frames that lead out, and rebuild the town, would otherwise do.
void CCPkOverLayer::readyTown() { prepareTownToRebuildSoon(*this); }

void CCPkOverLayer::countUp(std::function<void(int)> show) {
  m_tick = 0;
  m_showCount = std::move(show);
  scheduleUpdate();
}

void CCPkOverLayer::update(float) {
  // Unscheduling comes before the last call, so a callback that starts another count at the last
  // tick would not have it cancelled. Ticks 0 to 60 make 61 calls, and the last one shows the full
  // totals.
  if (m_tick == kCountingFrames) unscheduleUpdate();
  m_showCount(m_tick++);
}

void CCPkOverLayer::PlayGameOver() {
  setOverBK();
  readyTown();
  if (isChapterBattle(m_startType)) SDK_failLevel(CGlodalTollgate::GetInstance()->GetTollgateName());

  Widget* root = addLayout(this, "shibaiUI_1.json");
  // The shortcuts pass `true` and so may report the leaving to the server, while the plain exit
  // button goes through `OnExitPKEx`, which passes `false`.
  const auto shortcut = [&](const char* name, ExitDestination destination) {
    Widget* button = root->find(name);
    button->onTap(this, [this, destination] { OnExitPK(true, destination); });
    return button;
  };
  root->find("Button_2")->onTap(this, &CCPkOverLayer::OnButtonExit);
  Widget* pets = shortcut("Button_pet", kExitToPetGrowth);
  Widget* equipment = shortcut("Button_equip", kExitToForge);
  Widget* topUp = shortcut("Button_chongzhi", kExitToTopUp);
  // Without a VIP level the layout stays as loaded, with the top-up button. Otherwise that button
  // is switched off and its two neighbours move to fixed x positions, keeping their heights.
  if (profile().nVIP <= 0) return;
  pets->setPosition({kPetButtonX, pets->getPositionY()});
  equipment->setPosition({kEquipButtonX, equipment->getPositionY()});
  topUp->setEnabled(false);
}

void CCPkOverLayer::PlayGameOver(std::int64_t damage, int scoreGain, bool reachedMax) {
  setOverBK();
  readyTown();
  Widget* board = addLayout(this, "gonghuiUI_15.json")->find("Image_jiesuan");
  board->find("Button_queding")->onTap(this, &CCPkOverLayer::OnButtonExit);
  board->find("Image_MAX")->setVisible(reachedMax);
  showTeam(board);
  // The lambda keeps a bare pointer to `board`, which is part of this screen's own layout, and it
  // is this screen's `update` that calls it. Halfway, at tick 30, a damage of 605 shows as 10 * 30
  // + 5 * 30 / 60 = 302.
  countUp([=](int tick) {
    board->find<AtlasLabel>("AtlasLabel_jifen")->setText(std::to_string(shareOf(scoreGain, tick, kCountingFrames)));
    board->find<AtlasLabel>("AtlasLabel_shanghai")->setText(std::to_string(shareOf(damage, tick, kCountingFrames)));
  });
}

void CCPkOverLayer::close() {
  removeWindow<CCGamePKLayer>(TAG_BATTLE_LAYER);
  removeFromParent();
}

void CCPkOverLayer::OnExitPK(bool sendLeave, int destination) {
  // Two conditions must hold: the caller asks for it, and `isLeaveReported` accepts this kind of
  // battle.
  if (sendLeave && isLeaveReported(m_startType)) GAME_SEND(game_cmd::CExitTollgate, nullptr, false);
  const EnumPKStart kind = m_startType;
  close();
  leaveBattleFor(kind, destination, m_isWin);
}

void CCPkOverLayer::OnExitPKEx() { OnExitPK(false, kExitToCaller); }

// Handles the ordinary exit button. The tutorial's finger is wired to `OnExitPKEx` instead, so it
// still leads out at the steps where this handler ignores the tap.
void CCPkOverLayer::OnButtonExit() {
  // Only a win brings the finger.
  if (m_isWin && std::ranges::count(kGuidedExits, profile().Enum_NewbieGuideIndex) > 0) return;
  OnExitPKEx();
}

void CCPkOverLayer::OnButtonAgain() {
  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  // Both checks come before anything is closed, so a refused player gets a message and keeps the
  // win board with its other buttons.
  if (stages.isElite() && stages.GetData(Enum_play_times) >= kEliteAttemptsADay) {
    showMessage("Number_of_finished");
    return;
  }
  if (profile().nTL < stages.GetData(Enum_use_energy)) {
    showMessage("no_TL");
    return;
  }
  pro_tollgate::CBeginTollgate request;
  request.set_tollgate_id(stages.GetTollgateId());
  // From here on the screen is off the scene, so the remaining steps work with the local `request`
  // and free functions and touch no member.
  close();
  releaseBattleResources();
  // The server may refuse, so the player waits on the stage hub.
  returnToCaller(PKSTART_STAGE);
  GAME_SEND(game_cmd::CBeginTollgate, &request, true);
}
