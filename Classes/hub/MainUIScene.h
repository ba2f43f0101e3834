#pragma once

#include "engine/scene/Texture.h"
#include "shell/Hub.h"
#include "shell/QorScene.h"
#include "ui/Window.h"

class RollBackgroundLayer;

/// The one scene of the game proper: the town, every window and every battle are its children, and it hands each reply to its
/// feature's handler (hub/HubRoutes.h). The director owns it from the end of login until the return to the login scene.
class MainUIScene : public QorScene {
public:
  static MainUIScene* create() { return engine::create<MainUIScene>(); }
  /// Null while another scene is running.
  static MainUIScene* running() { return dynamic_cast<MainUIScene*>(runningScene()); }

  /// Hands the pictures of the town's first frame to the loader, while the login still waits for the server.
  static void prepareTown();
  /// Hands the pictures of a town that is rebuilt to the loader, to be uploaded ahead. The buildings' armatures are read as
  /// they are built: reading one here would take a few milliseconds of the frame, and their sheet is the layout's.
  static void prepareTownPictures();

  void onEnter() override;
  void dealMsg(game_cmd::GameCmd cmd, const char* data, int len) override;

  /// Brings the town up to date with the stores, if it is there.
  void updateTop();
  /// The callback of the dialogs that end the game.
  void OnCloseGame(int answer);

  /// Makes the team the tower's pets (stages/tower/).
  void OnTeamInfoTower();

  /// The town. Null before it is first opened, and while compatibility mode has removed it.
  RollBackgroundLayer* m_mainui_layer = nullptr;
  /// How far the town was turned when it was removed, in degrees.
  float m_fLayerRotation = 0;
  /// What `prepareTownToRebuild` readied, until the town is rebuilt.
  engine::PreparedTextures m_townPictures;

private:
  LifetimeLog m_lifetime{"MainUIScene"};
};
