/*
 * Registers how the chat, the question box and the chat SDK are opened and, for the first two,
 * recognised on screen, then hands over the chat's reply handlers and screens.
 */
#include "Chat/ChatLayer.h"
#include "Chat/ChatSdkZeb.h"
#include "Chat/QandALayer.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addChatReplies(HubRoutes& routes);
void addChatScreens(ScreenRegistry& registry);

void addChatFeature(FeatureEdges& edges) {
  // Opening only asks for the guild id; `OnSGuildID` shows the window when the reply arrives.
  edges.door(Feature::Chat, "the chat", isShowing<ChatLayer>, askFor<game_cmd::CGuildID>);
  edges.door(Feature::QuestionBox, "the question box", isShowing<QandALayer>,
             [](int) { QandALayer::createAndAddToCurrentScene(); });
  edges.door(Feature::ChatSdk, "the chat SDK", nullptr, [](int) { handPlayerToChatSdk(); });
  edges.replies(addChatReplies);
  edges.screens("chat", addChatScreens);
}
