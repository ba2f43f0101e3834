#include "Chat/RePlayerChat.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/GlobalChat.h"
#include "net/msg/game_cmd.pb.h"
#include "tests/harness/game/GameTest.h"

namespace {

class ReplayCard : public GameTest {};

/// A pack that comes without its teams still opens its card, but the fight cannot be watched again from it.
TEST_F(ReplayCard, AFightWithoutTeamsIsNotReplayed) {
  start(veteran());
  server().refuse(game_cmd::CReplayerPack, 0);
  GlobalChat::GetInsatnce()->ShowChatReplayer(31);
  ASSERT_TRUE(advanceUntil([this] { return isOpen<RePlayerChat>() && !isWaiting(); }));
  tap("Button_6");
  frame(4);
  EXPECT_FALSE(isOpen<CCGamePKLayer>());
  EXPECT_EQ(dialogText(), lang("battle_refused"));
  shot("replay-card-refused");
  confirm();
  EXPECT_TRUE(isShown(RePlayerChat::openCard())) << "the card stays, to be closed";
  tap("Button_51");
  EXPECT_EQ(RePlayerChat::openCard(), nullptr);
  expectFreshLoginAgrees();
}

}  // namespace
