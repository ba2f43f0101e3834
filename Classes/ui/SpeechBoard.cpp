#include "ui/SpeechBoard.h"

#include <cmath>

#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kFontSize = 22;
constexpr Size kTextArea{270, 120};
constexpr float kTextScale = 0.8f;
constexpr float kTextY = -70;

Label* createWords(std::string text, float x) {
  Label* words = Label::create(std::move(text), kFontSize);
  words->setName("Label_speech");
  words->setTextAreaSize(kTextArea);
  words->setTextHorizontalAlignment(TextAlignment::Left);
  words->setTextVerticalAlignment(VerticalAlignment::Center);
  words->setScale(kTextScale);
  words->setPosition({x, kTextY});
  return words;
}

}  // namespace

Widget* createSpeechBoard(std::string_view picture, std::string text, float textX, ScreenEdge edge,
                          std::function<void()> arrived) {
  const float inwards = edge == ScreenEdge::Left ? 1 : -1;
  ImageView* speaker = ImageView::create(picture);
  speaker->setAnchorPoint({0, 0.5f});
  speaker->setScaleX(inwards);

  // The words lie beside the picture, not in it, so that they are never mirrored.
  Widget* board = Widget::create();
  board->addChild(speaker);
  board->addChild(createWords(std::move(text), inwards * textX));

  const Vec2 place{edge == ScreenEdge::Left ? 0 : std::trunc(visibleSize().width), kCanvasSize.center().y};
  board->setPosition(place - Vec2{inwards * speaker->getSize().width, 0});
  board->runAction(act::sequence({act::moveTo(kSlideSeconds, place), act::call(std::move(arrived))}));
  return board;
}
