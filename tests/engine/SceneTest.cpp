/*
 * Tests the scene graph and what it draws, mostly by reading back single colours from the stage.
 * Reading a colour draws the stage as it then is, so a change to a node shows without a separate
 * frame, and reading an unimportant corner serves to draw once while a picture is hidden. The
 * longer tests follow a texture through preparing, decoding on the loader, uploading in slices and
 * drawing. They compare its look with that of a plain drawing, also after a lost graphics context
 * or a purge.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "engine/scene/Texture.h"
#include "engine/scene/Window.h"
#include "engine/ui/LayoutReader.h"
#include "tests/harness/StageTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color kRed{255, 0, 0};

class Scenes : public StageTest {
protected:
  Sprite* addSprite(Node* parent, Vec2 position, const char* path = "skin/button_red.png") {
    Sprite* sprite = Sprite::create(path);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
  }
  // Black has equal channels too, so it is ruled out: a spot where nothing was drawn must not pass
  // for a grey picture.
  bool isGreyAt(Vec2 point) {
    const Color color = colorAt(point);
    return color.r == color.g && color.g == color.b && color.r > 0;
  }
};

// The typed lookup passes over the first node with tag 7 because it is no Layer, while the untyped
// one returns it. A child with a negative order is drawn below its own parent, others above it.
TEST_F(Scenes, EqualZOrdersKeepTheirOrderAndTheFirstTagWins) {
  Node* first = Node::create();
  Layer* second = Layer::create();
  Node* behind = Node::create();
  scene()->addChild(first, 1, 7);
  scene()->addChild(second, 1, 7);
  scene()->addChild(behind, -1);
  EXPECT_THAT(scene()->getChildren(), ElementsAre(behind, first, second));
  EXPECT_EQ(scene()->getChildByTag(7), first);
  EXPECT_EQ(scene()->getChildByTag<Layer>(7), second);
  EXPECT_EQ(scene()->getChildByTag<Sprite>(7), nullptr);
  EXPECT_TRUE(isDrawnAbove(*scene(), *behind));
  EXPECT_TRUE(isDrawnAbove(*first, *scene()));
}

// The parent is added with its tag after it already has the child, so entering runs down to the
// child during that call. The lookup works only if the scene has listed the parent, tag included,
// before it lets it enter.
TEST_F(Scenes, AChildEntersAtOnceAndCanFindItsParentByTag) {
  struct Seeker : Node {
    Node* found = nullptr;
    void onEnter() override {
      Node::onEnter();
      found = director().getRunningScene()->getChildByTag(5);
    }
  };
  Node* parent = Node::create();
  auto* seeker = create<Seeker>();
  parent->addChild(seeker);
  scene()->addChild(parent, 0, 5);
  EXPECT_EQ(seeker->found, parent);
}

// Code that asks for a new scene may still be running inside the old one, which therefore stays
// alive and current until the frame makes the change. The weak pointer shows that nothing holds it
// afterwards.
TEST_F(Scenes, ReplacementWaitsForTheNextFrame) {
  const WeakPtr<Scene> old = scene();
  Scene* next = Scene::create();
  director().replaceScene(next);
  EXPECT_EQ(scene(), old.get());
  frame();
  EXPECT_EQ(scene(), next);
  EXPECT_FALSE(old);
}

TEST_F(Scenes, RotationIsClockwiseAndANegativeScaleMirrors) {
  Node* node = Node::create();
  node->setPosition({100, 100});
  node->setRotation(90);
  node->setScaleX(-2);
  // Scale comes first, then rotation, then position: (10, 1) becomes (-20, 1), turned 90 degrees
  // clockwise (1, 20), and moved by (100, 100) it is (101, 120).
  const Vec2 world = node->convertToWorldSpace({10, 1});
  EXPECT_NEAR(world.x, 101, 1e-3);
  EXPECT_NEAR(world.y, 120, 1e-3);
  EXPECT_NEAR(node->convertToNodeSpace(world).x, 10, 1e-3);
}

// The wide screen keeps the height of 640 and shows 1280 * 640 / 720, about 1138, across. The 4:3
// screen shows 960 by 640 and leaves bars above and below; the layer is three times too big so
// that it would spill into them if drawing were not confined to the area.
TEST_F(Scenes, EachPolicyShowsItsArea) {
  useScreen({1280, 720});
  EXPECT_EQ(director().getVisibleSize(), Size(1138, 640));
  useScreen({1024, 768});
  EXPECT_EQ(director().getVisibleSize(), Size(960, 640));
  LayerColor* oversized = LayerColor::create(kRed);
  oversized->setScale(3);
  scene()->addChild(oversized);
  EXPECT_EQ(colorAt({480, 5}), kRed);
  EXPECT_EQ(colorAt({480, -5}), kBlack);
}

TEST_F(Scenes, TheGreyProgramSparesTheChildren) {
  Sprite* parent = addSprite(scene(), {200, 200});
  addSprite(parent, {72, 230});
  parent->setShaderProgram(kGreyProgram);
  EXPECT_TRUE(isGreyAt({200, 200}));
  EXPECT_FALSE(isGreyAt({200, 400}));
  parent->setShaderProgram(kColorProgram);
  EXPECT_FALSE(isGreyAt({200, 200}));
}

// The stencil is centred on the node: 20 * 5 * 2 = 200 wide and 20 * 2 = 40 high around (480,
// 320). It therefore ends at x = 580 and y = 340, and the three points lie 5 units to either side
// of those edges.
TEST_F(Scenes, ClippingFollowsScale) {
  ClippingNode* clip = ClippingNode::create({20, 20});
  LayerColor* fill = LayerColor::create(kRed);
  fill->setPosition({-480, -320});
  clip->addChild(fill);
  clip->setPosition({480, 320});
  clip->setScale(2);
  clip->getStencil()->setScaleX(5);
  scene()->addChild(clip);
  EXPECT_EQ(colorAt({575, 335}), kRed);
  EXPECT_EQ(colorAt({585, 335}), kBlack);
  EXPECT_EQ(colorAt({575, 345}), kBlack);
}

// The sprite keeps its texture through the purge, and the texture has to be filled again from its
// picture after the reload. The check against black makes sure that there was something to lose.
TEST_F(Scenes, LiveNodesSurviveAPurgeAndALostContext) {
  addSprite(scene(), {200, 200});
  const Color before = colorAt({200, 200});
  ASSERT_NE(before, kBlack);
  purgeTextures();
  display().renderer().reloadTextures();
  EXPECT_EQ(colorAt({200, 200}), before);
}

TEST_F(Scenes, PicturesDecodedAheadLookAsTheOthers) {
  // A JPEG has no alpha to premultiply; a PNG's edges are premultiplied.
  for (const char* path : {"map/land1.jpg", "skin/button_red.png"}) {
    SCOPED_TRACE(path);
    Sprite* sprite = addSprite(scene(), {480, 320}, path);
    const Size size = sprite->getContentSize();
    const auto look = [&] {
      std::vector<Color> colors;
      // The centre and two points one unit inside the left and top edges, where wrong handling of
      // alpha would show.
      for (const Vec2 point : {Vec2{480, 320}, Vec2{480 - size.width / 2 + 1, 320}, Vec2{480, 320 + size.height / 2 - 1}}) {
        colors.push_back(colorAt(point));
      }
      return colors;
    };
    const std::vector<Color> decodedWhenDrawn = look();
    sprite->setShaderProgram(kGreyProgram);
    const std::vector<Color> greyWhenDrawn = look();

    for (const bool grey : {false, true}) {
      // Drops what earlier drawings uploaded, so that the next look has to use the pixels the
      // loader prepared, in colour or in grey.
      display().renderer().reloadTextures();
      Picture::load(path).texture->prepare(grey);
      Texture::awaitPrepared();
      sprite->setShaderProgram(grey ? kGreyProgram : kColorProgram);
      EXPECT_EQ(look(), grey ? greyWhenDrawn : decodedWhenDrawn);
    }
    sprite->removeFromParent();
  }
}

// Each round drops its texture right after asking for the decoding, so the loader may meet it
// waiting, under way or finished. The final drawing shows that the loader still leaves a usable
// picture.
TEST_F(Scenes, APictureThatGoesBeforeItsDecodingIsHarmless) {
  for (int i = 0; i < 20; ++i) {
    const auto texture = Texture::fromEncoded("map/land2.jpg", files::read(files::fullPath("map/land2.jpg")).value_or(""));
    ASSERT_TRUE(texture);
    texture->prepare();
  }
  Texture::awaitPrepared();
  addSprite(scene(), {480, 320}, "map/land2.jpg");
  EXPECT_NE(colorAt({480, 320}), kBlack);
}

TEST_F(Scenes, APictureDrawnWhileTheLoaderDecodesItShowsWhole) {
  // Drawn at once after it is prepared, it finds the loader not started, at work or done, and looks the same each time.
  const char* path = "map/land1.jpg";
  addSprite(scene(), {480, 320}, path);
  const Color whole = colorAt({480, 320});
  ASSERT_NE(whole, kBlack);
  for (int i = 0; i < 20; ++i) {
    display().renderer().reloadTextures();
    Picture::load(path).texture->prepare();
    EXPECT_EQ(colorAt({480, 320}), whole);
  }
}

TEST_F(Scenes, APictureUploadedAheadShowsWholeHoweverFarItGot) {
  // The backdrop takes a dozen slices. It is drawn after none, some or all of them, and after the graphics context went in
  // the middle; a picture prepared only to be decoded is left to its first drawing.
  const char* path = "map/land1.jpg";
  Sprite* sprite = addSprite(scene(), {480, 320}, path);
  const Size size = sprite->getContentSize();
  const auto look = [&] {
    std::vector<Color> colors;
    for (const Vec2 point : {Vec2{480, 320 + size.height / 2 - 1}, Vec2{480, 320}, Vec2{480, 320 - size.height / 2 + 1}})
      colors.push_back(colorAt(point));
    return colors;
  };
  const std::vector<Color> whole = look();
  const std::shared_ptr<Texture> texture = Picture::load(path).texture;
  // Something else on the screen lets the frames upload ahead, while the backdrop is not drawn.
  addSprite(scene(), {20, 20});
  // Brings the texture back to having nothing uploaded. The sprite is hidden first, since drawing
  // it would upload the whole picture, and the corner is read so that the reload is over before
  // the preparation starts.
  const auto prepareUnseen = [&](Readied readied) {
    sprite->setVisible(false);
    display().renderer().reloadTextures();
    colorAt({1, 1});
    texture->prepare(false, readied);
    Texture::awaitPrepared();
  };

  // No step leaves the picture entirely to its drawing, 1 and 5 leave it part filled, and 100 are
  // more than it has slices. In the unfinished cases the drawing must supply the rest.
  for (const int steps : {0, 1, 5, 100}) {
    SCOPED_TRACE(steps);
    prepareUnseen(Readied::Uploaded);
    for (int i = 0; i < steps; ++i) Texture::uploadAhead(0);
    EXPECT_EQ(texture->isUploaded(), steps == 100);
    sprite->setVisible(true);
    EXPECT_EQ(look(), whole);
  }

  prepareUnseen(Readied::Uploaded);
  for (int i = 0; i < 5; ++i) Texture::uploadAhead(0);
  // The context goes after five slices, so those are lost. Uploading has to start over rather than
  // go on from the sixth, or the picture would have a gap although it counts as uploaded.
  display().renderer().reloadTextures();
  colorAt({1, 1});
  for (int i = 0; i < 100; ++i) Texture::uploadAhead(0);
  EXPECT_TRUE(texture->isUploaded());
  sprite->setVisible(true);
  EXPECT_EQ(look(), whole);

  prepareUnseen(Readied::Decoded);
  for (int i = 0; i < 100; ++i) Texture::uploadAhead(0);
  EXPECT_FALSE(texture->isUploaded());
  EXPECT_TRUE(texture->isDecoded());
}

TEST_F(Scenes, APictureUploadedAheadOfTheFirstDrawingShowsWhole) {
  // Its texture is made in the first drawing and filled in by the frames after it, however far they got, also when the
  // graphics context goes before they begin.
  const char* path = "map/land1.jpg";
  Sprite* sprite = addSprite(scene(), {480, 320}, path);
  // The stage is 640 high, so these points lie 9 units from its bottom, in its middle and 9 units
  // from its top. A picture filled only in part would differ in at least one of them if that slice
  // were missing.
  const std::vector<Vec2> points{{480, 9}, {480, 320}, {480, 631}};
  const auto look = [&] {
    std::vector<Color> colors;
    for (const Vec2 point : points) colors.push_back(colorAt(point));
    return colors;
  };
  const std::vector<Color> whole = look();
  const std::shared_ptr<Texture> texture = Picture::load(path).texture;
  addSprite(scene(), {20, 20});
  for (const bool contextLost : {false, true}) {
    for (const int steps : {0, 5, 100}) {
      SCOPED_TRACE(testing::Message() << steps << (contextLost ? " after a lost context" : ""));
      sprite->setVisible(false);
      display().renderer().reloadTextures();
      texture->prepare(false, Readied::Uploaded);
      Texture::awaitPrepared();
      // Unlike in the test before, this drawing comes after the preparation, so it is the one in
      // which the texture is made. Losing the context next takes that texture away before a slice
      // has gone in, and another drawing follows to make it again.
      colorAt({1, 1});
      if (contextLost) {
        display().renderer().reloadTextures();
        colorAt({1, 1});
      }
      for (int i = 0; i < steps; ++i) Texture::uploadAhead(0);
      EXPECT_EQ(texture->isUploaded(), steps == 100);
      sprite->setVisible(true);
      EXPECT_EQ(look(), whole);
    }
  }
}

TEST_F(Scenes, APictureWhoseTextureIsMadeAheadShowsWhole) {
  // The battle's backdrop has its texture made in the frame that asks for the battle, and filled in by the battle's first
  // drawing; the graphics context may go in between, and the loader may not have decoded it by then.
  const char* path = "map/land1.jpg";
  Sprite* sprite = addSprite(scene(), {480, 320}, path);
  const auto look = [&] {
    std::vector<Color> colors;
    for (const Vec2 point : {Vec2{480, 9}, Vec2{480, 320}, Vec2{480, 631}}) colors.push_back(colorAt(point));
    return colors;
  };
  const std::vector<Color> whole = look();
  const std::shared_ptr<Texture> texture = Picture::load(path).texture;
  for (const bool contextLost : {false, true}) {
    for (const bool awaited : {false, true}) {
      SCOPED_TRACE(testing::Message() << (awaited ? "decoded" : "not awaited") << (contextLost ? " after a lost context" : ""));
      sprite->setVisible(false);
      display().renderer().reloadTextures();
      colorAt({1, 1});
      // Only the texture's storage is asked for here, so it does not count as uploaded yet.
      // Without the wait below, the drawing may come before the loader is done and must then still
      // end with a whole picture.
      texture->prepare(false, Readied::Made);
      EXPECT_FALSE(texture->isUploaded());
      if (awaited) Texture::awaitPrepared();
      if (contextLost) {
        display().renderer().reloadTextures();
        colorAt({1, 1});
      }
      sprite->setVisible(true);
      EXPECT_EQ(look(), whole);
      EXPECT_TRUE(texture->isUploaded());
    }
  }
}

TEST_F(Scenes, ATextureThatAPictureLetGoShowsTheNextPictureOfItsSizeWhole) {
  // The town's backdrops by day and by night are big enough to be kept, and have one size: the night's is drawn, or
  // uploaded ahead in part and then drawn, into what the day's left behind.
  const char* day = "zhujiemian/home_bg.png";
  const char* night = "zhujiemian/home_nbg.png";
  const auto look = [&] {
    std::vector<Color> colors;
    for (const Vec2 point : {Vec2{480, 9}, Vec2{480, 320}, Vec2{480, 631}}) colors.push_back(colorAt(point));
    return colors;
  };
  Sprite* second = addSprite(scene(), {480, 320}, night);
  const std::vector<Color> whole = look();
  second->removeFromParent();
  addSprite(scene(), {20, 20});
  // With -1 the night picture is drawn without any preparation, with 0 it is prepared but not
  // uploaded ahead, and with 5 it is filled in part before it is drawn.
  for (const int steps : {-1, 0, 5}) {
    SCOPED_TRACE(steps);
    display().renderer().reloadTextures();
    purgeTextures();
    Sprite* first = addSprite(scene(), {480, 320}, day);
    // The two pictures must differ at the points read, or remains of the day's picture in the
    // reused texture would go unnoticed.
    ASSERT_NE(look(), whole);
    const std::weak_ptr<Texture> letGo = Picture::load(day).texture;
    first->removeFromParent();
    // The frame releases the removed sprite, which still holds the day's texture. Only then can
    // the purge let the texture go, which the weak pointer confirms.
    frame();
    purgeTextures();
    ASSERT_TRUE(letGo.expired());
    const std::shared_ptr<Texture> texture = Picture::load(night).texture;
    if (steps >= 0) {
      texture->prepare(false, Readied::Uploaded);
      Texture::awaitPrepared();
      for (int i = 0; i < steps; ++i) Texture::uploadAhead(0);
    }
    addSprite(scene(), {480, 320}, night);
    EXPECT_EQ(look(), whole);
    scene()->removeAllChildren();
    addSprite(scene(), {20, 20});
  }
}

TEST_F(Scenes, ALayoutsPicturesAreDecodedAheadOfItsBuilding) {
  purgeTextures();
  const std::string layout = home().write("ahead.json", R"({"type": "panel", "picture": "map/land1.jpg", "children": [
      {"type": "button", "picture": "skin/button_red.png", "pressedPicture": "", "name": "a"}]})");
  prepareLayoutPictures(layout);
  Texture::awaitPrepared();
  for (const char* path : {"map/land1.jpg", "skin/button_red.png"}) EXPECT_TRUE(Picture::load(path).texture->isDecoded()) << path;
  // The layout does not name this picture, so it must not be decoded. It also shows that loading a
  // picture alone does not decode it, without which the checks above would prove nothing.
  EXPECT_FALSE(Picture::load("map/land2.jpg").texture->isDecoded());
}

TEST_F(Scenes, WhatIsPreparedWhileKeptOutlivesAPurgeAndIsFoundAgain) {
  purgeTextures();
  // What the callback prepares is held by this object, while the picture prepared after it is not.
  // The test itself keeps weak pointers only, so that it does not hold the textures through the
  // purge.
  const engine::PreparedTextures kept([] {
    preparePicture("map/land1.jpg", Readied::Uploaded);
    preparePicture("skin/button_red.png");
  });
  preparePicture("map/land2.jpg");
  Texture::awaitPrepared();
  const std::weak_ptr<Texture> backdrop = Picture::load("map/land1.jpg").texture;
  const std::weak_ptr<Texture> unkept = Picture::load("map/land2.jpg").texture;
  purgeTextures();
  EXPECT_TRUE(unkept.expired());
  ASSERT_FALSE(backdrop.expired());
  EXPECT_EQ(Picture::load("map/land1.jpg").texture, backdrop.lock());
  for (const char* path : {"map/land1.jpg", "skin/button_red.png"}) EXPECT_TRUE(Picture::load(path).texture->isDecoded()) << path;
  EXPECT_FALSE(Picture::load("map/land2.jpg").texture->isDecoded());
}

TEST_F(Scenes, WhatIsMissingIsReportedOnceAndHarmless) {
  allowMissing("nothing");
  addSprite(scene(), {}, "nothing.png");
  addSprite(scene(), {}, "nothing.png");
  addSprite(scene(), {}, home().write("nothing.jpg", "no picture").c_str());
  scene()->addChild(ParticleSystem::create("nothing.plist"));
  audio::playEffect("nothing.mp3");
  frame();
  EXPECT_EQ(colorAt({1, 1}), kBlack);
  // Five uses but four reports: the picture asked for twice counts once, and the unreadable JPEG,
  // the particle file and the sound count once each.
  EXPECT_THAT(missing(), SizeIs(4));
}

TEST_F(Scenes, ParticlesReachASteadyStream) {
  scene()->addChild(
      ParticleSystem::create(home().write("snow.plist", R"(<plist><dict><key>picture</key><string>skin/white.png</string>
      <key>perSecond</key><real>10</real><key>life</key><real>2</real><key>size</key><real>8</real></dict></plist>)")));
  advance(10);
  // Ten particles a second that live two seconds settle at 10 * 2 = 20. Ten seconds is well past
  // that point, so old ones must be dying as fast as new ones come.
  EXPECT_NEAR(window<ParticleSystem>()->particleCount(), 20, 1);
  EXPECT_EQ(colorAt({1, 1}), kWhite);
}

TEST_F(Scenes, TextWrapsAtSpacesIdeographsAndInsideOverlongWords) {
  const float word = Text("wwww", {}).size().width;
  const struct {
    // The width fits four letters and one unit more. Nine letters without a space break into 4 + 4
    // + 1, an empty line between two breaks counts, the ideographs break without spaces, and
    // malformed UTF-8 still makes one line.
    const char* text;
    int lines;
  } cases[] = {{"", 0}, {"wwww", 1}, {"wwww wwww", 2}, {"w\n\nw", 3}, {"wwwwwwwww", 3}, {"精灵精灵精灵", 2}, {"\xff\xc3", 1}};
  for (const auto& [text, lines] : cases) {
    const Text laidOut(text, {.wrapWidth = word + 1});
    EXPECT_EQ(laidOut.lineCount(), lines) << text;
    EXPECT_LE(laidOut.size().width, word + 1) << text;
  }

  scene()->addChild(LayerColor::create({70, 130, 200}));
  for (const float size : {14, 20, 28, 44}) {
    // Sizes 14 and 20 get no outline, 28 gets 2 and 44 about 3.1. The line's height on the stage
    // is ten times its size, 140 to 440, which keeps the four apart in the picture.
    const float outline = size > 20 ? size / 14 : 0;
    auto* line = TextSprite::create("Åsa jumps 1,284 ft — 精灵 (gy)", {.fontSize = size, .outline = outline});
    line->setPosition({480, size * 10});
    scene()->addChild(line);
  }
  shot("text");
}

}  // namespace
