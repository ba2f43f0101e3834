#include "shell/WaitingLayer.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr int kFrameCount = 16;
constexpr float kSecondsPerFrame = 0.1f;
constexpr float kFontSize = 50;
constexpr float kOneEngineFrame = 1.0f / 60;

Sprite* createWheel() {
  addSpriteFrames("wait_animation/waitingIcon/loadingIcon.plist");
  std::vector<Picture> frames;
  for (int n = 1; n <= kFrameCount; ++n) frames.push_back(Picture::frame("loadingIcon_" + std::to_string(n) + ".png"));
  Sprite* wheel = Sprite::create(frames.front());
  wheel->runAction(act::repeatForever(act::animate(std::move(frames), kSecondsPerFrame)));
  return wheel;
}

}  // namespace

bool WaitingLayer::init() {
  if (!TouchGroup::init()) return false;
  m_label = Label::create({}, kFontSize);
  for (Node* part : std::initializer_list<Node*>{createWheel(), m_label}) {
    part->setPosition(director().getWinSize().center());
    addChild(part);
  }
  return true;
}

void WaitingLayer::registerWithTouchDispatcher() {
  touchDispatcher().add(this, kTouchPriority, true);
  // A press that began before the wait must not turn into a tap under it.
  touchDispatcher().cancelBelow(*this);
}

WaitingLayer* WaitingLayer::raise() {
  if (!waiting) return waiting = create();
  ++waiting->m_extraShows;
  return nullptr;
}

void WaitingLayer::show() {
  // From here on only the scene may hold it, or it would outlive that scene and count shows that nobody sees.
  const AutoreleasePool pool;
  if (WaitingLayer* spinner = raise()) spinner->addToScene();
}

void WaitingLayer::showAtNextFrame() {
  if (WaitingLayer* spinner = raise()) spinner->addToSceneAtNextFrame();
}

void WaitingLayer::addToSceneAtNextFrame() {
  // The callback owns the spinner until a scene does.
  scheduler().schedule(
      this, "addToScene", [self = RefPtr(this)](float) { self->addToScene(); }, Timing::once(kOneEngineFrame));
}

void WaitingLayer::addToScene() {
  Scene* scene = director().getRunningScene();
  if (scene && waiting == this) scene->addChild(this, kZOrder);
}

void WaitingLayer::hide() {
  if (waiting && waiting->m_extraShows-- == 0) purge();
}

void WaitingLayer::purge() {
  if (WaitingLayer* spinner = std::exchange(waiting, nullptr)) spinner->removeFromParent();
}

void WaitingLayer::setTextLoad(const std::string& text) {
  if (waiting) waiting->m_label->setText(text);
}

void WaitingLayer::timeout(float) {
  purge();
  UIDialogLayer::initDialog(nullptr, nullptr, {}, {}, MB_ONE_BUTTON);
}
