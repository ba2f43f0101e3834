#include <functional>
#include <vector>

#include "engine/scene/Renderer.h"
#include "engine/scene/Window.h"
#include "tests/harness/StageTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color kRed{200, 30, 30, 255};
constexpr Color kGreen{30, 200, 30, 255};

/// A node that draws whatever the test lists, in that order.
class Quads : public Node {
public:
  using Draw = std::function<void(Renderer&, const DrawState&)>;

  static Quads* create() { return engine::create<Quads>(); }

  void picture(const char* path, Rect place) {
    m_draws.push_back([picture = Picture::load(path), place](Renderer& renderer, const DrawState& state) {
      renderer.drawPicture(picture, place, state);
    });
  }
  void fill(Rect place, Color color) {
    m_draws.push_back([=](Renderer& renderer, const DrawState& state) { renderer.fillRect(place, color, state); });
  }
  void clipped(Rect area, const Draw& draw) {
    m_draws.push_back([=](Renderer& renderer, const DrawState& state) {
      renderer.pushClip(area);
      draw(renderer, state);
      renderer.popClip();
    });
  }

protected:
  void draw(Renderer& renderer, const DrawState& state) override {
    for (const Draw& one : m_draws) one(renderer, state);
  }

private:
  std::vector<Draw> m_draws;
};

class Batching : public StageTest {
protected:
  Quads* addQuads() {
    Quads* quads = Quads::create();
    scene()->addChild(quads);
    return quads;
  }

  int draws() {
    colorAt({1, 1});
    return display().renderer().drawCount();
  }
};

// A list's cells each draw a frame from the skin's sheet, an icon of their own sheet and a label of glyphs over both, and some
// a badge from the skin's sheet over the icon; the cells lie apart, so however many there are, the draws stay as few as in
// one cell.
TEST_F(Batching, TheCellsOfAListTakeNoMoreDrawsThanOne) {
  struct Case {
    int cells;
    bool badge;
    int draws;
  };
  for (const auto& [cells, badge, expected] :
       {Case{1, false, 3}, Case{6, false, 3}, Case{60, false, 3}, Case{1, true, 4}, Case{60, true, 4}}) {
    SCOPED_TRACE(testing::Message() << cells << (badge ? " with badges" : ""));
    useScreen({960, 640});
    const int empty = draws();
    Quads* list = addQuads();
    for (int cell = 0; cell < cells; ++cell) {
      const Vec2 corner{10.f + 95 * (cell % 10), 10.f + 100 * (cell / 10)};
      list->picture("skin/button_red.png", {corner, {90, 90}});
      list->picture("map/land1.jpg", {corner + Vec2{5, 30}, {40, 40}});
      list->fill({corner + Vec2{10, 10}, {70, 15}}, kGreen);
      if (badge) list->picture("skin/button_blue.png", {corner + Vec2{30, 50}, {20, 20}});
    }
    EXPECT_EQ(draws(), empty + expected);
    EXPECT_EQ(colorAt(Vec2{10 + 45, 10 + 17}), kGreen) << "the label is drawn over its frame";
  }
}

TEST_F(Batching, AQuadJoinsAnEarlierDrawOnlyWhereNothingBetweenLiesUnderIt) {
  struct Case {
    const char* name;
    Rect laterFill;
    int draws;
  };
  const Rect picture{{100, 100}, {200, 200}};
  for (const auto& [name, laterFill, expected] : {
           Case{"apart", {{400, 100}, {50, 50}}, 2},
           Case{"touching the picture's edge", {{300, 100}, {50, 50}}, 2},
           Case{"over the picture", {{250, 250}, {100, 100}}, 3},
           Case{"within the picture", {{150, 150}, {20, 20}}, 3},
       }) {
    SCOPED_TRACE(name);
    useScreen({960, 640});
    const int empty = draws();
    Quads* quads = addQuads();
    quads->fill({{0, 0}, {50, 50}}, kRed);
    quads->picture("map/land1.jpg", picture);
    quads->fill(laterFill, kGreen);
    EXPECT_EQ(draws(), empty + expected);
    EXPECT_EQ(colorAt(laterFill.center()), kGreen) << "the later fill lies over the picture";
    EXPECT_EQ(colorAt({25, 25}), kRed);
  }
}

TEST_F(Batching, AnOpaqueFillOverTheWholeFrameDropsWhatLiesUnderIt) {
  struct Case {
    const char* name;
    Color cover;
    bool clipped;
    int draws;
  };
  const Size screen{960, 640};
  for (const auto& [name, cover, clipped, expected] : {
           Case{"opaque", kGreen, false, 2},
           Case{"translucent", {30, 200, 30, 128}, false, 4},
           Case{"clipped to a part of the frame", kGreen, true, 3},
       }) {
    SCOPED_TRACE(name);
    useScreen({960, 640});
    const int empty = draws();
    Quads* quads = addQuads();
    quads->picture("skin/button_red.png", {{100, 100}, {90, 90}});
    quads->picture("map/land1.jpg", {{300, 100}, {200, 200}});
    const Color behind = colorAt({150, 150});
    if (clipped) {
      quads->clipped({{0, 0}, {400, 640}}, [=](Renderer& renderer, const DrawState& state) {
        renderer.fillRect({{}, screen}, cover, state);
      });
    } else {
      quads->fill({{}, screen}, cover);
    }
    quads->picture("skin/button_blue.png", {{600, 400}, {90, 90}});
    EXPECT_EQ(draws(), empty + expected);
    if (cover.a == UINT8_MAX) {
      EXPECT_EQ(colorAt({150, 150}), cover);
    } else {
      EXPECT_NE(colorAt({150, 150}), behind);
      EXPECT_NE(colorAt({150, 150}), cover);
    }
  }
}

}  // namespace
