#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "data/ChatRules.h"
#include "net/msg/chat.pb.h"
#include "sandbox/server/net/Framing.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;

namespace {

constexpr const char* kListener = "wren";

/// Vera speaks from a bare socket, and Wren listens on another. Neither is in a guild but the one that a test gives them.
class ChatLines : public VeteranOnServer {
protected:
  ChatLines() {
    server.create(kListener, sandbox::VETERAN);
    listener.ask<login::SLogin>(game_cmd::CLogin, verified(server, kListener));
  }

  /// A text at a place and in a colour that the chat window could draw, with no width. Who sent it the server knows.
  static pro_chat::CChatMessage typed(const std::string& text) {
    pro_chat::CChatMessage line;
    line.set_type(0);
    line.set_talk(text);
    line.set_height(0.5f);
    line.set_r(254);
    line.set_b(120);
    return line;
  }
  template <class Request>
  void say(game_cmd::GameCmd command, const pro_chat::CChatMessage& line) {
    Request request;
    *request.mutable_chat_message() = line;
    caller().sendBytes(sandbox::encodeFrame(command, request.SerializePartialAsString()));
  }
  static std::vector<int> commands(const std::vector<sandbox::Frame>& frames) {
    std::vector<int> commands;
    for (const sandbox::Frame& frame : frames) commands.push_back(frame.command());
    return commands;
  }

  Caller listener{server, server.gamePort()};
};

TEST_F(ChatLines, OnlyWhatTheChatWindowCouldSendIsRelayedAndKept) {
  using Change = std::function<void(pro_chat::CChatMessage&)>;
  const std::vector<std::pair<const char*, Change>> refused = {
      {"longer than the input box holds",
       [](pro_chat::CChatMessage& line) { line.set_talk(std::string(kMostChatBytes + 1, 'a')); }},
      {"a cut character", [](pro_chat::CChatMessage& line) { line.set_talk("caf\xC3"); }},
      {"bytes that are no UTF-8", [](pro_chat::CChatMessage& line) { line.set_talk("\xFF\xFEhi"); }},
      {"a character that the window refuses", [](pro_chat::CChatMessage& line) { line.set_talk("fire \xF0\x9F\x94\xA5"); }},
      {"a width", [](pro_chat::CChatMessage& line) { line.set_width(1); }},
      {"below the screen", [](pro_chat::CChatMessage& line) { line.set_height(-0.1f); }},
      {"at the top", [](pro_chat::CChatMessage& line) { line.set_height(1); }},
      {"nowhere", [](pro_chat::CChatMessage& line) { line.set_height(std::numeric_limits<float>::quiet_NaN()); }},
      {"red beyond the draw", [](pro_chat::CChatMessage& line) { line.set_r(kBarrageColorRange); }},
      {"negative green", [](pro_chat::CChatMessage& line) { line.set_g(-1); }},
      {"blue beyond a byte", [](pro_chat::CChatMessage& line) { line.set_b(300); }},
  };
  for (const auto& [name, change] : refused) {
    pro_chat::CChatMessage line = typed("Hello");
    change(line);
    say<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, line);
    EXPECT_THAT(caller().frames(), IsEmpty()) << name;
    EXPECT_THAT(listener.frames(), IsEmpty()) << name;
    EXPECT_EQ(player().spoken_size(), 0) << name;
  }

  // A share of her own fight is drawn the same way.
  pro_chat::CChatMessage share = typed("");
  share.clear_talk();
  share.set_type(1);
  share.set_replayer_id(vera.replays(0).replayer_pack().replayer_id());
  share.set_r(-5);
  say<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, share);
  EXPECT_THAT(listener.frames(), IsEmpty());
  EXPECT_EQ(player().world_shares(), 0) << "a refused share uses none of the day's";

  const std::string longest = std::string(kMostChatBytes - 6, 'a') + "日本";
  say<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, typed(longest));
  EXPECT_THAT(commands(caller().frames()), ElementsAre(game_cmd::SSendToWorld));
  const std::vector<sandbox::Frame> heard = listener.frames();
  ASSERT_THAT(commands(heard), ElementsAre(game_cmd::SSendToWorld));
  pro_chat::SSendToWorld push;
  ASSERT_TRUE(push.ParseFromString(heard[0].body()));
  EXPECT_EQ(push.chat_message().talk(), longest);
  EXPECT_EQ(push.chat_message().r(), 254);
  ASSERT_EQ(player().spoken_size(), 1);
  EXPECT_EQ(player().spoken(0).message().talk(), longest);
}

TEST_F(ChatLines, TheGuildChannelRefusesWhatTheWorldRefuses) {
  const auto joinGuild = [](sandbox::Player& player) { player.mutable_info()->set_guild_id(1); };
  edit(joinGuild);
  sandbox::Player wren = server.player(kListener);
  joinGuild(wren);
  server.store(kListener, wren);

  say<pro_chat::CSendToGuild>(game_cmd::CSendToGuild, typed(std::string(kMostChatBytes + 1, 'a')));
  EXPECT_THAT(listener.frames(), IsEmpty());
  EXPECT_EQ(player().spoken_size(), 0);
  say<pro_chat::CSendToGuild>(game_cmd::CSendToGuild, typed("Meet at the gym"));
  EXPECT_THAT(commands(listener.frames()), ElementsAre(game_cmd::SSendToGuild));
  EXPECT_EQ(player().spoken_size(), 1);
}

}  // namespace
