#include "Chat/ChatLayer.h"
#include "Chat/ChatText.h"
#include "Chat/QandALayer.h"
#include "Chat/RePlayerChat.h"
#include "battle_view/BattleEntrance.h"
#include "battle_view/BattleKinds.h"
#include "engine/ui/Widget.h"
#include "shell/Feature.h"
#include "shell/ScreenRegistry.h"
#include "shell/WaitingLayer.h"
#include "ui/WindowTags.h"

namespace {

/// The line of the open chat that the finger would meet first, or null.
const ChatText* firstLine() {
  const ChatText* found = nullptr;
  (void)isShowing([&found](const engine::Node& node) {
    found = dynamic_cast<const ChatText*>(&node);
    return found != nullptr;
  });
  return found;
}

/// The player challenges the arena's first keeper through the battle menu, watches the fight, shares it from the arena's
/// record to the world channel, and leaves the arena and the menu.
void shareAnArenaFight(ScreenHand& hand) {
  hand.tapBuilding("Panel_jjc");
  hand.tap("Button_50", hand.widget("Image_jingjichang"));
  const auto firstKeeper = [&hand]() -> engine::Node* {
    engine::Widget* list = hand.widget("ScrollView_21");
    return list ? hand.widget(0, list) : nullptr;
  };
  (void)hand.advanceUntil([&] { return firstKeeper() != nullptr && hand.widget("Button_PK", firstKeeper()); });
  hand.settle();
  hand.tap("Button_PK", firstKeeper());
  (void)hand.advanceUntil([] { return battleUnderway() != nullptr; });
  watchToTheEnd(hand);
  hand.tap(hand.widget("Button_TuiChu") ? "Button_TuiChu" : "Button_2");
  (void)hand.advanceUntil([&hand] { return !battleUnderway() && hand.widget("Button_zhandoujilu"); });
  hand.settle();
  hand.tap("Button_zhandoujilu");
  (void)hand.advanceUntil([&hand] { return hand.widget("Button_share") != nullptr; });
  hand.tap("Button_share");
  (void)hand.advanceUntil([] { return !WaitingLayer::isShown(); });
  hand.tap("Button_5");
  hand.tap("Button_guanbi");
  hand.tap("Button_close");
}

}  // namespace

void addChatScreens(ScreenRegistry& registry) {
  registry.add({.name = "ChatLayer", .open = [](ScreenHand& hand) { hand.tap("Button_liaotian"); }});
  // A fight shared from the arena's record reaches the chat as a link, which opens its card.
  registry.add({.name = "RePlayerChat", .tag = PVP_LAYER_TAG, .open = [](ScreenHand& hand) {
                  shareAnArenaFight(hand);
                  hand.tap("Button_liaotian");
                  (void)hand.advanceUntil([] { return firstLine() != nullptr; });
                  hand.settle();
                  if (const ChatText* link = firstLine()) {
                    hand.tapAt(link->convertToWorldSpace(link->localBounds().center()));
                  }
                  (void)hand.advanceUntil([] { return isShowing<RePlayerChat>() && !WaitingLayer::isShown(); });
                  hand.settle();
                }});
  registry.add({.name = "QandALayer",
                .noTapsBecause = "the quick menu's question button offers the package's channel a contact in its place; "
                                 "the channels with the box open it as its door does",
                .open = byHelper([] { openFeature(Feature::QuestionBox); })});
}
