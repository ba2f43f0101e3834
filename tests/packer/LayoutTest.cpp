/*
 * Packs layout entries inside a parent of known size and compares the widgets that come out, or
 * the complaint, with what is written in a table. The fixture writes a picture and a few widget
 * styles once; pack() then replaces the same layout file at each call and runs the packer, so one
 * test can try many entries in turn. packed() goes on from there to the children in the packed
 * JSON, and each() joins one property of them into a text that is short enough to compare.
 */
#include "tests/packer/Packing.h"

using packer::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The styles that the entries below build on. "dot" is 20 by 10, the size that the expected
// positions are reckoned from. "endless" must stay on the sixth line of its file, because a test
// expects that line number in a complaint.
class Layouts : public Packing {
protected:
  Layouts() {
    source("skin/pictures.json", R"({"colors": {"ink": "#102030"}, "dot.png": {"size": [20, 10]}})");
    source("skin/widgets.json", R"({
      "dot": {"type": "image", "picture": "dot.png"},
      "raised": {"z": 2, "tag": 1},
      "titled": {"params": {"title": null}, "type": "panel", "z": 1,
                 "children": [{"if": "{title}", "type": "label", "name": "title", "text": "{title}", "color": "ink/50"}]},
      "endless": {"type": "panel", "children": [{"style": "endless"}]}})");
  }

  /// Packs the entries as the children of a widget of 200 by 100 that is anchored at its centre.
  std::vector<std::string> pack(const std::string& entries) {
    source("hub/layouts/menu/a.json", "{\"type\": \"widget\", \"size\": [200, 100], \"children\": [\n" + entries + "]}");
    return run();
  }
  Json packed(const std::string& entries) {
    EXPECT_THAT(pack(entries), IsEmpty());
    packer::Problems problems;
    return Json::parse(output("menu/a.json").value(), "", problems).value()["children"];
  }
  // Joins the values without a separator, and a widget that lacks the key adds "null": tags of
  // none, none, 7 and 8 give "nullnull78".
  static std::string each(const Json& widgets, std::string_view key) {
    std::string values;
    for (const Json& widget : widgets.items()) values += widget[key].toText();
    return values;
  }
};

// Positions count from the parent's centre with y upwards, so its edges lie at -100 and 100 across
// and at -50 and 50 up. A dot is placed by its own centre: 10 from the left and top gives x = -100
// + 10 + 10 = -80 and y = 50 - 10 - 5 = 35. Scaled by [-2, 2] it covers 40 by 20, mirrored or not,
// hence [80,-40]. Given both left and right it stretches: 200 - 10 - 30 = 160 wide.
TEST_F(Layouts, WidgetsArePlacedFromTheCentreOrTheEdges) {
  const struct {
    const char *entry, *position, *size;
  } cases[] = {
      {R"({"style": "dot", "at": [5, 6]})", "[5,6]", "null"},
      {R"({"style": "dot", "left": 10, "top": 10})", "[-80,35]", "null"},
      {R"({"style": "dot", "right": 0, "bottom": 0, "scale": [-2, 2]})", "[80,-40]", "null"},
      {R"({"style": "dot", "left": 10, "right": 30})", "[-10,0]", "[160,10]"},
      {R"({"type": "panel"})", "[-100,-50]", "[200,100]"},
      {R"({"type": "panel", "size": 40, "position": [1, 2]})", "[1,2]", "[40,40]"},
      {R"({"type": "label", "right": 10})", "[90,0]", "null"},
      {R"({"type": "label", "left": 10, "top": 10, "width": 50, "wrap": true})", "[-90,40]", "[50,0]"},
      {R"({"row": 10, "children": [{"style": "dot", "for": "1..3"}]})", "[-30,0][0,0][30,0]", "nullnullnull"},
      {R"({"column": 4, "left": 0, "top": 0, "children": [{"style": "dot"}, {"style": "dot"}]})", "[-90,45][-90,31]", "nullnull"},
      {R"({"row": 0, "width": 200, "justify": "end", "children": [{"style": "dot"}]})", "[90,0]", "null"},
      {R"({"row": 2, "perRow": 2, "children": [{"style": "dot", "for": "1..3"}]})", "[-11,6][11,6][-11,-6]", "nullnullnull"},
  };
  for (const auto& [entry, position, size] : cases) {
    const Json widgets = packed(entry);
    // A row or column leaves no widget of its own behind; its children stand directly in the
    // parent, which is why one entry can give several positions.
    EXPECT_EQ(each(widgets, "position"), position) << entry;
    EXPECT_EQ(each(widgets, "size"), size) << entry;
  }
}

TEST_F(Layouts, AScrollViewGrowsItsInnerAreaAroundAColumn) {
  const Json view = packed(R"({"type": "scroll", "size": [40, 15], "column": 5, "children": [{"style": "dot", "for": "1..2"}]})");
  // Two dots and the gap need 10 + 5 + 10 = 25, more than the view's 15, so the inner area grows
  // to 25 while its width stays 40. The children count from its lower left corner, the first one
  // on top: y = 25 - 5 = 20, then 5.
  EXPECT_EQ(each(view, "inner"), "[40,25]");
  EXPECT_EQ(each(view.items()[0]["children"], "position"), "[20,20][20,5]");
}

TEST_F(Layouts, StylesIncludesAndRepetitionCombine) {
  // Lies in another feature than the layout that includes it, so includes are found across
  // features.
  source("bag/layouts/base.json", R"({"style": "titled", "title": "Base", "name": "base"})");
  const Json widgets = packed(R"(
    {"style": "titled raised", "title": "Bag", "tag": null, "name": "a", "children": [{"style": "dot", "name": "+{title}"}]},
    {"style": "titled", "name": "b"},
    {"include": "base.json", "for": ["x", "y"], "firstTag": 7, "title": "Page {n}", "children": [
      {"style": "dot", "for": "1..2", "name": "{n}"}]})");
  EXPECT_EQ(each(widgets, "name"), "abbasebase");
  // The later style wins: "raised" sets 2 over the 1 of "titled".
  EXPECT_EQ(each(widgets, "z"), "2111");
  // A null takes back the tag that "raised" gives, and "firstTag" counts up over the copies.
  EXPECT_EQ(each(widgets, "tag"), "nullnull78");
  // Children from the style come first and those of the entry follow. The second widget gives no
  // title, so "if" drops its label.
  EXPECT_EQ(each(widgets.items()[0]["children"], "name"), "title+Bag");
  EXPECT_EQ(each(widgets.items()[0]["children"], "color"), "[16,32,48,128]null");
  EXPECT_THAT(widgets.items()[1]["children"].items(), IsEmpty());
  // The inner "for" has its own {n}, which hides the "y" of the outer one; the title, set outside,
  // still reads it.
  EXPECT_EQ(each(widgets.items()[3]["children"], "name"), "title12");
  EXPECT_EQ(widgets.items()[3]["children"].items()[0]["text"].text(), "Page y");
}

TEST_F(Layouts, EachMistakeGetsOneLineWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"style": "dot", "nmae": "a"})", "a.json:2: unknown key \"nmae\""},
      {R"({"style": "dot", "text": "a"})", "a.json:2: \"text\" does not apply to type \"image\""},
      {R"({"name": "a"})", "a.json:2: \"name\" does not apply to a group"},
      {R"({"style": "spot", "name": "a"})", "a.json:2: unknown widget style \"spot\""},
      {R"({"include": "b.json"})", "a.json:2: unknown layout \"b.json\""},
      {R"({"type": "slider"})", "a.json:2: unknown widget type"},
      {R"({"type": "image", "picture": "no.png"})", "a.json:2: there is no picture \"no.png\""},
      {R"({"style": "dot", "color": "mauve"})", "a.json:2: unknown colour"},
      {R"({"style": "dot", "size": [1, 2, 3]})", "a.json:2: \"size\" must be"},
      {R"({"style": "dot", "tag": 1.5})", "a.json:2: \"tag\" must be a whole number"},
      {R"({"style": "dot", "left": 150, "right": 150})", "a.json:2: its width is negative"},
      {R"({"type": "label", "align": "middle"})", "a.json:2: \"align\" must be one of"},
      {R"({"row": 1, "children": [{"type": "label"}]})", "a.json:2: in a row or column this needs a \"width\""},
      {R"({"style": "endless"})", "widgets.json:6: \"endless\" contains itself"},
      {R"({"include": "menu/a.json"})", "a.json:2: \"menu/a.json\" contains itself"},
      {R"({"style": "dot", "for": "1..2", "name": "a{i}"})", "a.json:2: unknown variable"},
      {R"({"style": "dot", "for": "1..2", "touch": "{n}"})", "a.json:2: \"touch\" must be true or false"},
      {"7", "a.json:2: a widget must be an object"},
  };
  // ElementsAre with one matcher also demands that nothing else is reported. Each entry overwrites
  // the one before, so no mistake carries over. Left and right of 150 leave 200 - 300 = -100 for
  // the width, and a "touch" of "{n}" turns into a number.
  for (const auto& [entry, complaint] : cases) EXPECT_THAT(pack(entry), ElementsAre(HasSubstr(complaint))) << entry;
}

}  // namespace
