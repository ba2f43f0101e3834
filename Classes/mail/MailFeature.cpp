/*
 * Connects the mail to the rest of the game: its door, its reply handlers and its named screens.
 */
#include "mail/MailLayer.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addMailReplies(HubRoutes& routes);
void addMailScreens(ScreenRegistry& registry);

void addMailFeature(FeatureEdges& edges) {
  edges.door(Feature::Mail, "the mail", isShowing<MailLayer>, [](int) { MailLayer::MailShow(); });
  edges.replies(addMailReplies);
  edges.screens("mail", addMailScreens);
}
