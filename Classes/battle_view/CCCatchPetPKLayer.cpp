/*
 * Turns the wild pet's health and the battle's clock into two balls that can or cannot be thrown.
 * UpdateBlood sets the chance from the health, UpdateCD runs the normal ball's cooldown, and both
 * lead to lockOrUnlockBalls, which weighs their flags together. A tap settles the outcome here,
 * locks the balls and hands the outcome to the running battle, which shows the throw. While that
 * throw plays, battleOpenToThrow gives null, so a second tap does nothing.
 */
#include "battle_view/CCCatchPetPKLayer.h"

#include "Public/PlayerData.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/CatchingRules.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/hold_pet.pb.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

constexpr std::string_view kLayout = "BattleUI_1_0.json";
constexpr int kCooldownSeconds = 15;
constexpr int kFull = 100;

int specialBallPrice() { return Config::getInstence()->getConstDataInt("special_ball"); }

/// Null once the battle is decided, and from one throw until it has failed.
CCGamePKLayer* battleOpenToThrow() {
  CCGamePKLayer* battle = runningBattle();
  return battle && battle->m_result == kBattleRunning && !battle->m_catchPlaying ? battle : nullptr;
}

}  // namespace

bool CCCatchPetPKLayer::init() {
  setPosition(kCanvasOnField);
  addLayout(this, kLayout, {});
  const PetManager& pets = *PetManager::getInstence();
  PetIconPK* icon = PetIconPK::create();
  icon->setData(pets.getPetConfig(m_target.petId)->icon_id, 0, pets.getStar(m_target.strive), true, PetIconPK::kOmitted);
  find("Image_14")->addChild(icon);
  find<AtlasLabel>("AtlasLabel_chengonglv")->setText("0");

  m_specialBall = find("Button_orbalto");
  // Brightness doubles as the record that the ball is on offer: lockOrUnlockBalls reads it back,
  // so it is settled once here from the VIP level and the diamonds.
  m_specialBall->setBright(profile().nVIP >= kSpecialBallVip && profile().nRMBCoin >= specialBallPrice());
  m_specialBall->onTap(this, &CCCatchPetPKLayer::OnButtonYRB);
  if (profile().nVIP < kSpecialBallVip) {
    constexpr const char* kLocked = "battle/zczdui_anniu6.png";
    find<Button>("Button_orbalto")->loadTextures(kLocked, kLocked, kLocked);
  }
  find<Label>("Label_price")->setText(std::to_string(specialBallPrice()));

  m_normalBall = find("Button_putongqiu");
  m_normalBall->onTap(this, &CCCatchPetPKLayer::OnButtonKTW);
  // Both balls must have been found by now, since the lock pass touches them both.
  setReady(false);
  return true;
}

void CCCatchPetPKLayer::preparePictures(Readied readied) { prepareLayoutPictures(kLayout, readied); }

void CCCatchPetPKLayer::UpdateBlood(int percent) {
  m_isWildPetDown = percent <= 0;
  lockOrUnlockBalls();
  m_catchRate = catchRateAt(percent, m_target.rate);
  find<LoadingBar>("ProgressBar_16")->setPercent(static_cast<float>(percent));
  find<AtlasLabel>("AtlasLabel_chengonglv")->setText(std::to_string(m_catchRate));
}

void CCCatchPetPKLayer::UpdateCD(int seconds) {
  m_now = seconds;
  const bool isFirstBall = !m_specialOpened && seconds <= 1;
  // m_lastThrow starts at 1, so the first ball is empty at second 0 and full at second 1. Later
  // balls take 15 seconds: thrown at 20, one stands at 6 * 100 / 15 = 40 at second 26, and the bar
  // shows the 60 that remain.
  const int progress = isFirstBall ? (seconds + 1 - m_lastThrow) * kFull : (seconds - m_lastThrow) * kFull / kCooldownSeconds;
  if (progress >= kFull && !m_ready) setReady(true);
  m_normalBall->find<LoadingBar>("ProgressBar_3_0")->setPercent(static_cast<float>(m_ready ? 0 : kFull - progress));
  if (seconds > 0 && !std::exchange(m_specialOpened, true)) lockOrUnlockBalls();
}

void CCCatchPetPKLayer::OnButtonKTW() {
  CCGamePKLayer* battle = battleOpenToThrow();
  if (!battle || !m_ready) return;
  // The roll comes with the target and is not drawn again, so a roll of 40 escapes at a rate of 40
  // and is caught at 41, however often the ball is thrown.
  const bool caught = m_target.roll < m_catchRate;
  if (caught) report(false);
  m_lastThrow = m_now;
  setReady(false);
  battle->OnPlayCatchPet(caught ? ThrowOutcome::Caught : ThrowOutcome::Escaped);
}

void CCCatchPetPKLayer::OnButtonYRB() {
  CCGamePKLayer* battle = battleOpenToThrow();
  if (!battle) return;
  if (profile().nRMBCoin < specialBallPrice()) {
    showMessage("not_enough_diamond");
    return;
  }
  // Set before setReady, whose lock pass then turns this ball off for the rest of the battle.
  m_specialThrown = true;
  SetUserData(MONEY_DIAMOND, -specialBallPrice());
  profile().unconfirmedBallPrice = specialBallPrice();
  report(true);
  setReady(false);
  battle->OnPlayCatchPet(ThrowOutcome::CaughtBySpecialBall);
}

void CCCatchPetPKLayer::setReady(bool ready) {
  m_ready = ready;
  m_normalBall->setBright(ready);
  lockOrUnlockBalls();
}

void CCCatchPetPKLayer::lockOrUnlockBalls() {
  m_normalBall->setTouchEnabled(m_ready && !m_isWildPetDown);
  const bool isSpecialOffered = m_specialOpened && !m_specialThrown && m_specialBall->isBright();
  m_specialBall->setTouchEnabled(isSpecialOffered && !m_isWildPetDown);
}

void CCCatchPetPKLayer::report(bool specialBall) const {
  pro_hold_pet::CFinshHoldPet report;
  report.set_pet_id(m_target.petId);
  report.set_n(m_target.strive);
  report.set_x(m_target.roll);
  report.set_y2(m_catchRate);
  report.set_special_ball(specialBall ? 1 : 0);
  GAME_SEND(game_cmd::CFinshHoldPet, &report, false);
}
