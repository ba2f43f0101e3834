/*
 * Packs small content folders and checks how their pictures are gathered into sheets: which
 * folders get a sheet, which share one and which go without. A test writes its sources, calls
 * run() and then reads the package back, with readIndex() turning the text index into a map and
 * Png opening the sheets. The index says where a picture lies on its sheet, so pixels are looked
 * up through it. Sources have to be written before run(), and outputs read after it.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include "tests/packer/Packing.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Optional;

namespace {

// One line of the index: the sheet's path inside the package, then the picture's own rectangle in
// pixels, without the edges repeated around it.
struct Place {
  std::string sheet;
  int x = 0, y = 0, width = 0, height = 0;
};

// Expects six words a line, sheet, x, y, width, height and path, parted by blanks, so a path with
// a blank in it would be cut short. The map is sorted by path, which lets a test name its keys in
// order; an empty line would show up as an entry with an empty path.
std::map<std::string, Place> readIndex(const std::string& text) {
  std::map<std::string, Place> places;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Place place;
    std::string path;
    words >> place.sheet >> place.x >> place.y >> place.width >> place.height >> path;
    places[path] = place;
  }
  return places;
}

TEST_F(Packing, PicturesOfAFolderShareASheetEachWithItsEdgesRepeatedAroundIt) {
  const auto hub = [this](const std::string& green) {
    source("hub/pictures.json", R"({
      "hub/red.png": {"size": [8, 6], "fill": "#ff0000", "layers": [{"at": [0, 0], "size": 2, "fill": "#0000ff"}]},
      "hub/green.png": {"size": 12, "fill": ")" +
                                    green + R"("},
      "hub/banner.png": {"size": 400, "fill": "#00ff00"},
      "hub/photo.jpg": {"size": 8, "fill": "#00ff00"},
      "alone/one.png": {"size": 8, "fill": "#00ff00"},
      "top.png": {"size": 8}})");
  };
  hub("#00ff00");
  ASSERT_THAT(run(), IsEmpty());
  const auto index = output("atlases/index.txt");
  ASSERT_TRUE(index);
  const std::map<std::string, Place> places = readIndex(*index);
  // The wide banner, the JPEG, the one picture of its folder and the picture outside any folder
  // stay off the sheets, though they are packed as files of their own.
  ASSERT_THAT(places, ElementsAre(Key("hub/green.png"), Key("hub/red.png")));

  for (const auto& [path, place] : places) {
    SCOPED_TRACE(path);
    ASSERT_EQ(place.sheet, "atlases/hub/0.png");
    const Png own(pathOf(path)), sheet(pathOf(place.sheet));
    ASSERT_EQ(place.width, own.width());
    // Walks two pixels past the picture on each side. Clamping finds the edge pixel that must be
    // repeated there: for the red picture, 8 wide, x runs from -2 to 9, where -2 reads column 0
    // and 9 reads column 7.
    for (int y = -2; y < place.height + 2; ++y) {
      for (int x = -2; x < place.width + 2; ++x) {
        const int ownX = std::clamp(x, 0, place.width - 1), ownY = std::clamp(y, 0, place.height - 1);
        ASSERT_EQ(sheet.at(place.x + x, place.y + y), own.at(ownX, ownY)) << x << ", " << y;
      }
    }
  }
  // The loop compares two outputs with each other; this holds one of them to a known colour. The
  // blue square sits in the red picture's top left corner, so the pixels beyond that corner must
  // be blue too.
  EXPECT_EQ(Png(pathOf("atlases/hub/0.png")).at(places.at("hub/red.png").x - 1, places.at("hub/red.png").y - 2), 0xff0000ff);

  // A change of one picture makes its own file and its sheet again; the index stays as it was.
  hub("#008000");
  ASSERT_THAT(run(), IsEmpty());
  // The counts are outputs made, kept and removed. Six pictures, a sheet and the index make eight:
  // the green picture and the sheet are new, the other six are kept.
  EXPECT_THAT(summary, FieldsAre(2, 6, 0));
  EXPECT_EQ(output("atlases/index.txt"), index);
}

TEST_F(Packing, FoldersThatAreDrawnOverOneAnotherShareTheSheetsThatTheyAreGroupedUnderAndLoneFoldersNone) {
  // The drawn parts of armatures lie in a folder of their own, which may join a group like any other.
  source("ui/armatures.json",
         R"({"badge": {"parts": {"shine": {"picture": {"size": 6, "fill": "#00ff00"}}}, "movements": {"idle": {}}}})");
  // "frames" and "icons/items" hold one picture each, too few for a sheet of their own, but count
  // together as "cells". "help" has two and would get a sheet if it were not listed under "alone".
  source("ui/pictures.json", R"({
    "sheets": {"cells": ["frames", "icons/items", "animation/parts/ui"]},
    "alone": ["help"],
    "help/first.png": {"size": 8, "fill": "#0000ff"},
    "help/second.png": {"size": 8, "fill": "#ff0000"},
    "frames/blue.png": {"size": 12, "fill": "#0000ff"},
    "icons/items/potion.png": {"size": 10, "fill": "#ff0000"},
    "stars/gold.png": {"size": 8, "fill": "#ffff00"},
    "stars/grey.png": {"size": 8, "fill": "#808080"}})");
  ASSERT_THAT(run(), IsEmpty());
  const auto index = output("atlases/index.txt");
  ASSERT_TRUE(index);
  const std::map<std::string, Place> places = readIndex(*index);
  EXPECT_EQ(places.at("frames/blue.png").sheet, "atlases/cells/0.png");
  EXPECT_EQ(places.at("icons/items/potion.png").sheet, "atlases/cells/0.png");
  EXPECT_EQ(places.at("stars/gold.png").sheet, "atlases/stars/0.png");
  EXPECT_FALSE(places.contains("help/first.png"));
  EXPECT_FALSE(places.contains("help/second.png"));
  EXPECT_TRUE(output("help/first.png"));
  // The file name of a drawn part is the packer's choice, so the part is found by its folder.
  const auto part =
      std::ranges::find_if(places, [](const auto& place) { return place.first.starts_with("animation/parts/ui/"); });
  ASSERT_NE(part, places.end());
  EXPECT_EQ(part->second.sheet, "atlases/cells/0.png");

  const Png sheet(pathOf("atlases/cells/0.png"));
  EXPECT_EQ(sheet.at(places.at("icons/items/potion.png").x, places.at("icons/items/potion.png").y), 0xffff0000);
}

TEST_F(Packing, AFolderBelongsToOneGroupOfSheets) {
  // One run reports all three mistakes. "help" has no pictures here, and naming it draws no
  // complaint.
  source("ui/pictures.json",
         R"({"sheets": {"cells": ["frames"], "rewards": ["frames"], "marks": "stars"}, "alone": ["frames", "help"]})");
  EXPECT_THAT(run(), ElementsAre(HasSubstr("\"frames\" already shares the sheets \"cells\""),
                                 HasSubstr("the folders of the sheets \"marks\" must be a list"),
                                 HasSubstr("\"frames\" shares the sheets \"cells\" and cannot be left alone")));
}

TEST_F(Packing, TheDrawnPartsOfArmaturesShareTheSheetOfTheirFeatureOrOfTheAtlasThatTheirFileNames) {
  const std::string armature = R"("parts": {"body": {"picture": {"size": 8, "fill": "{fill}"}}}, "movements": {"idle": {}})";
  const auto withFill = [&](const std::string& fill) {
    std::string text = armature;
    // 6 is the length of "{fill}". The lambda returns a copy, so the template keeps its
    // placeholder for the next call.
    return text.replace(text.find("{fill}"), 6, fill);
  };
  // Two armatures, since a folder with a single part would get no sheet and the index would have
  // nothing to show for "hub".
  source("hub/armatures.json", R"({"mill": {)" + withFill("#ff0000") + R"(}, "tower": {)" + withFill("#0000ff") + "}}");
  source("world/armatures.json", R"({"atlas": "battle", "fox": {)" + withFill("#00ff00") + "}}");
  ASSERT_THAT(run(), IsEmpty());
  EXPECT_THAT(output("animation/mill/mill.ExportJson"), Optional(HasSubstr("\"animation/parts/hub/")));
  EXPECT_THAT(output("animation/fox/fox.ExportJson"), Optional(HasSubstr("\"animation/parts/battle/")));
  EXPECT_THAT(output("atlases/index.txt"), Optional(HasSubstr("atlases/animation/parts/hub/0.png")));
}

}  // namespace
