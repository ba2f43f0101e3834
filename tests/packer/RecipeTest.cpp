/*
 * Draws small pictures from recipes and checks chosen pixels or the rows and columns that hold
 * ink. A test writes the recipe, runs the packer without complaints and opens the result as Png.
 * Sample points are picked to lie inside one layer and clear of the others, so moving or resizing
 * a layer means reckoning them again.
 */
#include "tests/packer/Packing.h"

using testing::IsEmpty;

namespace {

// In the form that Png::at() returns, alpha first.
constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kClear = 0;

TEST_F(Packing, StylesInheritAndFamiliesFillInTheirParameters) {
  // "dot" defaults to "{color}", so a picture that sets the colour alone changes its dot along
  // with it.
  source("skin/pictures.json", R"({"styles": {
    "plate": {"params": {"color": "#ff0000", "dot": "{color}"}, "size": 20, "fill": "{color}", "layers": [{"size": 4, "fill": "{dot}"}]},
    "marked": {"style": "plate", "layers": [{"at": "10%", "size": 4, "fill": "#0000ff"}]}}})");
  source("bag/lists.json", R"({"items": {"7": {"dot": "#00ff00"}, "8": {}}})");
  // The list's keys become {n} and its values fill in further parameters. Item 8 gives no "dot",
  // which leaves the default of the style in force.
  source("bag/pictures.json", R"({
    "item{n}.png": {"for": "items", "style": "marked", "dot": "{dot}", "layers": [{"inset": [16, 16, 0, 0], "fill": "#000000", "erase": true}]},
    "row{n}.png": {"for": "1..3", "cycle": {"c": ["#00ff00", "#0000ff"]}, "style": "plate", "color": "{c}"}})");
  ASSERT_THAT(run(), IsEmpty());

  // On 20 pixels, "10%" puts the blue square's centre at 2, so it covers 0 to 3. The inset of 16
  // from the left and top leaves the lower right 4 by 4 to be erased. The dot of the base style
  // sits in the middle, and (18, 2) shows the bare plate.
  const Png item(pathOf("item7.png"));
  EXPECT_EQ(item.at(10, 10), kGreen);
  EXPECT_EQ(item.at(2, 2), kBlue);
  EXPECT_EQ(item.at(18, 2), kRed);
  EXPECT_EQ(item.at(18, 18), kClear);
  EXPECT_EQ(Png(pathOf("item8.png")).at(10, 10), kRed);
  // The two colours take turns, green, blue, green, so the third row starts the cycle over.
  EXPECT_EQ(Png(pathOf("row2.png")).at(10, 10), kBlue);
  EXPECT_EQ(Png(pathOf("row3.png")).at(10, 10), kGreen);
}

TEST_F(Packing, ColoursAndEffectsComeOutAsWritten) {
  // The expected pixel is the one at the middle. At half alpha the red is halved too, as colours
  // are stored multiplied by alpha: 0x80800000. The shadow of a square centred at 2 falls 8
  // further on, at 10, and so does the second of two copies.
  const std::pair<std::string, uint32_t> cases[] = {
      {R"("fill": "#ff0000-25")", 0xff800000},
      {R"("fill": "#ff0000/50")", 0x80800000},
      {R"("fill": "#ff0000", "hue": -120)", kBlue},
      {R"("fill": "#ff0000", "saturation": 0)", 0xff808080},
      {R"("fill": "#ff0000", "tint": "#00ff00")", kGreen},
      {R"("layers": [{"at": 2, "size": 4, "fill": "#ff0000", "shadow": [8, 8, 0, "#0000ff"]}])", kBlue},
      {R"("layers": [{"at": [2, 10], "size": 4, "fill": "#ff0000", "copies": 2, "step": [8, 0]}])", kRed},
  };
  for (const auto& [recipe, middle] : cases) {
    source("hub/pictures.json", R"({"a.png": {"size": 20, )" + recipe + "}}");
    ASSERT_THAT(run(), IsEmpty());
    EXPECT_EQ(Png(pathOf("a.png")).at(10, 10), middle) << recipe;
  }
}

TEST_F(Packing, EachGlyphOfADigitSheetStaysInItsCell) {
  constexpr int kCellWidth = 12, kCellHeight = 40;
  source("hub/pictures.json", R"({"digits.png": {"size": [12, 40], "glyphs": "8 0", "outline": [2, "#000000"]}})");
  ASSERT_THAT(run(), IsEmpty());
  const Png sheet(pathOf("digits.png"));
  // "size" is that of one cell, and the blank gets a cell as well: 3 * 12 = 36.
  ASSERT_EQ(sheet.width(), 3 * kCellWidth);

  int inked[3] = {};
  for (int x = 0; x < sheet.width(); ++x) {
    // Dividing by the cell width finds the cell, so x = 13 counts for cell 1. The threshold skips
    // pixels that are almost clear.
    for (int y = 0; y < kCellHeight; ++y) inked[x / kCellWidth] += sheet.at(x, y) > 0x10000000;
  }
  EXPECT_THAT(inked, testing::ElementsAre(testing::Gt(50), 0, testing::Gt(50)));
  // The column at each side of a cell is clear, so that a label drawn smaller reads no ink of the next glyph there.
  for (const int x : {0, kCellWidth - 1, 2 * kCellWidth, 3 * kCellWidth - 1}) {
    // Columns 0, 11, 24 and 35, the outer ones of the two cells with a figure; the shift leaves
    // the alpha. The outline of 2 has to fit inside them too.
    for (int y = 0; y < kCellHeight; ++y) EXPECT_EQ(sheet.at(x, y) >> 24, 0u) << "at " << x << "," << y;
  }
}

TEST_F(Packing, TheFiguresOfADigitSheetShrinkAlikeToFitTheWidestOne) {
  // The 4 is too wide for the cell and the 1 is not: both come out at one size on one baseline.
  constexpr int kCellWidth = 12, kCellHeight = 40;
  source("hub/pictures.json", R"({"digits.png": {"size": [12, 40], "glyphs": "14", "fontSize": 36}})");
  ASSERT_THAT(run(), IsEmpty());
  const Png sheet(pathOf("digits.png"));
  // Finds the first and last row with ink in a cell. Pixels up to about half alpha are passed
  // over, so that soft edges do not move the result.
  const auto inkRows = [&](int cell) {
    int top = kCellHeight, bottom = -1;
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = cell * kCellWidth; x < (cell + 1) * kCellWidth; ++x) {
        if (sheet.at(x, y) > 0x80000000) top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return std::pair{top, bottom};
  };
  const auto [oneTop, oneBottom] = inkRows(0);
  const auto [fourTop, fourBottom] = inkRows(1);
  EXPECT_LT(oneBottom - oneTop, kCellHeight * 3 / 4);
  // One row of leeway allows for rounding at the edges of two different shapes.
  EXPECT_NEAR(oneTop, fourTop, 1);
  EXPECT_NEAR(oneBottom, fourBottom, 1);
}

}  // namespace
