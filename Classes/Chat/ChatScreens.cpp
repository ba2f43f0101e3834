#include "Chat/ChatLayer.h"
#include "Chat/QandALayer.h"
#include "Chat/RePlayerChat.h"
#include "data/GlobalChat.h"
#include "data/GlobalUserInfo.h"
#include "shell/Feature.h"
#include "shell/ScreenRegistry.h"
#include "ui/WindowTags.h"

namespace {

/// The sandbox's veteran keeps one fight to share, under the first of his replay ids.
constexpr int kReplaysPerPlayer = 1000;

}  // namespace

void addChatScreens(ScreenRegistry& registry) {
  registry.add({.name = "ChatLayer", .open = [](ScreenHand& hand) { hand.tap("Button_liaotian"); }});
  registry.add(
      {.name = "RePlayerChat",
       .tag = PVP_LAYER_TAG,
       .noTapsBecause = "a fight shared from the arena's history reaches the chat as a link, which the card "
                        "opens from: the card is opened as a tapped link opens it",
       .open = byHelper([] { GlobalChat::GetInsatnce()->ShowChatReplayer(profile().nUserId * kReplaysPerPlayer + 1); })});
  registry.add({.name = "QandALayer",
                .noTapsBecause = "the quick menu's question button offers the package's channel a contact in its place; "
                                 "the channels with the box open it as its door does",
                .open = byHelper([] { openFeature(Feature::QuestionBox); })});
}
