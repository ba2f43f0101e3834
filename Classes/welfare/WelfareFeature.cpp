#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"
#include "welfare/GiftLayer.h"

void addWelfareScreens(ScreenRegistry& registry);

namespace {

/// A tab of the task window; the tasks tab is reached through the daily activities, as the level-up pop-up does.
void openTasks(int tab) {
  GiftLayer* window = GiftLayer::createAndAddToCurrentScene(GiftTab_DayActivity);
  if (tab == GiftTab_Task) window->gotoIndex(GiftTab_Task);
}

}  // namespace

void addWelfareFeature(FeatureEdges& edges) {
  edges.door(Feature::SignIn, "the welfare hall's sign-in", isShowing<GiftLayer>,
             [](int) { GiftLayer::createAndAddToCurrentScene(GiftTab_SignIn); });
  edges.door(Feature::Tasks, "the welfare hall's tasks", isShowing<GiftLayer>, openTasks);
  edges.screens("welfare", addWelfareScreens);
}
