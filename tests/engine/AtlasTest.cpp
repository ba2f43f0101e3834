#include "engine/core/Files.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/Window.h"
#include "tests/harness/StageTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kInAtlas = "hub/cloud.png";

class Atlases : public StageTest {
protected:
  Sprite* addSprite(const char* path, Vec2 position, float scale = 1) {
    Sprite* sprite = Sprite::create(path);
    sprite->setPosition(position);
    sprite->setScale(scale);
    scene()->addChild(sprite);
    return sprite;
  }

  /// The colours along a line through the middle of a sprite and out over both edges.
  std::vector<Color> lookAcross(const Sprite& sprite) {
    const Vec2 middle = sprite.getPosition();
    const float reach = sprite.getContentSize().width * sprite.getScaleX() / 2 + 3;
    std::vector<Color> colors;
    for (float x = -reach; x <= reach; x += 1.5f) colors.push_back(colorAt(middle + Vec2{x, 0.5f}));
    return colors;
  }

  int draws() {
    colorAt({1, 1});
    return display().renderer().drawCount();
  }
};

TEST_F(Atlases, APictureIsFoundOnItsSheetUnlessADownloadedFileIsNewer) {
  const Picture packaged = Picture::load(kInAtlas);
  ASSERT_TRUE(packaged);
  EXPECT_THAT(packaged.texture->name(), StartsWith("atlases/"));
  EXPECT_NE(packaged.area.origin, Vec2{});

  // A sprite drawn from the sheet, scaled up and down, looks as one drawn from the picture's own file, edges included.
  const std::string download = home().write(kInAtlas, *files::read(files::fullPath(kInAtlas)));
  std::vector<std::vector<Color>> fromSheet;
  for (const float scale : {1.f, 2.5f, 0.4f}) {
    Sprite* sprite = addSprite(kInAtlas, {480, 320}, scale);
    fromSheet.push_back(lookAcross(*sprite));
    sprite->removeFromParent();
  }

  const std::vector<std::string> searchPaths = files::searchPaths();
  files::setSearchPaths({download.substr(0, download.size() - std::string_view(kInAtlas).size()), files::packagePath()});
  const Picture downloaded = Picture::load(kInAtlas);
  EXPECT_EQ(downloaded.texture->name(), kInAtlas);
  EXPECT_EQ(downloaded.area, (Rect{{}, packaged.size()}));
  for (std::size_t index = 0; const float scale : {1.f, 2.5f, 0.4f}) {
    SCOPED_TRACE(scale);
    Sprite* sprite = addSprite(kInAtlas, {480, 320}, scale);
    EXPECT_EQ(lookAcross(*sprite), fromSheet[index++]);
    sprite->removeFromParent();
  }
  files::setSearchPaths(searchPaths);
  EXPECT_EQ(Picture::load(kInAtlas).texture, packaged.texture);
}

TEST_F(Atlases, QuadsOfOneSheetShareADrawUnlessAnotherPictureLiesBetweenThem) {
  // Both buttons lie on the skin's sheet; the map is a picture of its own, over a corner of the red one.
  const int empty = draws();
  addSprite("skin/button_red.png", {200, 320});
  Sprite* map = addSprite("map/land1.jpg", {330, 320}, 0.2f);
  Sprite* blue = addSprite("skin/button_blue.png", {200, 450});
  EXPECT_EQ(draws(), empty + 2);

  blue->setPosition(map->getPosition());
  EXPECT_EQ(draws(), empty + 3);
  const Color overMap = colorAt(map->getPosition());
  map->setVisible(false);
  EXPECT_EQ(colorAt(map->getPosition()), overMap) << "the later button is drawn over the map";
}

}  // namespace
