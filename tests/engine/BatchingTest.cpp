#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fonts.h"
#include "engine/scene/GlyphAtlas.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Texture.h"
#include "engine/scene/Window.h"
#include "engine/ui/Label.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/TemporaryFolder.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color kRed{200, 30, 30, 255};
constexpr Color kGreen{30, 200, 30, 255};
constexpr Color kBlue{30, 30, 200, 255};

/// A picture of 40 by 40 pixels that is clear but for a blue square of 20 in its middle, as a frame with a wide margin is.
Picture framedSquare() {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
      SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 0, 0, 0, 0));
  const SDL_Rect square{10, 10, 20, 20};
  SDL_FillRect(pixels.get(), &square, SDL_MapRGBA(pixels->format, kBlue.r, kBlue.g, kBlue.b, kBlue.a));
  std::string bytes(64 * 1024, '\0');
  SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(pixels.get(), file, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(file)));
  SDL_RWclose(file);
  const auto texture = Texture::fromEncoded("framed-square.png", std::move(bytes));
  return {texture, {{}, texture->size()}};
}

/// A node that draws whatever the test lists, in that order.
class Quads : public Node {
public:
  using Draw = std::function<void(Renderer&, const DrawState&)>;

  static Quads* create() { return engine::create<Quads>(); }

  void picture(const char* path, Rect place) { picture(Picture::load(path), place); }
  void picture(const Picture& picture, Rect place) {
    m_draws.push_back([=](Renderer& renderer, const DrawState& state) { renderer.drawPicture(picture, place, state); });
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

// A red fill, a picture over its corner, and a green fill.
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
    quads->fill({{50, 50}, {100, 100}}, kRed);
    quads->picture("map/land1.jpg", picture);
    quads->fill(laterFill, kGreen);
    EXPECT_EQ(draws(), empty + expected);
    EXPECT_EQ(colorAt(laterFill.center()), kGreen) << "the later fill lies over the picture";
    EXPECT_EQ(colorAt({75, 75}), kRed);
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

// The square is drawn four times its size, at 100 to 260 on the screen, its blue part at 140 to 220 and its edge blurred by the
// scaling up to two pixels out; a fill over its blue part follows it, and then the square again beside the first, reaching
// over the fill's other end.
TEST_F(Batching, OnlyWhereAPictureIsNotClearDoesItLieOverWhatWasDrawnBefore) {
  enum Shows { kFill, kSquare, kBoth };
  struct Case {
    const char* name;
    float fillEnd;
    int draws;
    Shows shows;
  };
  const Picture square = framedSquare();
  for (const auto& [name, fillEnd, expected, shows] : {
           Case{"the fill's end under the second square's clear margin", 280, 2, kFill},
           Case{"its end within the blur of the blue edge", 299, 3, kBoth},
           Case{"its end under the blue part", 330, 3, kSquare},
       }) {
    SCOPED_TRACE(name);
    useScreen({960, 640});
    const int empty = draws();
    Quads* quads = addQuads();
    quads->picture(square, {{100, 100}, {160, 160}});
    quads->fill({{200, 170}, {fillEnd - 200, 20}}, kGreen);
    quads->picture(square, {{260, 100}, {160, 160}});
    EXPECT_EQ(draws(), empty + expected);
    const Color probe = colorAt({fillEnd - 0.5f, 180});
    if (shows == kBoth) {
      EXPECT_NE(probe, kGreen) << "the blur lies over the fill";
      EXPECT_NE(probe, kBlue);
    } else {
      EXPECT_EQ(probe, shows == kFill ? kGreen : kBlue);
    }
    EXPECT_EQ(colorAt({180, 180}), kBlue);
    EXPECT_EQ(colorAt({210, 180}), kGreen);
  }
}

// Each tab of a row shows a picture of its own under a frame from the skin's sheet.
TEST_F(Batching, TheFramesOfARowOfTabsShareOneDraw) {
  useScreen({960, 640});
  const int empty = draws();
  Quads* tabs = addQuads();
  for (int tab = 0; tab < 5; ++tab) {
    const Rect place{{20.f + 150 * tab, 300}, {140, 140}};
    tabs->picture(framedSquare(), place);
    tabs->picture("skin/button_red.png", {place.origin + Vec2{50, 50}, {40, 40}});
  }
  EXPECT_EQ(draws(), empty + 6);
  EXPECT_NE(colorAt({90, 370}), kBlue) << "the frame lies over the tab's picture";
  EXPECT_EQ(colorAt({60, 340}), kBlue);
}

TEST_F(Batching, WhatAnOpaquePictureHidesIsNotDrawnNorWhatIsClear) {
  struct Case {
    const char* name;
    Rect under;
    int draws;
  };
  const Picture square = framedSquare();
  const Picture blue = square.part({{13, 13}, {14, 14}});
  for (const auto& [name, under, expected] : {
           Case{"wholly under the blue", {{100, 100}, {90, 90}}, 1},
           Case{"reaching out from under it", {{200, 100}, {90, 90}}, 2},
           Case{"the clear margin alone", {{400, 100}, {90, 90}}, 1},
       }) {
    SCOPED_TRACE(name);
    useScreen({960, 640});
    const int empty = draws();
    Quads* quads = addQuads();
    if (under.minX() < 400) {
      quads->picture("skin/button_red.png", under);
    } else {
      quads->picture(square.part({{0, 0}, {6, 40}}), under);
    }
    quads->picture(blue, {{50, 50}, {200, 200}});
    EXPECT_EQ(draws(), empty + expected);
    EXPECT_EQ(colorAt({150, 150}), kBlue);
  }
}

TEST_F(Batching, AnOpaquePictureOverTheWholeFrameDropsAllBefore) {
  useScreen({960, 640});
  Quads* quads = addQuads();
  const Picture hidden = framedSquare();
  quads->picture("skin/button_red.png", {{100, 100}, {90, 90}});
  quads->picture(hidden, {{300, 100}, {40, 40}});
  quads->picture(framedSquare().part({{13, 13}, {14, 14}}), {{-10, -10}, {980, 660}});
  quads->fill({{400, 300}, {20, 20}}, kGreen);
  EXPECT_EQ(draws(), 2) << "the blue part over the whole frame, and the fill over it";
  EXPECT_FALSE(hidden.texture->isUploaded()) << "what it hides is not even uploaded";
  EXPECT_EQ(colorAt({150, 150}), kBlue);
  EXPECT_EQ(colorAt({410, 310}), kGreen);
}

// A screen to come has its glyphs noted while another stands, and the frames between raster them, a few each, onto the atlas
// beside those of other texts, where one may land on a page's edge. Noting draws nothing, and the screen then looks exactly
// as it does when its first frame rasters them itself.
TEST_F(Batching, GlyphsRasteredAheadLookAsThoseRasteredWhereDrawn) {
  const auto sign = [] {
    Label* label = Label::create("Legend's Lair 1/60", 23);
    label->setOutline(kBlue, 2);
    label->setPosition({300, 300});
    return label;
  };
  const TemporaryFolder folder;
  const auto shot = [&](const char* name) {
    const std::string path = folder.path() + name + ".png";
    EXPECT_TRUE(display().saveScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };

  useScreen({960, 640});
  display().renderer().reloadTextures();
  scene()->addChild(sign());
  const std::string drawnAtOnce = shot("at-once");

  useScreen({960, 640});
  Label* other = Label::create("Quartz, 2048", 31);
  other->setPosition({300, 500});
  scene()->addChild(other);
  const int draws = this->draws();
  const std::string withoutSign = shot("without");
  // Noted first on an empty atlas, capitals of falling sizes, each a glyph of its own, fill the first shelf but for the room
  // of the sign's first glyph, its outlined "L": the next frame rasters them all before it draws anything, and the "L" ends
  // on the page's right edge, which its last column reaches. A point is a pixel in this window.
  display().renderer().reloadTextures();
  const auto taken = [](char32_t character, GlyphStyle style) {
    return GlyphAtlas::kGap + fonts::raster(character, style).pixels->w;
  };
  int room = GlyphAtlas::kPageSide - taken('L', {23, 2});
  for (float size = 300; room > 0 && size > 8; size -= 0.125f) {
    if (const int left = room - taken('M', {size}); left == 0 || left >= taken('M', {8})) {
      display().renderer().expectGlyphsOf(*Label::create("M", size));
      room = left;
    }
  }
  ASSERT_EQ(room, 0) << "the capitals fill the shelf";
  display().renderer().expectGlyphsOf(*sign());
  EXPECT_EQ(this->draws(), draws);
  EXPECT_EQ(shot("noted"), withoutSign) << "noting the glyphs draws nothing";
  for (int frame = 0; frame < 8; ++frame) this->draws();
  other->removeFromParent();
  scene()->addChild(sign());
  EXPECT_EQ(shot("ahead"), drawnAtOnce);
}

}  // namespace
