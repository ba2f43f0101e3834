#include "ui/SpeechBoard.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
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

/// What the board hides of the screen, in its own space: the band of its words, from the edge out to the bubble's far side.
/// The picture's upper part is open.
Rect coverOf(const Widget& board) {
  constexpr float kBubbleMargin = 24;
  const Rect words = board.child("Label_speech")->boundingBox();
  const float outer = std::max(std::abs(words.minX()), std::abs(words.maxX())) + kBubbleMargin;
  const float inner = words.minX() < 0 ? -outer : 0;
  return {{inner, words.minY() - kBubbleMargin}, {outer, words.size.height + 2 * kBubbleMargin}};
}

/// How many of `rects` the board would hide with its centre at `place`: a word half hidden is not read.
int hiddenCount(Rect cover, Vec2 place, const std::vector<Rect>& rects) {
  cover.origin += place;
  return static_cast<int>(
      std::ranges::count_if(rects, [&cover](const Rect& rect) { return !cover.intersection(rect).isEmpty(); }));
}

/// The height nearest the screen's middle, with the board's cover on the screen, that hides none of `first` and the fewest of
/// `rest`; the middle where every height hides some of `first`.
float restingHeight(const Widget& board, float x, const KeepClear& keepClear) {
  constexpr float kStep = 4;
  const float middle = kCanvasSize.center().y;
  const Rect cover = coverOf(board);
  const float lowest = -cover.minY(), highest = visibleSize().height - cover.maxY();
  std::optional<float> best;
  int leastHidden = 0;
  for (float offset = 0; middle - offset >= lowest || middle + offset <= highest; offset += kStep) {
    for (const float y : {middle - offset, middle + offset}) {
      if (y < lowest || y > highest || hiddenCount(cover, {x, y}, keepClear.first) > 0) continue;
      if (const int hidden = hiddenCount(cover, {x, y}, keepClear.rest); !best || hidden < leastHidden) {
        best = y;
        leastHidden = hidden;
      }
    }
    if (best && leastHidden == 0) break;
  }
  return best.value_or(middle);
}

}  // namespace

Widget* createSpeechBoard(std::string_view picture, std::string text, float textX, ScreenEdge edge, std::function<void()> arrived,
                          std::function<KeepClear()> keepClear) {
  const float inwards = edge == ScreenEdge::Left ? 1 : -1;
  ImageView* speaker = ImageView::create(picture);
  speaker->setAnchorPoint({0, 0.5f});
  speaker->setScaleX(inwards);

  // The words lie beside the picture, not in it, so that they are never mirrored.
  Widget* board = Widget::create();
  board->addChild(speaker);
  board->addChild(createWords(std::move(text), inwards * textX));

  const float x = edge == ScreenEdge::Left ? 0 : std::trunc(visibleSize().width);
  const auto height = [board, x, keepClear] {
    return keepClear ? restingHeight(*board, x, keepClear()) : kCanvasSize.center().y;
  };
  const Vec2 place{x, height()};
  board->setPosition(place - Vec2{inwards * speaker->getSize().width, 0});
  // A window that pops in under it has its full size only now, and may want the board elsewhere.
  const auto settle = [board, x, height, arrived = std::move(arrived)] {
    const float y = height();
    if (y == board->getPosition().y) return arrived();
    board->runAction(act::sequence({act::moveTo(kSettleSeconds, {x, y}), act::call(arrived)}));
  };
  board->runAction(act::sequence({act::moveTo(kSlideSeconds, place), act::call(settle)}));
  return board;
}
