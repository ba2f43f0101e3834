#pragma once

#include "shell/QorScene.h"
#include "ui/Window.h"

class RollBackgroundLayer;

/// The one scene of the game proper: the town, every window and every battle are its children, and it hands each reply to its
/// feature (HubRoutes.cpp). The director owns it from the end of login until the return to the login scene.
class MainUIScene : public QorScene {
public:
  static MainUIScene* create() { return engine::create<MainUIScene>(); }
  /// Null while another scene is running.
  static MainUIScene* running() { return dynamic_cast<MainUIScene*>(runningScene()); }

  void onEnter() override;
  void dealMsg(game_cmd::GameCmd cmd, const char* data, int len) override;

  /// Brings the town up to date with the stores, if it is there.
  void updateTop();
  /// The callback of the dialogs that end the game.
  void OnCloseGame(int answer);

  // The hub's own replies: HubReplies.cpp
  void OnSGoldCoinChange(const char* data, int len);
  void OnSBuyEnergy(const char* data, int len);
  void OnSQueryPayOrder(const char* data, int len);
  void OnSReadMail(const char* data, int len);
  void OnSGetMailReward(const char* data, int len);
  void OnSGuildID(const char* data, int len);
  void OnSHasRescal(const char* data, int len);
  void OnSGetHandBook(const char* data, int len);
  void OnSGetHandBookEx(const char* data, int len);
  void OnSTargetReach(const char* data, int len);

  // Stages: stages/
  void OnSTollgateList(const char* data, int len);
  void OnSBeginTollgate(const char* data, int len);
  void OnSFinishTollgate(const char* data, int len);
  void OnSGetChapterReward(const char* data, int len);
  void OnSBuyEliteTollgate(const char* data, int len);

  // Sweeps and dungeons: stages/SweepReplies.cpp and stages/DungeonReplies.cpp
  void OnSSweepTollgate(const char* data, int len);
  void OnSBuySweepTimes(const char* data, int len);
  void OnSRaiderTollgate(const char* data, int len);
  void OnSDoKawnTollgate(const char* data, int len);
  void OnSBuyRaiderTimes(const char* data, int len);
  void OnSBuyWaterTimes(const char* data, int len);
  void OnSBuyDokawnTimes(const char* data, int len);

  // The tower: stages/tower/
  /// Makes the team the tower's pets.
  void OnTeamInfoTower();
  void OnSGetTowerInfo(const char* data, int len);
  void OnSNextTowerFight(const char* data, int len);
  void OnSGetResult(const char* data, int len);
  void OnSDareTrainer(const char* data, int len);
  void OnSRefreshTower(const char* data, int len);
  void OnSGetSelfPetInfo(const char* data, int len);
  void OnSRevivePet(const char* data, int len);
  void OnSTowerMopUp(const char* data, int len);
  void OnSGetTowerReward(const char* data, int len);
  void OnSGetTowerNum(const char* data, int len);
  void OnPetAttrCallback(const char* data, int len);

  // The opening battle and catching: battle_view/
  void OnSGetFirstPet(const char* data, int len);
  void OnSFinshHoldPet(const char* data, int len);
  /// The diamonds paid for a special ball, which come back if the server refuses the catch.
  int m_unconfirmedBallPrice = 0;

  /// The town. Null before it is first opened, and while compatibility mode has removed it.
  RollBackgroundLayer* m_mainui_layer = nullptr;
  /// How far the town was turned when it was removed, in degrees.
  float m_fLayerRotation = 0;

private:
  LifetimeLog m_lifetime{"MainUIScene"};
};

/// Refreshes the town, if the hub is the running scene.
void refreshHub();
