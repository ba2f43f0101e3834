#include "Chat/ChatLayer.h"
#include "shell/ScreenRegistry.h"

void addChatScreens(ScreenRegistry& registry) {
  registry.add({.name = "ChatLayer", .open = [](ScreenHand& hand) { hand.tap("Button_liaotian"); }});
}
