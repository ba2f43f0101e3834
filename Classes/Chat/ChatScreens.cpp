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
  // The arena's history shares fights; until then the card is opened as a tapped link opens it.
  registry.add({.name = "RePlayerChat", .tag = PVP_LAYER_TAG, .open = byHelper([] {
                                                                GlobalChat::GetInsatnce()->ShowChatReplayer(
                                                                    profile().nUserId * kReplaysPerPlayer + 1);
                                                              })});
  // The package's channel offers a contact in its place; the channels that have the box open it as its door does.
  registry.add({.name = "QandALayer", .open = byHelper([] { openFeature(Feature::QuestionBox); })});
}
