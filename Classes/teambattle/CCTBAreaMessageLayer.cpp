/*
 * Shows one area of the team battle in a pop-up and offers to move there or to pay away a running
 * cooldown. The map holds the data; this code keeps its own copy of the move time, reads the rest
 * from the map and looks the map up again for each use, since it may be gone. A tick each second
 * counts the cooldown down and redraws the state, the round clock and the people. The results of a
 * request come back through OnMoveSucc() and OnResetTime(), which rely on the map having been
 * updated first.
 */
#include "teambattle/CCTBAreaMessageLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "Public/TimeText.h"
#include "battle/Rules.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/PetConfig.h"
#include "data/PetManager.h"
#include "data/TimeSyn.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/team_fight.pb.h"
#include "teambattle/CCTeamBattleLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

constexpr Vec2 kMapMargin{120, 0};

int now() { return TimeSyn::getInstence()->getNowServerTime(); }

/// The seconds of a move's cooldown still to run, negative once it has, in 64 bits whatever time a server sends.
int cooldownLeft(int movedAt) {
  const long long left = static_cast<long long>(movedAt) + teambattle::kMoveCooldown - now();
  return static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX));
}
int cooldownPrice() { return Config::getInstence()->getConstDataInt("team_cd_diamond"); }
CCTeamBattleLayer* battleMap() { return CCTeamBattleLayer::running(); }

// A percentage from 0 to 100 for the bars. It multiplies before dividing, so 1 of 3 gives 33 and
// not 0, and an empty or negative whole gives 0 instead of a division by zero.
int share(long long part, long long whole) {
  if (whole <= 0) return 0;
  return static_cast<int>(std::clamp<long long>(part * 100 / whole, 0, 100));
}

}  // namespace

// Fails without a map, because the selected area, the fighters and the move time all come from it.
bool CCTBAreaMessageLayer::init() {
  CCTeamBattleLayer* map = battleMap();
  if (!map) return false;
  m_moveTime = map->m_moveTime;
  Widget* root = addLayout(this, "tuanzhanUi_judian.json");
  // The map stands 120 to the left, and its pop-ups with it.
  root->setPosition(canvasOrigin() + kMapMargin);
  m_body = root->child("Image_bg");
  m_body->find("Button_close")->onTap(map, &CCTeamBattleLayer::OnButtonAreaClose);

  // Any holder but white gets the second set of pictures.
  const bool white = map->area(map->m_seleArea).their == teambattle::kWhite;
  m_body->find<ImageView>("Image_judianzhenying2")->loadTexture(white ? "tuanzhan/tdzzui_g1.png" : "tuanzhan/tdzzui_r1.png");
  m_body->find<ImageView>("Image_judianzhenying")
      ->loadTexture(white ? "tuanzhan/tdzz2ui_biaozhi1.png" : "tuanzhan/tdzz2ui_biaozhi2.png");
  showPets(*map);

  m_stateText = m_body->find<Label>("Label_tishi");
  m_fightText = m_body->find("Label_tishi2");
  m_roundClock = m_body->find<Label>("Label_tishi3");
  m_stateImage = m_body->find<ImageView>("Image_yidida");
  m_moveButton = m_body->find<Button>("Button_qingchucd_1");
  m_cooldownText = m_body->find<Label>("Label_yidongcd");
  m_cooldownClock = m_body->find<Label>("Label_yidongcd_0");
  m_resetButton = m_body->find<Button>("Button_qingchucd");
  if (m_moveTime != 0) {
    const int remaining = cooldownLeft(m_moveTime);
    // The cooldown ran out while the pop-up was closed, so both copies are cleared. One at exactly
    // 0 is left to the first tick, which ends it and also tells the map.
    if (remaining < 0) {
      m_moveTime = 0;
      map->m_moveTime = 0;
    }
    showCooldown(std::max(remaining, 0));
  }
  // Offered while a cooldown runs, and not for one that ran out while the pop-up was closed.
  m_resetButton->setVisible(m_moveTime != 0);
  m_resetButton->setTouchEnabled(m_moveTime != 0);
  // Comes after the widgets are found and the old cooldown is cleared, since it writes to the
  // first and reads the map's copy of the second.
  OnupdataState();

  m_moveButton->onTap(this, &CCTBAreaMessageLayer::OnButtonGoTo);
  m_resetButton->onTap(this, &CCTBAreaMessageLayer::OnButtonReset);
  schedule(&CCTBAreaMessageLayer::updateRun, 1.0f);
  return true;
}

void CCTBAreaMessageLayer::showPets(const CCTeamBattleLayer& map) {
  // Only five fit: a longer list from a server shows its first five.
  for (int i = 1; i <= kPetPanels; ++i) {
    Widget* panel = m_body->find(fmt::format("Image_pet{}", i));
    // Panel numbers start at 1 and the list at 0: with three fighters, panels 1 to 3 show entries
    // 0 to 2, and 4 and 5 are hidden.
    panel->setVisible(i <= std::ssize(map.m_petList));
    if (!panel->isVisible()) continue;
    const TowerPetC& pet = map.m_petList[i - 1];
    const PetConfig* config = PetManager::getInstence()->getPetConfig(pet.uu_id);
    PetIconPK* icon = PetIconPK::create();
    // A pet missing from the tables still gets an icon, with picture 0.
    icon->setData(config ? config->icon_id : 0, pet.advance, pet.star, -1, -1);
    panel->child("Image_pet1")->addChild(icon);
    panel->find<LoadingBar>("ProgressBar_hp")->setPercent(share(pet.cur_hp, pet.hp));
    panel->find<LoadingBar>("ProgressBar_nuqi")->setPercent(share(pet.cur_anger, battle::kFullAnger));
  }
}

void CCTBAreaMessageLayer::showCooldown(int seconds) { m_cooldownClock->setText(GetTimeString(kMinutesSeconds, seconds)); }

void CCTBAreaMessageLayer::updateRun(float) { updataTimeCD(); }

void CCTBAreaMessageLayer::updataTimeCD() {
  CCTeamBattleLayer* map = battleMap();
  if (!map) return;
  if (m_moveTime != 0) {
    const int remaining = cooldownLeft(m_moveTime);
    showCooldown(std::max(remaining, 0));
    // The map's copy has to be cleared before OnupdataState() below, which reads that one to
    // decide whether the move button opens again.
    if (remaining <= 0) {
      m_moveTime = 0;
      map->m_moveTime = 0;
      m_resetButton->setVisible(false);
      m_resetButton->setTouchEnabled(false);
      map->OnUpdataTBMain();
    }
  }
  // Runs on every tick, cooldown or not, because the round clock is drawn from here too.
  OnupdataState();
}

// Redraws the state first and the move button second, all from the map, so it can be called after
// any change.
void CCTBAreaMessageLayer::OnupdataState() {
  CCTeamBattleLayer* map = battleMap();
  if (!map) return;
  const int timeState = map->m_timeState;
  const int state = map->area(map->m_seleArea).state;
  const auto showState = [this](const char* key) {
    m_stateImage->loadTexture("tuanzhan/tdzz2ui_anniu11.png");
    m_stateText->setVisible(true);
    m_stateText->setText(lang(key));
    m_fightText->setVisible(false);
    m_roundClock->setVisible(false);
  };
  // The order decides: a settled area shows TB_STATE_3 even when the time state is 2, and a
  // fight's clock appears only when neither earlier case applies.
  if (state == teambattle::kDecided) {
    showState("TB_STATE_3");
  } else if (timeState == 2 || state == teambattle::kStoredNoPart) {
    showState("TB_STATE_2");
  } else if (state == teambattle::kFighting) {
    m_stateImage->loadTexture("tuanzhan/tdzz2ui_anniu7.png");
    m_stateText->setVisible(false);
    m_fightText->setVisible(true);
    m_roundClock->setVisible(true);
    OnupdataNextTime();
  }

  // Starts from a usable button, so that nothing is left over from the last call; the checks below
  // then only take away.
  m_moveButton->setVisible(true);
  m_moveButton->setTouchEnabled(true);
  m_moveButton->setBright(true);
  // During a cooldown the button stays visible but dark, while for the area the player already
  // stands in it disappears.
  if (map->m_moveTime != 0) {
    m_moveButton->setTouchEnabled(false);
    m_moveButton->setBright(false);
  } else {
    // m_curMove counts areas from 1 and m_seleArea from 0: standing in area 5 with index 4
    // selected means there is nowhere to move.
    const bool elsewhere = map->m_curMove != map->m_seleArea + 1;
    m_moveButton->setTouchEnabled(elsewhere);
    m_moveButton->setVisible(elsewhere);
    m_cooldownClock->setText("00:00");
  }
  // Comes last so that it overrides the cooldown check: where moving is closed, even the dark
  // button goes.
  if (timeState == 2 || state == teambattle::kDecided || state == teambattle::kStoredNoPart) {
    m_moveButton->setVisible(false);
    m_moveButton->setTouchEnabled(false);
  }
  OnupdataPeople();
}

// Only the minute and second of the server's time count, so the rounds fall at the same minutes of
// every hour.
void CCTBAreaMessageLayer::OnupdataNextTime() {
  const auto time = teambattle::localTimeOfDay(now());
  m_roundClock->setText(GetTimeString(kMinutesSeconds, teambattle::secondsLeftInRound(time.minute, time.second)));
}

// Takes the numbers from the map's area, so the map must store new ones before it calls this.
void CCTBAreaMessageLayer::OnupdataPeople() {
  CCTeamBattleLayer* map = battleMap();
  if (!map) return;
  const TBAreaInfo& area = map->area(map->m_seleArea);
  m_body->find<LoadingBar>("ProgressBar_22")->setPercent(map->GetAreaPeoplePercent(map->m_seleArea));
  m_body->find<Label>("Label_g")->setText(lang("X_People", area.white_num));
  m_body->find<Label>("Label_r")->setText(lang("X_People", area.black_num));
}

void CCTBAreaMessageLayer::OnButtonGoTo() {
  CCTeamBattleLayer* map = battleMap();
  if (!map) return;
  // Hidden at once against a second tap. The next OnupdataState() decides again from the map
  // whether it shows.
  m_moveButton->setVisible(false);
  m_moveButton->setTouchEnabled(false);
  pro_team_fight::CMove request;
  // The server counts areas from 1.
  request.set_area_id(map->m_seleArea + 1);
  GAME_SEND(game_cmd::CMove, &request, true);
}

void CCTBAreaMessageLayer::OnMoveSucc() {
  // The map has started the cooldown; the pop-up shows it.
  if (CCTeamBattleLayer* map = battleMap()) m_moveTime = map->m_moveTime;
  m_resetButton->setVisible(true);
  m_resetButton->setTouchEnabled(true);
  // Shows the full cooldown right away instead of leaving the old text until the next tick.
  if (m_moveTime != 0) showCooldown(teambattle::kMoveCooldown);
}

// With no cooldown there is nothing to pay for, so no question is asked.
void CCTBAreaMessageLayer::OnButtonReset() {
  if (m_moveTime == 0) return;
  UIDialogLayer::initDialog(this, &CCTBAreaMessageLayer::OnResetCD, lang("title"), lang("TB_ResetCD", cooldownPrice()),
                            MB_TWO_BUTTONS);
}

// Answers the dialog. The coins are compared with the price before anything is sent, and none are
// taken here.
void CCTBAreaMessageLayer::OnResetCD(int tag) {
  if (tag != kDialogConfirm) return;
  if (profile().nRMBCoin < cooldownPrice()) {
    showMessage("no_RMBCoin");
    return;
  }
  if (CCTeamBattleLayer* map = battleMap()) map->sendResetCD();
}

void CCTBAreaMessageLayer::OnResetTime(bool ok) {
  // The map has cleared the cooldown and taken the price.
  if (!ok) return;
  // Without this the next tick would go on counting the cooldown that was paid for.
  m_moveTime = 0;
  m_resetButton->setVisible(false);
  m_resetButton->setTouchEnabled(false);
  OnupdataState();
}
