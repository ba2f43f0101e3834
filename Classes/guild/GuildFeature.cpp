#include <algorithm>

#include "guild/GuildCampLayer.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildLayer.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/FeatureEdges.h"
#include "shell/Hub.h"
#include "shell/QorScene.h"
#include "shell/ScreenRegistry.h"

void addGuildReplies(HubRoutes& routes);
void addGuildScreens(ScreenRegistry& registry);

namespace {

/// Over the hub, below its pop-ups' dialogs: the choice stays until a camp is granted. One stands at a time, or a second
/// would take the first one's reply.
void openCampChoice(int mode) {
  constexpr int kCampChoiceZ = 10;
  QorScene* hub = runningHub();
  const auto isCampChoice = [](const auto& child) { return dynamic_cast<const GuildCampLayer*>(child.get()) != nullptr; };
  if (hub && std::ranges::none_of(hub->getChildren(), isCampChoice)) hub->addChild(GuildCampLayer::create(mode), kCampChoiceZ);
}

/// A member sees his guild; a player without one is offered one to join or to found.
bool guildShows() { return isShowing<GuildJoinCreateLayer>() || isShowing<GuildLayer>(); }

}  // namespace

void addGuildFeature(FeatureEdges& edges) {
  edges.door(Feature::Guild, "the guild", guildShows, askFor<game_cmd::CGuildInfo>);
  edges.door(Feature::CampChoice, "the camp choice", isShowing<GuildCampLayer>, openCampChoice);
  edges.replies(addGuildReplies);
  edges.screens("guild", addGuildScreens);
}
