/*
 * Feeds lines and replays into the chat store and compares what comes out. The fixture swaps the
 * send, barrage and replay card upcalls for recorders, so no network or screen is involved.
 * Requests are kept as command, wait flag and bytes, and the other two as the text or seed that
 * identifies them. The store is a singleton shared by the helpers, and the base fixture purges it
 * after each test, so a test starts without lines, packs or an allowance.
 */
#include "Public/TimeText.h"
#include "data/GlobalChat.h"
#include "data/GlobalUserInfo.h"
#include "data/Upcalls.h"
#include "engine/core/Settings.h"
#include "net/msg/chat.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "tests/data/DataTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Sets id 77 on plain texts too. The store is expected to keep it for replay lines only: the text
// "21" below reads back as 0.
pro_chat::SChatMessage line(const std::string& talk, ChatMessageType type = kChatText) {
  pro_chat::SChatMessage message;
  message.set_type(type);
  message.set_talk(talk);
  message.set_replayer_id(77);
  return message;
}

class ChatStore : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    upcalls().send = [this](game_cmd::GameCmd command, const google::protobuf::Message* request, bool wait) {
      EXPECT_TRUE(request->IsInitialized()) << request->InitializationErrorString();
      m_sent.emplace_back(command, wait);
      // Serializes without the check for required fields, so an incomplete request is reported by
      // the expectation above and nowhere else.
      m_lastBody = request->SerializePartialAsString();
    };
    upcalls().showBarrage = [this](const BarrageLine& line) { m_barrage.push_back(line.talk); };
    upcalls().showReplayCard = [this](const ReplayerPack& replay) { m_cards.push_back(replay.seed); };
  }

  static GlobalChat& chat() { return *GlobalChat::GetInsatnce(); }
  static void hearWorld(const pro_chat::SChatMessage& message) { chat().AddWorldChat(&message); }
  static void hearGuild(const pro_chat::SChatMessage& message) { chat().AddGuildChat(&message); }

  std::vector<std::pair<game_cmd::GameCmd, bool>> m_sent;  ///< With the wait flag.
  std::string m_lastBody;
  std::vector<std::string> m_barrage;
  std::vector<int> m_cards;  ///< Their seeds.
};

TEST_F(ChatStore, FetchesAReplayOnceAndDropsItWithItsLine) {
  hearWorld(line("Watch this", kChatReplay));
  chat().ShowChatReplayer(77);
  // The pack is not known yet, so showing it turns into a request to the server.
  EXPECT_THAT(m_sent, ElementsAre(Pair(game_cmd::CReplayerPack, true)));

  pro_chat::ReplayerPack pack;
  pack.mutable_replayer_pack()->set_replayer_id(77);
  pack.mutable_replayer_pack()->set_seed(5);
  pack.add_defend_pet_date_list()->set_uu_id(101);
  EXPECT_EQ(chat().AddReplayerInfo(&pack)->tagPetDataB.at(0).uu_id, 101);
  // A second pack for id 77 does not replace the first: seed 6 appears on neither card, and
  // showing the replay again needs no second request.
  pack.mutable_replayer_pack()->set_seed(6);
  chat().AddReplayerInfo(&pack);
  chat().ShowChatReplayer(77);
  EXPECT_THAT(m_cards, ElementsAre(5, 5));
  EXPECT_EQ(m_sent.size(), 1u);

  for (int count = 2; count <= 20; ++count) hearWorld(line(std::to_string(count)));
  EXPECT_TRUE(chat().GetReplayerPack(77));
  hearWorld(line("21"));
  EXPECT_FALSE(chat().GetReplayerPack(77));
  const std::list<ChatMessage>& lines = chat().GetWorldMessage();
  EXPECT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.front().talk, "21");
  EXPECT_EQ(lines.front().replayer_id, 0);
}

TEST_F(ChatStore, AChannelIsNewUntilItIsReadUnlessTheWindowIsOpen) {
  hearWorld(line("a"));
  hearGuild(line("b"));
  // Reading the world channel clears that channel alone, so the guild line still counts as new.
  chat().GetWorldMessage();
  EXPECT_TRUE(chat().HasNewMessage());
  EXPECT_EQ(chat().GetGuildMessage().front().talk, "b");
  EXPECT_FALSE(chat().HasNewMessage());
  EXPECT_EQ(m_events, std::vector(4, EVENT_NEW_CONTENT));

  int reloaded = -1;
  // Answering true stands for an open window that has shown the line, which is why the channel is
  // not marked as new afterwards.
  upcalls().reloadChat = [&](int channel) {
    reloaded = channel;
    return true;
  };
  hearGuild(line("c"));
  EXPECT_EQ(reloaded, kGuildChannel);
  EXPECT_FALSE(chat().HasNewMessage());
}

TEST_F(ChatStore, TextsCrossTheScreenAfterLoginUntilThePlayerSwitchesThatOff) {
  profile().nUserId = 42;
  hearWorld(line("history"));
  chat().LoginSucess();
  EXPECT_EQ(engine::settings().getInt("chat_switch_42"), kBarrageOn);
  hearGuild(line("hello"));
  hearWorld(line("replay", kChatReplay));
  chat().DamakuSwitch(kBarrageOff);
  // Drops the store, so the next one can learn that the barrage is off only from the saved setting
  // of user 42.
  GlobalChat::purge();
  chat().LoginSucess();
  hearWorld(line("after the next login"));
  // Three lines are absent for different reasons: "history" came before the login, the replay is
  // not a text, and the last one came after the switch.
  EXPECT_THAT(m_barrage, ElementsAre("hello"));
}

TEST_F(ChatStore, OnlyWorldSharesUseTheAllowance) {
  profile().nUserId = 42;
  // With 19 shares used one is left: the first world share goes out, the second is dropped, and
  // the guild shares go on regardless.
  chat().SetChatNum(19, 0);
  // The first entry is no known channel and must send nothing. The unary plus makes the entries
  // plain ints, since the list needs a single element type.
  for (const int channel : {kGuildChannel + 1, +kGuildChannel, +kWorldChannel, +kWorldChannel, +kGuildChannel}) {
    chat().SendReplayer(77, channel);
  }
  EXPECT_THAT(m_sent, ElementsAre(Pair(game_cmd::CSendToGuild, false), Pair(game_cmd::CSendToWorld, false),
                                  Pair(game_cmd::CSendToGuild, false)));
  EXPECT_EQ(chat().GetChatWorldNum(), 0);

  pro_chat::CSendToGuild request;
  ASSERT_TRUE(request.ParseFromString(m_lastBody));
  const pro_chat::CChatMessage& shared = request.chat_message();
  EXPECT_THAT((std::vector{shared.type(), shared.replayer_id(), shared.player_id()}), ElementsAre(kChatReplay, 77, 42));
  EXPECT_LT(shared.height(), 1);
}

TEST_F(ChatStore, AsksForTheAllowanceOnANewLocalDayWithoutWaiting) {
  // Local time is two hours ahead of UTC here, so 00:10 on May 1 is 22:10 UTC on April 30.
  // Comparing UTC days would ask too early at 23:59 and miss the local midnight that follows.
  setLocalTime(5, 1, 0, 10);
  chat().SetChatNum(3, static_cast<int>(getNowTime()));
  setLocalTime(5, 1, 23, 59);
  chat().updateChatNum();
  EXPECT_THAT(m_sent, IsEmpty());
  setLocalTime(5, 2, 0);
  chat().updateChatNum();
  EXPECT_THAT(m_sent, ElementsAre(Pair(game_cmd::CGetChatNum, false)));
}

}  // namespace
