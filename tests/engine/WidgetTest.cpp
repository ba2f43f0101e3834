/*
 * Checks widgets apart from touch: how they are drawn, looked up, sized, cloned and loaded from
 * layouts. Layout text is written to a file in the test's home folder and then loaded by path, so
 * the layout cache takes part in each of these tests. Colours are read back from the display at
 * points given relative to a widget. Lookups and layouts that fail still yield a widget and leave
 * a complaint in missing(), which the tests compare.
 */
#include <cmath>

#include "engine/core/Files.h"
#include "engine/scene/Window.h"
#include "tests/engine/WidgetStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Widgets : public WidgetStage {
protected:
  Widget* show(std::string_view layout) {
    Widget* root = loadLayout(layout);
    // Moves the root by half its size from the middle of the screen, which centres a layout whose
    // origin is its lower left corner.
    root->setPosition(director().getVisibleSize().center() - root->getSize().center());
    group->addWidget(root);
    return root;
  }
  Widget* layoutOf(const std::string& name, std::string_view text) { return loadLayout(home().write(name, text)); }
  // The offset is in the target's own space and counts from its anchor, so it follows the widget
  // wherever the layout puts it.
  Color colorOn(const Widget* target, Vec2 offset = {}) { return colorAt(target->convertToWorldSpace(offset)); }
};

TEST_F(Widgets, TheGalleryShowsEveryWidgetInTheSkin) {
  scene()->addChild(ImageView::create("skin/backdrop.jpg"), -1, 1);
  scene()->getChildByTag(1)->setPosition(director().getVisibleSize().center());
  for (const auto& [layout, picture] : {std::pair{"gallery/widgets.json", "widgets"}, {"gallery/stage.json", "widgets-window"}}) {
    Widget* root = show(layout);
    for (const Widget* shown : all<Widget>()) EXPECT_FALSE(shown->overflowsBox()) << shown->getName();
    shot(picture);
    // Without this the next picture would show both layouts.
    root->removeFromParent();
  }
}

TEST_F(Widgets, AButtonHasThreeFacesAndABarFillsFromTheLeft) {
  const Widget* root = show("gallery/widgets.json");
  Widget* button = root->find("Button_blue");
  // A spot on the face that the letters of the title do not cover, so the colours compared are
  // those of the picture.
  constexpr Vec2 kBesideTitle{-50, 10};
  const Color normal = colorOn(button, kBesideTitle);
  press(button->convertToWorldSpace({}));
  EXPECT_LT(colorOn(button, kBesideTitle).r, normal.r);
  // The button is still pressed here, so the dim face must win over the pressed one.
  button->setBright(false);
  EXPECT_EQ(colorOn(button, kBesideTitle), colorOn(root->find("Button_dim"), kBesideTitle));

  auto* bar = root->find<LoadingBar>("Bar_red");
  bar->setPercent(50);
  EXPECT_GT(colorOn(bar, {-20, 0}).r, 200);
  EXPECT_LT(colorOn(bar, {20, 0}).r, 60);
  // NAN needs care of its own: each ordered comparison with it is false, so a plain clamp would
  // let it through.
  for (const auto& [given, kept] : {std::pair{-5.0f, 0}, {250.0f, 100}, {NAN, 0}}) {
    bar->setPercent(given);
    EXPECT_EQ(bar->getPercent(), kept);
  }
}

TEST_F(Widgets, LookUpIsBreadthFirstAndTypedAndAStandInAnswersForWhatIsMissing) {
  Widget* root = add(group, "root", {});
  Widget* branch = add(root, "branch", {});
  Label* deep = add<Label>(add(branch, "twig", {}), "twin", {});
  Widget* shallow = add(add(root, "other", {}), "twin", {});
  deep->setTag(7);
  // The plain widget lies two levels below root and the label three, so the name alone finds the
  // widget. Asking for a Label passes over it and goes on to the deeper one.
  EXPECT_EQ(group->find("twin"), shallow);
  EXPECT_EQ(root->find<Label>("twin"), deep);
  EXPECT_EQ(root->find(7), deep);
  // tryChild looks at direct children alone, and "twin" is further down.
  EXPECT_EQ(root->tryChild("twin"), nullptr);

  allowMissing("in root");
  Label* standIn = root->child<Label>("twin");
  root->child<Button>("branch")->setTitleText("harmless");
  frame(2);
  standIn->setText("still alive");
  EXPECT_FALSE(standIn->isRunning());
  // Asking again gives the same substitute and no second report: three failed lookups leave two
  // complaints. It belongs to no scene, yet it outlives the frames in between.
  EXPECT_EQ(root->child<Label>("twin"), standIn);
  EXPECT_THAT(missing(), ElementsAre("widget: twin in root", "widget of the right type: branch in root"));
}

TEST_F(Widgets, SizeFollowsThePictureUntilItIsSet) {
  ImageView* image = ImageView::create("skin/star.png");
  EXPECT_EQ(image->getSize(), Size(44, 44));
  image->loadTexture("");
  EXPECT_EQ(image->getSize(), Size{});
  image->setSize({10, 20});
  image->loadTexture("skin/star.png");
  EXPECT_EQ(image->getSize(), Size(10, 20));
  // The size set by hand survived the loading of a picture; this call makes the widget follow its
  // content again.
  image->sizeToContent();
  EXPECT_EQ(image->getSize(), Size(44, 44));

  allowMissing("glyph");
  // Five characters of 16 make 80, so the one without a glyph keeps its place. The spaces are not
  // reported, although they come before '%', where the sheet starts.
  EXPECT_EQ(AtlasLabel::create("1 : ;", "skin/digits.png", {16, 28}, '%')->getSize(), Size(80, 28));
  EXPECT_THAT(missing(), ElementsAre("glyph: ; in skin/digits.png"));
}

TEST_F(Widgets, ATextWrapsThenShrinksThenIsCutToStayInItsBox) {
  Label* label = Label::create("Several words that need some room");
  const Size line = label->getSize();

  // A height of 0 leaves the height to the text. With setSize the line shrinks to fit the width,
  // whereas setTextAreaSize below keeps the letters and wraps them into two lines.
  label->setSize({line.width * 0.8f, 0});
  EXPECT_LE(label->getTextSize().width, label->getSize().width);
  EXPECT_LT(label->getSize().height, line.height);
  EXPECT_FALSE(label->overflowsBox());

  label->setTextAreaSize({line.width * 0.8f, 0});
  EXPECT_EQ(label->getSize().height, 2 * line.height);

  // One line of 60 is too little even for shrunken text, so it is cut and overflowsBox() tells of
  // it.
  label->setTextAreaSize({60, line.height});
  EXPECT_TRUE(label->overflowsBox());
  EXPECT_LE(label->getTextSize().width, 60);
  label->setText("Few");
  EXPECT_FALSE(label->overflowsBox());
  EXPECT_EQ(label->getTextSize().height, line.height) << "the letters grow back";

  Button* button = Button::create("skin/button_blue.png");
  button->setTitleText("A title that no button of this size can hold");
  EXPECT_TRUE(button->overflowsBox());
}

TEST_F(Widgets, ACloneLooksTheSameAndLivesOnItsOwn) {
  const auto pixelsOf = [this](const std::string& name) {
    EXPECT_TRUE(display().saveScreenshot(home().path() + name));
    return files::read(home().path() + name).value();
  };
  Widget* original = show("gallery/widgets.json");
  // Changes made after loading, so that a copy built again from the layout file would look
  // different.
  original->find<ScrollView>("Strip")->setInnerPosition({-40, 0});
  original->find("Button_red")->setShaderProgram(kGreyProgram);
  original->find("Button_green")->setEnabled(false);
  const std::string before = pixelsOf("original.png");

  group->addWidget(original->clone());
  original->find<Label>("Label_shrunk")->setText("changed");
  original->removeFromParent();
  // With the original and both caches gone, the copy has to draw from what it holds itself.
  purgeLayouts();
  purgeTextures();
  frame();
  // Compared outside the macro, so a failure does not print two whole pictures.
  EXPECT_TRUE(pixelsOf("copy.png") == before);
}

TEST_F(Widgets, ALayoutMayPlaceARegisteredClass) {
  struct Gauge : Widget {};
  // Must come before the layout is loaded, since the loader finds the class by this name.
  registerWidgetClass("Gauge", []() -> Widget* { return engine::create<Gauge>(); });
  const Widget* root = layoutOf("a.json", R"({"type": "panel", "children": [{"type": "Gauge", "tag": 4, "position": [3, 5]}]})");
  EXPECT_EQ(root->child<Gauge>(4)->getPosition(), Vec2(3, 5));
}

TEST_F(Widgets, ALayoutIsReadOnceUntilTheCacheIsPurged) {
  layoutOf("a.json", R"({"type": "panel", "name": "old"})");
  // The file has new text, but the path was loaded before, so the cached layout answers.
  EXPECT_EQ(layoutOf("a.json", R"({"type": "panel", "name": "new"})")->getName(), "old");
  purgeLayouts();
  EXPECT_EQ(loadLayout(home().path() + "a.json")->getName(), "new");
}

TEST_F(Widgets, ABadLayoutIsReportedWithItsLineOrKeyAndStillGivesAWidget) {
  std::string deep;
  // Deep enough to exhaust the stack of a reader that recurses without a limit.
  for (int level = 0; level < 5000; ++level) deep += R"({"type": "panel", "children": [)";
  for (int level = 0; level < 5000; ++level) deep += "]}";
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"type\": \"panel\",\n oops}", ".json:3: "},
      {"[1]", "no widget of type"},
      {R"({"type": "slider"})", "no widget of type \"slider\""},
      {R"({"type": "label", "size": [1, "2"]})", "bad value of \"size\""},
      {R"({"type": "pages", "children": 3})", "bad value of \"children\""},
      {deep, "nested too deeply"},
  };
  allowMissing("layout");
  for (const auto& [text, complaint] : cases) {
    const size_t before = missing().size();
    // The count of complaints grows with each case and so gives each a file name of its own; a
    // repeated name would be answered from the cache.
    group->addWidget(layoutOf(std::to_string(before) + ".json", text));
    // Has to stop the test on failure, as back() below needs a complaint to read.
    ASSERT_EQ(missing().size(), before + 1) << complaint;
    EXPECT_THAT(missing().back(), HasSubstr(complaint));
  }
  EXPECT_NE(loadLayout("absent.json"), nullptr);
  EXPECT_EQ(missing().back(), "layout: absent.json");
}

}  // namespace
