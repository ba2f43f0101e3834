/*
 * Shows a speech board on a shaded modal layer, with the board's arrival callback deciding when a
 * touch may close it.
 */
#include "ui/CCPromptLayer.h"

#include "ui/SpeechBoard.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr Color kShade{100, 100, 100, 200};
constexpr float kTextX = 320;

}  // namespace

void CCPromptLayer::show(std::string text) { addWindow(create(std::move(text)), TAG_NEWBIE_GUIDE); }

CCPromptLayer::CCPromptLayer(std::string text) {
  setTouchPriority(kModalPriority);
  setTouchEnabled(true);
  addChild(LayerColor::create(kShade));
  addChild(
      createSpeechBoard("gonggong/NewDesBK.png", std::move(text), kTextX, ScreenEdge::Left, [this] { m_hasArrived = true; }));
}

void CCPromptLayer::ccTouchEnded(const Touch&) {
  // A touch that ends during the slide is ignored, so an early tap cannot dismiss the text.
  if (m_hasArrived) removeFromParent();
}
