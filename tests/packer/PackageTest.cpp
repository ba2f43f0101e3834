/*
 * Follows a package through several runs and checks what is made again, kept, removed or refused.
 * The tests change or delete sources between calls of run() and look at three things: the summary
 * that run() leaves in the fixture, the outputs themselves and the list of complaints. The package
 * folder lasts for the whole test, so a run starts from what the last one left, and the order of
 * the steps matters. The last test goes the other way and tries unrelated mistakes one by one.
 */
#include <cstdio>

#include "tests/packer/Packing.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The summary counts outputs made, kept and removed. The pictures lie outside any folder, so no
// sheet or index adds to the three.
TEST_F(Packing, OnlyWhatAChangeReachesIsMadeAgain) {
  // Writes the shared colour and radius anew. "leaf.png" depends on the first and "round.png" on
  // the second, while "plain.png" uses neither.
  const auto skin = [this](const std::string& color, const std::string& radius) {
    source("skin/pictures.json", R"({"colors": {"leaf": ")" + color + R"("}, "styles": {"round": {"radius": )" + radius + "}}}");
  };
  const std::string pictures = R"({"leaf.png": {"size": 8, "fill": "leaf"}, "plain.png": {"size": 8, "fill": "#ffffff"},
                                   "round.png": {"size": 8, "layers": [{"style": "round", "fill": "#000000"}]}})";
  skin("#00ff00", "2");
  source("hub/pictures.json", pictures);
  ASSERT_THAT(run(), IsEmpty());
  EXPECT_THAT(summary, FieldsAre(3, 0, 0));

  source("hub/pictures.json", "// Moved down a line.\n" + pictures);
  run();
  // Every recipe now stands a line lower but says the same, so nothing is drawn again.
  EXPECT_THAT(summary, FieldsAre(0, 3, 0));

  // Kept from before the changes, because a count of one does not tell which picture was made
  // again.
  const auto leaf = output("leaf.png"), round = output("round.png");
  skin("#008000", "2");
  run();
  EXPECT_THAT(summary, FieldsAre(1, 2, 0));
  EXPECT_NE(output("leaf.png"), leaf);

  skin("#008000", "4");
  run();
  EXPECT_THAT(summary, FieldsAre(1, 2, 0));
  EXPECT_NE(output("round.png"), round);

  std::remove(pathOf("plain.png").c_str());
  run();
  // No source has changed here: an output that is missing from the package is reason enough to
  // make it.
  EXPECT_THAT(summary, FieldsAre(1, 2, 0));
}

TEST_F(Packing, AnOutputGoesWithItsSourceButNotWithATypingError) {
  const std::string script = source("hub/files/lua/hello.lua", "return 1");
  source("hub/pictures.json", R"({"a.png": {"size": 8}})");
  ASSERT_THAT(run(), IsEmpty());
  EXPECT_EQ(output("lua/hello.lua"), "return 1");

  // The closing brace is missing, so the file cannot be read and names no picture at all. Its old
  // output must survive that, or a slip in typing would empty the package.
  source("hub/pictures.json", R"({"a.png": {"size": 8})");
  EXPECT_EQ(run().size(), 1u);
  EXPECT_TRUE(output("a.png"));

  // The source has to be whole again before the script is deleted, so that the next run has no
  // complaints and the removal can be counted.
  source("hub/pictures.json", R"({"a.png": {"size": 8}})");
  std::remove(script.c_str());
  EXPECT_THAT(run(), IsEmpty());
  // The picture is kept and the script removed from the package along with its source.
  EXPECT_THAT(summary, FieldsAre(0, 1, 1));
  EXPECT_FALSE(output("lua/hello.lua"));
}

TEST_F(Packing, APictureThatCouldNotBeDrawnFailsTheNextRunToo) {
  source("hub/pictures.json", R"({"a.png": {"size": 8}})");
  run();
  source("hub/pictures.json", R"({"a.png": {"size": 8, "emoji": "\udbff\udffd"}})");
  // The second run finds the source unchanged. If the failed picture had been noted as done, that
  // run would pass in silence.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THAT(run(), ElementsAre(HasSubstr("the emoji font has no")));
}

TEST_F(Packing, TextsOfAllFeaturesAreMergedAndNoNameIsGivenTwice) {
  source("bag/texts.json", R"({"sell": "Sell <all> & go"})");
  source("hub/texts.json", R"({"title": "Notice"})");
  ASSERT_THAT(run(), IsEmpty());
  // Markup characters in a text are escaped, so that they cannot break the XML around them.
  EXPECT_THAT(*output("language.xml"),
              AllOf(HasSubstr("<string>Sell &lt;all&gt; &amp; go</string>"), HasSubstr("<key>title</key>")));

  source("shop/texts.json", "{\n\"sell\": \"Sell\"}");
  // An empty file will do, since it is the name that clashes: a file that is copied and a picture
  // that is drawn may not share one output.
  source("bag/files/a.png", "");
  source("shop/pictures.json", R"({"a.png": {"size": 8}})");
  // Both clashes are reported in one run, at the later feature, each with the place that came
  // first.
  EXPECT_THAT(run(), ElementsAre(R"(shop/texts.json:2: text "sell" is already defined at bag/texts.json:1)",
                                 R"(shop/pictures.json:1: "a.png" is already made by bag/files/a.png)"));
}

TEST_F(Packing, EachMistakeGetsOneLineWithItsPlace) {
  const struct {
    const char* file;
    const char* text;
    const char* complaint;
  } cases[] = {
      {"texts.json", "{\n\"a\": \"b\"\n\"c\": \"d\"}", ":3: Missing a comma"},
      {"texts.json", "{\"a\": \"b\",\n\"a\": \"c\"}", ":2: \"a\" is given twice"},
      {"texts.json", R"({"a": 1})", ":1: \"a\" must be a text"},
      {"texts.json", "[]", ":1: the file must be an object"},
      {"text.json", "{}", ": is no kind of source"},
      {"plists/info.xml.json", "{\n\"a\": null}", ":2: a property list cannot hold null"},
      {"fonts.json", R"({"a.ttf": "/no/such.ttf"})", ":1: the font \"/no/such.ttf\" is not installed"},
      {"pictures.json", R"({"../a.png": {"size": 8}})", ":1: \"../a.png\" is no path inside"},
      {"pictures.json", R"({"a.gif": {"size": 8}})", ":1: \"a.gif\" must end in"},
      {"pictures.json", R"({"a.png": {"size": 100000}})", ":1: a picture needs a \"size\""},
      {"pictures.json", "{\"a.png\": {\"size\": 8, \"layers\": [\n{\"fil\": \"#000000\"}]}}", ":2: unknown key \"fil\""},
      {"pictures.json", R"({"a.png": {"size": 8, "border": 3}})", ":1: 3 is not of the form [width, colour]"},
      {"pictures.json", R"({"a.png": {"size": 8, "shape": "egg"}})", ":1: \"egg\" is none of box, ellipse"},
      {"pictures.json", R"({"a.png": {"style": "nice"}})", ":1: unknown style \"nice\""},
      {"pictures.json", R"({"styles": {"a": {"style": "a"}}, "a.png": {"style": "a"}})", ":1: style \"a\" builds on itself"},
      {"pictures.json", R"({"styles": {"a": {"size": 8, "layers": [{"style": "a"}]}}, "a.png": {"style": "a"}})",
       ":1: this layer contains itself"},
      {"pictures.json",
       "{\"styles\": {\"a\": {\"params\": {\"c\": null}, \"size\": 8, \"fill\": \"{c}+9\"}},\n"
       "\"{n}.png\": {\"for\": \"1..3\", \"style\": \"a\", \"c\": \"mauve\"}}",
       ":2: unknown colour \"mauve+9\""},
      {"pictures.json", R"({"{n}.png": {"for": "5..1", "size": 8}})", ":1: \"for\" must be a range"},
      {"armatures.json", R"({"a": {"parts": {"p": {}}}})", ":1: an armature needs a movement"},
      {"armatures.json", R"({"a": {"parts": {"p": {"picture": "b.png"}}, "movements": {"m": {}}}})", ":1: there is no picture"},
      {"armatures.json", R"({"a": {"parts": {"p": {"parent": "p"}}, "movements": {"m": {}}}})", ":1: no earlier part"},
      {"armatures.json", R"({"a": {"movements": {"m": {"tail": {}}}}})", ":1: unknown key \"tail\""},
      {"armatures.json", R"({"a": {"parts": {"p": {}}, "movements": {"m": {"p": {"x": [[50, 1], [20, 2]]}}}}})",
       ":1: [20,2] is no value"},
      {"sounds.json", R"({"a.mp3": {"voices": [{"notes": "C4 H4"}]}})", ":1: \"H4\" is no note"},
      {"sounds.json", R"({"a.mp3": {}})", ":1: a sound needs \"voices\""},
  };
  for (const auto& [file, text, complaint] : cases) {
    const std::string name = std::string("hub/") + file;
    const std::string path = source(name, text);
    EXPECT_THAT(run(), ElementsAre(StartsWith(name + complaint))) << text;
    // The cases use different files, and a faulty one left behind would add its complaint to those
    // of the next case.
    std::remove(path.c_str());
  }
}

}  // namespace
