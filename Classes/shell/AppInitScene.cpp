#include "shell/AppInitScene.h"

#include "data/Config.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "hub/MainUIScene.h"
#include "login/LoginScene.h"
#include "login/update/QorAssetManager.h"
#include "login/update/UpdateLayer.h"
#include "shell/SDKCenter.h"

namespace {

constexpr int kPlatformWithOwnTitle = 40;
constexpr float kTitleSeconds = 0.1f;

}  // namespace

bool AppInitScene::init() {
  if (!Scene::init()) return false;
  engine::Layer* layer = engine::Layer::create();
  addChild(layer);

  const bool hasOwnTitle = Config::getInstence()->getSDK_platform() == kPlatformWithOwnTitle;
  engine::Sprite* title = engine::Sprite::create(hasOwnTitle ? "fanyi/title/UI_title1.png" : "fanyi/title/UI_title.png");
  title->setPosition(engine::director().getWinSize().center());
  layer->addChild(title);
  return true;
}

void AppInitScene::onEnter() {
  Scene::onEnter();
  prepareWhatFollows();
  QorAssetManager::clearOldVersion();
  if (SDK_Init()) gotoLoginScene();
}

/// The title stands for a moment, and the login then waits for the server: time enough for the loader to decode the login's
/// sheets and the town's pictures, and for the frames to upload them, which would otherwise stall the first frame of each.
void AppInitScene::prepareWhatFollows() {
  for (const char* layout : {"Login_gamestart.json", "xuanfu.json"})
    engine::prepareLayoutPictures(layout, engine::Readied::Uploaded);
  MainUIScene::prepareTown();
  // Every creature's parts lie on one big sheet, whose texture would take the first screen that shows a creature, a battle's
  // first frames most often, some 7 ms to make.
  engine::reserveSheetTexture("animation/parts/battle");
}

void AppInitScene::gotoLoginScene(const char*) { scheduleOnce(&AppInitScene::doGoto, kTitleSeconds); }

void AppInitScene::downOBB(float) { addChild(UpdateLayer::create(), 0, UpdateLayer::kTag); }

void AppInitScene::doGoto(float) { engine::director().replaceScene(LoginScene::create()); }
