/*
 * Plays the chat through the real client windows against the sandbox server, with a second player
 * on a bare socket. Text typed by say() travels through the server to the socket, where
 * heardByOther() reads it; otherSays() goes the opposite way and ends in GlobalChat, the chat
 * window and the labels that cross the town. The window has to be open before say() or
 * linesShown() is used. Several tests also measure what is drawn, by sampling the screen or
 * comparing pictures.
 */
#include <algorithm>
#include <cmath>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "Chat/ChatLable.h"
#include "Chat/ChatLayer.h"
#include "Chat/ChatText.h"
#include "Chat/InputBox.h"
#include "Chat/RePlayerChat.h"
#include "Chat/StringCheck.h"
#include "Public/PicturePaths.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/ChatRules.h"
#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "net/msg/chat.pb.h"
#include "net/msg/login.pb.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/Caller.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kGuild = 7;
// Serves both as the account the second player logs in with and as the name shown before its
// lines.
constexpr const char* kOther = "Wren";

using Pixels = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Gives the picture in one fixed layout, four bytes to a pixel in the order red, green, blue,
// alpha, whatever the file holds. The result is null when the file cannot be loaded.
Pixels rgbaOf(const std::string& picture) {
  const Pixels loaded(IMG_Load(files::fullPath(picture).c_str()), SDL_FreeSurface);
  return Pixels(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
}

const Uint8* pixelAt(const SDL_Surface& pixels, int x, int y) {
  // Steps down by pitch and not by four times the width, since a surface may pad its rows. Row 0
  // is the top of the picture.
  return static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch + 4 * x;
}

/// The pixels of an avatar that make its face: those in which it differs from another avatar of the same colour.
int facePixelsUnder(const ImageView& avatar, const Rect& covered) {
  constexpr int kColours = 6;
  constexpr int kNear = 48;
  const std::string& path = avatar.getTexturePath();
  // stoi stops at the first character that is no digit, so a path ending in /8.png gives 8.
  const int number = std::stoi(path.substr(path.rfind('/') + 1));
  const Pixels face = rgbaOf(path);
  // Avatars six numbers apart share a colour, so each has a partner in the other group: 8 is
  // compared with 2, and 2 with 8.
  const Pixels other = rgbaOf(GetRoleIconPath(number > kColours ? number - kColours : number + kColours));
  if (!face || !other || face->w != other->w || face->h != other->h) return -1;
  const Rect local = avatar.localBounds();
  int count = 0;
  for (int y = 0; y < face->h; ++y) {
    for (int x = 0; x < face->w; ++x) {
      const Uint8* one = pixelAt(*face, x, y);
      const Uint8* two = pixelAt(*other, x, y);
      int difference = 0;
      for (int channel = 0; channel < 3; ++channel) difference += std::abs(one[channel] - two[channel]);
      // The differences of red, green and blue are added up: 20, 20 and 10 make 50 and count as
      // face, while 15, 15 and 15 make 45 and pass for shared background.
      if (difference < kNear) continue;
      // Takes the middle of the pixel and turns the vertical axis over, as picture rows run down
      // and node coordinates run up. In a picture 100 rows high, row 0 lies at 99.5 hundredths of
      // the height.
      const Vec2 world = avatar.toWorld().apply(
          local.origin + Vec2{(x + 0.5f) * local.size.width / face->w, (face->h - y - 0.5f) * local.size.height / face->h});
      count += covered.contains(world);
    }
  }
  return count;
}

PlayerSetup inGuild(int guild) {
  return veteran().with([guild](sandbox::Player& player) { player.mutable_info()->set_guild_id(guild); });
}

/// The client against the sandbox, and a second player beside it on a bare socket, in the same guild.
class Chat : public GameTest {
protected:
  void SetUp() override {
    // The second role has to exist before its socket can log in below. Both players get kGuild, so
    // that each hears the guild lines of the other.
    createRole(inGuild(kGuild).with([](sandbox::Player& player) { player.mutable_info()->set_name(kOther); }), kOther);
    start(inGuild(kGuild));
    other = std::make_unique<Caller>(server(), server().gamePort());
    // Stops the test if the login is refused, since without it this player could neither speak nor
    // hear.
    ASSERT_EQ(other->ask<login::SLogin>(game_cmd::CLogin, verified(server(), kOther)).ret(), 0);
  }
  // The list of filtered words is static and outlives the test, so a word added by one would
  // otherwise be refused in the next.
  void TearDown() override { StringCheck::_filter_strings.clear(); }

  void openChat() {
    tap("Button_liaotian");
    // A failed ASSERT leaves just this helper, and the calling test goes on with its next line.
    ASSERT_TRUE(advanceUntil([this] { return isOpen<ChatLayer>(); }));
    advance(0.5);
  }
  // Types behind whatever the field still holds and does not empty it first, which matters after a
  // refused line. The send button differs between the two tabs, so the current tab decides which
  // is tapped.
  void say(std::string_view text) {
    tap(all<InputBox>().front());
    type(text);
    tap(window<ChatLayer>()->currentTab() == kWorldChannel ? "Button_2" : "Button_gonghui");
    frame(3);
  }
  /// The chat opened on two lines of the player's own: one that fits the short line (75 a's) and one that takes the tall.
  std::vector<ChatText*> aShortAndALongLine() {
    openChat();
    say(std::string(75, 'a'));
    say(std::string(76, 'b'));
    advance(0.5);
    return all<ChatText>(window<ChatLayer>());
  }
  /// The other player speaks, and the client lets the lines land.
  template <class Request>
  void otherSays(game_cmd::GameCmd command, const std::string& text, int replayId = 0) {
    Request request;
    pro_chat::CChatMessage& line = *request.mutable_chat_message();
    // The message carries no name for its sender, yet the tests see these lines under kOther: the
    // name is supplied on the way, not by the request.
    line.set_type(0);
    line.set_player_id(0);
    line.set_icon(1);
    line.set_level(1);
    line.set_guild_id(0);
    line.set_guild_name("");
    line.set_talk(text);
    // A replay id turns the line from type 0, plain talk, into type 1, a shared fight. Zero
    // therefore stands for no replay.
    if (replayId != 0) {
      line.set_type(1);
      line.set_replayer_id(replayId);
    }
    line.set_width(0);
    line.set_height(0.5f);
    line.set_r(254);
    line.set_g(20);
    line.set_b(20);
    // Sent without waiting for an answer, because some tests send lines that the server does not
    // relay. The partial serialization accepts a message whose required fields are not all set.
    other->sendBytes(sandbox::encodeFrame(command, request.SerializePartialAsString()));
    server().settle();
    advance(1);
  }
  /// The texts that reached the other player in pushes of this command.
  template <class Push>
  std::vector<std::string> heardByOther(game_cmd::GameCmd command) {
    std::vector<std::string> heard;
    // The frames are those gathered since the socket was opened, so lines from earlier in the test
    // are still among them. The second player's own lines come back to it too.
    for (const sandbox::Frame& frame : other->frames()) {
      Push push;
      // The command is compared before parsing, as the bytes of one push could also parse as
      // another of similar shape.
      if (frame.command() == command && push.ParseFromString(frame.body())) heard.push_back(push.chat_message().talk());
    }
    return heard;
  }
  // The lines come in the order of the window, the newest first, each as name, colon and text.
  std::vector<std::string> linesShown() {
    std::vector<std::string> lines;
    for (ChatText* line : all<ChatText>(window<ChatLayer>()))
      lines.push_back(line->message().player_name + ": " + line->message().talk);
    return lines;
  }

  std::unique_ptr<Caller> other;
};

TEST_F(Chat, TwoPlayersHearEachOtherInTheWorldAndTheGuildChannels) {
  openChat();
  say("Hello from the town!");
  EXPECT_THAT(heardByOther<pro_chat::SSendToWorld>(game_cmd::SSendToWorld), ElementsAre("Hello from the town!"));
  // Sent after the player's own line, so it stands above it in the window.
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "Hi there, trainer.");
  const std::string me = profile().szNickName;
  EXPECT_THAT(linesShown(), ElementsAre(std::string(kOther) + ": Hi there, trainer.", me + ": Hello from the town!"));

  // A guild line waits in its channel while the world tab is shown.
  otherSays<pro_chat::CSendToGuild>(game_cmd::CSendToGuild, "Guild meeting at noon.");
  EXPECT_THAT(linesShown(), SizeIs(2));
  // Opens the guild tab; Image_42 further down goes back to the world tab.
  tap("Image_43");
  advance(0.5);
  EXPECT_THAT(linesShown(), ElementsAre(std::string(kOther) + ": Guild meeting at noon."));
  say("On my way.");
  EXPECT_THAT(heardByOther<pro_chat::SSendToGuild>(game_cmd::SSendToGuild), ElementsAre("Guild meeting at noon.", "On my way."));
  // Checks the request itself: the client puts its own guild into the line it sends.
  EXPECT_EQ(lastSent<pro_chat::CSendToGuild>(game_cmd::CSendToGuild)->chat_message().guild_id(), kGuild);
  shot("chat-guild");

  tap("Image_42");
  advance(0.5);
  shot("chat-world");
  tap("Button_close");
  EXPECT_FALSE(isOpen<ChatLayer>());
  EXPECT_EQ(ChatLayer::GetChatLayer(), nullptr);
  expectFreshLoginAgrees();
}

TEST_F(Chat, FilteredWordsAndUnsupportedCharactersAreNotSent) {
  StringCheck::AddFilterString("rotten");
  openChat();
  forgetSent();
  // The refused text stays in the field, so the empty line that follows taps the button on the
  // same words a second time.
  say("you rotten egg");
  say("");
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CSendToWorld)));
  EXPECT_EQ(all<InputBox>().front()->getStringValue(), "you rotten egg");

  // Cleared by hand, or the next text would be added to the filtered one and refused for the word
  // instead of the character.
  all<InputBox>().front()->setText("");
  say("fire 🔥");
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CSendToWorld)));
  EXPECT_FALSE(dialogText().empty());
  shot("chat-invalid-character");
}

/// How far apart two colours stand for the eye: the ratio of their relative luminances, 1 to 21.
double contrast(Color one, Color other) {
  // Undoes the gamma curve of each channel and weighs the three by how bright they look; the
  // weights add up to 1.
  const auto luminance = [](Color color) {
    const auto linear = [](std::uint8_t channel) {
      const double value = channel / 255.0;
      return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
  };
  // The braces matter: minmax over a list returns its pair by value, whereas the form with two
  // arguments would return references to temporaries that are gone after this line.
  const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
  // The small addend keeps black from dividing by zero and sets the upper end: white on black
  // gives 1.05 / 0.05 = 21, and equal colours give 1.
  return (light + 0.05) / (dark + 0.05);
}

TEST_F(Chat, TypedTextStandsOutFromItsField) {
  openChat();
  InputBox* input = all<InputBox>().front();
  tap(input);
  type("WWWWWWWW");
  const Rect field = input->toWorld().apply(input->localBounds());
  // Sampled 8 short of the right edge, where the eight letters are not expected to reach, so this
  // is the bare field.
  const Color ground = colorAt({field.maxX() - 8, field.center().y});
  // Across the strokes of the first letters, at the height of their middle; each look draws the whole screen.
  double strongest = 1;
  // Some columns fall between strokes and show the field, so the strongest contrast found is kept
  // instead of an average.
  for (float x = field.minX(); x < field.minX() + 40; x += 1)
    strongest = std::max(strongest, contrast(colorAt({x, field.center().y}), ground));
  EXPECT_GE(strongest, 4.5) << "the typed letters against the field behind them";
  shot("chat-typing");
}

TEST_F(Chat, LongTextsTakeTheTallLineAndOwnNamesAreGreen) {
  const std::vector<ChatText*> lines = aShortAndALongLine();
  ASSERT_THAT(lines, SizeIs(2));
  // Finds a line by its first letter, which makes the check independent of the order in which the
  // window lists them.
  const auto heightOf = [&](char letter) {
    for (ChatText* line : lines) {
      if (line->message().talk.front() == letter) return line->getSize().height;
    }
    return 0.0f;
  };
  EXPECT_GT(heightOf('b'), heightOf('a'));
  const auto textOf = [&](char letter) -> Label* {
    for (ChatText* line : lines) {
      // A line has more than one label, such as the sender's name, so the one wanted is the label
      // whose string equals the text itself.
      for (Label* label : all<Label>(line)) {
        if (line->message().talk.front() == letter && label->getStringValue() == line->message().talk) return label;
      }
    }
    return nullptr;
  };
  ASSERT_TRUE(textOf('b'));
  EXPECT_EQ(textOf('b')->getContentSize().width, 620) << "a long text wraps in a box of 620 by 65";
  EXPECT_EQ(textOf('b')->getContentSize().height, 65);
  shot("chat-long-line");
}

TEST_F(Chat, TheLevelTagLeavesTheSendersFaceClear) {
  const std::vector<ChatText*> lines = aShortAndALongLine();
  ASSERT_THAT(lines, SizeIs(2));
  for (ChatText* line : lines) {
    // Names the failing line by its length: 75 is the short one, 76 the tall one.
    SCOPED_TRACE(line->message().talk.size());
    const ImageView* avatar = nullptr;
    const ImageView* badge = nullptr;
    for (ImageView* image : all<ImageView>(line)) {
      // The pictures carry no names to ask for, so they are told apart by a part of their texture
      // path.
      if (image->getTexturePath().find("head/circle/") != std::string::npos) avatar = image;
      if (image->getTexturePath().find("JJCUI_xiaobiaoti") != std::string::npos) badge = image;
    }
    ASSERT_TRUE(avatar && badge);
    // The tag may touch the edge of the chin, no more.
    const int face = facePixelsUnder(*avatar, avatar->toWorld().apply(avatar->localBounds()));
    // Compares the face pixels under the tag with those of the whole avatar: out of 2000, fewer
    // than 100 may be covered.
    EXPECT_LT(facePixelsUnder(*avatar, badge->toWorld().apply(badge->localBounds())), face / 20);
  }
}

TEST_F(Chat, WithoutAGuildTheGuildTabIsGreyAndDeaf) {
  // Drops the second player's socket before the game is started again with a player who has no
  // guild.
  other.reset();
  start(veteran());
  openChat();
  EXPECT_EQ(dynamic_cast<ImageView*>(widget("Image_43"))->getTexturePath(), "fanyi/liaotian/LTUI_biaoqianye6.png");
  EXPECT_FALSE(canTap("Image_43"));
}

TEST_F(Chat, AWindowLeftOpenAtTheEndOfAGameIsNeverReloaded) {
  openChat();
  // Starts a new game without closing the window first. The line below comes over the second
  // player's socket, which is not part of the client and stays connected.
  launch();
  logIn();
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "Still there?");
  // No window may be found here: the arriving line must not be handed to the one of the former
  // game, and is marked as new instead.
  EXPECT_EQ(ChatLayer::GetChatLayer(), nullptr);
  EXPECT_TRUE(GlobalChat::GetInsatnce()->HasNewMessage());
}

// The count that GlobalChat keeps for itself. The tests hold it against the labels really on
// screen, since the two are separate and could drift apart.
int barrageLines() { return GlobalChat::GetInsatnce()->GetCurDanmaku(); }

std::vector<std::string> talks(const std::list<ChatMessage>& lines) {
  std::vector<std::string> texts;
  for (const ChatMessage& line : lines) texts.push_back(line.talk);
  return texts;
}

TEST_F(Chat, ALoginBringsBackTheLatestLinesOfEachChannelWithoutABarrage) {
  // Two lines more than the history gives back: of 22 the latest 20 return, so World 3 is the
  // oldest left.
  for (int line = 1; line <= 22; ++line)
    otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "World " + std::to_string(line));
  otherSays<pro_chat::CSendToGuild>(game_cmd::CSendToGuild, "Guild news");
  // A third player, in another guild, whose guild line must be missing from the history this
  // client receives.
  createRole(inGuild(kGuild + 1).with([](sandbox::Player& player) { player.mutable_info()->set_name("Outsider"); }), "Outsider");
  auto outsider = std::make_unique<Caller>(server(), server().gamePort());
  ASSERT_EQ(outsider->ask<login::SLogin>(game_cmd::CLogin, verified(server(), "Outsider")).ret(), 0);
  pro_chat::CSendToGuild request;
  request.mutable_chat_message()->set_type(0);
  request.mutable_chat_message()->set_talk("Not for you");
  outsider->sendBytes(sandbox::encodeFrame(game_cmd::CSendToGuild, request.SerializePartialAsString()));
  server().settle();

  launch();
  logIn();
  GlobalChat& chat = *GlobalChat::GetInsatnce();
  const std::vector<std::string> world = talks(chat.GetWorldMessage());
  // Has to stop the test on a wrong size, because front() and back() below are undefined on an
  // empty list.
  ASSERT_THAT(world, SizeIs(20));
  EXPECT_EQ(world.front(), "World 22") << "the newest on top";
  EXPECT_EQ(world.back(), "World 3");
  EXPECT_THAT(talks(chat.GetGuildMessage()), ElementsAre("Guild news"));
  EXPECT_EQ(chat.GetGuildMessage().front().player_name, kOther);
  // Lines restored at login fill the window's lists but do not set out across the town.
  EXPECT_EQ(barrageLines(), 0);
  expectFreshLoginAgrees();
}

TEST_F(Chat, LinesCrossTheTownForAnHourWithoutStopping) {
  const int most = Config::getInstence()->getConstDataInt("max_barrage");
  ASSERT_GT(most, 0);
  int seen = 0;
  // One round takes 4 seconds, 1 inside otherSays() and 3 below, so the hour has 3600 / 4 = 900
  // rounds.
  for (int second = 0; second < 3600; second += 4) {
    otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "Line " + std::to_string(second));
    advance(3);
    const auto lines = all<ChatLable>();
    EXPECT_LE(static_cast<int>(lines.size()), most);
    EXPECT_EQ(barrageLines(), static_cast<int>(lines.size())) << "at " << second;
    seen += !lines.empty() && lines.back()->getStringValue() == std::string(kOther) + ":Line " + std::to_string(second);
    if (second == 0) shot("barrage");
  }
  EXPECT_EQ(seen, 900) << "every line found room, since each leaves within 10 s";
}

TEST_F(Chat, LinesThatLeaveWithTheTownAreCountedOff) {
  const int most = Config::getInstence()->getConstDataInt("max_barrage");
  // Each line takes a second to send, so the early ones must still be crossing when the last
  // arrives for the town to be full.
  for (int line = 0; line < most; ++line) otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "Crowd");
  EXPECT_EQ(barrageLines(), most);
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "No room");
  EXPECT_EQ(all<ChatLable>().size(), static_cast<size_t>(most));

  profile().isUseSpecialMode = true;
  // Takes the labels away in the middle of their crossing. If the count did not fall with them, it
  // would stay at its maximum and no later line would find room.
  RemoveMainLayer();
  frame();
  EXPECT_EQ(barrageLines(), 0);
  restoreMainLayer();
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "Room again");
  EXPECT_THAT(all<ChatLable>(), SizeIs(1));
}

TEST_F(Chat, SwitchingTheBarrageOffHidesTheLinesThatAreCrossing) {
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "Look up!");
  ASSERT_THAT(all<ChatLable>(), SizeIs(1));
  openChat();
  tap("CheckBox_43");
  frame();
  EXPECT_FALSE(all<ChatLable>().front()->isVisible());
  EXPECT_EQ(barrageLines(), 1) << "a hidden line is still counted";
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "Anyone?");
  // Still one label: the line sent while the barrage is off gets none, and the hidden one is not
  // removed.
  EXPECT_THAT(all<ChatLable>(), SizeIs(1));
  tap("CheckBox_43");
  frame();
  // The same label shows again, which needs it to be still on its way; the steps since it set out
  // take only a few seconds.
  EXPECT_TRUE(all<ChatLable>().front()->isVisible());
}

TEST_F(Chat, AFightSharedInChatOpensItsCardAndPlaysAgain) {
  // The id comes from the second player's own stored fights, since a fight that is not the
  // sender's would not be relayed.
  const int fight = server().player(kOther).replays(0).replayer_pack().replayer_id();
  openChat();
  // The text is empty; the words that the window shows are made from the replay.
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "", fight);
  ASSERT_THAT(linesShown(), ElementsAre(std::string(kOther) + ": [Replay] " + kOther + " vs Sparring partner"));
  EXPECT_TRUE(all<ChatLable>().empty()) << "a shared fight never crosses the town";

  forgetSent();
  tap(all<ChatText>(window<ChatLayer>()).front());
  // Waits for the spinner to go as well, because the card depends on the answer to the request for
  // the fight.
  ASSERT_TRUE(advanceUntil([this] { return isOpen<RePlayerChat>() && !isWaiting(); }));
  advance(0.4);
  EXPECT_THAT(sent(), Contains(game_cmd::CReplayerPack));
  EXPECT_EQ(dynamic_cast<ImageView*>(widget("Image_9", widget("Panel_wanjia1")))->getTexturePath(),
            "fanyi/liaotian/ZDUI_shengli.png");
  {
    // Nothing of the chat window peeks out around the card: its close button lies under the card's.
    const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
    const Rect chatClose = box(widget("Button_close", window<ChatLayer>()));
    const Rect card = box(widget("Image_card"));
    const Rect cardClose = box(widget("Button_51"));
    // Walks over the close button of the chat in quarter steps, a grid of five by five points,
    // each of which must lie under the card or its own close button.
    for (float x = chatClose.minX(); x <= chatClose.maxX(); x += chatClose.size.width / 4)
      for (float y = chatClose.minY(); y <= chatClose.maxY(); y += chatClose.size.height / 4)
        EXPECT_TRUE(card.contains({x, y}) || cardClose.contains({x, y})) << x << ", " << y;
  }
  shot("replay-card");

  tap("Button_6");
  ASSERT_TRUE(isOpen<CCGamePKLayer>());
  EXPECT_FALSE(isOpen<RePlayerChat>());
  watchBattle(*this);
  // A fatal failure inside the helper would end the helper alone; this wrapper ends the test too.
  ASSERT_NO_FATAL_FAILURE(leaveBattleReport(*this));
  // Leaving the battle brings back the card it was started from, not the bare chat.
  ASSERT_TRUE(advanceUntil([this] { return !isOpen<CCGamePKLayer>() && isOpen<RePlayerChat>(); }));
  tap("Button_51");
  EXPECT_EQ(RePlayerChat::openCard(), nullptr);

  // The second look comes from the store.
  forgetSent();
  tap(all<ChatText>(window<ChatLayer>()).front());
  advance(0.4);
  EXPECT_TRUE(isOpen<RePlayerChat>());
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CReplayerPack)));
  tap("Button_51");
  expectFreshLoginAgrees();
}

/// The card opens on the answer to a tap on the link, a frame after it: the sheet of the teams' icons, which a battle's end lets
/// go, is readied while the chat stands, so that the card's first frame does not decode it.
TEST_F(Chat, AFightsLinkHasTheLoaderReadyTheIconsOfItsCard) {
  const int fight = server().player(kOther).replays(0).replayer_pack().replayer_id();
  openChat();
  // Throws out textures left by the steps before, so that a sheet loaded earlier cannot satisfy
  // the check.
  purgeTextures();
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "", fight);
  // Lets the preparation finish. The link has not been tapped, so what is ready by now was readied
  // when the line arrived.
  Texture::awaitPrepared();
  EXPECT_TRUE(Picture::load(getBigPetColorBoxPath(0)).texture->isDecoded());
}

TEST_F(Chat, AFightThatIsNotTheSendersOwnAndATextTooLongToTypeAreNotRelayed) {
  openChat();
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, "", 123456);
  // One byte over the limit, the shortest text that must be refused.
  otherSays<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, std::string(kMostChatBytes + 1, 'a'));
  EXPECT_THAT(linesShown(), IsEmpty());
  EXPECT_TRUE(all<ChatLable>().empty());
}

TEST_F(Chat, WorldSharesUseTheDailyAllowanceAndGuildSharesDoNot) {
  const int fight = server().player(kAccount).replays(0).replayer_pack().replayer_id();
  GlobalChat* chat = GlobalChat::GetInsatnce();
  // Records 19 world lines as already used at the present time, which leaves room for exactly one
  // more.
  chat->SetChatNum(19, static_cast<int>(engine::clock::wallTime()));
  forgetSent();
  chat->SendReplayer(fight, kWorldChannel);
  // This second world share finds the allowance spent and is not sent, while the guild share after
  // it still goes out.
  chat->SendReplayer(fight, kWorldChannel);
  chat->SendReplayer(fight, kGuildChannel);
  advance(1);
  EXPECT_EQ(chat->GetChatWorldNum(), 0);
  EXPECT_EQ(std::ranges::count(sent(), game_cmd::CSendToWorld), 1);
  EXPECT_EQ(std::ranges::count(sent(), game_cmd::CSendToGuild), 1);
  // Checks the far end as well: one share left the client, and one reached the other player.
  EXPECT_THAT(heardByOther<pro_chat::SSendToWorld>(game_cmd::SSendToWorld), SizeIs(1));
  expectFreshLoginAgrees();
}

}  // namespace
